// The registry: the current user's keys in the registry file, and the read-only classes root.
#include "TRegistry.h"

#include "BrowserRegistration.h"
#include "RegistryError.h"

namespace ykew {

namespace {

// Key paths use this one separator; names never contain it.
const QChar kSeparator = u'\\';

// The web schemes whose browser command key the classes root can hold.
const QStringList& WebSchemes() {
    static const QStringList schemes = {QStringLiteral("http"), QStringLiteral("https")};
    return schemes;
}

// The names below a scheme's key that lead to its browser command.
const QStringList& CommandKeyNames() {
    static const QStringList names = {QStringLiteral("shell"), QStringLiteral("open"),
                                      QStringLiteral("command")};
    return names;
}

// Where `path` stands on the way to a browser command key "<scheme>\shell\open\command": the
// scheme in lower case and how many names it has matched; nothing when it leaves that way.
struct BrowserKeyPlace {
    QString scheme;
    qsizetype depth = 0;
};

// The scheme counts as the first name, so "HTTPS\Shell" gives scheme "https" with depth 2, and
// "http\shell\open\command" gives depth 4. A fifth name, another scheme or a wrong name gives
// nothing.
std::optional<BrowserKeyPlace> BrowserKeyAt(const QString& path) {
    // An invalid path becomes a single empty name, which is no web scheme and so gives nullopt.
    const QStringList names = RegistryFile::SplitPath(path).value_or(QStringList{QString()});
    if (names.isEmpty() || names.size() > CommandKeyNames().size() + 1)
        return std::nullopt;
    const QString scheme = names.first().toLower();
    if (!WebSchemes().contains(scheme))
        return std::nullopt;
    for (qsizetype i = 1; i < names.size(); ++i)
        if (names[i].compare(CommandKeyNames()[i - 1], Qt::CaseInsensitive) != 0)
            return std::nullopt;
    return BrowserKeyPlace{scheme, names.size()};
}

ERegistryException InvalidDataType(const QString& name) {
    return ERegistryException(QStringLiteral("Invalid data type for '%1'").arg(name));
}

// The failure's own text, then on a line of its own what kept the registry file from taking the
// change (`cause`, empty when there is nothing more to say).
QString WithCause(const QString& failure, const QString& cause) {
    // For example, "Failed to set data for 'X'" followed by the cause on the next line.
    return cause.isEmpty() ? failure : failure + u'\n' + cause;
}

ERegistryException SetDataFailed(const QString& name, const QString& cause = {}) {
    return ERegistryException(
        WithCause(QStringLiteral("Failed to set data for '%1'").arg(name), cause));
}

ERegistryException CreateKeyFailed(const QString& key, const QString& cause = {}) {
    return ERegistryException(WithCause(QStringLiteral("Failed to create key %1").arg(key), cause));
}

} // namespace

TRegistry::TRegistry(QString registryFilePath) : file_(std::move(registryFilePath)) {}

void TRegistry::SetRootKey(HKEY root) {
    // Paths under one root mean nothing under the other, so the open key cannot carry over.
    root_ = root;
    CloseKey();
}

void TRegistry::ReloadFile() {
    // Only the current user's keys live in the file; the classes root is derived from the browser
    // registration each time.
    if (root_ == HKEY_CURRENT_USER)
        file_.Load();
}

// For example, with "Software\App" open, "Sub\" gives "Software\App\Sub", "\Other" gives "Other",
// and "" gives the open key. A single trailing separator is dropped before SplitPath checks the
// names.
std::optional<QString> TRegistry::ResolvePath(const QString& key) const {
    QString path = key;
    if (path.startsWith(kSeparator))
        path.remove(0, 1);
    else if (path.isEmpty())
        path = currentPath_;
    else if (!currentPath_.isEmpty())
        path = currentPath_ + kSeparator + path;
    if (path.endsWith(kSeparator))
        path.chop(1);
    if (!RegistryFile::SplitPath(path))
        return std::nullopt;
    return path;
}

bool TRegistry::KeyExistsAt(const QString& path) const {
    if (root_ == HKEY_CURRENT_USER)
        return file_.KeyExists(path);
    // The classes root itself always exists; below it only the steps on the way to a registered
    // scheme's command key exist.
    if (path.isEmpty())
        return true;
    const std::optional<BrowserKeyPlace> place = BrowserKeyAt(path);
    return place && IsBrowserRegistered(place->scheme);
}

bool TRegistry::OpenKey(const QString& key, bool canCreate) {
    ReloadFile();
    const std::optional<QString> path = ResolvePath(key);
    if (!path)
        return false;
    if (!KeyExistsAt(*path)) {
        if (!canCreate)
            return false;
        // A key that cannot be created turns into false, but a file that cannot be read still
        // raises from ReloadFile above.
        try {
            CreateKeyAt(*path, key);
        } catch (const ERegistryException&) {
            return false;
        }
    }
    // The open key changes only on success, so a failed OpenKey keeps the previous one.
    currentPath_ = *path;
    return true;
}

void TRegistry::CloseKey() {
    currentPath_.clear();
}

bool TRegistry::KeyExists(const QString& key) {
    ReloadFile();
    const std::optional<QString> path = ResolvePath(key);
    return path && KeyExistsAt(*path);
}

bool TRegistry::CreateKey(const QString& key) {
    const std::optional<QString> path = ResolvePath(key);
    if (!path)
        throw CreateKeyFailed(key);
    CreateKeyAt(*path, key);
    // This either returns true or raises; it never gives false.
    return true;
}

void TRegistry::CreateKeyAt(const QString& path, const QString& key) {
    // An existing key returns without reading or writing the file.
    if (KeyExistsAt(path))
        return;
    if (root_ != HKEY_CURRENT_USER)
        throw CreateKeyFailed(key);
    // Changed apart from file_, so that a change that cannot be saved leaves nothing behind.
    RegistryFile next(file_.FilePath());
    try {
        // Reading afresh takes in what other programs wrote since the last load, so saving the
        // whole file keeps their changes.
        next.Load();
        next.CreateKey(path);
        next.Save();
    } catch (const ERegistryException& error) {
        throw CreateKeyFailed(key, error.Message());
    }
    // file_ takes the new contents only after Save succeeded.
    file_ = std::move(next);
}

const RegistryValue* TRegistry::FindValue(const QString& keyPath, const QString& name) const {
    // Classes root keys hold no values, so every lookup there finds none.
    return root_ == HKEY_CURRENT_USER ? file_.FindValue(keyPath, name) : nullptr;
}

std::optional<QString> TRegistry::TextValue(const QString& keyPath, const QString& name) const {
    const RegistryValue* value = FindValue(keyPath, name);
    if (!value)
        return std::nullopt;
    // An expand string is returned as stored, without expansion.
    if (value->type != RegValueType::String && value->type != RegValueType::ExpandString)
        throw InvalidDataType(name);
    return value->text;
}

void TRegistry::PutValue(const QString& keyPath, const RegistryValue& value) {
    if (root_ != HKEY_CURRENT_USER)
        throw SetDataFailed(value.name);
    RegistryFile next(file_.FilePath());
    try {
        next.Load();
        // SetValue fails when the key has gone from the freshly read file, for example when
        // another program removed it. The exception is raised inside the try, so it becomes the
        // cause under "Failed to set data".
        if (!next.SetValue(keyPath, value))
            throw ERegistryException(
                QStringLiteral("The key %1 is no longer in the registry file %2.")
                    .arg(keyPath, next.FilePath()));
        next.Save();
    } catch (const ERegistryException& error) {
        throw SetDataFailed(value.name, error.Message());
    }
    file_ = std::move(next);
}

bool TRegistry::ValueExists(const QString& name) const {
    // No reload happens here; the answer comes from the last loaded copy.
    return FindValue(currentPath_, name) != nullptr;
}

TRegDataType TRegistry::GetDataType(const QString& name) const {
    const RegistryValue* value = FindValue(currentPath_, name);
    if (!value)
        return rdUnknown;
    switch (value->type) {
    case RegValueType::String:
        return rdString;
    case RegValueType::ExpandString:
        return rdExpandString;
    case RegValueType::DWord:
        return rdInteger;
    case RegValueType::Binary:
        return rdBinary;
    case RegValueType::QWord:
        // A QWord has no TRegDataType of its own, so it reports rdUnknown.
        break;
    }
    return rdUnknown;
}

void TRegistry::GetKeyNames(TStrings& strings) const {
    strings.Clear();
    if (root_ == HKEY_CURRENT_USER) {
        for (const QString& name : file_.SubKeyNames(currentPath_))
            strings.Add(name);
        return;
    }
    // At the classes root the top level lists only the schemes whose browser is registered.
    if (currentPath_.isEmpty()) {
        for (const QString& scheme : WebSchemes())
            if (IsBrowserRegistered(scheme))
                strings.Add(scheme);
        return;
    }
    const std::optional<BrowserKeyPlace> place = BrowserKeyAt(currentPath_);
    // Each step lists the one name that follows it: "http\shell" (depth 2) adds "open". The
    // command key at depth 4 has no subkeys.
    if (place && place->depth <= CommandKeyNames().size() && IsBrowserRegistered(place->scheme))
        strings.Add(CommandKeyNames()[place->depth - 1]);
}

void TRegistry::GetValueNames(TStrings& strings) const {
    strings.Clear();
    ValueNamesAt(currentPath_, strings);
}

void TRegistry::ValueNamesAt(const QString& keyPath, TStrings& strings) const {
    // Names are appended without clearing, and the classes root adds none.
    if (root_ == HKEY_CURRENT_USER)
        for (const RegistryValue& value : file_.Values(keyPath))
            strings.Add(value.name);
}

QString TRegistry::ReadString(const QString& name) const {
    return TextValue(currentPath_, name).value_or(QString());
}

int TRegistry::ReadInteger(const QString& name) const {
    const RegistryValue* value = FindValue(currentPath_, name);
    if (!value)
        throw ERegistryException(QStringLiteral("Failed to get data for '%1'").arg(name));
    if (value->type != RegValueType::DWord)
        throw InvalidDataType(name);
    // The stored 32 bits are read as signed, so 0xFFFFFFFF gives -1.
    return static_cast<qint32>(static_cast<quint32>(value->number));
}

void TRegistry::WriteString(const QString& name, const QString& value) {
    PutValue(currentPath_, RegistryValue{name, RegValueType::String, value, 0, {}});
}

void TRegistry::WriteExpandString(const QString& name, const QString& value) {
    PutValue(currentPath_, RegistryValue{name, RegValueType::ExpandString, value, 0, {}});
}

void TRegistry::WriteInteger(const QString& name, int value) {
    // A negative value is stored as its 32-bit pattern, so -1 becomes 4294967295, which
    // ReadInteger turns back into -1.
    PutValue(currentPath_,
             RegistryValue{name, RegValueType::DWord, {}, static_cast<quint32>(value), {}});
}

} // namespace ykew
