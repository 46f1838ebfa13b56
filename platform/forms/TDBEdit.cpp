// The data-aware edit box and memo.
#include "TDBEdit.h"

#include "OneLineInput.h"
#include "TClipboard.h"
#include "TField.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocumentFragment>

namespace ykew {

// The box starts read-only until SetEditable lifts it, and every textChanged signal is passed on
// to ContentChanged.
TDBEdit::TDBEdit(const QString& name, QWidget* parent)
    : QLineEdit(parent), TDBControl(this), validator_(new OneLineValidator(*this)) {
    setObjectName(name);
    setReadOnly(true);
    setValidator(validator_);
    connect(this, &QLineEdit::textChanged, this, [this] { ContentChanged(); });
}

void TDBEdit::DisplayField(TField* field) {
    // Only a string field passes its Size() on to the validator; a field of any other type, or no
    // field at all, passes 0.
    const bool stringField = field != nullptr && field->DataType() == TFieldType::ftString;
    validator_->SetFieldSize(stringField ? field->Size() : 0);
    // The text is set inside the validator's Show call, and a null field shows an empty box.
    validator_->Show([this, field] { setText(field != nullptr ? field->AsString() : QString()); });
    // setText leaves the cursor at the end, which scrolls a long value to its tail; position 0
    // shows its start instead.
    setCursorPosition(0);
}

void TDBEdit::PasteFromClipboard() {
    // The line edit's own paste looks neither at its read-only state nor at whether the
    // clipboard holds text (a picture alone would still delete the selection).
    if (!isReadOnly() && Clipboard().HasFormat(CF_TEXT))
        paste();
}

void TDBEdit::SetEditable(bool editable) {
    setReadOnly(!editable);
}

void TDBEdit::WriteField(TField& field) {
    field.SetAsString(text());
}

void TDBEdit::focusOutEvent(QFocusEvent* event) {
    // The line edit finishes its own focus-out handling before FocusLeft receives the event.
    QLineEdit::focusOutEvent(event);
    FocusLeft(*event);
}

void TDBEdit::keyPressEvent(QKeyEvent* event) {
    // A key that IsPasteWithoutText matches is accepted and dropped here, so the line edit's own
    // paste never runs for it.
    if (IsPasteWithoutText(*event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// The memo starts read-only like the edit box. Tab moves the focus instead of inserting a tab
// character, and neither scroll bar is shown.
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
    // paste() reaches insertFromMimeData below, which does the filtering.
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

QMimeData* TDBMemo::createMimeDataFromSelection() const {
    // Only the selection's plain text goes in, so no formatting travels; Qt takes ownership of the
    // returned object.
    auto* plain = new QMimeData;
    plain->setText(textCursor().selection().toPlainText());
    return plain;
}

void TDBMemo::insertFromMimeData(const QMimeData* source) {
    if (source == nullptr || !source->hasText())
        return;
    const QString text = MemoText(source->text());
    // When MemoText leaves nothing, nothing is inserted and the current selection stays as it was.
    if (text.isEmpty())
        return;
    // Inserting through the cursor replaces any selection, and setting the cursor back puts the
    // caret after the new text.
    QTextCursor cursor = textCursor();
    cursor.insertText(text);
    setTextCursor(cursor);
}

} // namespace ykew
