// What the four data-aware controls share: the data source and field they show, the link that
// keeps them up to date, the rule that they change nothing outside edit or insert state, and the
// writing of typed text into the field when the control is left or the record is posted.
#pragma once

#include "TWinControl.h"

#include <QString>
#include <memory>

class QFocusEvent;

namespace ykew {

class TDataSource;
class TField;

class TDBControl : public TWinControl {
public:
    ~TDBControl() override;

    TDataSource* DataSource() const { return dataSource_; }
    void SetDataSource(TDataSource* dataSource);
    const QString& DataField() const { return dataField_; }
    void SetDataField(const QString& dataField);
    // The field shown, once the data source has a data set holding it; nullptr otherwise.
    TField* Field() const;

    // Whether the control takes changes now: its data source is in edit or insert state and its
    // field can be written.
    bool Editing() const;
    // Whether the user changed the control since it last showed its field.
    bool Modified() const { return modified_; }
    // Writes the text typed into the control, if any, into its field.
    void UpdateData();
    // What the control shows.
    virtual QString Text() const = 0;

protected:
    explicit TDBControl(QWidget* widget);

    // Shows the field's value (nullptr: no field, show nothing). Runs with loading guarded.
    virtual void DisplayField(TField* field) = 0;
    // Turns typing and clicking on or off.
    virtual void SetEditable(bool editable) = 0;
    // Writes what the control shows into the field.
    virtual void WriteField(TField& field) = 0;

    // To be called by the control whenever what it shows changes; changes made while the
    // control loads its field are not the user's and are ignored.
    void ContentChanged();
    bool Loading() const { return loading_ > 0; }
    // Called by the control whenever it loses the focus; acts only when the focus moves on to
    // another widget, not when the window loses activation to a menu, a dialog or another program.
    void FocusLeft(const QFocusEvent& event);
    // Shows the field again and drops the user's changes.
    void Reload();

private:
    class Link;
    friend class Link;
    void UpdateEditable();
    bool FocusField(TField& field);

    QString dataField_;
    TDataSource* dataSource_ = nullptr;
    std::unique_ptr<Link> link_;
    bool modified_ = false;
    int loading_ = 0;
};

} // namespace ykew
