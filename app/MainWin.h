// The main window: its components, built from the edition's definition, and its event handlers.
// The handlers live in files by concern (MainWin*.cpp); the form itself in MainWinForm.cpp.
#pragma once

#include "MainWinState.h"
#include "TEditionDefinition.h"
#include "TForm.h"

#include <QHash>
#include <array>
#include <memory>

namespace ykew {

class TDataSource;
class TDBControl;
class TLabel;
class TMainMenu;
class TMenuItem;
class TPageControl;
class TPanel;
class TQuery;
class TSpeedButton;
class TStatusBar;
class TTabSheet;

class TMainWindow : public TForm {
    Q_OBJECT
public:
    TMainWindow(TApplication& application, const TEditionDefinition& edition, MainWinState& state);
    ~TMainWindow() override;

    const TEditionDefinition& Edition() const { return edition_; }
    MainWinState& State() const { return state_; }

    // --- components, by their names ---
    TDBControl* DBEdit(int number) const; // 1 .. 12
    // The number of a data control's component name ("DBEdit3" -> 3); 0 for any other name.
    static int DBEditNumber(const QString& name);
    template <class T> T* DBEditAs(int number) const { return dynamic_cast<T*>(DBEdit(number)); }
    TLabel* Label(const QString& name) const;    // "Label1", ZIT's "Label6and7"
    TSpeedButton* SpeedButton(int number) const; // 1 .. 16
    TMenuItem* MenuItem(const QString& name) const;
    TMainMenu* MainMenu() const { return mainMenu_; }
    TStatusBar* StatusBar() const { return statusBar_; }
    TPageControl* PageControl() const { return pageControl_; }
    TTabSheet* Sheet(const QString& name) const;
    TPanel* Panel1() const { return panel1_; }
    TQuery& MainQuery() const { return *mainQuery_; }
    TDataSource& MainDataSource() const { return *mainDataSource_; }

    // The guard most commands test: the data source is in edit or insert state.
    bool IsEditing() const;

    // Whether a web browser is registered; set at creation.
    bool BrowserFound = false;

    // --- event handlers ---
    void FormCreate();
    void FormShow();
    void ShowErr(int code);
    void StatusBarClick();
    void StatusBarDblClick();
    void FirstRecClick();
    void PrevRecClick();
    void NextRecClick();
    void LastRecClick();
    void FindRecClick();
    void ResetSetClick();
    void AddRecClick();
    void DeleteRecClick();
    void EditRecClick();
    void UndoChangesClick();
    void SaveRecClick();
    void DupRecClick();
    void CopyToClipClick();
    void PasteFromClipClick();
    void PrintRecClick();
    void AboutClick();
    void ExitClick();
    void EditLists1Click();
    void ReloadLists1Click();
    void HelpTopics1Click();
    void ReadNotices1Click();
    void HomePage1Click();
    void Newsletter1Click();
    void FAQ1Click();
    void Support1Click();
    // DBEdit1Enter .. DBEdit12Enter: the enter handler of data control `number`.
    void DBEditEnter(int number);

    // --- operations the handlers share ---
    void ReselectCurrentRecord();
    void ShowRecordCounter();
    // CaptionSource: the label (or ZIT's check box) whose caption names the field.
    void SetCurrentField(QWidget* CaptionSource, TDBControl* Control, int Searchable);
    void LoadSettings();
    void LoadValueLists(bool ClearFirst);

private:
    static constexpr int ToolBarHeight = 33;

    void BuildToolBar();
    void BuildPageControl();
    void BuildDataControl(int number, const EditionControl& control);
    void BuildStatusBar();
    void BuildMenu();
    void BuildQuery();

    const TEditionDefinition& edition_;
    MainWinState& state_;

    std::unique_ptr<TQuery> mainQuery_;
    std::unique_ptr<TDataSource> mainDataSource_;
    TStatusBar* statusBar_ = nullptr;
    TPageControl* pageControl_ = nullptr;
    TPanel* panel1_ = nullptr;
    TMainMenu* mainMenu_ = nullptr;
    std::array<TSpeedButton*, 16> speedButtons_{};
    std::array<TDBControl*, 12> dbEdits_{};
    QHash<QString, TLabel*> labels_;
};

} // namespace ykew
