// The data set's record operations: the edit buffer, Insert, Edit, Post, Cancel and Delete, and
// the field values they work on.
#include "DatabaseError.h"
#include "DateText.h"
#include "ResultSet.h"
#include "TDataSet.h"
#include "TDataSource.h"
#include "TextChars.h"

#include <QDate>
#include <exception>
#include <optional>

namespace ykew {

namespace {

// The value as the field keeps it: an empty text is no value, a string field holds at most
// Size() characters (code points), cut where a grapheme cluster ends (LeftChars).
QVariant Normalized(const TField& field, const QVariant& value) {
    if (value.isNull())
        return {};
    switch (field.DataType()) {
    case TFieldType::ftString:
    case TFieldType::ftMemo: {
        QString text = value.toString();
        if (field.DataType() == TFieldType::ftString && field.Size() > 0)
            text = LeftChars(text, field.Size());
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    case TFieldType::ftBoolean:
        return value.toBool();
    case TFieldType::ftDate: {
        // A text is a date as the user types it; other values convert as they are.
        const QDate date =
            value.typeId() == QMetaType::QString ? ParseDateText(value.toString()) : value.toDate();
        if (!date.isValid())
            throw EDatabaseError(QStringLiteral("'%1' is not a valid date").arg(value.toString()));
        return date;
    }
    case TFieldType::ftAutoInc:
        break;
    }
    return value.toLongLong();
}

} // namespace

void TDataSet::SetState(TDataSetState state) {
    state_ = state;
    DataEvent(Event::StateChanged);
}

void TDataSet::Insert() {
    CheckActive();
    CheckCanModify();
    CheckBrowseMode();
    editValues_.assign(fields_.size(), QVariant());
    modified_.assign(fields_.size(), false);
    bof_ = false;
    eof_ = false;
    SetState(TDataSetState::dsInsert);
    DataEvent(Event::RecordChanged);
}

void TDataSet::Edit() {
    if (IsEditState(state_))
        return;
    CheckActive();
    if (RecordCount() == 0) {
        Insert();
        return;
    }
    CheckCanModify();
    // The edit starts from the record as stored now, and the controls show that: what the user
    // types over is what the save compares and changes.
    ReadRecord(recNo_);
    editValues_.resize(fields_.size());
    for (size_t i = 0; i < fields_.size(); ++i)
        editValues_[i] = currentValues_[static_cast<size_t>(fieldColumns_[i])];
    modified_.assign(fields_.size(), false);
    SetState(TDataSetState::dsEdit);
    DataEvent(Event::RecordChanged);
}

void TDataSet::Post() {
    if (!IsEditState(state_))
        return;
    if (disableCount_ == 0) {
        const QList<TDataSource*> sources = dataSources_;
        for (TDataSource* source : sources)
            source->NotifyUpdateData();
    }
    for (const auto& field : fields_) {
        if (field->Required() && field->DataType() != TFieldType::ftAutoInc &&
            editValues_[static_cast<size_t>(field->Index())].isNull()) {
            field->FocusControl();
            throw EDatabaseError(
                QStringLiteral("Field '%1' must have a value").arg(field->FieldName()));
        }
    }
    const bool inserting = state_ == TDataSetState::dsInsert;
    std::vector<std::pair<int, QVariant>> values;
    for (size_t i = 0; i < fields_.size(); ++i)
        if (modified_[i] && fields_[i]->DataType() != TFieldType::ftAutoInc)
            values.emplace_back(fieldColumns_[i], editValues_[i]);
    // The writes hand back the record as stored, read before their commit.
    if (inserting) {
        const qsizetype position = recNo_ < 0 ? 0 : recNo_;
        currentValues_ = cursor_->Insert(position, values);
        recNo_ = position;
        cachedRecNo_ = position;
    } else if (!values.empty()) {
        currentValues_ = cursor_->Update(recNo_, values);
        cachedRecNo_ = recNo_;
    }
    editValues_.clear();
    modified_.clear();
    bof_ = false;
    eof_ = false;
    SetState(TDataSetState::dsBrowse);
    DataEvent(Event::RecordChanged);
}

void TDataSet::Cancel() {
    if (!IsEditState(state_))
        return;
    // Read again: a save refused because another program changed the record is undone to what
    // is stored now. A record that cannot be read is shown as it was read last, and the failure
    // reported: the edit still ends, or a record that stays unreadable (a damaged page, a file
    // emptied by another program) would hold the user in it for good.
    std::exception_ptr unread;
    if (state_ == TDataSetState::dsEdit) {
        try {
            ReadRecord(recNo_);
        } catch (...) {
            unread = std::current_exception();
        }
    }
    editValues_.clear();
    modified_.clear();
    // An inserted record was never put into the set, so the record before it is current.
    bof_ = eof_ = RecordCount() == 0;
    SetState(TDataSetState::dsBrowse);
    DataEvent(Event::RecordChanged);
    if (unread)
        std::rethrow_exception(unread);
}

void TDataSet::Delete() {
    CheckActive();
    if (state_ == TDataSetState::dsInsert) {
        Cancel();
        return;
    }
    CheckCanModify();
    if (RecordCount() == 0)
        throw EDatabaseError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    std::optional<std::vector<QVariant>> following = cursor_->Remove(recNo_);
    editValues_.clear();
    modified_.clear();
    if (recNo_ >= RecordCount())
        recNo_ = RecordCount() - 1;
    if (following) {
        currentValues_ = std::move(*following);
        cachedRecNo_ = recNo_;
    } else {
        cachedRecNo_ = -1;
    }
    bof_ = eof_ = RecordCount() == 0;
    if (state_ == TDataSetState::dsEdit)
        SetState(TDataSetState::dsBrowse);
    DataEvent(Event::RecordChanged);
}

QVariant TDataSet::FieldValue(const TField& field) const {
    if (!Active())
        return {};
    const auto index = static_cast<size_t>(field.Index());
    if (IsEditState(state_))
        return editValues_[index];
    if (recNo_ < 0)
        return {};
    return CurrentValues()[static_cast<size_t>(fieldColumns_[index])];
}

void TDataSet::SetFieldValue(TField& field, const QVariant& value) {
    if (!IsEditState(state_))
        throw EDatabaseError(QStringLiteral("Dataset not in edit or insert mode"));
    if (field.DataType() == TFieldType::ftAutoInc)
        throw EDatabaseError(
            QStringLiteral("Field '%1' cannot be modified").arg(field.FieldName()));
    const auto index = static_cast<size_t>(field.Index());
    editValues_[index] = Normalized(field, value);
    modified_[index] = true;
    DataEvent(Event::RecordChanged, &field);
}

void TDataSet::FocusFieldControl(TField& field) {
    if (disableCount_ > 0)
        return;
    const QList<TDataSource*> sources = dataSources_;
    for (TDataSource* source : sources)
        if (source->NotifyFocusField(field))
            return;
}

} // namespace ykew
