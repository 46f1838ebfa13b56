// The registry as the programs see it: the current user's keys, kept in the per-user registry
// file, and the read-only classes root, whose keys tell whether a web browser is registered.
#pragma once

#include "RegistryFile.h"
#include "TStrings.h"

#include <QString>
#include <optional>

namespace ykew {

enum HKEY { HKEY_CURRENT_USER, HKEY_CLASSES_ROOT };

enum TRegDataType { rdUnknown, rdString, rdExpandString, rdInteger, rdBinary };

// Key paths are names separated by '\'. A path with a leading '\' counts from the root, any
// other from the open key (from the root while none is open). Names are compared without regard
// to case.
//
// The registry file is read again whenever a key is opened, tested or created, so that what
// another program of the family wrote is seen; values are read from that copy. Each change
// reads the file again, applies the change and writes the file whole, so changes of other
// programs are kept.
//
// HKEY_CLASSES_ROOT holds at most the keys "http\shell\open\command" and
// "https\shell\open\command" with their parents, each present exactly when
// IsBrowserRegistered() for its scheme; they have no values and cannot be changed.
class TRegistry {
public:
    explicit TRegistry(QString registryFilePath = RegistryFile::DefaultFilePath());

    HKEY RootKey() const { return root_; }
    // Switching the root closes the open key.
    void SetRootKey(HKEY root);
    // The open key's path from the root; empty while none is open.
    const QString& CurrentPath() const { return currentPath_; }

    // Opens the key, creating it and its parents when missing and `canCreate`; tells whether it
    // is open. A key that cannot be created gives false. Raises ERegistryException when the
    // registry file cannot be read.
    bool OpenKey(const QString& key, bool canCreate);
    void CloseKey();
    bool KeyExists(const QString& key);
    // Creates the key and its parents; raises "Failed to create key <key>" when it cannot,
    // followed on a line of its own by the cause, which names the registry file.
    bool CreateKey(const QString& key);

    // Values of the open key.
    bool ValueExists(const QString& name) const;
    TRegDataType GetDataType(const QString& name) const;
    void GetKeyNames(TStrings& strings) const;
    void GetValueNames(TStrings& strings) const;
    // A text value (REG_SZ or REG_EXPAND_SZ, unexpanded); the empty text when missing. Raises
    // "Invalid data type for '<name>'" for a value of another type.
    QString ReadString(const QString& name) const;
    // A REG_DWORD value. Raises "Invalid data type for '<name>'" for another type and
    // "Failed to get data for '<name>'" when missing.
    int ReadInteger(const QString& name) const;
    // These raise "Failed to set data for '<name>'" when the value cannot be stored, followed on
    // a line of its own by the cause, which names the registry file.
    void WriteString(const QString& name, const QString& value);
    void WriteExpandString(const QString& name, const QString& value);
    void WriteInteger(const QString& name, int value);

protected:
    // The path from the root that `key` names; nullopt when it is not a valid path.
    std::optional<QString> ResolvePath(const QString& key) const;
    bool KeyExistsAt(const QString& path) const;
    // Creates the key at `path`, naming `key` in the error.
    void CreateKeyAt(const QString& path, const QString& key);
    // Null when the key or the value is missing.
    const RegistryValue* FindValue(const QString& keyPath, const QString& name) const;
    // The text of a value (REG_SZ or REG_EXPAND_SZ), nullopt when it is missing.
    std::optional<QString> TextValue(const QString& keyPath, const QString& name) const;
    void PutValue(const QString& keyPath, const RegistryValue& value);
    // Adds the names of the key's values to `strings`.
    void ValueNamesAt(const QString& keyPath, TStrings& strings) const;
    void ReloadFile();

private:
    RegistryFile file_;
    HKEY root_ = HKEY_CURRENT_USER;
    QString currentPath_;
};

} // namespace ykew
