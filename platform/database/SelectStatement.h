// The statements that a query runs: "select <columns> from <table> [where <condition>] [;]".
#pragma once

#include "ParadoxTypes.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace ykew {

struct SelectStatement {
    bool allColumns = false; // "select *"
    QStringList columns;     // the named columns otherwise
    QString table;
    QString condition; // the text after "where", as written; empty without a where clause

    // Raises EDBEngineError for any other kind of statement.
    static SelectStatement Parse(const QString& sql);

    bool operator==(const SelectStatement&) const = default;
};

// Puts each LOGICAL or DATE column that stands before LIKE (or NOT LIKE) into
// ykew_display(column, kind), so that the pattern meets the text the user sees. A DATE column
// whose pattern is one literal also matches when the date and the pattern, both without
// direction marks, match.
QString RewriteLikeOnShownText(const QString& condition,
                               const std::function<ColumnKind(const QString&)>& kindOf);

} // namespace ykew
