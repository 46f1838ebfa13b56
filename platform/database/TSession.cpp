// The database session's aliases, read from and saved to the per-user configuration file.
#include "TSession.h"

#include "ConfigDir.h"
#include "DatabaseError.h"
#include "Utf8KeepingBytes.h"

#include <QDir>

namespace ykew {

namespace {

bool HasLineBreak(const QString& text) {
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

bool IsPathLine(const QString& line) {
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    return equals >= 0 &&
           line.left(equals).trimmed().compare(QLatin1String("PATH"), Qt::CaseInsensitive) == 0;
}

// A parameter line that the file can hold and give back unchanged.
void CheckParamLine(const QString& alias, const QString& line) {
    const QString trimmed = line.trimmed();
    // A folder's name may hold anything but '/' and NUL; the file holds one line a parameter.
    if (HasLineBreak(line) && IsPathLine(line))
        throw EDBEngineError(
            QStringLiteral("The alias %1 cannot point at the folder '%2': the database "
                           "configuration file cannot hold a line break in a folder's name")
                .arg(alias, QDir::toNativeSeparators(
                                ReadableText(line.mid(line.indexOf(QLatin1Char('=')) + 1)))));
    if (HasLineBreak(line) || !trimmed.contains(QLatin1Char('=')) ||
        trimmed.startsWith(QLatin1Char('[')) || trimmed.startsWith(QLatin1Char(';')) ||
        trimmed.startsWith(QLatin1Char('#')) || trimmed != line)
        throw EDBEngineError(QStringLiteral("Invalid alias parameter: %1").arg(line));
}

[[noreturn]] void UnknownAlias(const QString& name) {
    throw EDBEngineError(QStringLiteral("Unknown database: %1").arg(name));
}

} // namespace

TSession::TSession(QString configFilePath) : configFilePath_(std::move(configFilePath)) {}

QString TSession::DefaultConfigFilePath() {
    return ConfigDir() + QStringLiteral("aliases.cfg");
}

void TSession::Load() {
    if (loaded_)
        return;
    // On failure nothing is kept, and every later call (saving included) raises again, so a
    // file that could not be read is never replaced by less than it holds.
    config_ = ReadAliasConfig(configFilePath_).value_or(AliasConfig());
    loaded_ = true;
    modified_ = false;
}

AliasEntry* TSession::Find(const QString& name) {
    for (AliasEntry& alias : config_.aliases)
        if (alias.name.compare(name, Qt::CaseInsensitive) == 0)
            return &alias;
    return nullptr;
}

void TSession::GetAliasNames(TStrings& list) {
    // Another program of the family may have changed the file since it was read last; changes
    // of our own that are not saved yet are kept rather than lost.
    if (!modified_)
        loaded_ = false;
    Load();
    list.Clear();
    for (const AliasEntry& alias : config_.aliases)
        list.Add(alias.name);
}

void TSession::AddStandardAlias(const QString& name, const QString& path,
                                const QString& defaultDriver) {
    Load();
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed != name || HasLineBreak(name) ||
        name.contains(QLatin1Char('[')) || name.contains(QLatin1Char(']')))
        throw EDBEngineError(QStringLiteral("Invalid alias name: %1").arg(name));
    if (Find(name))
        throw EDBEngineError(QStringLiteral("Alias %1 already exists").arg(name));
    TStrings params;
    params.Add(QStringLiteral("PATH=") + path);
    params.Add(QStringLiteral("DEFAULT DRIVER=") + defaultDriver);
    for (const QString& line : params.lines())
        CheckParamLine(name, line);
    config_.aliases.append({name, params, -1, {}});
    modified_ = true;
}

void TSession::GetAliasParams(const QString& name, TStrings& list) {
    Load();
    const AliasEntry* alias = Find(name);
    if (!alias)
        UnknownAlias(name);
    list = alias->params;
}

void TSession::ModifyAlias(const QString& name, const TStrings& list) {
    Load();
    AliasEntry* alias = Find(name);
    if (!alias)
        UnknownAlias(name);
    for (const QString& line : list.lines())
        CheckParamLine(alias->name, line);
    alias->params = list;
    modified_ = true;
}

void TSession::SaveConfigFile() {
    Load();
    WriteAliasConfig(configFilePath_, config_);
    modified_ = false;
}

QString TSession::AliasPath(const QString& name) {
    Load();
    const AliasEntry* alias = Find(name);
    if (!alias)
        UnknownAlias(name);
    for (const QString& line : alias->params.lines())
        if (IsPathLine(line))
            return line.mid(line.indexOf(QLatin1Char('=')) + 1);
    throw EDBEngineError(QStringLiteral("Alias %1 has no PATH").arg(name));
}

TSession& Session() {
    static TSession session;
    return session;
}

} // namespace ykew
