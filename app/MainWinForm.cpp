// The main window's form: the components and their properties, built from the edition's
// definition, and the bindings of their events.
#include "AboutDlg.h"
#include "AppResources.h"
#include "MainWin.h"
#include "TComCtrls.h"
#include "TDBCheckBox.h"
#include "TDBComboBox.h"
#include "TDBEdit.h"
#include "TDataSource.h"
#include "TField.h"
#include "TGraphics.h"
#include "TMenus.h"
#include "TQuery.h"
#include "TSession.h"
#include "TStdCtrls.h"

namespace ykew {

namespace {
// The one font of the main window, used by the form, the status bar, the page control, its labels
// and the check boxes.
const QString FormFontName = QStringLiteral("MS Sans Serif");
constexpr int FormFontHeight = 11;
// The status bar sits at the bottom of the client area: with ClientHeight 400 its top is at 380.
constexpr int StatusBarHeight = 20;
} // namespace

TMainWindow::TMainWindow(TApplication& application, const TEditionDefinition& edition,
                         MainWinState& state)
    : TForm(application, QStringLiteral("MainWindow")), edition_(edition), state_(state) {
    InitAppResources();
    SetBorderStyle(TFormBorderStyle::bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(edition.ClientWidth, edition.ClientHeight);
    SetCaption(edition.ProductCode);
    setFont(MakeFont(FormFontName, FormFontHeight));
    setWindowIcon(ProgramIcon(edition));

    // BuildQuery must come first, because each data control built inside BuildPageControl is bound
    // to mainDataSource_, which would otherwise still be null; BuildPageControl in turn must
    // precede any Sheet or Label lookup.
    BuildQuery();
    BuildStatusBar();
    BuildPageControl();
    BuildToolBar();
    BuildMenu();

    // Opening the query, the settings and the value lists happen in FormCreate and the record
    // count in FormShow, once those events fire.
    OnCreate = [this] { FormCreate(); };
    OnShow = [this] { FormShow(); };
}

TMainWindow::~TMainWindow() {
    // The controls outlive the data source (they go with the widget), so they let go of it first.
    for (TDBControl* control : dbEdits_)
        if (control != nullptr)
            control->SetDataSource(nullptr);
}

// Prepares, without opening, a live query on the YKEW alias whose text is BrowseSql plus a
// semicolon, with one field per EditionFields entry in that order; FormCreate opens it.
void TMainWindow::BuildQuery() {
    mainQuery_ = std::make_unique<TQuery>(QStringLiteral("MainQuery"), Session());
    mainQuery_->SetDatabaseName(QStringLiteral("YKEW"));
    mainQuery_->SetRequestLive(true);
    mainQuery_->SQL().Add(edition_.BrowseSql + QLatin1Char(';'));
    for (const EditionField& definition : edition_.EditionFields) {
        std::unique_ptr<TField> field;
        switch (definition.kind) {
        case FieldKind::String:
            field = std::make_unique<TStringField>(
                definition.name, definition.size > 0 ? definition.size : TStringField::DefaultSize);
            break;
        case FieldKind::Boolean:
            field = std::make_unique<TBooleanField>(definition.name);
            break;
        case FieldKind::Date:
            field = std::make_unique<TDateField>(definition.name);
            break;
        case FieldKind::AutoInc:
            field = std::make_unique<TAutoIncField>(definition.name);
            break;
        case FieldKind::Memo:
            field = std::make_unique<TMemoField>(
                definition.name, definition.size > 0 ? definition.size : TMemoField::DefaultSize);
            break;
        }
        field->SetRequired(definition.required);
        mainQuery_->AddField(std::move(field));
    }
    mainDataSource_ = std::make_unique<TDataSource>(edition_.MainDataSource);
    mainDataSource_->SetDataSet(mainQuery_.get());
    // With auto-edit off, the data source does not switch itself into edit state when a control is
    // typed into.
    mainDataSource_->SetAutoEdit(false);
}

void TMainWindow::BuildStatusBar() {
    statusBar_ = new TStatusBar(QStringLiteral("StatusBar"), Client());
    statusBar_->setGeometry(0, edition_.ClientHeight - StatusBarHeight, edition_.ClientWidth,
                            StatusBarHeight);
    statusBar_->setFont(MakeFont(FormFontName, FormFontHeight, true));
    SetFontColor(statusBar_, clBlack);
    // Panel 0 carries messages, and panel 1 holds the record counter, which ShowRecordCounter
    // writes as " rec. 5 of 120".
    statusBar_->AddPanel(QStringLiteral("PanelInfo"), 400, QStringLiteral("PanelInfo"));
    statusBar_->AddPanel(QStringLiteral("PanelRec"), 50, QStringLiteral("PanelRec "));
    statusBar_->OnClick = [this] { StatusBarClick(); };
    statusBar_->OnDblClick = [this] { StatusBarDblClick(); };
}

void TMainWindow::BuildPageControl() {
    pageControl_ = new TPageControl(QStringLiteral("PageControl"), Client());
    // The page control starts right under the 33-pixel tool bar and takes the edition's height;
    // its first sheet is shown first.
    pageControl_->setGeometry(0, ToolBarHeight, edition_.ClientWidth, edition_.PageControlHeight);
    pageControl_->SetTabOrder(1);
    pageControl_->setFont(MakeFont(FormFontName, FormFontHeight, true));
    SetFontColor(pageControl_, clBlack);
    for (const EditionSheet& sheet : edition_.EditionSheets)
        pageControl_->AddSheet(sheet.name, sheet.caption);
    pageControl_->setCurrentIndex(0);

    for (const EditionLabel& definition : edition_.EditionLabels) {
        // Each label goes on the sheet its definition names and into labels_, where Label() finds
        // it; a repeated name replaces the earlier entry in the hash.
        auto* label = new TLabel(definition.name, Sheet(definition.sheet));
        label->setFont(MakeFont(FormFontName, FormFontHeight, true));
        SetFontColor(label, clNavy);
        label->SetCaption(definition.caption);
        label->move(definition.left, definition.top);
        labels_.insert(definition.name, label);
    }
    // At most 12 controls are built, matching dbEdits_; definition i becomes control i+1, and any
    // further definitions are ignored.
    for (int i = 0; i < edition_.EditionControls.size() && i < 12; ++i)
        BuildDataControl(i + 1, edition_.EditionControls.at(i));

    if (!edition_.PageControlEnterControl.isEmpty()) {
        // "DBEdit3" gives 3, so entering the page control records control 3 as the current field;
        // a name without that prefix gives 0, which DBEdit() turns into null and DBEditEnter
        // ignores.
        const int number = DBEditNumber(edition_.PageControlEnterControl);
        pageControl_->OnEnter = [this, number] { DBEditEnter(number); };
    }
}

void TMainWindow::BuildDataControl(int number, const EditionControl& definition) {
    QWidget* sheet = Sheet(definition.sheet);
    const Rect& place = definition.geometry;
    TDBControl* control = nullptr;
    QWidget* widget = nullptr;
    switch (definition.controlClass) {
    case ControlClass::TDBEdit: {
        auto* edit = new TDBEdit(definition.name, sheet);
        control = edit;
        widget = edit;
        break;
    }
    case ControlClass::TDBComboBox: {
        auto* box = new TDBComboBox(definition.name, sheet);
        box->SetSorted(true);
        control = box;
        widget = box;
        break;
    }
    case ControlClass::TDBCheckBox: {
        auto* box = new TDBCheckBox(definition.name, sheet);
        // The check box stores its state in the field as the strings True and False.
        box->SetValueChecked(QStringLiteral("True"));
        box->SetValueUnchecked(QStringLiteral("False"));
        box->SetCaption(definition.caption);
        box->setFont(MakeFont(FormFontName, FormFontHeight, true));
        SetFontColor(box, clNavy);
        control = box;
        widget = box;
        break;
    }
    case ControlClass::TDBMemo: {
        auto* memo = new TDBMemo(definition.name, sheet);
        control = memo;
        widget = memo;
        break;
    }
    }
    widget->setGeometry(place.left, place.top, place.width, place.height);
    // Check boxes keep the navy caption colour set above.
    if (definition.controlClass != ControlClass::TDBCheckBox)
        SetFontColor(widget, clBlack);
    control->SetTabOrder(definition.tabOrder);
    // A check box with a caption of its own is named by it; ZIT's two share one label.
    if (TLabel* label = Label(definition.label); label != nullptr && definition.caption.isEmpty())
        label->SetFocusControl(widget);
    control->SetDataSource(mainDataSource_.get());
    control->SetDataField(definition.dataField);
    // The handler captures the number, and DBEditEnter reads the definition at index number - 1,
    // so numbers follow the edition's control order.
    control->OnEnter = [this, number] { DBEditEnter(number); };
    dbEdits_[static_cast<size_t>(number - 1)] = control;
}

// "DBEdit12" gives 12, while a bare "DBEdit", a non-numeric rest such as "DBEditX", or any other
// name gives 0, since toInt returns 0 on failure.
int TMainWindow::DBEditNumber(const QString& name) {
    static const QString prefix = QStringLiteral("DBEdit");
    return name.startsWith(prefix) ? name.mid(prefix.size()).toInt() : 0;
}

// Numbers outside 1..12 give null, as do slots the edition left unfilled.
TDBControl* TMainWindow::DBEdit(int number) const {
    if (number < 1 || number > static_cast<int>(dbEdits_.size()))
        return nullptr;
    return dbEdits_[static_cast<size_t>(number - 1)];
}

// An unknown name gives null, QHash's default value.
TLabel* TMainWindow::Label(const QString& name) const {
    return labels_.value(name);
}

TSpeedButton* TMainWindow::SpeedButton(int number) const {
    if (number < 1 || number > static_cast<int>(speedButtons_.size()))
        return nullptr;
    return speedButtons_[static_cast<size_t>(number - 1)];
}

TMenuItem* TMainWindow::MenuItem(const QString& name) const {
    return mainMenu_->Find(name);
}

TTabSheet* TMainWindow::Sheet(const QString& name) const {
    return pageControl_->FindSheet(name);
}

bool TMainWindow::IsEditing() const {
    return IsEditState(mainDataSource_->State());
}

void TMainWindow::ExitClick() {
    Close();
}

// Does nothing until the state holds an about dialog; the dialog is shown modally.
void TMainWindow::AboutClick() {
    if (state_.AboutDialog != nullptr)
        state_.AboutDialog->ShowModal();
}

} // namespace ykew
