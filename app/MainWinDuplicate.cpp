// Duplicate Record: a new record holding the carried texts of the record on screen.
#include "MainWin.h"
#include "TDBControl.h"
#include "TField.h"
#include "TQuery.h"

#include <stdexcept>
#include <vector>

namespace ykew {

namespace {

struct CarriedText {
    QString fieldName;
    QString text;
};

// The data control that shows `fieldName`; each carried text goes back into the field of the
// control it came from.
TDBControl& ControlShowing(const TMainWindow& window, const QString& fieldName) {
    for (int number = 1; number <= 12; ++number) {
        TDBControl* control = window.DBEdit(number);
        if (control != nullptr && control->DataField() == fieldName)
            return *control;
    }
    throw std::logic_error("No data control shows the carried field " + fieldName.toStdString());
}

} // namespace

void TMainWindow::DupRecClick() {
    if (IsEditing()) {
        ShowErr(8);
        return;
    }
    // What the screen shows now, before a re-select or the insert changes the current record.
    std::vector<CarriedText> carried;
    for (const QString& fieldName : Edition().DuplicateFields)
        carried.push_back(
            {fieldName, ControlShowing(*this, fieldName).Text().left(MainWinState::MaxText)});

    if (!MainQuery().CanModify())
        ReselectCurrentRecord();
    MainQuery().Insert();
    for (const CarriedText& entry : carried)
        MainQuery().FieldByName(entry.fieldName).SetAsString(entry.text);
    ShowErr(16);
}

} // namespace ykew
