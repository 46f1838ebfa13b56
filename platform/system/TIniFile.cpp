// The profile reader.
#include "TIniFile.h"

#include "FileAccess.h"
#include "StrToIntDef.h"

#include <QFile>
#include <QSet>
#include <QStringDecoder>
#include <array>

namespace ykew {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F; its five unassigned bytes stay as the
// control characters of the same number.
QString FromWindows1252(const QByteArray& bytes) {
    static constexpr std::array<char16_t, 32> kHigh = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text[i] = byte >= 0x80 && byte < 0xA0 ? QChar(kHigh[byte - 0x80]) : QChar(byte);
    }
    return text;
}

bool IsValidUtf8(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return !utf8.hasError();
}

// Today's editors save UTF-8, older ones Windows-1252; bytes that are not valid UTF-8 can only
// be the latter.
QString Decode(const QByteArray& bytes) {
    return IsValidUtf8(bytes) ? QString::fromUtf8(bytes) : FromWindows1252(bytes);
}

// The first `length` bytes of a name. A UTF-8 name is not cut inside a character: the partial
// character's bytes stay in the count but not in the text.
QString DecodeCut(const QByteArray& name, qsizetype length) {
    if (!IsValidUtf8(name))
        return FromWindows1252(name.left(length));
    while (length > 0 && length < name.size() &&
           (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80)
        --length;
    return QString::fromUtf8(name.left(length));
}

bool SameName(const QByteArray& bytes, const QString& name) {
    return Decode(bytes).compare(name, Qt::CaseInsensitive) == 0;
}

QByteArray Unquoted(const QByteArray& value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

} // namespace

TIniFile::TIniFile(QString fileName) : fileName_(std::move(fileName)) {}

QList<TIniFile::Entry> TIniFile::SectionEntries(const QString& section) const {
    QFile file;
    QString error;
    // A file that cannot be read gives what a missing one gives.
    if (!OpenForReading(file, fileName_, error))
        return {};
    QList<Entry> entries;
    QSet<QString> known;
    bool inSection = false;
    QByteArray content = file.readAll();
    // Editors that save UTF-8 may put a byte order mark before the first section.
    if (content.startsWith("\xEF\xBB\xBF"))
        content.remove(0, 3);
    for (const QByteArray& rawLine : content.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.startsWith('[')) {
            // Only the first section of the name counts, so the next header ends the search.
            if (inSection)
                break;
            const qsizetype close = line.indexOf(']');
            const QByteArray name = line.mid(1, close < 0 ? -1 : close - 1).trimmed();
            inSection = SameName(name, section);
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!inSection || line.startsWith(';') || equals < 0)
            continue;
        const QByteArray name = line.left(equals).trimmed();
        const QString text = Decode(name);
        if (name.isEmpty() || known.contains(text.toCaseFolded()))
            continue;
        known.insert(text.toCaseFolded());
        entries.append(Entry{name, text, Unquoted(line.mid(equals + 1).trimmed())});
    }
    return entries;
}

QString TIniFile::ReadString(const QString& section, const QString& ident,
                             const QString& defaultValue) const {
    for (const Entry& entry : SectionEntries(section))
        if (entry.text.compare(ident, Qt::CaseInsensitive) == 0)
            return Decode(entry.value);
    return defaultValue;
}

int TIniFile::ReadInteger(const QString& section, const QString& ident, int defaultValue) const {
    for (const Entry& entry : SectionEntries(section))
        if (entry.text.compare(ident, Qt::CaseInsensitive) == 0)
            return StrToIntDef(Decode(entry.value), defaultValue);
    return defaultValue;
}

bool TIniFile::ReadBool(const QString& section, const QString& ident, bool defaultValue) const {
    return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

// The names come through one buffer of N = kSectionBufferSize bytes, as the profile function
// fills it when asked for all names of a section: each name followed by a zero byte, and one
// more zero byte after the last. All names fit when the sum of (length + 1) plus 1 is at most N.
// Otherwise the names are laid down from offset 0: a name of L bytes at offset p fits whole
// when p + L + 1 <= N - 1 (its zero byte, then room for the final zero). The first name that
// does not is cut to N - 2 - p bytes and the buffer closes with two zero bytes at N - 2 and
// N - 1; every name after it is dropped. A cut to no bytes at all (p >= N - 2) adds nothing, as
// the list is read up to the first empty name.
void TIniFile::ReadSection(const QString& section, TStrings& strings) const {
    strings.Clear();
    constexpr qsizetype kLastNameEnd = kSectionBufferSize - 2;
    qsizetype offset = 0;
    for (const Entry& entry : SectionEntries(section)) {
        const qsizetype length = entry.name.size();
        if (offset + length + 1 <= kSectionBufferSize - 1) {
            strings.Add(entry.text);
            offset += length + 1;
            continue;
        }
        if (kLastNameEnd - offset > 0) {
            const QString cut = DecodeCut(entry.name, kLastNameEnd - offset);
            if (!cut.isEmpty())
                strings.Add(cut);
        }
        break;
    }
}

} // namespace ykew
