// The data set: open/close, the BOF/EOF rules of the moves, field binding and the notices to
// the data sources. The record operations (Insert, Edit, Post, Cancel, Delete) are in
// TDataSetEditing.cpp.
#include "TDataSet.h"

#include "DatabaseError.h"
#include "ResultSet.h"
#include "TDataSource.h"

#include <exception>

namespace ykew {

namespace {

// A field fits a column when their kinds match; string and memo fields also need the column's
// size. A string field of size 0 is what FieldForColumn makes for an Other column, and an Other
// column accepts only a string field of that size.
bool FieldFitsColumn(const TField& field, const ColumnType& column) {
    switch (field.DataType()) {
    case TFieldType::ftString:
        if (column.kind == ColumnKind::Other)
            return field.Size() == 0;
        return column.kind == ColumnKind::Alpha && column.size == field.Size();
    case TFieldType::ftMemo:
        return column.kind == ColumnKind::Memo && column.size == field.Size();
    case TFieldType::ftBoolean:
        return column.kind == ColumnKind::Logical;
    case TFieldType::ftDate:
        return column.kind == ColumnKind::Date;
    case TFieldType::ftAutoInc:
        return column.kind == ColumnKind::AutoInc;
    }
    return false;
}

// Builds the field made for a result column when the set has no fields of its own. A column of
// kind Other gets a string field of size 0, which FieldFitsColumn matches with that column when
// the set is opened again.
std::unique_ptr<TField> FieldForColumn(const ResultColumn& column) {
    switch (column.type.kind) {
    case ColumnKind::Alpha:
        return std::make_unique<TStringField>(column.name, column.type.size);
    case ColumnKind::Memo:
        return std::make_unique<TMemoField>(column.name, column.type.size);
    case ColumnKind::Logical:
        return std::make_unique<TBooleanField>(column.name);
    case ColumnKind::Date:
        return std::make_unique<TDateField>(column.name);
    case ColumnKind::AutoInc:
        return std::make_unique<TAutoIncField>(column.name);
    case ColumnKind::Other:
        break;
    }
    return std::make_unique<TStringField>(column.name, 0);
}

} // namespace

TDataSet::TDataSet(QString name) : name_(std::move(name)) {}

// Detaches every data source so that none keeps a pointer to a destroyed set; their state reads
// inactive, but their links are not told.
TDataSet::~TDataSet() {
    for (TDataSource* source : dataSources_) {
        source->dataSet_ = nullptr;
        source->state_ = TDataSetState::dsInactive;
    }
}

// The cursor is opened and the fields are bound before state_ leaves dsInactive, so AddField
// inside BindFields is still allowed. A failure drops the cursor, and the set stays closed.
void TDataSet::Open() {
    if (Active())
        return;
    cursor_ = OpenCursor();
    try {
        BindFields();
        if (cursor_->Count() > 0)
            ReadRecord(0);
    } catch (...) {
        cursor_.reset();
        throw;
    }
    // With 3 records: recNo_ 0, BOF set, EOF clear. With none: recNo_ -1 and both flags set.
    recNo_ = cursor_->Count() > 0 ? 0 : -1;
    bof_ = true;
    eof_ = recNo_ < 0;
    state_ = TDataSetState::dsBrowse;
    DataEvent(Event::ActiveChanged);
}

void TDataSet::Close() {
    if (!Active())
        return;
    // Whatever was typed into a record being edited is dropped, as closing always did.
    state_ = TDataSetState::dsInactive;
    // The result set is handed to CursorClosed, which a kind of data set may keep for its next
    // OpenCursor.
    CursorClosed(std::move(cursor_));
    recNo_ = -1;
    // Without this reset, a reopened set could take stale values as already read for position 0.
    cachedRecNo_ = -1;
    currentValues_.clear();
    editValues_.clear();
    modified_.clear();
    bof_ = true;
    eof_ = true;
    DataEvent(Event::ActiveChanged);
}

void TDataSet::CursorClosed(std::unique_ptr<ResultSet>) {}

bool TDataSet::IsEmpty() const {
    // A blank record being inserted into an empty set makes it non-empty, so the controls show
    // that record.
    return !Active() || (RecordCount() == 0 && state_ != TDataSetState::dsInsert);
}

int TDataSet::RecordCount() const {
    return cursor_ ? static_cast<int>(cursor_->Count()) : 0;
}

bool TDataSet::CanModify() const {
    return Active() && cursor_->Live();
}

void TDataSet::First() {
    // A move first posts any edit; if the post raises, the move does not happen.
    CheckBrowseMode();
    if (RecordCount() > 0)
        GoTo(0);
    bof_ = true;
    // On an empty set both flags end set, and the notice is still sent.
    eof_ = RecordCount() == 0;
    DataEvent(Event::RecordChanged);
}

void TDataSet::Last() {
    CheckBrowseMode();
    if (RecordCount() > 0)
        GoTo(RecordCount() - 1);
    eof_ = true;
    bof_ = RecordCount() == 0;
    DataEvent(Event::RecordChanged);
}

void TDataSet::Next() {
    CheckBrowseMode();
    if (eof_)
        return;
    // With 3 records at recNo_ 2, Next only sets EOF; recNo_ stays 2 and no notice is sent.
    if (recNo_ + 1 < RecordCount()) {
        GoTo(recNo_ + 1);
        bof_ = false;
        DataEvent(Event::RecordChanged);
    } else {
        bof_ = false;
        eof_ = true;
    }
}

void TDataSet::Prior() {
    CheckBrowseMode();
    if (bof_)
        return;
    if (recNo_ > 0) {
        GoTo(recNo_ - 1);
        eof_ = false;
        DataEvent(Event::RecordChanged);
    } else {
        eof_ = false;
        bof_ = true;
    }
}

void TDataSet::GoTo(qsizetype position) {
    // ReadRecord runs before recNo_ changes, so a read that raises leaves the position as it was.
    // While the controls are disabled only the position moves.
    if (disableCount_ == 0 && position != cachedRecNo_)
        ReadRecord(position);
    recNo_ = position;
}

void TDataSet::DisableControls() {
    ++disableCount_;
}

void TDataSet::EnableControls() {
    // Only the call that brings the counter from 1 to 0 does the work; a call at 0 is ignored.
    if (disableCount_ == 0 || --disableCount_ > 0)
        return;
    const bool active = std::exchange(missedActive_, false);
    const bool state = std::exchange(missedState_, false);
    const bool record = std::exchange(missedRecord_, false);
    if (!active && !state && !record)
        return;
    // The record reached while the controls were disabled is read before they show it; when it
    // cannot be, the set goes back to the record they show, and the failure is raised once they
    // have been told of everything else.
    std::exception_ptr failure;
    // Moves made while disabled leave recNo_ ahead of cachedRecNo_. On a failed read the set falls
    // back to the record last read, with both flags clear.
    if (Active() && recNo_ >= 0 && recNo_ != cachedRecNo_) {
        try {
            ReadRecord(recNo_);
        } catch (...) {
            failure = std::current_exception();
            Q_ASSERT(cachedRecNo_ >= 0);
            recNo_ = cachedRecNo_;
            bof_ = eof_ = false;
        }
    }
    // The list is copied so that a source that detaches during a notice does not disturb the loop.
    const QList<TDataSource*> sources = dataSources_;
    for (TDataSource* source : sources) {
        if (active)
            source->NotifyActiveChanged();
        else if (state || source->state_ != state_)
            source->NotifyStateChanged();
        source->NotifyRecordChanged(nullptr);
    }
    if (failure)
        std::rethrow_exception(failure);
}

TField& TDataSet::AddField(std::unique_ptr<TField> field) {
    if (Active())
        throw EDatabaseError(QStringLiteral("Cannot perform this operation on an open dataset"));
    // Adding a field of one's own drops all fields made from columns first, so the two kinds never
    // mix.
    if (defaultFieldCount_ > 0)
        ClearDefaultFields();
    field->dataSet_ = this;
    field->index_ = FieldCount();
    fields_.push_back(std::move(field));
    return *fields_.back();
}

TField* TDataSet::FindField(const QString& fieldName) const {
    for (const auto& field : fields_)
        if (field->FieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
            return field.get();
    return nullptr;
}

TField& TDataSet::FieldByName(const QString& fieldName) const {
    if (TField* field = FindField(fieldName))
        return *field;
    throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(fieldName));
}

void TDataSet::BindFields() {
    const std::vector<ResultColumn>& columns = cursor_->Columns();
    if (defaultFieldCount_ > 0) {
        // Fields made for an earlier statement are kept when they fit the new one.
        bool same = static_cast<size_t>(defaultFieldCount_) == columns.size();
        // Reuse needs the same count, the same names (exact case) in the same order, and fitting
        // types.
        for (size_t i = 0; same && i < columns.size(); ++i)
            same = fields_[i]->FieldName() == columns[i].name &&
                   FieldFitsColumn(*fields_[i], columns[i].type);
        if (!same)
            ClearDefaultFields();
    }
    if (fields_.empty()) {
        // defaultFieldCount_ is 0 here, so AddField does not clear the fields being added.
        for (const ResultColumn& column : columns)
            AddField(FieldForColumn(column));
        defaultFieldCount_ = FieldCount();
    }
    // Each field takes the first column whose name matches, ignoring case. A field of one's own
    // with no such column, or with a column of another type, makes Open raise.
    fieldColumns_.assign(fields_.size(), -1);
    for (const auto& field : fields_) {
        int found = -1;
        for (size_t c = 0; c < columns.size() && found < 0; ++c)
            if (columns[c].name.compare(field->FieldName(), Qt::CaseInsensitive) == 0)
                found = static_cast<int>(c);
        if (found < 0)
            throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(field->FieldName()));
        if (!FieldFitsColumn(*field, columns[static_cast<size_t>(found)].type))
            throw EDatabaseError(
                QStringLiteral("Field '%1' is not of the expected type").arg(field->FieldName()));
        fieldColumns_[static_cast<size_t>(field->Index())] = found;
    }
}

