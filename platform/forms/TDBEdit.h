// The data-aware edit box and memo.
#pragma once

#include "TDBControl.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace ykew {

class OneLineValidator;

// Shows its field's text; takes one line of plain text, on a string field no more characters
// than the field's size.
class TDBEdit : public QLineEdit, public TDBControl {
    Q_OBJECT
public:
    TDBEdit(const QString& name, QWidget* parent);

    QString Text() const override { return text(); }
    QString SelText() const { return selectedText(); }
    // The edit box's own clipboard commands: copy the selection; paste over it (only while the
    // control takes changes).
    void CopyToClipboard() { copy(); }
    void PasteFromClipboard();

protected:
    void DisplayField(TField* field) override;
    void SetEditable(bool editable) override;
    void WriteField(TField& field) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    OneLineValidator* validator_;
};

// A multi-line text without scroll bars.
class TDBMemo : public QPlainTextEdit, public TDBControl {
    Q_OBJECT
public:
    TDBMemo(const QString& name, QWidget* parent);

    QString Text() const override { return toPlainText(); }
    QString SelText() const { return textCursor().selectedText(); }
    void CopyToClipboard() { copy(); }
    void PasteFromClipboard();

protected:
    void DisplayField(TField* field) override;
    void SetEditable(bool editable) override;
    void WriteField(TField& field) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Copy and drag carry plain text only.
    QMimeData* createMimeDataFromSelection() const override;
    // Paste and drop bring plain text only, without NUL or other control characters.
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace ykew
