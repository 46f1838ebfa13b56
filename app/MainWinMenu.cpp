// The main window's tool bar of speed buttons and its main menu, and the handler each calls.
#include "MainWin.h"
#include "TButtons.h"
#include "TExtCtrls.h"
#include "TMenus.h"

namespace ykew {

namespace {

// Row i becomes the button named SpeedButton(i+1) and fills slot i of speedButtons_.
struct SpeedButtonDefinition {
    // Left edge in pixels; with buttons 26 wide, a left of 80 ends at 106, so the next group at
    // 110 leaves a 4-pixel gap.
    int left;
    const char* hint; // nullptr: "About " + the program's name
    // Base name of the resource picture: "first" becomes ":/ykew/glyphs/first.png".
    const char* glyph;
    // Called on the main window when the button is clicked.
    void (TMainWindow::*handler)();
};

// Groups 1-4, 5-6, 7-8, 9-10, 11-12, 13-14, 15, 16: buttons of a group touch, groups are 4 apart.
const SpeedButtonDefinition speedButtons[16] = {
    {2, "First Record", "first", &TMainWindow::FirstRecClick},
    {28, "Previous Record", "previous", &TMainWindow::PrevRecClick},
    {54, "Next Record", "next", &TMainWindow::NextRecClick},
    {80, "Last Record", "last", &TMainWindow::LastRecClick},
    {110, "Find Record", "find", &TMainWindow::FindRecClick},
    {136, "Reset Data Set", "reset", &TMainWindow::ResetSetClick},
    {166, "Add Record", "add", &TMainWindow::AddRecClick},
    {192, "Delete Record", "delete", &TMainWindow::DeleteRecClick},
    {222, "Edit Record", "edit", &TMainWindow::EditRecClick},
    {248, "Undo Changes", "undo", &TMainWindow::UndoChangesClick},
    {278, "Save Record", "save", &TMainWindow::SaveRecClick},
    {304, "Duplicate Record", "duplicate", &TMainWindow::DupRecClick},
    {334, "Copy To Clipboard", "copy", &TMainWindow::CopyToClipClick},
    {360, "Paste From Clipboard", "paste", &TMainWindow::PasteFromClipClick},
    {390, "Print Record", "print", &TMainWindow::PrintRecClick},
    {420, nullptr, "about", &TMainWindow::AboutClick},
};

using Handler = void (TMainWindow::*)();

} // namespace

// The panel spans the top 33 pixels, the same ToolBarHeight the page control starts under, with a
// 7-pixel line at its top and an 8-pixel line from y 25 to its bottom at 33.
void TMainWindow::BuildToolBar() {
    panel1_ = new TPanel(QStringLiteral("Panel1"), Client());
    panel1_->SetBevelOuter(TPanelBevel::bvNone);
    panel1_->setGeometry(0, 0, edition_.ClientWidth, ToolBarHeight);
    auto* bevel1 = new TBevel(QStringLiteral("Bevel1"), TBevelShape::bsTopLine, panel1_);
    bevel1->setGeometry(0, 0, edition_.ClientWidth, 7);
    auto* bevel2 = new TBevel(QStringLiteral("Bevel2"), TBevelShape::bsBottomLine, panel1_);
    bevel2->setGeometry(0, ToolBarHeight - 8, edition_.ClientWidth, 8);

    // Exactly 16 buttons, one per table row and per speedButtons_ slot; SpeedButton(n) reads them
    // back by number.
    for (int i = 0; i < 16; ++i) {
        const SpeedButtonDefinition& definition = speedButtons[i];
        auto* button = new TSpeedButton(QStringLiteral("SpeedButton%1").arg(i + 1), panel1_);
        // Each button is 26 by 26 at y 4, so it ends at 30, inside the 33-pixel panel.
        button->setGeometry(definition.left, 4, 26, 26);
        button->SetGlyph(
            QStringLiteral(":/ykew/glyphs/%1.png").arg(QLatin1String(definition.glyph)));
        // Only the last row has no hint text; it gets "About " plus the edition's short product
        // name.
        button->SetHint(definition.hint != nullptr
                            ? QString::fromLatin1(definition.hint)
                            : QStringLiteral("About ") + edition_.ProductShortName);
        // The member pointer is copied so the lambda captures it by value and calls it on this
        // window.
        const Handler handler = definition.handler;
        button->OnClick = [this, handler] { (this->*handler)(); };
        speedButtons_[static_cast<size_t>(i)] = button;
    }
}

// The menu is parented to the window and set as its menu, and items are added top to bottom in the
// order of these calls.
void TMainWindow::BuildMenu() {
    mainMenu_ = new TMainMenu(QStringLiteral("MainMenu"), this);
    SetMenu(mainMenu_);

    // An item without a handler is disabled, and every disabled item is without one.
    auto add = [this](TMenuItem* menu, const QString& name, const QString& caption,
                      Handler handler) {
        TMenuItem* item = menu->Add(name, caption);
        if (handler != nullptr)
            item->OnClick = [this, handler] { (this->*handler)(); };
        item->SetEnabled(handler != nullptr);
        return item;
    };
    auto separator = [](TMenuItem* menu) { menu->AddSeparator(); };

    TMenuItem* file = mainMenu_->Add(QStringLiteral("MenuFile"), QStringLiteral("&File"));
    // Import, Export, Backup, Restore and, further down, Print Set are shown but disabled, since
    // they have no handler.
    add(file, QStringLiteral("Import"), QStringLiteral("&Import Data"), nullptr);
    add(file, QStringLiteral("Export"), QStringLiteral("&Export Data"), nullptr);
    separator(file);
    add(file, QStringLiteral("Backup1"), QStringLiteral("&Backup DB"), nullptr);
    add(file, QStringLiteral("Restore1"), QStringLiteral("&Restore DB"), nullptr);
    separator(file);
    add(file, QStringLiteral("Exit1"), QStringLiteral("&Exit"), &TMainWindow::ExitClick);

    // The edit commands share handlers with the tool-bar buttons, so a menu click and a button
    // click run the same code.
    TMenuItem* edit = mainMenu_->Add(QStringLiteral("Edit1"), QStringLiteral("&Edit"));
    add(edit, QStringLiteral("AddRecord1"), QStringLiteral("&Add Record"),
        &TMainWindow::AddRecClick);
    add(edit, QStringLiteral("DeleteRecord1"), QStringLiteral("&Delete Record"),
        &TMainWindow::DeleteRecClick);
    separator(edit);
    add(edit, QStringLiteral("EditRecord1"), QStringLiteral("&Edit Record"),
        &TMainWindow::EditRecClick);
    add(edit, QStringLiteral("UndoChanges1"), QStringLiteral("&Undo Changes"),
        &TMainWindow::UndoChangesClick);
    separator(edit);
    add(edit, QStringLiteral("SaveRecord1"), QStringLiteral("&Save Record"),
        &TMainWindow::SaveRecClick);
    add(edit, QStringLiteral("DuplicateRecord1"), QStringLiteral("Dupli&cate Record"),
        &TMainWindow::DupRecClick);

    TMenuItem* navigate = mainMenu_->Add(QStringLiteral("DataBase1"), QStringLiteral("&Navigate"));
    add(navigate, QStringLiteral("FirstRecord1"), QStringLiteral("&First Record"),
        &TMainWindow::FirstRecClick);
    add(navigate, QStringLiteral("LastRecord1"), QStringLiteral("&Last Record"),
        &TMainWindow::LastRecClick);
    separator(navigate);
    add(navigate, QStringLiteral("PreviousRecord1"), QStringLiteral("&Previous Record"),
        &TMainWindow::PrevRecClick);
    add(navigate, QStringLiteral("NextRecord1"), QStringLiteral("&Next Record"),
        &TMainWindow::NextRecClick);
    separator(navigate);
    add(navigate, QStringLiteral("FindRecord1"), QStringLiteral("Fin&d Record"),
        &TMainWindow::FindRecClick);
    add(navigate, QStringLiteral("ResetDataSet1"), QStringLiteral("&Reset Data Set"),
        &TMainWindow::ResetSetClick);

    TMenuItem* print = mainMenu_->Add(QStringLiteral("Print1"), QStringLiteral("&Print"));
    add(print, QStringLiteral("PrintRecord1"), QStringLiteral("Print &Record"),
        &TMainWindow::PrintRecClick);
    add(print, QStringLiteral("PrintSet1"), QStringLiteral("Print Set"), nullptr);

    TMenuItem* utilities =
        mainMenu_->Add(QStringLiteral("Utilities1"), QStringLiteral("&Utilities"));
    add(utilities, QStringLiteral("EditLists1"), QStringLiteral("&Edit Lists"),
        &TMainWindow::EditLists1Click);
    add(utilities, QStringLiteral("ReloadLists1"), QStringLiteral("&Reload Lists"),
        &TMainWindow::ReloadLists1Click);

    // The edition chooses which Internet items appear, their order, and the newsletter item's name
    // and caption.
    const EditionMenuItems& items = edition_.MenuItems;
    TMenuItem* internet = mainMenu_->Add(QStringLiteral("Internet1"), QStringLiteral("&Internet"));
    // "-" adds a separator, and the three fixed names add their items. A name matching the
    // newsletter's is tested last, so a newsletter named HomePage1, FAQ1 or Support1 would get
    // that item instead, and any other name is skipped without a message.
    for (const QString& name : items.internetOrder) {
        if (name == QLatin1String("-"))
            separator(internet);
        else if (name == QLatin1String("HomePage1"))
            add(internet, name, QStringLiteral("&Home Page"), &TMainWindow::HomePage1Click);
        else if (name == QLatin1String("FAQ1"))
            add(internet, name, QStringLiteral("&FAQ"), &TMainWindow::FAQ1Click);
        else if (name == QLatin1String("Support1"))
            add(internet, name, QStringLiteral("&Support"), &TMainWindow::Support1Click);
        else if (name == items.newsletter.name)
            add(internet, name, items.newsletter.caption, &TMainWindow::Newsletter1Click);
    }

    // The help menu's own name and caption come from the edition, unlike the other top-level
    // menus.
    TMenuItem* help = mainMenu_->Add(items.helpMenu.name, items.helpMenu.caption);
    add(help, QStringLiteral("HelpTopics1"), QStringLiteral("&Help Topics"),
        &TMainWindow::HelpTopics1Click);
    separator(help);
    // Its caption comes from the edition; the handler opens the notices file in the editor.
    add(help, QStringLiteral("ReadNotices1"), items.readNoticesCaption,
        &TMainWindow::ReadNotices1Click);
    separator(help);
    // The about item's name and caption vary by edition, but it always calls AboutClick, like the
    // last tool-bar button.
    add(help, items.about.name, items.about.caption, &TMainWindow::AboutClick);
}

} // namespace ykew
