// Readers of the files shipped with each program, for the edition tests: the sample table
// script, the data file and the PNG headers of the pictures.
#pragma once

#include <QFile>
#include <QHash>
#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QStringList>
#include <QVariant>

namespace ykew::testfiles {

// An SQL script of one CREATE TABLE and INSERTs of literal values, as the sample tables are.
struct SampleScript {
    // Columns in their declared order, each split at its first space, so "Title ALPHA(40)" gives
    // the pair ("Title", "ALPHA(40)").
    QList<QPair<QString, QString>> columns; // name, declared type
    // One list of column names per INSERT, matched to rows by index.
    QList<QStringList> insertColumns;
    QList<QVariantList> rows; // QString, qlonglong or null
    // Empty when the script read without trouble; otherwise it holds the last problem met, because
    // reading goes on and a later problem overwrites an earlier one.
    QString error;
};

// Splits a script into statements at semicolons outside quotes.
inline QStringList Statements(const QString& script) {
    QStringList statements;
    QString current;
    bool quoted = false;
    for (const QChar c : script) {
        // A doubled quote inside text flips the state twice, so 'it''s' stays quoted across it and
        // a semicolon inside the text does not split the statement.
        if (c == u'\'')
            quoted = !quoted;
        if (c == u';' && !quoted) {
            statements << current.trimmed();
            current.clear();
        } else {
            current += c;
        }
    }
    // The last statement needs no closing semicolon, and blank trailing text is dropped.
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}

// Parses a comma-separated VALUES list: quoted text becomes QString, integers become qlonglong and
// NULL becomes a null QVariant, so "'O''Neil', 3, NULL" gives "O'Neil", 3 and null. Any other word
// sets *error and adds no value, so that row comes out one value short.
inline QVariantList Literals(const QString& text, QString* error) {
    QVariantList values;
    int i = 0;
    while (i < text.size()) {
        if (text[i].isSpace() || text[i] == u',') {
            ++i;
        } else if (text[i] == u'\'') {
            QString value;
            for (++i; i < text.size(); ++i) {
                // Two quotes in a row stand for one quote inside the text, and both are consumed.
                if (text[i] == u'\'' && i + 1 < text.size() && text[i + 1] == u'\'') {
                    value += u'\'';
                    ++i;
                } else if (text[i] == u'\'') {
                    break;
                } else {
                    value += text[i];
                }
            }
            // Steps past the closing quote; the comma after it is skipped on the next pass.
            ++i;
            values << value;
        } else {
            int end = i;
            while (end < text.size() && text[end] != u',')
                ++end;
            // An unquoted word runs to the next comma and is trimmed, so "  42 " reads as 42.
            const QString word = text.mid(i, end - i).trimmed();
            bool isNumber = false;
            const qlonglong number = word.toLongLong(&isNumber);
            if (word.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0)
                values << QVariant();
            else if (isNumber)
                values << number;
            else
                *error = QStringLiteral("unexpected literal ") + word;
            i = end;
        }
    }
    return values;
}

// Whole-line "--" comments are dropped before splitting; an unreadable file returns a script
// holding only the error.
inline SampleScript ReadScript(const QString& path) {
    SampleScript script;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        script.error = QStringLiteral("cannot read ") + path;
        return script;
    }
    QString text;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (!line.trimmed().startsWith(QLatin1String("--")))
            text += line + u'\n';
    }
    // Dot-matches-all lets a column list span lines, and the greedy (.*) ends at the last
    // parenthesis, so sizes such as ALPHA(40) stay inside the capture.
    static const QRegularExpression create(QStringLiteral(R"(^CREATE TABLE (\w+) \((.*)\)$)"),
                                           QRegularExpression::DotMatchesEverythingOption |
                                               QRegularExpression::CaseInsensitiveOption);
    // The column list may hold no parenthesis, while the values run to the statement's final
    // parenthesis.
    static const QRegularExpression insert(
        QStringLiteral(R"(^INSERT INTO (\w+) \(([^)]*)\)\s+VALUES \((.*)\)$)"),
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
    for (const QString& statement : Statements(text)) {
        if (const auto match = create.match(statement); match.hasMatch()) {
            // Splitting at commas works because the declared types hold none.
            for (const QString& column : match.captured(2).split(u',')) {
                const QString trimmed = column.trimmed();
                const qsizetype blank = trimmed.indexOf(u' ');
                script.columns << qMakePair(trimmed.left(blank), trimmed.mid(blank + 1));
            }
        } else if (const auto row = insert.match(statement); row.hasMatch()) {
            QStringList names;
            for (const QString& name : row.captured(2).split(u','))
                names << name.trimmed();
            script.insertColumns << names;
            script.rows << Literals(row.captured(3), &script.error);
        } else {
            script.error = QStringLiteral("unexpected statement: ") + statement.left(60);
        }
    }
    return script;
}

// The key names of each section of an INI file, section names in lower case.
inline QHash<QString, QStringList> ReadSections(const QString& path) {
    QHash<QString, QStringList> sections;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return sections;
    // Keys before the first section header are filed under the empty section name, and a repeated
    // section adds to the same list.
    QString section;
    for (const QString& raw : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']'))
            section = line.mid(1, line.size() - 2).toLower();
        else if (line.contains(u'='))
            sections[section] << line.left(line.indexOf(u'=')).trimmed();
    }
    return sections;
}

// What ReadPng found; zero sizes and a colour type of -1 mean no IHDR chunk was read.
struct PngFacts {
    int width = 0;
    int height = 0;
    int colourType = -1;
    int paletteEntries = 0;
};

// Reads the header and palette chunks of a PNG file.
inline PngFacts ReadPng(const QString& path) {
    PngFacts facts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return facts;
    const QByteArray data = file.readAll();
    // Reads a big-endian 32-bit value, the byte order PNG uses for chunk lengths and image sizes.
    auto be32 = [&data](qsizetype at) {
        return (uint(uchar(data[at])) << 24) | (uint(uchar(data[at + 1])) << 16) |
               (uint(uchar(data[at + 2])) << 8) | uint(uchar(data[at + 3]));
    };
    // Starts after the 8-byte signature; a chunk is a 4-byte length, a 4-byte type, its data and a
    // 4-byte CRC, hence the step of 12 plus the length.
    for (qsizetype at = 8; at + 8 <= data.size();) {
        const uint length = be32(at);
        const QByteArray type = data.mid(at + 4, 4);
        // The IHDR data holds width, height and bit depth, then the colour type at data offset 9,
        // that is at + 17.
        if (type == "IHDR" && at + 8 + 13 <= data.size()) {
            facts.width = int(be32(at + 8));
            facts.height = int(be32(at + 12));
            facts.colourType = uchar(data[at + 17]);
        } else if (type == "PLTE") {
            // Each palette entry is three bytes of red, green and blue, so a 48-byte PLTE holds 16
            // entries.
            facts.paletteEntries = int(length / 3);
        }
        at += 12 + length;
    }
    return facts;
}

} // namespace ykew::testfiles
