// Find Record: the pattern search on the field last entered, over the whole table.
#include "MainWin.h"
#include "QueryDlg.h"
#include "ScopeExit.h"
#include "SqlText.h"
#include "TQuery.h"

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

    const QString statement =
        FormatSql(QStringLiteral("Select * from %s where %s like '%s%s%s'"),
                  {state_.MainTableName, state_.CurrentFieldName, QStringLiteral("%"),
                   QuotedSqlText(*state_.SearchPattern), QStringLiteral("%")});
    state_.SearchSql = statement.left(MainWinState::MaxText);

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
