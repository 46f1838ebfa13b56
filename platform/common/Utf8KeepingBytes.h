// Text for bytes that may not be UTF-8: file names as the file system holds them and the lines
// of the settings files. Qt turns such bytes into U+FFFD and cannot give them back, so a folder
// named on an old disk ("caf\xe9") would be lost on the way to the file system and back.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace ykew {

// The text of `bytes`: well-formed UTF-8 as its characters, every other byte as the lone
// surrogate U+DC80 to U+DCFF that stands for it.
QString DecodeUtf8KeepingBytes(QByteArrayView bytes);

// The bytes that DecodeUtf8KeepingBytes read `text` from: each lone surrogate U+DC80 to U+DCFF
// gives back its byte, everything else is UTF-8.
QByteArray EncodeUtf8KeepingBytes(QStringView text);

// `text` as a person can read it: a byte that is not UTF-8 and a control character each show
// as U+FFFD, the way the desktop shows a name it cannot read.
QString ReadableText(QStringView text);

} // namespace ykew
