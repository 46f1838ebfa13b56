// The statements the program builds from a pattern and texts the user typed or the screen shows.
#pragma once

#include <QString>
#include <QStringList>

namespace ykew {

class TQuery;

// A text to stand between single quotes: every quote doubled, so that it cannot end the literal.
QString QuotedSqlText(const QString& text);

// Fills each "%s" of `format` with the next argument, in one pass: a "%" inside an argument is
// never taken for a placeholder. Placeholders without an argument stay as they are.
QString FormatSql(const QString& format, const QStringList& arguments);

// Closes the query and opens it again on `statement` as its only line.
void ReopenQueryOn(TQuery& query, const QString& statement);

} // namespace ykew
