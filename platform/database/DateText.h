// Dates as the user reads and types them: the short date format of the user's locale.
#pragma once

#include <QDate>
#include <QString>

namespace ykew {

// The date as a date field shows it: in the locale's short date format with a two-digit year
// widened to four digits, so that the shown text can be written back without losing the
// century.
QString DateText(const QDate& date);

// A date typed the way it is written in the user's locale: the parts in the order and with the
// separators of the short date format, day and month of one or two digits, the year of two or
// four; the locale's own digits or ASCII digits; direction marks anywhere are ignored.
// A two-digit year is the year with those last two digits from 79 years before this year to 20
// years after it. A date in ISO form (yyyy-MM-dd) is taken in every locale. Anything else
// gives an invalid date.
QDate ParseDateText(const QString& text);

// The text without the invisible marks that set the direction of the text around them, which
// some locales put between the parts of a date.
QString WithoutDirectionMarks(QString text);

} // namespace ykew
