// The software edition: the table of programs, games and their media, and its main window.
#include "JUPEdition.h"

#include "EditionParts.h"

namespace ykew {

namespace {

using enum FieldKind;
using enum ControlClass;

// Built once by JUPEdition. ReselectSql filters on Author and Title, the data fields of DBEdit1
// and DBEdit2, whose texts fill the two %s, so those must change together. Labels and controls
// append the shared notes and loans lists after Label7 and DBEdit8, which keeps number order.
TEditionDefinition makeDefinition() {
    // No field is required here, unlike GOX. EditionFields keeps stored order, with Title first,
    // while the screen starts with Author in DBEdit1. The four ValueLists sections match the
    // fields of the combo boxes DBEdit3, 5, 6 and 7. Tab order on TabMain runs Author, Title,
    // Publisher, Language, Code, Category, Format, because DBEdit6 holds 3. MenuItems comes from
    // standardMenuItems, so the Internet menu has one separator, after Newsletter1, and the Read
    // Notices caption keeps its &. DuplicateFields carries six fields, Format included.
    return {
        .ProductCode = "JUP",
        .ProductShortName = "yJUP",
        .ProductTitle = "Orbelline 1.3",
        .ApplicationTitle = "yJUP 1.3",

        .MainTableName = "jup",
        .BrowseSql = "select * from jup",
        .ReselectSql = "select * from jup where Author = '%s' and Title = '%s'",
        .MainDataSource = "SoftwareDataSource",

        .DataFile = "yjup.dat",
        .SettingsKey = "Software\\Quenderoff\\yKEW",
        .PrintHeading = "JUP Record",

        .ValueLists = {{"Publisher", "DBEdit3"},
                       {"Category", "DBEdit5"},
                       {"Language", "DBEdit6"},
                       {"Format", "DBEdit7"}},
        .EditionSheets = mediaSheets(),
        .EditionFields = {{"Title", String, 40, false},
                          {"Publisher", String, 40, false},
                          {"Author", String, 40, false},
                          {"Category", String, 20, false},
                          {"Format", String, 10, false},
                          {"Code", String, 20, false},
                          {"Language", String, 20, false},
                          {"Borrowed", Boolean, 0, false},
                          {"Lent", Boolean, 0, false},
                          {"Date", Date, 0, false},
                          {"Name", String, 40, false},
                          {"Notes", Memo, 240, false}},
        .EditionLabels = QList<EditionLabel>{{"Label1", "Author :", "TabMain", 39, 18},
                                             {"Label2", "Title :", "TabMain", 51, 58},
                                             {"Label3", "Publisher :", "TabMain", 24, 98},
                                             {"Label4", "Code :", "TabMain", 47, 138},
                                             {"Label5", "Category :", "TabMain", 261, 138},
                                             {"Label6", "Language :", "TabMain", 20, 178},
                                             {"Label7", "Format :", "TabMain", 272, 178}} +
                         mediaNotesAndLoansLabels(),
        // clang-format off
        // name, class, field, label, sheet, tab order, geometry;
        //   caption, caption source, not searchable
        .EditionControls = QList<EditionControl>{
            {"DBEdit1",  TDBEdit,     "Author",    "Label1",  "TabMain",  0, {104, 16, 373, 21},
             "", "Label1", 0},
            {"DBEdit2",  TDBEdit,     "Title",     "Label2",  "TabMain",  1, {104, 56, 373, 21},
             "", "Label2", 0},
            {"DBEdit3",  TDBComboBox, "Publisher", "Label3",  "TabMain",  2, {104, 96, 373, 21},
             "", "Label3", 0},
            {"DBEdit4",  TDBEdit,     "Code",      "Label4",  "TabMain",  4, {104, 136, 145, 21},
             "", "Label4", 0},
            {"DBEdit5",  TDBComboBox, "Category",  "Label5",  "TabMain",  5, {332, 134, 145, 21},
             "", "Label5", 0},
            {"DBEdit6",  TDBComboBox, "Language",  "Label6",  "TabMain",  3, {104, 176, 145, 21},
             "", "Label6", 0},
            {"DBEdit7",  TDBComboBox, "Format",    "Label7",  "TabMain",  6, {332, 176, 145, 21},
             "", "Label7", 0},
            {"DBEdit8",  TDBMemo,     "Notes",     "Label8",  "TabNotes", 0, {64, 11, 417, 254},
             "", "Label8", 1},
        } + mediaLoansControls(),
        // clang-format on
        .MenuItems = standardMenuItems({"About", "&About yJUP..."}),
        .DuplicateFields = {"Author", "Title", "Publisher", "Category", "Language", "Format"},

        .ClientWidth = 513,
        .ClientHeight = 373,
        .PageControlHeight = 320,
        .PageControlEnterControl = "",

        .QueryFieldLabelWidth = 0,
        .AboutIcon = AboutWindowIcon::Large,

        .IconLarge = ":/ykew/icons/ykew-32.png",
        .IconSmall = ":/ykew/icons/ykew-16.png",

        // This program's version resource was last stamped at 1.2.
        .Version = familyVersion("Orbelline ", "1.2", "1.2.0.0", "QopJUP"),
    };
}

} // namespace

// Returns the single definition that main hands to ProgramMain, alive for the whole run.
const TEditionDefinition& JUPEdition() {
    // Initialized on the first call only, and C++ makes that thread-safe, so makeDefinition runs
    // once and later calls get the same object.
    static const TEditionDefinition definition = makeDefinition();
    return definition;
}

} // namespace ykew
