// Reading files and folders named by text that keeps the file system's bytes
// (Utf8KeepingBytes.h): Qt's own file classes would turn a name that is not UTF-8 into the name
// of another file.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

namespace ykew {

enum class PathKind { Missing, File, Directory, Other };

// What `path` names, symbolic links followed.
PathKind KindOfPath(const QString& path);

// `path` counted from the working directory when it is relative (and the system can name that
// directory), cleaned as QDir::cleanPath cleans. The working directory's name is kept as the
// file system holds it, which QDir::currentPath does not do.
QString AbsolutePath(const QString& path);

// Opens `file` for reading (with `mode`'s further flags) on the file at `path`. On failure
// returns false and sets `error` to the system's reason.
bool OpenForReading(QFile& file, const QString& path, QString& error,
                    QIODevice::OpenMode mode = QIODevice::ReadOnly);

// The names in the directory, "." and ".." left out, in no particular order; empty when it
// cannot be read.
QStringList EntryNames(const QString& directory);

// The system's text for an error number.
QString SystemErrorText(int error);

} // namespace ykew
