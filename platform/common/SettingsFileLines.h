// The lines of a settings file kept as read while the programs change some of them: a file
// split at each '\n', so that one ending with '\n' leaves an empty text last.
#pragma once

#include <QString>
#include <QStringList>

namespace ykew {

// Reads the lines of the settings file at `path` into `lines`, bytes that are not UTF-8 kept
// (Utf8KeepingBytes.h); an empty file has none. On failure returns false and sets `error` to the
// system's reason.
bool ReadSettingsFileLines(const QString& path, QStringList& lines, QString& error);

// The line `text` in the place of the line `old`, ending as `old` did ("\r\n" or "\n").
inline QString ReplacementLine(const QString& old, const QString& text) {
    return old.endsWith(QLatin1Char('\r')) ? text + QLatin1Char('\r') : text;
}

// Adds `added` at the end of the file's `lines`; the file then ends with '\n'.
inline void AppendLines(QStringList& lines, const QStringList& added) {
    if (added.isEmpty())
        return;
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    lines += added;
    lines.append(QString());
}

} // namespace ykew
