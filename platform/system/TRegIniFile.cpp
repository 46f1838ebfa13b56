// The registry read and written like a profile.
#include "TRegIniFile.h"

#include "RegistryError.h"
#include "StrToIntDef.h"

namespace ykew {

// The key path is resolved while no key is open, so a relative fileName counts from the root.
// basePath_ stays fixed even when a later OpenKey moves the open key, so the sections always hang
// below this key. When OpenKey cannot create the key it gives false here rather than raising.
TRegIniFile::TRegIniFile(const QString& fileName, QString registryFilePath)
    : TRegistry(std::move(registryFilePath)), fileName_(fileName) {
    basePath_ = ResolvePath(fileName);
    OpenKey(fileName, true);
}

// Gives nullopt when the base path was invalid or when adding the section makes an invalid path.
// An empty section means the base key itself. For example, base "Software\App" with section
// "Window" gives "Software\App\Window".
std::optional<QString> TRegIniFile::SectionPath(const QString& section) const {
    if (!basePath_)
        return std::nullopt;
    if (section.isEmpty())
        return basePath_;
    const QString path = basePath_->isEmpty() ? section : *basePath_ + u'\\' + section;
    if (!RegistryFile::SplitPath(path))
        return std::nullopt;
    return path;
}

QString TRegIniFile::ReadString(const QString& section, const QString& ident,
                                const QString& defaultValue) {
    const std::optional<QString> path = SectionPath(section);
    if (!path)
        return defaultValue;
    // Reads the copy of the file loaded by the last open, test or create; the file is not read
    // again here.
    return TextValue(*path, ident).value_or(defaultValue);
}

int TRegIniFile::ReadInteger(const QString& section, const QString& ident, int defaultValue) {
    const std::optional<QString> path = SectionPath(section);
    if (!path)
        return defaultValue;
    const std::optional<QString> text = TextValue(*path, ident);
    // Text that does not convert gives the default, just as a missing entry does.
    return text ? StrToIntDef(*text, defaultValue) : defaultValue;
}

bool TRegIniFile::ReadBool(const QString& section, const QString& ident, bool defaultValue) {
    // The default passes through as 1 or 0, so an entry "2" gives true and an unconvertible text
    // gives defaultValue.
    return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

void TRegIniFile::ReadSection(const QString& section, TStrings& strings) {
    // The list is cleared first, so a missing section leaves it empty.
    strings.Clear();
    const std::optional<QString> path = SectionPath(section);
    if (path)
        ValueNamesAt(*path, strings);
}

void TRegIniFile::WriteString(const QString& section, const QString& ident, const QString& value) {
    const std::optional<QString> path = SectionPath(section);
    if (!path)
        throw ERegistryException(QStringLiteral("Failed to create key %1").arg(section));
    // This does nothing when the section already exists. The error names `section`, not the full
    // path.
    CreateKeyAt(*path, section);
    PutValue(*path, RegistryValue{ident, RegValueType::String, value, 0, {}});
}

void TRegIniFile::WriteInteger(const QString& section, const QString& ident, int value) {
    WriteString(section, ident, QString::number(value));
}

void TRegIniFile::WriteBool(const QString& section, const QString& ident, bool value) {
    WriteString(section, ident, value ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace ykew
