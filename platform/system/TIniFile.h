// The profile (INI) reader: a text file of sections in brackets and name=value lines, read the
// way the Windows profile functions read it. The programs only ever read their data file.
#pragma once

#include "TStrings.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace ykew {

// The file is read afresh by every call, a leading UTF-8 byte order mark skipped. Each name and
// value is decoded as UTF-8 when its bytes are valid UTF-8, else as Windows-1252; lengths count
// bytes as the file holds them. Syntax:
// - a line "[name]" opens a section (blanks around the name trimmed; without the closing
//   bracket the rest of the line is the name); entries before the first section belong to none;
// - "name=value" is an entry: blanks around both trimmed, one pair of matching quotes around
//   the value removed; an empty name is no entry;
// - lines starting with ';', empty lines and lines without '=' are no entries;
// - section and entry names are compared without regard to case; of a section written twice
//   only the first counts, and of a name written twice in a section only the first.
class TIniFile {
public:
    // The size of the buffer that a section's entry names are read through.
    static constexpr int kSectionBufferSize = 8192;

    // Addressing never fails: a missing or unreadable file reads as empty.
    explicit TIniFile(QString fileName);
    const QString& FileName() const { return fileName_; }

    QString ReadString(const QString& section, const QString& ident,
                       const QString& defaultValue) const;
    // The entry's text converted by StrToIntDef; a missing entry gives the default at once.
    int ReadInteger(const QString& section, const QString& ident, int defaultValue) const;
    // True when ReadInteger gives anything but 0.
    bool ReadBool(const QString& section, const QString& ident, bool defaultValue) const;
    // Replaces the list by the section's entry names in file order, limited by the buffer of
    // kSectionBufferSize bytes as described in the source.
    void ReadSection(const QString& section, TStrings& strings) const;

private:
    struct Entry {
        QByteArray name; // as in the file, for counting its bytes
        QString text;    // the name decoded
        QByteArray value;
    };
    // The entries of the first section of that name, each name once.
    QList<Entry> SectionEntries(const QString& section) const;

    QString fileName_;
};

} // namespace ykew
