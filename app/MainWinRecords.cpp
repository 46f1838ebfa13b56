// The record commands: moving through the set, adding, editing, saving, undoing and deleting, and
// the re-select that narrows a read-only set to the record on screen before it is edited.
#include "MainWin.h"
#include "ScopeExit.h"
#include "SqlText.h"
#include "TDBControl.h"
#include "TDataSource.h"
#include "TQuery.h"

namespace ykew {

void TMainWindow::FirstRecClick() {
    if (IsEditing())
        ShowErr(8);
    else if (MainQuery().BOF())
        ShowErr(4);
    else
        MainQuery().First();
}

void TMainWindow::PrevRecClick() {
    if (IsEditing())
        ShowErr(8);
    else if (MainQuery().BOF())
        ShowErr(5);
    else
        MainQuery().Prior();
}

void TMainWindow::NextRecClick() {
    if (IsEditing())
        ShowErr(8);
    else if (MainQuery().EOF())
        ShowErr(7);
    else
        MainQuery().Next();
}

void TMainWindow::LastRecClick() {
    if (IsEditing())
        ShowErr(8);
    else if (MainQuery().EOF())
        ShowErr(6);
    else
        MainQuery().Last();
}

void TMainWindow::AddRecClick() {
    if (IsEditing()) {
        ShowErr(8);
        return;
    }
    MainQuery().Insert();
}

void TMainWindow::DeleteRecClick() {
    // Only a record already in edit state: a new record is dropped with Undo Changes instead.
    if (MainDataSource().State() == TDataSetState::dsEdit)
        MainQuery().Delete();
    else
        ShowErr(9);
}

void TMainWindow::EditRecClick() {
    if (IsEditing()) {
        ShowErr(8);
        return;
    }
    if (!MainQuery().CanModify())
        ReselectCurrentRecord();
    MainQuery().Edit();
}

void TMainWindow::UndoChangesClick() {
    MainQuery().Cancel();
}

void TMainWindow::SaveRecClick() {
    if (IsEditing())
        MainQuery().Post();
    else
        ShowErr(10);
}

void TMainWindow::ReselectCurrentRecord() {
    // Both texts are read before the query is touched: closing it empties the controls.
    const QString first = DBEdit(1)->Text().left(MainWinState::MaxText);
    const QString second = DBEdit(2)->Text().left(MainWinState::MaxText);
    TQuery& query = MainQuery();
    query.DisableControls();
    // Also when the statement fails to open: otherwise the controls and the data source would
    // stop following the query for good, and the data source would go on reporting its old state.
    const ScopeExit reattach([&query] { query.EnableControls(); });
    ReopenQueryOn(query,
                  FormatSql(Edition().ReselectSql, {QuotedSqlText(first), QuotedSqlText(second)}));
}

} // namespace ykew
