// A data set: an open result set with a current record, its state, the BOF/EOF flags, its
// persistent fields, and the record operations. TQuery is the one kind of data set there is.
//
// BOF and EOF follow these rules exactly, and the record commands rely on them:
//   1. While the set is closed, and whenever it is empty, both flags are set.
//   2. Open and First set BOF and clear EOF; Last sets EOF and clears BOF.
//   3. Next and Prior clear both flags when they move. A Next that finds no later record
//      leaves the current record where it is and sets EOF; a Prior that finds no earlier
//      record leaves it where it is and sets BOF. Next while EOF is set, and Prior while BOF
//      is set, do nothing at all.
//   4. Post, Cancel and Delete leave both flags clear, unless the set is then empty.
//
// The record the controls show is always the current record, and the one Edit, Post and Delete
// act on: every operation that changes the current record reads it before it changes anything,
// so that one whose record cannot be read raises the engine's error and leaves the set as it
// was. Open reads the first record; a move, the record it moves to (while the controls are
// disabled a move reads nothing, and EnableControls reads the record reached or, when it cannot,
// goes back to the record the controls show); Edit reads the record afresh; Post and Delete
// read what is then current before their write is committed. Cancel alone always does its work:
// it reads the record afresh, and when it cannot, shows it as read last and then raises.
#pragma once

#include "TField.h"

#include <QList>
#include <QString>
#include <cstdio>
#include <memory>
#include <vector>

// The C library's EOF macro would swallow TDataSet::EOF() wherever <cstdio> came first; it is
// included above so that it cannot come back later in the same file.
#undef EOF

namespace ykew {

class TDataSource;
class ResultSet;

enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

// A record is being edited or inserted: the state in which values can be written.
inline bool IsEditState(TDataSetState state) {
    return state == TDataSetState::dsEdit || state == TDataSetState::dsInsert;
}

class TDataSet {
public:
    virtual ~TDataSet();
    TDataSet(const TDataSet&) = delete;
    TDataSet& operator=(const TDataSet&) = delete;

    // The component name ("MainQuery"); persistent fields are named after it.
    const QString& Name() const { return name_; }

    void Open();
    void Close();
    bool Active() const { return state_ != TDataSetState::dsInactive; }
    void SetActive(bool active) { active ? Open() : Close(); }
    TDataSetState State() const { return state_; }

    bool BOF() const { return bof_; }
    bool EOF() const { return eof_; }
    bool IsEmpty() const;

    void First();
    void Prior();
    void Next();
    void Last();

    // A new blank record in the set, in front of the current record; insert state.
    // Raises "Cannot modify a read-only dataset" when the set cannot be modified and
    // "Cannot perform this operation on a closed dataset" when it is closed.
    void Insert();
    // The current record into edit state; on an empty set, Insert.
    void Edit();
    // Writes the record being edited or inserted. Asks the data links for typed text first,
    // then refuses an empty required field with "Field '%s' must have a value" (focus put into
    // its control), keeping the state and every value. In browse state it does nothing.
    void Post();
    // Drops what was typed and returns to browse state, showing the record as stored now; when
    // it cannot be read, as it was read last, and the engine's error is raised after. Does
    // nothing in browse state.
    void Cancel();
    // Removes the current record from the table and the set; the following record (or the new
    // last one) becomes current; browse state.
    void Delete();

    // Whether the set, as it was opened, can be changed; a closed set cannot.
    bool CanModify() const;

    // A nesting counter: while it is above zero the data sources are told nothing; bringing it
    // back to zero brings them up to date at once.
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return disableCount_ > 0; }

    // Persistent fields, in the data set's field order. Added while the set is closed.
    TField& AddField(std::unique_ptr<TField> field);
    int FieldCount() const { return static_cast<int>(fields_.size()); }
    TField& Fields(int index) const { return *fields_.at(static_cast<size_t>(index)); }
    TField* FindField(const QString& fieldName) const;
    // Raises "Field '%s' not found".
    TField& FieldByName(const QString& fieldName) const;

    // Records in the set (no walk needed; the program itself counts by walking).
    int RecordCount() const;

protected:
    explicit TDataSet(QString name);

    // --- what a kind of data set supplies ---
    // Runs the data set's statement; raises the engine's error when it cannot.
    virtual std::unique_ptr<ResultSet> OpenCursor() = 0;
    // Takes the result set of a set being closed; it may be kept for the next OpenCursor when
    // that would read the very same records. By default it is freed.
    virtual void CursorClosed(std::unique_ptr<ResultSet> cursor);

private:
    friend class TDataSource;
    friend class TField;

    enum class Event { ActiveChanged, RecordChanged, StateChanged };
    void DataEvent(Event event, TField* field = nullptr);
    void SetState(TDataSetState state);
    void CheckActive() const;
    void CheckCanModify() const;
    // Posts a record being edited or inserted, as every move does first.
    void CheckBrowseMode();
    // Makes `position` current, its record read first unless the controls are disabled.
    void GoTo(qsizetype position);
    // Reads the record at `position` into the current values; they stay as they were when it
    // cannot be read.
    void ReadRecord(qsizetype position) const;
    void BindFields();
    void ClearDefaultFields();
    const std::vector<QVariant>& CurrentValues() const;
    QVariant FieldValue(const TField& field) const;
    void SetFieldValue(TField& field, const QVariant& value);
    void FocusFieldControl(TField& field);

    std::unique_ptr<ResultSet> cursor_;
    // The result column of each field, by field index.
    std::vector<int> fieldColumns_;
    int defaultFieldCount_ = 0;
    // The current record's position in the set; -1 when the set is empty or closed.
    qsizetype recNo_ = -1;
    // The values of the record read last, which the controls show, and its position: the
    // current record's, except after moves made while the controls were disabled.
    mutable std::vector<QVariant> currentValues_;
    mutable qsizetype cachedRecNo_ = -1;
    // Values of the record being edited or inserted, by field index, and which were written.
    std::vector<QVariant> editValues_;
    std::vector<bool> modified_;
    // What the data sources missed while the controls were disabled.
    bool missedActive_ = false;
    bool missedState_ = false;
    bool missedRecord_ = false;

    QString name_;
    TDataSetState state_ = TDataSetState::dsInactive;
    bool bof_ = true;
    bool eof_ = true;
    int disableCount_ = 0;
    std::vector<std::unique_ptr<TField>> fields_;
    QList<TDataSource*> dataSources_;
};

} // namespace ykew
