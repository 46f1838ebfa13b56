// The database session: the engine's alias configuration, kept in one human-readable file per
// user and shared by every program of the family.
#pragma once

#include "AliasConfigFile.h"
#include "TStrings.h"

#include <QString>
#include <optional>

namespace ykew {

class TSession {
public:
    // A session on the given configuration file; DefaultConfigFilePath() when none is named.
    explicit TSession(QString configFilePath = DefaultConfigFilePath());

    // $XDG_CONFIG_HOME (default ~/.config) + "/ykew/aliases.cfg".
    static QString DefaultConfigFilePath();
    const QString& ConfigFilePath() const { return configFilePath_; }

    // The names of all aliases, in the order of the file, read afresh so that what another
    // program saved is seen, unless this session holds changes not saved yet. A missing file reads
    // as empty; an unreadable or malformed one raises EDBEngineError naming the file, and until a
    // later read succeeds every operation raises too, so the file is never saved over.
    void GetAliasNames(TStrings& list);

    // Adds a standard alias: parameters "PATH=" + path, then "DEFAULT DRIVER=" + driver.
    // Raises when an alias of that name (compared without regard to case) exists already, and
    // when the file cannot hold the path (a line break in a folder's name).
    void AddStandardAlias(const QString& name, const QString& path, const QString& defaultDriver);

    // The alias's parameter lines (name=value); raises when the alias is unknown.
    void GetAliasParams(const QString& name, TStrings& list);

    // Replaces the alias's parameter lines; raises when the alias is unknown.
    void ModifyAlias(const QString& name, const TStrings& list);

    // Writes the whole configuration (temporary file, then rename): all or nothing. What the
    // session did not change stays in the file as it was (WriteAliasConfig).
    void SaveConfigFile();

    // The directory that an alias's PATH parameter names; raises when the alias is unknown
    // or has no PATH.
    QString AliasPath(const QString& name);

private:
    void Load();
    AliasEntry* Find(const QString& name);

    QString configFilePath_;
    bool loaded_ = false;
    bool modified_ = false; // changes made since the file was last read or written
    AliasConfig config_;
};

// The process's default session, on DefaultConfigFilePath() as it stands when first used.
TSession& Session();

} // namespace ykew
