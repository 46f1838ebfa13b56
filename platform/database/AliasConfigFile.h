// The alias configuration file: one "[alias]" section per alias with its "name=value"
// parameter lines in order, below a comment header. People edit it by hand too, so what the
// programs do not change stays as it was, byte for byte.
#pragma once

#include "TStrings.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace ykew {

struct AliasEntry {
    QString name;
    TStrings params;
    // Where the file holds the section's header and each parameter read from it (indexes into
    // AliasConfig::lines); -1 and none for an alias the file does not hold yet.
    qsizetype headerLine = -1;
    QList<qsizetype> paramLines;
};

struct AliasConfig {
    // The file's lines as read, without their '\n' (a '\r' before it stays), bytes that are not
    // UTF-8 kept (Utf8KeepingBytes.h); empty when there is no file yet.
    QStringList lines;
    QList<AliasEntry> aliases;
};

// The aliases of the file; std::nullopt when the file does not exist. Raises EDBEngineError
// naming the file when it cannot be read or is malformed.
std::optional<AliasConfig> ReadAliasConfig(const QString& filePath);

// Writes the whole file or nothing (ReplaceFileWhole). Every line the aliases' present
// parameters do not change stays as read: comments, blank lines, spaces, other sections. A
// parameter line whose text changed is written in its place, parameters beyond those read
// follow the alias's last line, and aliases the file does not hold yet go to its end. A new
// file starts with a comment header. Raises EDBEngineError naming the file on failure.
void WriteAliasConfig(const QString& filePath, const AliasConfig& config);

} // namespace ykew
