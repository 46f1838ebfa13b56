// Reading a settings file into the lines that its writers keep.
#include "SettingsFileLines.h"

#include "FileAccess.h"
#include "Utf8KeepingBytes.h"

#include <QFile>

namespace ykew {

bool ReadSettingsFileLines(const QString& path, QStringList& lines, QString& error) {
    QFile file;
    if (!OpenForReading(file, path, error))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return false;
    }
    lines =
        bytes.isEmpty() ? QStringList() : DecodeUtf8KeepingBytes(bytes).split(QLatin1Char('\n'));
    return true;
}

} // namespace ykew
