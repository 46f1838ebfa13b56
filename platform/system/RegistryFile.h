// The current user's registry (HKEY_CURRENT_USER), kept in one human-readable text file per
// user that every program of the family reads and writes whole.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace ykew {

enum class RegValueType { String, ExpandString, DWord, QWord, Binary };

struct RegistryValue {
    QString name;
    RegValueType type = RegValueType::String;
    QString text;       // String, ExpandString
    quint64 number = 0; // DWord (32 bits), QWord
    QByteArray bytes;   // Binary
    bool operator==(const RegistryValue&) const = default;
};

// The file, UTF-8 text (bytes that are not UTF-8 are kept as they are, Utf8KeepingBytes.h), one
// item a line:
//
//   ; yKEW registry of the current user        blank lines and ';' lines are ignored
//   "Name"=sz:"a value of the root key"        values before the first key belong to the root
//   [Software\Quenderoff\yKEW\Settings]        a key: its path from the root, names split by '\'
//   "Sound"=sz:"1"                             a value of the key above
//   "Path"=expand_sz:"%HOME%\notes"
//   "Count"=dword:0000002a                     1 to 8 base-16 digits
//   "Size"=qword:000000000000002a              1 to 16 base-16 digits
//   "Blob"=binary:01,ff,7a                     bytes in base 16, comma-separated, maybe none
//
// Inside quotes '\\' is a backslash, '\"' a quote and '\xHH' a control character. Key names
// are not empty and hold neither '\' nor control characters. Every key is written, with values
// or none, parents before children; a key line also makes its missing parents. Names of keys
// and values are compared without regard to case and keep the spelling of their first creation.
// A value named twice in one key takes the later line. People edit the file by hand too: a save
// keeps every line whose key or value the program did not change, byte for byte.
class RegistryFile {
public:
    explicit RegistryFile(QString filePath = DefaultFilePath());

    // $XDG_CONFIG_HOME (default ~/.config) + "/ykew/registry.txt".
    static QString DefaultFilePath();
    const QString& FilePath() const { return filePath_; }

    // Replaces the contents by the file's; a missing file is an empty registry. Raises
    // ERegistryException naming the file when it cannot be read or is damaged, and then keeps
    // the contents it had.
    void Load();

    // Writes the whole registry to a temporary file that then replaces the file, so the file is
    // either the old one or the new one (ReplaceFileWhole). Raises ERegistryException with the
    // cause.
    void Save() const;

    // The names of a key path ("a\b\c"; "" is the root); nullopt when a name is empty or holds
    // a control character.
    static std::optional<QStringList> SplitPath(const QString& path);

    // Paths below are valid paths in SplitPath's form.
    bool KeyExists(const QString& path) const;
    // Makes the key and its missing parents; returns the key's stored path.
    QString CreateKey(const QString& path);
    QStringList SubKeyNames(const QString& path) const;
    // Null when the key or the value is missing.
    const RegistryValue* FindValue(const QString& keyPath, const QString& name) const;
    QList<RegistryValue> Values(const QString& keyPath) const;
    // Sets a value of an existing key, replacing one of the same name; returns false when the
    // key is missing.
    bool SetValue(const QString& keyPath, const RegistryValue& value);

    // The file's text for the present contents: the lines loaded, with the values changed since
    // in their places, values added after their key's last line, keys added at the end.
    QString ToText() const;

private:
    struct Key {
        QString path;
        QList<RegistryValue> values;
        // Where the loaded file holds each value (-1: added since), and the last line that
        // belongs to the key (-1: none, the key is new or only made by a child's line).
        QList<qsizetype> valueLines;
        qsizetype lastLine = -1;
        bool loaded = false;
    };
    static QString Fold(const QString& name) { return name.toCaseFolded(); }
    const Key* FindKey(const QString& path) const;
    void Clear();
    void Parse(QStringList lines);
    // Sets a value of the key at `keyIndex` read from `line` of the file (-1: not from the file).
    void Put(qsizetype keyIndex, const RegistryValue& value, qsizetype line);
    QStringList AddedLines(const Key& key) const;

    QString filePath_;
    QList<Key> keys_; // the root first, every parent before its children
    QHash<QString, qsizetype> index_;
    QStringList lines_;           // the file as loaded, one text a line; empty: no file
    qsizetype firstKeyLine_ = -1; // the line of the first key, above which the root's values go
};

} // namespace ykew
