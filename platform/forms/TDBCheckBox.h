// The data-aware check box: ticked, clear, or grayed while its field is empty.
#pragma once

#include "TDBControl.h"

#include <QCheckBox>

namespace ykew {

class TDBCheckBox : public QCheckBox, public TDBControl {
    Q_OBJECT
public:
    TDBCheckBox(const QString& name, QWidget* parent);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    // The field texts that mean ticked and clear.
    QString ValueChecked() const { return valueChecked_; }
    void SetValueChecked(const QString& value) { valueChecked_ = value; }
    QString ValueUnchecked() const { return valueUnchecked_; }
    void SetValueUnchecked(const QString& value) { valueUnchecked_ = value; }

    // A check box shows its caption as text.
    QString Text() const override { return text(); }

protected:
    void DisplayField(TField* field) override;
    void SetEditable(bool editable) override;
    void WriteField(TField& field) override;
    void nextCheckState() override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString valueChecked_ = QStringLiteral("True");
    QString valueUnchecked_ = QStringLiteral("False");
};

} // namespace ykew
