// The alias configuration file: one "[alias]" section per alias with its "name=value"
// parameter lines in order, below a comment header.
#pragma once

#include "TStrings.h"

#include <QList>
#include <QString>
#include <optional>

namespace ykew {

struct AliasEntry {
    QString name;
    TStrings params;
};

// The aliases of the file; std::nullopt when the file does not exist. Raises EDBEngineError
// naming the file when it cannot be read or is malformed.
std::optional<QList<AliasEntry>> ReadAliasConfig(const QString& filePath);

// Writes the whole file or nothing: a temporary file in the same directory, flushed to disk,
// then renamed over the old one. Raises EDBEngineError naming the file on failure.
void WriteAliasConfig(const QString& filePath, const QList<AliasEntry>& aliases);

} // namespace ykew
