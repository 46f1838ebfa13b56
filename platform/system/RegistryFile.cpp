// The per-user registry file: reading, writing and the key tree it holds.
#include "RegistryFile.h"

#include "ConfigDir.h"
#include "FileAccess.h"
#include "RegistryError.h"
#include "SettingsFileLines.h"
#include "Utf8KeepingBytes.h"
#include "WholeFileWrite.h"

#include <algorithm>
#include <utility>

namespace ykew {

namespace {

// Separates key names in a path and also starts escapes in quoted text.
const QChar kSeparator = u'\\';

// C0 control characters and DEL. They are refused in key names and written as \x escapes in quoted
// text.
bool IsControl(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

bool IsHexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// A line that does not follow the format; Parse adds the file and the line number.
struct SyntaxError {
    // The bare reason. Parse puts the file path and line number in front of it.
    QString what;
};

// Escapes a backslash or quote with a backslash and writes a control character as \x and two
// lowercase hex digits, so a tab becomes \x09. Unquote reads the result back to the same text.
QString Quote(const QString& text) {
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        if (c == u'\\' || c == u'"') {
            out += kSeparator;
            out += c;
        } else if (IsControl(c)) {
            out += QStringLiteral("\\x%1").arg(uint(c.unicode()), 2, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    return out + u'"';
}

// Reads the quoted text starting at `pos` and moves `pos` past its closing quote.
QString Unquote(QStringView line, qsizetype& pos) {
    // `pos` must point at the opening quote.
    if (pos >= line.size() || line[pos] != u'"')
        throw SyntaxError{QStringLiteral("a quoted text was expected")};
    QString out;
    for (++pos; pos < line.size(); ++pos) {
        const QChar c = line[pos];
        if (c == u'"') {
            ++pos;
            return out;
        }
        if (c != u'\\') {
            out += c;
            continue;
        }
        // A backslash as the last character leaves the loop and ends in the missing-closing-quote
        // error.
        if (++pos >= line.size())
            break;
        const QChar escaped = line[pos];
        if (escaped == u'\\' || escaped == u'"') {
            out += escaped;
        } else if (escaped == u'x') {
            // mid() clips at the end of the line, so fewer than two characters left also fails the
            // size check.
            const QStringView digits = line.mid(pos + 1, 2);
            if (digits.size() != 2 || !std::all_of(digits.begin(), digits.end(), IsHexDigit))
                throw SyntaxError{QStringLiteral("a bad \\x escape")};
            out += QChar(digits.toUShort(nullptr, 16));
            pos += 2;
        } else {
            throw SyntaxError{QStringLiteral("an unknown escape \\%1").arg(escaped)};
        }
    }
    throw SyntaxError{QStringLiteral("a quoted text without its closing quote")};
}

// Refuses empty text, more than `maxDigits` digits, and any sign, prefix or space. The limit of 16
// digits keeps the value within quint64; "0000002a" gives 42.
quint64 ParseHex(QStringView digits, int maxDigits) {
    const bool ok = !digits.isEmpty() && digits.size() <= maxDigits &&
                    std::all_of(digits.begin(), digits.end(), IsHexDigit);
    if (!ok)
        throw SyntaxError{QStringLiteral("'%1' is not a number of up to %2 base-16 digits")
                              .arg(digits.toString())
                              .arg(maxDigits)};
    return digits.toULongLong(nullptr, 16);
}

// Reads a value line of the form "name"=type:data, for example "Sound"=dword:0000002a.
RegistryValue ParseValueLine(QStringView line) {
    RegistryValue value;
    qsizetype pos = 0;
    value.name = Unquote(line, pos);
    // The '=' must follow the closing quote directly. The caller trims only the ends of the line.
    if (pos >= line.size() || line[pos] != u'=')
        throw SyntaxError{QStringLiteral("'=' was expected after the value name")};
    // The first ':' after '=' ends the type name, so the data itself may contain colons.
    const qsizetype colon = line.indexOf(u':', pos);
    if (colon < 0)
        throw SyntaxError{QStringLiteral("a value type and ':' were expected after '='")};
    const QStringView type = line.mid(pos + 1, colon - pos - 1);
    const QStringView data = line.mid(colon + 1);
    // Type names are matched case-sensitively.
    if (type == u"sz" || type == u"expand_sz") {
        value.type = type == u"sz" ? RegValueType::String : RegValueType::ExpandString;
        qsizetype textPos = 0;
        value.text = Unquote(data, textPos);
        // Nothing may follow the closing quote of the text.
        if (textPos != data.size())
            throw SyntaxError{QStringLiteral("text follows the closing quote")};
    } else if (type == u"dword") {
        value.type = RegValueType::DWord;
        value.number = ParseHex(data, 8);
    } else if (type == u"qword") {
        value.type = RegValueType::QWord;
        value.number = ParseHex(data, 16);
    } else if (type == u"binary") {
        value.type = RegValueType::Binary;
        // Empty data means no bytes. Otherwise the data is a comma-separated list such as "0a,ff";
        // an empty item, as in "0a,,ff" or a trailing comma, fails ParseHex.
        if (!data.isEmpty())
            for (QStringView byte : data.split(u','))
                value.bytes.append(static_cast<char>(ParseHex(byte, 2)));
    } else {
        throw SyntaxError{QStringLiteral("unknown value type '%1'").arg(type.toString())};
    }
    return value;
}

// Writes what ParseValueLine reads: lowercase hex padded with zeros (8 digits for dword, 16 for
// qword), and bytes as comma-separated pairs.
QString FormatValue(const RegistryValue& value) {
    QString data;
    switch (value.type) {
    case RegValueType::String:
        data = QStringLiteral("sz:") + Quote(value.text);
        break;
    case RegValueType::ExpandString:
        data = QStringLiteral("expand_sz:") + Quote(value.text);
        break;
    case RegValueType::DWord:
        // Only the low 32 bits of a dword are written.
        data = QStringLiteral("dword:%1").arg(value.number & 0xFFFFFFFFu, 8, 16, QLatin1Char('0'));
        break;
    case RegValueType::QWord:
        data = QStringLiteral("qword:%1").arg(value.number, 16, 16, QLatin1Char('0'));
        break;
    case RegValueType::Binary:
        data = QStringLiteral("binary:") + QString::fromLatin1(value.bytes.toHex(','));
        break;
    }
    return Quote(value.name) + u'=' + data;
}

// Whether the value line `line` of the file, which set `value` when it was read, says so still.
bool SaysStill(const QString& line, const RegistryValue& value) {
    RegistryValue read = ParseValueLine(line.trimmed());
    // The name keeps the spelling of its first creation, which another line may have given.
    read.name = value.name;
    // An unchanged value keeps its line exactly as it is, so "dword:0000002A" is not rewritten in
    // lowercase.
    return read == value;
}

// Written only when the file had no lines. Its closing newline adds a blank line after it.
const char header[] =
    "; yKEW registry of the current user, written whole by the programs of the family.\n";

} // namespace

RegistryFile::RegistryFile(QString filePath) : filePath_(std::move(filePath)) {
    Clear();
}

QString RegistryFile::DefaultFilePath() {
    return ConfigDir() + QStringLiteral("registry.txt");
}

void RegistryFile::Clear() {
    // keys_[0] is always the root, with an empty path, indexed under the folded empty path. Values
    // that come before any key line belong to it.
    keys_ = {Key{}};
    index_ = {{QString(), 0}};
    lines_.clear();
    // -1 means no key line has been read.
    firstKeyLine_ = -1;
}

void RegistryFile::Load() {
    const PathKind kind = KindOfPath(filePath_);
    // A missing file is an empty registry, not an error.
    if (kind == PathKind::Missing) {
        Clear();
        return;
    }
    const auto cannotRead = [this](const QString& reason) {
        return ERegistryException(
            QStringLiteral("Cannot read the registry file %1: %2.").arg(filePath_, reason));
    };
    if (kind == PathKind::Directory)
        throw cannotRead(QStringLiteral("it is a directory"));
    QStringList lines;
    QString error;
    if (!ReadSettingsFileLines(filePath_, lines, error))
        throw cannotRead(error);
    // The file is parsed into a separate object that replaces this one only on success. A damaged
    // file throws and leaves this object as it was.
    RegistryFile loaded(filePath_);
    loaded.Parse(std::move(lines));
    *this = std::move(loaded);
}

void RegistryFile::Parse(QStringList lines) {
    lines_ = std::move(lines);
    qsizetype current = 0;
    for (qsizetype number = 0; number < lines_.size(); ++number) {
        const QString line = lines_[number].trimmed();
        try {
            if (line.isEmpty() || line.startsWith(u';'))
                continue;
            if (line.startsWith(u'[')) {
                if (!line.endsWith(u']'))
                    throw SyntaxError{QStringLiteral("a key line must end with ']'")};
                const QString path = line.mid(1, line.size() - 2);
                // "[]" gives an empty path, which SplitPath accepts as the root.
                if (!SplitPath(path))
                    throw SyntaxError{QStringLiteral("'%1' is not a valid key path").arg(path)};
                // CreateKey also creates missing ancestors and returns the stored spelling of the
                // path. "[Settings\Sound]" before any "[Settings]" line creates both keys.
                current = index_.value(Fold(CreateKey(path)));
                if (firstKeyLine_ < 0)
                    firstKeyLine_ = number;
            } else if (line.startsWith(u'"')) {
                Put(current, ParseValueLine(line), number);
            } else {
                throw SyntaxError{
                    QStringLiteral("a key in [] or a quoted value name was expected")};
            }
            // A key's last line is its header line or its latest value line. Blank and comment
            // lines skip this step and never extend a key. New values of the key are written after
            // this line.
            keys_[current].lastLine = number;
        } catch (const SyntaxError& error) {
            throw ERegistryException(
                QStringLiteral("The registry file %1 is damaged at line %2: %3.")
                    .arg(filePath_)
                    .arg(number + 1)
                    .arg(error.what));
        }
    }
    // Marks every key, including ancestors created only through a child's line. ToText uses this
    // mark to decide whether such a key needs its own header.
    for (Key& key : keys_)
        key.loaded = true;
}

QStringList RegistryFile::AddedLines(const Key& key) const {
    QStringList lines;
    // A value with line -1 was set after loading and has no line in the file yet.
    for (qsizetype i = 0; i < key.values.size(); ++i)
        if (key.valueLines.at(i) < 0)
            lines.append(FormatValue(key.values.at(i)));
    return lines;
}

QString RegistryFile::ToText() const {
    QHash<qsizetype, std::pair<qsizetype, qsizetype>> valueAt; // line: key and value
    QHash<qsizetype, qsizetype> keyEndsAt;                     // line: key
    for (qsizetype k = 0; k < keys_.size(); ++k) {
        const Key& key = keys_.at(k);
        for (qsizetype v = 0; v < key.valueLines.size(); ++v)
            if (key.valueLines.at(v) >= 0)
                valueAt.insert(key.valueLines.at(v), {k, v});
        if (key.lastLine >= 0)
            keyEndsAt.insert(key.lastLine, k);
    }
    const Key& root = keys_.first();
    QStringList lines;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        // Root values with no line of their own go before the first key line; placed after a key
        // header, they would belong to that key.
        if (i == firstKeyLine_ && root.lastLine < 0)
            lines += AddedLines(root);
        const QString& line = lines_.at(i);
        if (const auto at = valueAt.constFind(i); at != valueAt.constEnd()) {
            const RegistryValue& value = keys_.at(at->first).values.at(at->second);
            // A changed value replaces its old line.
            lines.append(SaysStill(line, value) ? line : ReplacementLine(line, FormatValue(value)));
        } else {
            lines.append(line);
        }
        // New values of a key follow directly after its last line.
        if (const auto end = keyEndsAt.constFind(i); end != keyEndsAt.constEnd())
            lines += AddedLines(keys_.at(*end));
    }

    if (lines_.isEmpty())
        lines = QString::fromLatin1(header).split(u'\n');
    QStringList added;
    // When the file has no key line at all, new root values go at the end, ahead of new keys.
    if (root.lastLine < 0 && firstKeyLine_ < 0)
        added += AddedLines(root);
    // A key made only by its child's line needs a line of its own once it has values.
    for (const Key& key : keys_.sliced(1)) {
        const QStringList values = AddedLines(key);
        // A key created since loading gets a header even when it has no values. A loaded key that
        // has no line, such as "A" from a lone "[A\B]", gets "[A]" only once it has new values.
        if (key.lastLine < 0 && (!key.loaded || !values.isEmpty()))
            added += QStringList{u'[' + key.path + u']'} + values;
    }
    AppendLines(lines, added);
    return lines.join(u'\n');
}

void RegistryFile::Save() const {
    // The whole text is encoded and the file is replaced as a whole.
    const std::optional<FileWriteFailure> failure =
        ReplaceFileWhole(filePath_, EncodeUtf8KeepingBytes(ToText()));
    if (!failure)
        return;
    switch (failure->cause) {
    case FileWriteFailure::Cause::NoDirectory:
        throw ERegistryException(
            QStringLiteral("Cannot create the directory %1.").arg(failure->directory));
    case FileWriteFailure::Cause::ReadOnly:
        throw ERegistryException(
            QStringLiteral("Cannot write the registry file %1: the file is read-only.")
                .arg(filePath_));
    case FileWriteFailure::Cause::System:
        // Other failures fall through to the general message with the system's reason.
        break;
    }
    throw ERegistryException(
        QStringLiteral("Cannot write the registry file %1: %2.").arg(filePath_, failure->reason));
}

std::optional<QStringList> RegistryFile::SplitPath(const QString& path) {
    // An empty path is the root: an empty list, which is valid.
    if (path.isEmpty())
        return QStringList();
    const QStringList names = path.split(kSeparator);
    for (const QString& name : names)
        if (name.isEmpty() || std::any_of(name.begin(), name.end(), IsControl))
            return std::nullopt;
    return names;
}

const RegistryFile::Key* RegistryFile::FindKey(const QString& path) const {
    const auto it = index_.constFind(Fold(path));
    // The pointer goes into keys_. Appending a key in CreateKey may move the list's storage.
    return it == index_.constEnd() ? nullptr : &keys_[*it];
}

bool RegistryFile::KeyExists(const QString& path) const {
    return FindKey(path) != nullptr;
}

// Walks the path one name at a time. Where a prefix key already exists, its stored path is used,
// so new children extend the existing spelling. An invalid path creates nothing and returns the
// root's empty path.
QString RegistryFile::CreateKey(const QString& path) {
    QString stored;
    for (const QString& name : SplitPath(path).value_or(QStringList())) {
        const QString wanted = stored.isEmpty() ? name : stored + kSeparator + name;
        if (const Key* key = FindKey(wanted)) {
            stored = key->path;
            continue;
        }
        index_.insert(Fold(wanted), keys_.size());
        // A new key starts with no values and no line, and is not loaded.
        keys_.append(Key{wanted, {}, {}, -1, false});
        stored = wanted;
    }
    return stored;
}

// Lists only direct children, by comparing each key's folded parent path with `path`. An empty
// path gives the top-level keys, in creation order.
QStringList RegistryFile::SubKeyNames(const QString& path) const {
    QStringList names;
    const QString parent = Fold(path);
    for (const Key& key : keys_) {
        if (key.path.isEmpty())
            continue;
        const qsizetype cut = key.path.lastIndexOf(kSeparator);
        if (Fold(cut < 0 ? QString() : key.path.left(cut)) == parent)
            names.append(key.path.mid(cut + 1));
    }
    return names;
}

const RegistryValue* RegistryFile::FindValue(const QString& keyPath, const QString& name) const {
    const Key* key = FindKey(keyPath);
    if (!key)
        return nullptr;
    // Value names are compared without regard to case.
    for (const RegistryValue& value : key->values)
        if (value.name.compare(name, Qt::CaseInsensitive) == 0)
            return &value;
    return nullptr;
}

QList<RegistryValue> RegistryFile::Values(const QString& keyPath) const {
    const Key* key = FindKey(keyPath);
    return key ? key->values : QList<RegistryValue>();
}

// SetValue never creates a key; an unknown path returns false.
bool RegistryFile::SetValue(const QString& keyPath, const RegistryValue& value) {
    const auto it = index_.constFind(Fold(keyPath));
    if (it == index_.constEnd())
        return false;
    // Line -1 marks a value that did not come from the file.
    Put(*it, value, -1);
    return true;
}

void RegistryFile::Put(qsizetype keyIndex, const RegistryValue& value, qsizetype line) {
    Key& key = keys_[keyIndex];
    for (qsizetype i = 0; i < key.values.size(); ++i) {
        RegistryValue& existing = key.values[i];
        // Replacing a value keeps its place in the list and the first spelling of its name.
        if (existing.name.compare(value.name, Qt::CaseInsensitive) == 0) {
            const QString name = existing.name;
            existing = value;
            existing.name = name;
            // A call from SetValue keeps the old line number, so ToText rewrites that line in
            // place instead of adding a new one.
            if (line >= 0)
                key.valueLines[i] = line;
            return;
        }
    }
    // A new name is appended together with its line, keeping values and valueLines the same
    // length.
    key.values.append(value);
    key.valueLines.append(line);
}

} // namespace ykew
