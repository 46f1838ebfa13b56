// What a data-aware control attaches to a data source: the data source tells it of record and
// state changes, and asks it for the text typed into it before a record is posted.
#pragma once

namespace ykew {

class TField;

class TDataLink {
public:
    virtual ~TDataLink() = default;

    // The data set was opened or closed.
    virtual void ActiveChanged() {}
    // field == nullptr: the whole record changed (moved, new blank record, reopened, cancelled);
    // otherwise only that field's value changed.
    virtual void RecordChanged(TField* field) { (void)field; }
    // The state moved between browse and edit or insert.
    virtual void EditingChanged() {}
    // Write any text typed into the control, and not yet written, into its field.
    virtual void UpdateData() {}
    // Put the focus into the control when it shows this field; true when it did.
    virtual bool FocusField(TField& field) {
        (void)field;
        return false;
    }
};

} // namespace ykew
