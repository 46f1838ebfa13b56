// Persistent fields: one typed column of a data set, bound by name when the data set opens.
// A field reads and writes the current record of its data set; it holds no values itself.
#pragma once

#include <QString>
#include <QVariant>

namespace ykew {

class TDataSet;

enum class TFieldType { ftString, ftBoolean, ftDate, ftAutoInc, ftMemo };

class TField {
public:
    virtual ~TField() = default;
    TField(const TField&) = delete;
    TField& operator=(const TField&) = delete;

    const QString& FieldName() const { return fieldName_; }
    TFieldType DataType() const { return dataType_; }
    int Size() const { return size_; }
    bool Required() const { return required_; }
    void SetRequired(bool required) { required_ = required; }

    // Position in the data set's field order (0 first); -1 before the field is added.
    int Index() const { return index_; }
    TDataSet* DataSet() const { return dataSet_; }

    // The current record's value: QString (string, memo), bool, QDate, qlonglong (auto
    // increment), or a null QVariant when the field is empty or the data set is closed.
    QVariant Value() const;
    bool IsNull() const { return Value().isNull(); }

    // Writes the current record's value. Only in edit or insert state; raises otherwise.
    void SetValue(const QVariant& value);
    void Clear() { SetValue(QVariant()); }

    // The value as text: empty for an empty field; "True"/"False" for a Boolean; the short
    // date format of the user's locale for a date; the digits of an auto increment.
    virtual QString AsString() const;
    // Writes the value from text: an empty text empties the field; a string field keeps at
    // most Size() characters; a Boolean takes "True"/"False" (any letter case); a date takes
    // what ParseDateText reads; anything else raises EDatabaseError.
    virtual void SetAsString(const QString& text);

    // Asks the controls on the data set's data sources to put the focus into the control
    // that shows this field.
    void FocusControl();

protected:
    TField(QString fieldName, TFieldType dataType, int size);

private:
    friend class TDataSet;
    QString fieldName_;
    TFieldType dataType_;
    int size_;
    bool required_ = false;
    int index_ = -1;
    TDataSet* dataSet_ = nullptr;
};

class TStringField : public TField {
public:
    static constexpr int DefaultSize = 20;
    explicit TStringField(QString fieldName, int size = DefaultSize)
        : TField(std::move(fieldName), TFieldType::ftString, size) {}
};

class TBooleanField : public TField {
public:
    explicit TBooleanField(QString fieldName)
        : TField(std::move(fieldName), TFieldType::ftBoolean, 0) {}
};

class TDateField : public TField {
public:
    explicit TDateField(QString fieldName) : TField(std::move(fieldName), TFieldType::ftDate, 0) {}
};

// Filled by the engine when a record is inserted; never written by the program.
class TAutoIncField : public TField {
public:
    explicit TAutoIncField(QString fieldName)
        : TField(std::move(fieldName), TFieldType::ftAutoInc, 0) {}
};

// A memo of BlobType ftMemo; Size is what the table keeps in the record itself.
class TMemoField : public TField {
public:
    static constexpr int DefaultSize = 240;
    explicit TMemoField(QString fieldName, int size = DefaultSize)
        : TField(std::move(fieldName), TFieldType::ftMemo, size) {}
};

} // namespace ykew
