// The shared part of the data-aware controls.
#include "TDBControl.h"

#include "TComCtrls.h"
#include "TDataLink.h"
#include "TDataSource.h"
#include "TField.h"

#include <QApplication>
#include <QFocusEvent>
#include <QScopedValueRollback>
#include <QWidget>

namespace ykew {

class TDBControl::Link : public TDataLink {
public:
    // The link forwards data-source notifications to the control.
    explicit Link(TDBControl& control) : control_(control) {}
    void ActiveChanged() override {
        control_.UpdateEditable();
        control_.Reload();
    }
    void RecordChanged(TField* field) override {
        // A null field means the whole record changed; a change to another field leaves this
        // control, and any typing in it, alone.
        if (field == nullptr || field == control_.Field())
            control_.Reload();
    }
    void EditingChanged() override { control_.UpdateEditable(); }
    void UpdateData() override { control_.UpdateData(); }
    bool FocusField(TField& field) override { return control_.FocusField(field); }

private:
    TDBControl& control_;
};

// The link exists from the start but is registered only when a data source is set.
TDBControl::TDBControl(QWidget* widget)
    : TWinControl(widget), link_(std::make_unique<Link>(*this)) {}

TDBControl::~TDBControl() {
    // Unregistering stops the data source from calling into a destroyed control.
    if (dataSource_ != nullptr)
        dataSource_->RemoveDataLink(link_.get());
}

void TDBControl::SetDataSource(TDataSource* dataSource) {
    // Setting the same source again returns early, so it does not reload and drop the user's
    // changes.
    if (dataSource_ == dataSource)
        return;
    if (dataSource_ != nullptr)
        dataSource_->RemoveDataLink(link_.get());
    dataSource_ = dataSource;
    if (dataSource_ != nullptr)
        dataSource_->AddDataLink(link_.get());
    UpdateEditable();
    Reload();
}

// This has no equality check: setting the same field name reloads and drops unsaved typing.
void TDBControl::SetDataField(const QString& dataField) {
    dataField_ = dataField;
    UpdateEditable();
    Reload();
}

TField* TDBControl::Field() const {
    if (dataSource_ == nullptr || dataSource_->DataSet() == nullptr || dataField_.isEmpty())
        return nullptr;
    // A name the data set does not know leaves the result as FindField gives it.
    return dataSource_->DataSet()->FindField(dataField_);
}

bool TDBControl::Editing() const {
    if (dataSource_ == nullptr)
        return false;
    const TField* field = Field();
    // Auto-increment fields are never editable, even in edit or insert state.
    return IsEditState(dataSource_->State()) && field != nullptr &&
           field->DataType() != TFieldType::ftAutoInc;
}

void TDBControl::UpdateEditable() {
    SetEditable(Editing());
}

void TDBControl::Reload() {
    {
        // Lowered again also when the field cannot be read: a control left loading would never
        // again take the user's typing for a change.
        const QScopedValueRollback<int> loading(loading_, loading_ + 1);
        // A closed or missing data set shows nothing.
        DisplayField(dataSource_ != nullptr && dataSource_->DataSet() != nullptr &&
                             dataSource_->DataSet()->Active()
                         ? Field()
                         : nullptr);
    }
    // This is cleared after display because the loaded value is not the user's change.
    modified_ = false;
}

void TDBControl::ContentChanged() {
    if (!Loading() && Editing())
        modified_ = true;
}

// The write happens only when the user changed the control and the source still takes changes. If
// WriteField fails, modified_ stays set, so the next attempt writes again.
void TDBControl::UpdateData() {
    if (!modified_)
        return;
    TField* field = Field();
    if (field == nullptr || !Editing())
        return;
    WriteField(*field);
    modified_ = false;
}

// Activation moving to another window, a popup or the menu bar leaves the typing unwritten until
// the focus really moves on.
void TDBControl::FocusLeft(const QFocusEvent& event) {
    switch (event.reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return;
    default:
        break;
    }
    // A value the field refuses (a date it cannot read) keeps the focus in the control.
    if (!DispatchEvent([this] { UpdateData(); }))
        Widget()->setFocus(Qt::OtherFocusReason);
}

// Another field returns false, and the data source can then ask other links. The first pass finds
// whether any enclosing sheet, including those of nested page controls, is hidden. The focus is
// cleared before any sheet switches. The second pass makes every enclosing sheet active, inner to
// outer.
bool TDBControl::FocusField(TField& field) {
    if (&field != Field())
        return false;
    QWidget* widget = Widget();
    bool sheetChanges = false;
    for (QWidget* parent = widget->parentWidget(); parent != nullptr;
         parent = parent->parentWidget())
        if (auto* sheet = qobject_cast<TTabSheet*>(parent))
            sheetChanges = sheetChanges || sheet->PageControl()->ActivePage() != sheet;
    // Hiding the sheet that holds the focus would push the focus on to some other control.
    if (sheetChanges && QApplication::focusWidget() != nullptr)
        QApplication::focusWidget()->clearFocus();
    for (QWidget* parent = widget->parentWidget(); parent != nullptr;
         parent = parent->parentWidget())
        if (auto* sheet = qobject_cast<TTabSheet*>(parent))
            sheet->PageControl()->SetActivePage(sheet);
    widget->setFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace ykew
