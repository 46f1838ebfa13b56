// The data-aware edit box and memo.
#include "TDBEdit.h"

#include "TField.h"

#include <QFocusEvent>

namespace ykew {

TDBEdit::TDBEdit(const QString& name, QWidget* parent) : QLineEdit(parent), TDBControl(this) {
    setObjectName(name);
    setReadOnly(true);
    connect(this, &QLineEdit::textChanged, this, [this] { ContentChanged(); });
}

void TDBEdit::DisplayField(TField* field) {
    const bool stringField = field != nullptr && field->DataType() == TFieldType::ftString;
    // Set the limit after the text so that a longer stored value still shows whole.
    setMaxLength(32767);
    setText(field != nullptr ? field->AsString() : QString());
    if (stringField && field->Size() > 0)
        setMaxLength(qMax(field->Size(), static_cast<int>(text().size())));
    setCursorPosition(0);
}

void TDBEdit::PasteFromClipboard() {
    // The line edit's own paste does not look at its read-only state.
    if (!isReadOnly())
        paste();
}

void TDBEdit::SetEditable(bool editable) {
    setReadOnly(!editable);
}

void TDBEdit::WriteField(TField& field) {
    field.SetAsString(text());
}

void TDBEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    FocusLeft(*event);
}

TDBMemo::TDBMemo(const QString& name, QWidget* parent) : QPlainTextEdit(parent), TDBControl(this) {
    setObjectName(name);
    setReadOnly(true);
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { ContentChanged(); });
}

void TDBMemo::DisplayField(TField* field) {
    setPlainText(field != nullptr ? field->AsString() : QString());
}

void TDBMemo::PasteFromClipboard() {
    if (!isReadOnly())
        paste();
}

void TDBMemo::SetEditable(bool editable) {
    setReadOnly(!editable);
    // A read-only plain text edit stops showing its caret and keyboard selection otherwise.
    setTextInteractionFlags(editable ? Qt::TextEditorInteraction
                                     : Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
}

void TDBMemo::WriteField(TField& field) {
    field.SetAsString(toPlainText());
}

void TDBMemo::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    FocusLeft(*event);
}

} // namespace ykew
