// A registry key read and written like a profile: its subkeys are the sections, their values
// the entries.
#pragma once

#include "TRegistry.h"

namespace ykew {

class TRegIniFile : public TRegistry {
public:
    // Opens `fileName`, a key path under HKEY_CURRENT_USER, creating it when missing; a key
    // that cannot be created is not an error here (reads give their defaults and writes raise).
    // Raises ERegistryException when the registry file cannot be read.
    explicit TRegIniFile(const QString& fileName,
                         QString registryFilePath = RegistryFile::DefaultFilePath());

    const QString& FileName() const { return fileName_; }

    // Sections are subkeys of the key named at construction, whichever key OpenKey opened
    // since. A missing section or entry gives the default at once; an entry stored as another
    // type than text raises "Invalid data type for '<ident>'".
    QString ReadString(const QString& section, const QString& ident, const QString& defaultValue);
    // The entry's text converted by StrToIntDef.
    int ReadInteger(const QString& section, const QString& ident, int defaultValue);
    // True when ReadInteger gives anything but 0.
    bool ReadBool(const QString& section, const QString& ident, bool defaultValue);
    // The names of the section's entries; empty when the section is missing.
    void ReadSection(const QString& section, TStrings& strings);

    // Store the entry as text (REG_SZ), creating the section when missing: raise
    // "Failed to create key <section>" or "Failed to set data for '<ident>'".
    void WriteString(const QString& section, const QString& ident, const QString& value);
    void WriteInteger(const QString& section, const QString& ident, int value);
    // Stores "1" or "0".
    void WriteBool(const QString& section, const QString& ident, bool value);

    using TRegistry::ReadInteger;
    using TRegistry::ReadString;
    using TRegistry::WriteInteger;
    using TRegistry::WriteString;

private:
    std::optional<QString> SectionPath(const QString& section) const;

    QString fileName_;
    std::optional<QString> basePath_;
};

} // namespace ykew
