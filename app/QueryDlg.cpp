// The query dialog's form and handlers.
#include "QueryDlg.h"

#include "AppResources.h"
#include "TButtons.h"
#include "TGraphics.h"
#include "TStdCtrls.h"

#include <QIcon>
#include <limits>

namespace ykew {

namespace {
// One font description for the dialog's labels, buttons and edit, so every control is given the
// same font.
QFont controlFont() {
    return MakeFont(QStringLiteral("MS Sans Serif"), 11, true);
}

// Builds a label on `parent` at (left, top) with the shared font and the given text colour; the
// caption is set after font and position.
TLabel* makeLabel(const QString& name, const QString& caption, const QColor& color, int left,
                  int top, QWidget* parent) {
    auto* label = new TLabel(name, parent);
    label->setFont(controlFont());
    SetFontColor(label, color);
    label->move(left, top);
    label->SetCaption(caption);
    return label;
}
} // namespace

// Builds every control in code and keeps a reference to the shared state, which the handlers write
// and Find Record reads after the dialog closes.
TQueryDialog::TQueryDialog(TApplication& application, const TEditionDefinition& edition,
                           MainWinState& state)
    : TForm(application, QStringLiteral("QueryDialog")), state_(state) {
    // Before the icon below is loaded from the program's resources.
    InitAppResources();
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(294, 149);
    SetColor(clSilver);
    SetCaption(QStringLiteral("SQL Select"));
    setFont(MakeFont(QStringLiteral("System"), 13));
    setWindowIcon(QIcon(QStringLiteral(":/ykew/icons/query-16.png")));
    // The desktop's colour for text on windows, not a fixed black.
    const QColor windowText = palette().color(QPalette::WindowText);

    queryLabel_ = makeLabel(QStringLiteral("QueryLabel"),
                            QStringLiteral("Please type the search pattern. Attention this is a "
                                           "case sensitive search."),
                            windowText, 30, 14, Client());
    queryLabel_->SetAutoSize(false);
    queryLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    queryLabel_->resize(238, 26);
    // Last, so that the label fits the caption to its size at once, not only once it is shown.
    queryLabel_->SetWordWrap(true);
    // These labels and the edit use fixed black, unlike the heading and the buttons, which follow
    // the desktop's text colour.
    searchOnLabel_ = makeLabel(QStringLiteral("SearchOnLabel"), QStringLiteral("Searching on :"),
                               clBlack, 28, 50, Client());
    // "Unknown" shows only until the first show: FormShow replaces it with the caption of the
    // field last entered.
    fieldNameLabel_ = makeLabel(QStringLiteral("FieldNameLabel"), QStringLiteral("Unknown"),
                                clBlack, 130, 50, Client());
    // A positive width fixes the label at that many pixels by 13, so a long field caption is cut
    // instead of widening the label; zero or less leaves it auto-sized.
    if (edition.QueryFieldLabelWidth > 0) {
        fieldNameLabel_->SetAutoSize(false);
        fieldNameLabel_->resize(edition.QueryFieldLabelWidth, 13);
    }
    patternLabel_ = makeLabel(QStringLiteral("PatternLabel"), QStringLiteral("For pattern :"),
                              clBlack, 28, 70, Client());

    cancelBut_ = new TSpeedButton(QStringLiteral("CancelBut"), Client());
    cancelBut_->setGeometry(152, 110, 99, 25);
    cancelBut_->setFont(controlFont());
    SetFontColor(cancelBut_, windowText);
    cancelBut_->SetCaption(QStringLiteral("&Cancel"));
    cancelBut_->OnClick = [this] { CancelButClick(); };
    executeBut_ = new TSpeedButton(QStringLiteral("ExecuteBut"), Client());
    executeBut_->setGeometry(38, 110, 99, 25);
    executeBut_->setFont(controlFont());
    SetFontColor(executeBut_, windowText);
    executeBut_->SetCaption(QStringLiteral("&Execute"));
    executeBut_->OnClick = [this] { ExeButClick(); };

    queryEd_ = new TEdit(QStringLiteral("QueryEd"), Client());
    queryEd_->setGeometry(130, 68, 133, 21);
    queryEd_->setFont(controlFont());
    SetFontColor(queryEd_, clBlack);
    // A pattern may be of any length; the statement is cut later, where the user sees the result.
    queryEd_->setMaxLength(std::numeric_limits<int>::max());
    queryEd_->OnKeyDown = [this](int& key, TShiftState shift) { QueryEdKeyDown(key, shift); };
    // Focusing the dialog puts the caret in the pattern edit.
    patternLabel_->SetFocusControl(queryEd_);
    setFocusProxy(queryEd_);

    // Connected last, once every control they touch exists.
    OnCreate = [this] { FormCreate(); };
    OnShow = [this] { FormShow(); };
    OnKeyDown = [this](int& key, TShiftState shift) { FormKeyDown(key, shift); };
}

// Replaces the constructor's "SQL Select" caption with the product title from the shared state.
void TQueryDialog::FormCreate() {
    SetCaption(state_.ProductTitle);
}

// Clears an earlier cancel at each show, so only a cancel during this showing stops the search.
void TQueryDialog::FormShow() {
    state_.QueryCancelled = 0;
    fieldNameLabel_->SetCaption(state_.CurrentFieldCaption);
    queryEd_->setFocus(Qt::ActiveWindowFocusReason);
}

// The edit's text as typed, of any length and possibly empty; Find Record checks and quotes it
// after the dialog closes.
void TQueryDialog::ExeButClick() {
    state_.SearchPattern = queryEd_->Text();
    Close();
}

// Find Record sees 1 and returns without touching the query.
void TQueryDialog::CancelButClick() {
    state_.QueryCancelled = 1;
    Close();
}

// Enter executes and Escape cancels; any other key does nothing here, and neither the key nor the
// shift state is changed.
void TQueryDialog::FormKeyDown(int& Key, TShiftState) {
    if (Key == VK_RETURN)
        ExeButClick();
    else if (Key == VK_ESCAPE)
        CancelButClick();
}

// Enter and Escape typed in the edit act as they do on the form.
void TQueryDialog::QueryEdKeyDown(int& Key, TShiftState Shift) {
    FormKeyDown(Key, Shift);
}

} // namespace ykew
