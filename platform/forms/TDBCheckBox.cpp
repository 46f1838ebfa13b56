// The data-aware check box.
#include "TDBCheckBox.h"

#include "TField.h"

#include <QFocusEvent>

namespace ykew {

// The check box is tristate so an empty field can show grayed, and it starts grayed because
// nothing is loaded yet. State changes report through ContentChanged, which ignores those made
// while loading.
TDBCheckBox::TDBCheckBox(const QString& name, QWidget* parent)
    : QCheckBox(parent), TDBControl(this) {
    setObjectName(name);
    setTristate(true);
    setCheckState(Qt::PartiallyChecked);
    connect(this, &QCheckBox::stateChanged, this, [this] { ContentChanged(); });
}

// Texts compare case-insensitively, so "true" ticks with the default "True". Text that matches
// neither value shows grayed, like a null field. When both values are equal, checked wins.
void TDBCheckBox::DisplayField(TField* field) {
    Qt::CheckState state = Qt::PartiallyChecked;
    if (field != nullptr && !field->IsNull()) {
        const QString value = field->AsString();
        if (value.compare(valueChecked_, Qt::CaseInsensitive) == 0)
            state = Qt::Checked;
        else if (value.compare(valueUnchecked_, Qt::CaseInsensitive) == 0)
            state = Qt::Unchecked;
    }
    setCheckState(state);
}

// This is empty on purpose: nextCheckState checks Editing() on each click instead.
void TDBCheckBox::SetEditable(bool) {}

void TDBCheckBox::WriteField(TField& field) {
    // Grayed writes a null value rather than either text.
    if (checkState() == Qt::PartiallyChecked)
        field.Clear();
    else
        field.SetAsString(checkState() == Qt::Checked ? valueChecked_ : valueUnchecked_);
}

void TDBCheckBox::nextCheckState() {
    // Outside edit state a click changes nothing; inside it the grayed state is never reached
    // again by clicking.
    if (!Editing())
        return;
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void TDBCheckBox::focusOutEvent(QFocusEvent* event) {
    QCheckBox::focusOutEvent(event);
    FocusLeft(*event);
}

} // namespace ykew
