// The data-aware combo box.
#include "TDBComboBox.h"

#include "OneLineInput.h"
#include "TField.h"

#include <QCollator>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

namespace ykew {

namespace {
// Alphabetical order as the user's locale has it; letter case counts only between otherwise
// equal items. The C locale has no alphabet of its own: there the character codes decide.
class ItemOrder {
public:
    ItemOrder() {
        collator_.setCaseSensitivity(Qt::CaseInsensitive);
        byCode_ = collator_.locale().language() == QLocale::C;
    }

    bool operator()(const QString& a, const QString& b) const {
        const int folded =
            byCode_ ? QString::compare(a, b, Qt::CaseInsensitive) : collator_.compare(a, b);
        return folded != 0 ? folded < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
    }

private:
    QCollator collator_;
    bool byCode_ = false;
};
} // namespace

int TComboBoxItems::Count() const {
    return box_.count();
}

QString TComboBoxItems::operator[](int index) const {
    return box_.itemText(index);
}

int TComboBoxItems::IndexOf(const QString& item) const {
    for (int i = 0; i < box_.count(); ++i)
        if (box_.itemText(i).compare(item, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void TComboBoxItems::Clear() {
    box_.ChangeItems([this] { box_.clear(); });
}

void TComboBoxItems::Add(const QString& item) {
    AddStrings(TStrings({item}));
}

void TComboBoxItems::AddStrings(const TStrings& items) {
    const ItemOrder order;
    box_.ChangeItems([this, &items, &order] {
        for (int i = 0; i < items.Count(); ++i) {
            const QString& item = items[i];
            // After the items it does not sort before, as the sorted list keeps them.
            int at = box_.count();
            if (box_.Sorted()) {
                int low = 0;
                while (low < at) {
                    const int middle = low + (at - low) / 2;
                    if (order(item, box_.itemText(middle)))
                        at = middle;
                    else
                        low = middle + 1;
                }
            }
            box_.insertItem(at, item);
        }
    });
}

QStringList TComboBoxItems::ToStringList() const {
    QStringList list;
    for (int i = 0; i < box_.count(); ++i)
        list.append(box_.itemText(i));
    return list;
}

TDBComboBox::TDBComboBox(const QString& name, QWidget* parent)
    : QComboBox(parent), TDBControl(this), items_(*this) {
    setObjectName(name);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Text reaches the field as typed: no completion from the items, and no case-blind match
    // that swaps "dvd" for the item "DVD" when editing ends (the box takes that rule from its
    // completer, so it gets one that is case-sensitive and knows no items).
    auto* asTyped = new QCompleter(QStringList(), this);
    asTyped->setCaseSensitivity(Qt::CaseSensitive);
    setCompleter(asTyped);
    lineEdit()->setObjectName(name + QStringLiteral("Edit"));
    validator_ = new OneLineValidator(*lineEdit());
    lineEdit()->setValidator(validator_);
    // Turning the wheel over the box must not make it the field last entered.
    setFocusPolicy(Qt::StrongFocus);
    SetEditable(false);
    connect(this, &QComboBox::editTextChanged, this, [this] { ContentChanged(); });
}

void TDBComboBox::SetSorted(bool sorted) {
    sorted_ = sorted;
    if (!sorted_)
        return;
    QStringList list = items_.ToStringList();
    std::stable_sort(list.begin(), list.end(), ItemOrder());
    ChangeItems([this, &list] {
        clear();
        addItems(list);
    });
}

void TDBComboBox::ChangeItems(const std::function<void()>& change) {
    const QString shown = currentText();
    // Putting the text back is no change of the user's, and keeps any change the user made.
    const QSignalBlocker blocker(this);
    validator_->Show([this, &change, &shown] {
        change();
        ShowText(shown);
    });
}

void TDBComboBox::ShowText(const QString& text) {
    const int index = findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    setCurrentIndex(index);
    if (currentText() != text)
        setEditText(text);
}

QString TDBComboBox::SelText() const {
    return lineEdit()->selectedText();
}

void TDBComboBox::SetSelText(const QString& text) {
    if (editable_)
        lineEdit()->insert(text);
}

void TDBComboBox::showPopup() {
    if (editable_)
        QComboBox::showPopup();
}

void TDBComboBox::DisplayField(TField* field) {
    const bool stringField = field != nullptr && field->DataType() == TFieldType::ftString;
    validator_->SetFieldSize(stringField ? field->Size() : 0);
    validator_->Show([this, field] { ShowText(field != nullptr ? field->AsString() : QString()); });
    lineEdit()->setCursorPosition(0);
}

void TDBComboBox::SetEditable(bool editable) {
    editable_ = editable;
    lineEdit()->setReadOnly(!editable);
}

void TDBComboBox::WriteField(TField& field) {
    field.SetAsString(currentText());
}

void TDBComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    FocusLeft(*event);
}

void TDBComboBox::keyPressEvent(QKeyEvent* event) {
    if (IsPasteWithoutText(*event)) {
        event->accept();
        return;
    }
    // Outside edit state the keys that step through or open the list must not change the text.
    if (!editable_) {
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_F4:
            event->accept();
            return;
        default:
            break;
        }
    }
    QComboBox::keyPressEvent(event);
}

// The wheel changes only the box that has the focus, and only in edit or insert state: a wheel
// turned over the window on its way elsewhere changes no value.
void TDBComboBox::wheelEvent(QWheelEvent* event) {
    if (editable_ && hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

} // namespace ykew
