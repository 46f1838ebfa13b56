// Find Record: the pattern search on the field last entered, over the whole table.
#include "Exception.h"
#include "MainWin.h"
#include "QueryDlg.h"
#include "ScopeExit.h"
#include "SqlText.h"
#include "TQuery.h"
#include "TextChars.h"

namespace ykew {

void TMainWindow::FindRecClick() {
    if (state_.NotSearchable == 1) {
        ShowErr(2);
        return;
    }
    if (IsEditing()) {
        ShowErr(8);
        return;
    }
    if (state_.QueryDialog == nullptr)
        return;
    state_.QueryDialog->ShowModal();
    if (state_.QueryCancelled != 0 || !state_.SearchPattern.has_value())
        return;

    const QString& pattern = *state_.SearchPattern;
    // The engine takes the text only up to a NUL, and a statement cut at MaxText characters
    // either fails or, cut inside a doubled quote, searches for something else: such a pattern
    // is refused before the query is touched.
    if (pattern.contains(QChar::Null))
        throw Exception(QStringLiteral(
            "The search pattern contains a NUL character, which cannot be searched for."));
    const QString quoted = QuotedSqlText(pattern);
    const QString statement = FormatSql(QStringLiteral("Select * from %s where %s like '%s%s%s'"),
                                        {state_.MainTableName, state_.CurrentFieldName,
                                         QStringLiteral("%"), quoted, QStringLiteral("%")});
    const qsizetype length = CharCount(statement);
    if (length > MainWinState::MaxText) {
        const qsizetype room = MainWinState::MaxText - (length - CharCount(quoted));
        throw Exception(QStringLiteral("The search pattern is too long: at most %1 characters can "
                                       "be searched for in %2 (a single quote counts as two).")
                            .arg(qMax<qsizetype>(room, 0))
                            .arg(state_.CurrentFieldName));
    }
    state_.SearchSql = statement;

    TQuery& query = MainQuery();
    ReopenQueryOn(query, state_.SearchSql);

    state_.SetCount = 0;
    query.DisableControls();
    {
        // Back on the first record with the controls attached, however the walk ends.
        const ScopeExit afterWalk([&query] {
            query.First();
            query.EnableControls();
        });
        while (!query.EOF()) {
            query.Next();
            ++state_.SetCount;
        }
    }
    ShowRecordCounter();
}

} // namespace ykew
