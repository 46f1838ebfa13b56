// Column kinds of the "PARADOX" driver and the conversions between stored and shown values.
#include "ParadoxTypes.h"

#include "DateText.h"

#include <QDate>
#include <QRegularExpression>
#include <sqlite3.h>

namespace ykew {

namespace {

// sqlite3_column_text is called before sqlite3_column_bytes, so the byte count is that of the
// UTF-8 text just fetched; the explicit length keeps embedded NUL characters.
QString ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
}

// Only the first ten characters are read, so a stored yyyy-MM-dd followed by a time part still
// reads as its date; shorter or differently formed text gives an invalid QDate.
QDate ParseIsoDate(const QString& text) {
    return QDate::fromString(text.left(10), Qt::ISODate);
}

} // namespace

// The first word is the kind and the number in parentheses is the size; "alpha text ( 40 )" gives
// ALPHA and 40. With no parentheses the second capture is empty and toInt gives 0. A text the
// pattern rejects, such as "VARCHAR(10,2)", or an unknown first word gives Other with size 0.
ColumnType ParseDeclaredType(const QString& declared) {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*([A-Za-z]+)(?:\s+[A-Za-z]+)*\s*(?:\(\s*(\d+)\s*\))?\s*$)"));
    const QRegularExpressionMatch match = pattern.match(declared);
    if (!match.hasMatch())
        return {};
    const QString word = match.captured(1).toUpper();
    const int size = match.captured(2).toInt();
    if (word == QLatin1String("ALPHA"))
        return {ColumnKind::Alpha, size};
    if (word == QLatin1String("MEMO"))
        return {ColumnKind::Memo, size};
    // LOGICAL, DATE and AUTOINC drop any size that was declared.
    if (word == QLatin1String("LOGICAL"))
        return {ColumnKind::Logical, 0};
    if (word == QLatin1String("DATE"))
        return {ColumnKind::Date, 0};
    if (word == QLatin1String("AUTOINC"))
        return {ColumnKind::AutoInc, 0};
    return {};
}

// What this returns parses back to the same kind and size: "ALPHA TEXT(40)" reads as ALPHA with
// 40. The TEXT given for Other parses as Other, because TEXT is not a known kind.
QString DeclaredTypeName(ColumnKind kind, int size) {
    switch (kind) {
    case ColumnKind::Alpha:
        return QStringLiteral("ALPHA TEXT(%1)").arg(size);
    case ColumnKind::Memo:
        return QStringLiteral("MEMO TEXT(%1)").arg(size);
    case ColumnKind::Logical:
        return QStringLiteral("LOGICAL");
    case ColumnKind::Date:
        return QStringLiteral("DATE");
    case ColumnKind::AutoInc:
        return QStringLiteral("AUTOINC");
    case ColumnKind::Other:
        break;
    }
    return QStringLiteral("TEXT");
}

// NULL in any kind reads as a null QVariant. A LOGICAL value stored as text is true only for
// "true" in any case or "1" after trimming. A number is true when it is nonzero; a float goes
// through sqlite3_column_int64 first, so 0.5 reads as false. A DATE that is not ISO text reads as
// null, not as an error.
QVariant ReadColumn(sqlite3_stmt* statement, int column, ColumnKind kind) {
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_NULL)
        return {};
    switch (kind) {
    case ColumnKind::Logical:
        if (type == SQLITE_TEXT) {
            const QString text = ColumnText(statement, column).trimmed();
            return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
                   text == QLatin1String("1");
        }
        return sqlite3_column_int64(statement, column) != 0;
    case ColumnKind::Date: {
        const QDate date = ParseIsoDate(ColumnText(statement, column));
        return date.isValid() ? QVariant(date) : QVariant();
    }
    case ColumnKind::AutoInc:
        return static_cast<qlonglong>(sqlite3_column_int64(statement, column));
    case ColumnKind::Alpha:
    case ColumnKind::Memo:
    case ColumnKind::Other:
        break;
    }
    // Alpha, Memo and Other read every storage class as text, so a stored integer 7 reads as "7".
    return ColumnText(statement, column);
}

