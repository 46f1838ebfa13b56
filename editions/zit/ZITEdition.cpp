// The contacts edition: the address book table, and its main window.
#include "ZITEdition.h"

#include "EditionParts.h"

namespace ykew {

namespace {

using enum FieldKind;
using enum ControlClass;

// Built once by ZITEdition. ReselectSql filters on Name and Street, the fields of DBEdit1 and
// DBEdit2, whose texts fill the two %s; only Name is required. The page control's enter event goes
// to the enter handler of the memo DBEdit12. The query dialog's field label keeps a fixed width of
// 133. The about window carries both icon images. Both check boxes and the memo are not
// searchable.
TEditionDefinition makeDefinition() {
    // The sheets reuse the name TabLoans, captioned Others, and put it before Notes. No shared
    // media pieces are used, so labels and controls are listed whole. The two check boxes carry
    // their own captions, DBEdit6 Private on field Personal and DBEdit7 Business, and name
    // themselves as caption source, because Label6and7 serves both. City is a stored field that no
    // control binds. TabMain's tab order runs Name, Street, Country, PostCode, Region, Private,
    // Business; TabLoans runs Fax, Email, Phone, Web. ValueLists fill only the Region and Country
    // combo boxes.
    return {
        .ProductCode = "ZIT",
        .ProductShortName = "yZIT",
        .ProductTitle = "Quistadel 1.3",
        .ApplicationTitle = "yZIT 1.3",

        .MainTableName = "zit",
        .BrowseSql = "select * from zit",
        .ReselectSql = "select * from zit where Name = '%s' and Street = '%s'",
        .MainDataSource = "ContactDataSource",

        .DataFile = "yzit.dat",
        // Spelled in capitals here; key names compare without case, so it is the same key.
        .SettingsKey = "Software\\Quenderoff\\YKEW",
        .PrintHeading = "ZIT Record",

        .ValueLists = {{"Region", "DBEdit4"}, {"Country", "DBEdit5"}},
        .EditionSheets = {{"TabMain", "Main"}, {"TabLoans", "Others"}, {"TabNotes", "Notes"}},
        .EditionFields = {{"Name", String, 50, true},
                          {"Street", String, 50, false},
                          {"City", String, 40, false},
                          {"PostCode", String, 40, false},
                          {"Region", String, 40, false},
                          {"Country", String, 30, false},
                          {"Phone", String, 30, false},
                          {"Fax", String, 30, false},
                          {"Email", String, 40, false},
                          {"Web", String, 40, false},
                          {"Notes", Memo, 240, false},
                          {"Business", Boolean, 0, false},
                          {"Personal", Boolean, 0, false}},
        // One label stands beside both check boxes, so there is no Label6 and no Label7.
        .EditionLabels = {{"Label1", "Name :", "TabMain", 47, 23},
                          {"Label2", "Street :", "TabMain", 44, 61},
                          {"Label3", "Post Code :", "TabMain", 21, 97},
                          {"Label4", "Region :", "TabMain", 40, 133},
                          {"Label5", "Country :", "TabMain", 34, 169},
                          {"Label6and7", "Type :", "TabMain", 46, 210},
                          {"Label8", "Phone :", "TabLoans", 29, 42},
                          {"Label9", "Fax :", "TabLoans", 43, 77},
                          {"Label10", "E-mail :", "TabLoans", 30, 113},
                          {"Label11", "URL :", "TabLoans", 41, 147},
                          {"Label12", "Notes :", "TabNotes", 12, 12}},
        // clang-format off
        // name, class, field, label, sheet, tab order, geometry;
        //   caption, caption source, not searchable
        .EditionControls = {
            {"DBEdit1",  TDBEdit,     "Name",     "Label1",     "TabMain",  0, {104, 20, 373, 21},
             "", "Label1", 0},
            {"DBEdit2",  TDBEdit,     "Street",   "Label2",     "TabMain",  1, {104, 58, 373, 21},
             "", "Label2", 0},
            {"DBEdit3",  TDBEdit,     "PostCode", "Label3",     "TabMain",  3, {104, 94, 200, 21},
             "", "Label3", 0},
            {"DBEdit4",  TDBComboBox, "Region",   "Label4",     "TabMain",  4, {104, 130, 200, 21},
             "", "Label4", 0},
            {"DBEdit5",  TDBComboBox, "Country",  "Label5",     "TabMain",  2, {104, 166, 200, 21},
             "", "Label5", 0},
            {"DBEdit6",  TDBCheckBox, "Personal", "Label6and7", "TabMain",  5, {104, 208, 73, 17},
             "Private", "DBEdit6", 1},
            {"DBEdit7",  TDBCheckBox, "Business", "Label6and7", "TabMain",  6, {234, 208, 81, 17},
             "Business", "DBEdit7", 1},
            {"DBEdit8",  TDBEdit,     "Phone",    "Label8",     "TabLoans", 2, {90, 38, 389, 21},
             "", "Label8", 0},
            {"DBEdit9",  TDBEdit,     "Fax",      "Label9",     "TabLoans", 0, {90, 72, 389, 21},
             "", "Label9", 0},
            {"DBEdit10", TDBEdit,     "Email",    "Label10",    "TabLoans", 1, {90, 108, 389, 21},
             "", "Label10", 0},
            {"DBEdit11", TDBEdit,     "Web",      "Label11",    "TabLoans", 3, {90, 142, 389, 21},
             "", "Label11", 0},
            {"DBEdit12", TDBMemo,     "Notes",    "Label12",    "TabNotes", 0, {64, 13, 417, 254},
             "", "Label12", 1},
        },
        // clang-format on
        .MenuItems = standardMenuItems({"About", "&About yZIT..."}),
        .DuplicateFields = {"Name", "Street", "PostCode", "Region", "Country"},

        .ClientWidth = 513,
        .ClientHeight = 373,
        .PageControlHeight = 320,
        .PageControlEnterControl = "DBEdit12",

        .QueryFieldLabelWidth = 133,
        .AboutIcon = AboutWindowIcon::Both,

        .IconLarge = ":/ykew/icons/ykew-32.png",
        .IconSmall = ":/ykew/icons/ykew-16.png",

        .Version = familyVersion("Quistadel ", "1.3", "1.3.0.0", "yZIT"),
    };
}

} // namespace

// Returns the single definition that main hands to ProgramMain, alive for the whole run.
const TEditionDefinition& ZITEdition() {
    // Initialized on the first call only, and C++ makes that thread-safe, so makeDefinition runs
    // once.
    static const TEditionDefinition definition = makeDefinition();
    return definition;
}

} // namespace ykew
