// Persistent fields: reading and writing the current record's value, as a value and as text.
#include "TField.h"

#include "DatabaseError.h"
#include "DateText.h"
#include "ParadoxTypes.h"
#include "TDataSet.h"

namespace ykew {

namespace {

// Maps a field type to the column kind DisplayText formats by; a memo is the fallback.
ColumnKind KindOf(TFieldType type) {
    switch (type) {
    case TFieldType::ftString:
        return ColumnKind::Alpha;
    case TFieldType::ftBoolean:
        return ColumnKind::Logical;
    case TFieldType::ftDate:
        return ColumnKind::Date;
    case TFieldType::ftAutoInc:
        return ColumnKind::AutoInc;
    case TFieldType::ftMemo:
        break;
    }
    return ColumnKind::Memo;
}

} // namespace

TField::TField(QString fieldName, TFieldType dataType, int size)
    : fieldName_(std::move(fieldName)), dataType_(dataType), size_(size) {}

QVariant TField::Value() const {
    // A field not yet added to a set reads as null.
    return dataSet_ ? dataSet_->FieldValue(*this) : QVariant();
}

void TField::SetValue(const QVariant& value) {
    if (!dataSet_)
        throw EDatabaseError(QStringLiteral("Field '%1' has no dataset").arg(fieldName_));
    dataSet_->SetFieldValue(*this, value);
}

QString TField::AsString() const {
    return DisplayText(Value(), KindOf(dataType_));
}

void TField::SetAsString(const QString& text) {
    // An empty text means null for every type, before any parsing.
    if (text.isEmpty()) {
        SetValue(QVariant());
        return;
    }
    switch (dataType_) {
    case TFieldType::ftString:
    case TFieldType::ftMemo:
        SetValue(text);
        return;
    case TFieldType::ftBoolean: {
        // Surrounding spaces are ignored: " TRUE " reads as true.
        const QString trimmed = text.trimmed();
        if (trimmed.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            SetValue(true);
        else if (trimmed.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            SetValue(false);
        else
            throw EDatabaseError(QStringLiteral("'%1' is not a valid boolean value for field '%2'")
                                     .arg(text, fieldName_));
        return;
    }
    case TFieldType::ftDate: {
        const QDate date = ParseDateText(text);
        if (!date.isValid())
            throw EDatabaseError(QStringLiteral("'%1' is not a valid date").arg(text));
        SetValue(date);
        return;
    }
    case TFieldType::ftAutoInc:
        break;
    }
    // Only auto-increment fields reach this point. " 42 " parses as 42, but SetValue then refuses
    // it, as no auto-increment field can be written.
    bool ok = false;
    const qlonglong number = text.trimmed().toLongLong(&ok);
    if (!ok)
        throw EDatabaseError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    SetValue(number);
}

void TField::FocusControl() {
    // A field not added to a set asks no control for the focus.
    if (dataSet_)
        dataSet_->FocusFieldControl(*this);
}

} // namespace ykew
