// The browse set and the record counter: the first showing of the main window, which counts the
// whole table once, Reset Data Set, and the counter in the second status panel.
#include "MainWin.h"
#include "ScopeExit.h"
#include "SqlText.h"
#include "TComCtrls.h"
#include "TDBControl.h"
#include "TQuery.h"
#include "TScreen.h"
#include "TStdCtrls.h"

namespace ykew {

void TMainWindow::FormShow() {
    MainWinState& state = State();
    state.TotalCount = 0;
    state.SetCount = 0;
    state.MainTableName = Edition().MainTableName.left(MainWinState::MaxText);

    TDBControl* first = DBEdit(1);
    first->SetFocus();
    // The current field as DBEdit1's enter handler records it, LastControl aside.
    state.CurrentFieldCaption =
        MainWinState::CurrentFieldCaptionFrom(Label(QStringLiteral("Label1"))->Caption());
    state.CurrentFieldName = first->DataField().left(MainWinState::MaxText);
    state.NotSearchable = 0;

    TQuery& query = MainQuery();
    ReopenQueryOn(query, Edition().BrowseSql);
    query.DisableControls();
    {
        // The count, the return to the first record and the re-attached controls hold also when
        // the walk fails part way; the failure still reaches the application object.
        const ScopeExit afterWalk([&] {
            state.SetCount = state.TotalCount;
            query.First();
            query.EnableControls();
            ShowRecordCounter();
        });
        while (!query.EOF()) {
            query.Next();
            ++state.TotalCount;
        }
    }
    Screen().SetCursor(TCursor::crDefault);
}

void TMainWindow::ResetSetClick() {
    if (IsEditing()) {
        ShowErr(8);
        return;
    }
    ReopenQueryOn(MainQuery(), Edition().BrowseSql);
    State().SetCount = State().TotalCount;
    ShowRecordCounter();
}

void TMainWindow::ShowRecordCounter() {
    StatusBar()->Panels()[1].SetText(QStringLiteral(" rec. ") + QString::number(State().SetCount) +
                                     QStringLiteral(" of ") + QString::number(State().TotalCount));
}

} // namespace ykew