// This is the reverse of ReadColumn: LOGICAL is stored as 1 or 0 and DATE as yyyy-MM-dd text.
// SQLITE_TRANSIENT makes SQLite copy the bytes, which the QByteArray no longer holds once its
// scope ends.
void BindValue(sqlite3_stmt* statement, int parameter, const QVariant& value, ColumnKind kind) {
    if (value.isNull()) {
        sqlite3_bind_null(statement, parameter);
        return;
    }
    switch (kind) {
    case ColumnKind::Logical:
        sqlite3_bind_int(statement, parameter, value.toBool() ? 1 : 0);
        return;
    case ColumnKind::AutoInc:
        sqlite3_bind_int64(statement, parameter, value.toLongLong());
        return;
    case ColumnKind::Date: {
        const QByteArray iso = value.toDate().toString(Qt::ISODate).toUtf8();
        sqlite3_bind_text(statement, parameter, iso.constData(), static_cast<int>(iso.size()),
                          SQLITE_TRANSIENT);
        return;
    }
    case ColumnKind::Alpha:
    case ColumnKind::Memo:
    case ColumnKind::Other:
        break;
    }
    const QByteArray text = value.toString().toUtf8();
    sqlite3_bind_text(statement, parameter, text.constData(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}

// Dates go through DateText, so they follow the locale's short format rather than the ISO form in
// which they are stored.
QString DisplayText(const QVariant& value, ColumnKind kind) {
    if (value.isNull())
        return {};
    switch (kind) {
    case ColumnKind::Logical:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case ColumnKind::Date:
        return DateText(value.toDate());
    case ColumnKind::AutoInc:
        return QString::number(value.toLongLong());
    case ColumnKind::Alpha:
    case ColumnKind::Memo:
    case ColumnKind::Other:
        break;
    }
    return value.toString();
}

namespace {

// This is ReadColumn and DisplayText done on an SQL value, so LIKE in a query meets the same text
// the field shows. Only the first character of the kind is tested. A NULL kind, or any kind other
// than 'L' or 'D', returns the value unchanged. A date that is not ISO text gives NULL, which no
// LIKE pattern matches.
void DisplayFunction(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (argc != 2 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* kindText = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
    QVariant value;
    ColumnKind kind = ColumnKind::Other;
    if (kindText && kindText[0] == 'L') {
        kind = ColumnKind::Logical;
        if (sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
            const QString text =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])))
                    .trimmed();
            value = text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
                    text == QLatin1String("1");
        } else {
            value = sqlite3_value_int64(argv[0]) != 0;
        }
    } else if (kindText && kindText[0] == 'D') {
        kind = ColumnKind::Date;
        const QDate date = ParseIsoDate(
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0]))));
        if (!date.isValid()) {
            sqlite3_result_null(context);
            return;
        }
        value = date;
    } else {
        sqlite3_result_value(context, argv[0]);
        return;
    }
    const QByteArray text = DisplayText(value, kind).toUtf8();
    sqlite3_result_text(context, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// The explicit byte length keeps the whole text, including characters after an embedded NUL,
// before the direction marks are taken out.
void UnmarkedFunction(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* value = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const QByteArray text =
        WithoutDirectionMarks(QString::fromUtf8(value, sqlite3_value_bytes(argv[0]))).toUtf8();
    sqlite3_result_text(context, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

} // namespace

// Only ykew_unmarked is flagged deterministic. ykew_display turns dates into the locale's short
// form through DateText.
void RegisterDisplayFunction(sqlite3* db) {
    sqlite3_create_function_v2(db, "ykew_display", 2, SQLITE_UTF8, nullptr, DisplayFunction,
                               nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "ykew_unmarked", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                               UnmarkedFunction, nullptr, nullptr, nullptr);
}

// a"b becomes "a""b", so a name holding quotes cannot end the identifier early.
QString QuoteIdentifier(const QString& name) {
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace ykew
