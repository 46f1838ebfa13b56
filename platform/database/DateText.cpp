// Dates shown and typed in the short date format of the user's locale.
#include "DateText.h"

#include <QCalendar>
#include <QLocale>
#include <QRegularExpression>
#include <QStringView>

namespace ykew {

namespace {

bool IsDirectionMark(QChar c) {
    const char16_t code = c.unicode();
    return code == 0x200E || code == 0x200F || code == 0x061C ||
           (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

// Every decimal digit of any script as its ASCII digit. The parser takes ASCII digits in every
// locale, but not the digits of the scripts outside the Basic Multilingual Plane.
QString WithAsciiDigits(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (const char32_t c : QStringView(text).toUcs4()) {
        if (QChar::category(c) == QChar::Number_DecimalDigit)
            result += QChar(u'0' + QChar::digitValue(c));
        else
            result += QString::fromUcs4(&c, 1);
    }
    return result;
}

// The short date format with the day and the month in digits taken with or without a leading
// zero, and the year given as `year` ("yyyy" or "yy").
QString LooseFormat(const QString& format, const QString& year) {
    QString result;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == u'\'' || quoted) {
            quoted = c == u'\'' ? !quoted : quoted;
            result += c;
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < format.size() && format.at(end) == c)
            ++end;
        const qsizetype run = end - i;
        if ((c == u'd' || c == u'M') && run <= 2)
            result += c;
        else if (c == u'y')
            result += year;
        else
            result += format.mid(i, run);
        i = end;
    }
    return result;
}

// A date with a two-digit year. The parser puts such a year into the 1900s; it reads in the
// Julian calendar, where 1900 is a leap year, so that 29 February 00 reaches the century rule,
// and the day is checked again in the year that rule gives.
QDate ParseTwoDigitYear(const QLocale& locale, const QString& text, const QString& format) {
    const QCalendar julian(QCalendar::System::Julian);
    const QDate parsed = locale.toDate(text, format, julian);
    if (!parsed.isValid())
        return {};
    const QCalendar::YearMonthDay parts = julian.partsFromDate(parsed);
    const int thisYear = QDate::currentDate().year();
    int year = thisYear - thisYear % 100 + parts.year % 100;
    if (year > thisYear + 20)
        year -= 100;
    return QDate(year, parts.month, parts.day);
}

// The short date format with a two-digit year widened to four digits.
QString ShortDateFormat() {
    // Asked for at every date shown: the pattern is worked out once for each locale.
    static QLocale patternLocale;
    static QString pattern;
    const QLocale locale;
    if (pattern.isEmpty() || locale != patternLocale) {
        static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
        pattern = locale.dateFormat(QLocale::ShortFormat);
        pattern.replace(twoDigitYear, QStringLiteral("yyyy"));
        patternLocale = locale;
    }
    return pattern;
}

} // namespace

QString DateText(const QDate& date) {
    return QLocale().toString(date, ShortDateFormat());
}

QDate ParseDateText(const QString& text) {
    const QLocale locale;
    const QString typed = WithAsciiDigits(WithoutDirectionMarks(text)).trimmed();
    const QString format = WithoutDirectionMarks(locale.dateFormat(QLocale::ShortFormat));
    const QDate date = locale.toDate(typed, LooseFormat(format, QStringLiteral("yyyy")));
    if (date.isValid())
        return date;
    const QDate shortYear =
        ParseTwoDigitYear(locale, typed, LooseFormat(format, QStringLiteral("yy")));
    if (shortYear.isValid())
        return shortYear;
    return QDate::fromString(typed, Qt::ISODate);
}

QString WithoutDirectionMarks(QString text) {
    text.removeIf(IsDirectionMark);
    return text;
}

} // namespace ykew