void TDataSet::ClearDefaultFields() {
    fields_.clear();
    fieldColumns_.clear();
    defaultFieldCount_ = 0;
}

void TDataSet::DataEvent(Event event, TField* field) {
    if (disableCount_ > 0) {
        // Every missed event sets missedRecord_, because EnableControls always ends with a
        // whole-record notice.
        missedActive_ |= event == Event::ActiveChanged;
        missedState_ |= event == Event::StateChanged;
        missedRecord_ = true;
        return;
    }
    const QList<TDataSource*> sources = dataSources_;
    for (TDataSource* source : sources) {
        switch (event) {
        case Event::ActiveChanged:
            source->NotifyActiveChanged();
            // Opening or closing also tells every link that the whole record changed.
            source->NotifyRecordChanged(nullptr);
            break;
        case Event::StateChanged:
            source->NotifyStateChanged();
            break;
        case Event::RecordChanged:
            source->NotifyRecordChanged(field);
            break;
        }
    }
}

void TDataSet::CheckActive() const {
    if (!Active())
        throw EDatabaseError(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

void TDataSet::CheckCanModify() const {
    if (!CanModify())
        throw EDatabaseError(QStringLiteral("Cannot modify a read-only dataset"));
}

void TDataSet::CheckBrowseMode() {
    CheckActive();
    if (IsEditState(state_))
        Post();
}

const std::vector<QVariant>& TDataSet::CurrentValues() const {
    // The read is lazy: the cache is stale after moves made while disabled, or after a Delete that
    // returned no following record.
    if (cachedRecNo_ != recNo_)
        ReadRecord(recNo_);
    return currentValues_;
}

void TDataSet::ReadRecord(qsizetype position) const {
    // Fetch runs before anything is assigned, so a failed read leaves both the values and
    // cachedRecNo_ as they were.
    currentValues_ = cursor_->Fetch(position);
    cachedRecNo_ = position;
}

} // namespace ykew
