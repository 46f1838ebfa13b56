// The statements the program builds from a pattern and texts the user typed or the screen shows.
#include "SqlText.h"

#include "TQuery.h"

namespace ykew {

QString QuotedSqlText(const QString& text) {
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return quoted;
}

QString FormatSql(const QString& format, const QStringList& arguments) {
    QString result;
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format.at(i) == QLatin1Char('%') && i + 1 < format.size() &&
            format.at(i + 1) == QLatin1Char('s') && next < arguments.size()) {
            result += arguments.at(next++);
            ++i;
        } else {
            result += format.at(i);
        }
    }
    return result;
}

void ReopenQueryOn(TQuery& query, const QString& statement) {
    query.Close();
    query.SQL().Clear();
    query.SQL().Add(statement);
    query.Open();
}

} // namespace ykew
