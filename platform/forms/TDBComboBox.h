// The data-aware drop-down list with an editable text, and its item list.
#pragma once

#include "TDBControl.h"
#include "TStrings.h"

#include <QComboBox>

namespace ykew {

class OneLineValidator;
class TDBComboBox;

// The items of a combo box as a string list. Changing them never changes the text the box shows.
class TComboBoxItems {
public:
    explicit TComboBoxItems(TDBComboBox& box) : box_(box) {}

    int Count() const;
    QString operator[](int index) const;
    int IndexOf(const QString& item) const;
    // Removes every item; the shown text stays.
    void Clear();
    // Adds one item, at its sorted place when the box is sorted, else at the end.
    void Add(const QString& item);
    void AddStrings(const TStrings& items);
    QStringList ToStringList() const;

private:
    TDBComboBox& box_;
};

class TDBComboBox : public QComboBox, public TDBControl {
    Q_OBJECT
public:
    TDBComboBox(const QString& name, QWidget* parent);

    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);
    TComboBoxItems& Items() { return items_; }
    const TComboBoxItems& Items() const { return items_; }

    QString Text() const override { return currentText(); }
    // The selected part of the edit text; setting it replaces the selection (only while the
    // control takes changes).
    QString SelText() const;
    void SetSelText(const QString& text);

    void showPopup() override;

protected:
    void DisplayField(TField* field) override;
    void SetEditable(bool editable) override;
    void WriteField(TField& field) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    friend class TComboBoxItems;
    // Changes the items while keeping the shown text, which is not the user's change.
    void ChangeItems(const std::function<void()>& change);
    void ShowText(const QString& text);

    TComboBoxItems items_;
    OneLineValidator* validator_ = nullptr;
    bool sorted_ = false;
    bool editable_ = false;
};

} // namespace ykew
