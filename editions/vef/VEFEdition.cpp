// The audio edition: the table of albums on disc, tape and file, and its main window.
#include "VEFEdition.h"

#include "EditionParts.h"

namespace ykew {

namespace {

using enum FieldKind;
using enum ControlClass;

// Built once by VEFEdition. ReselectSql filters on Artist and Title, the fields of DBEdit1 and
// DBEdit2, whose texts fill the two %s. Labels and controls append the shared notes and loans
// lists after Label7 and DBEdit8, keeping both in number order.
TEditionDefinition makeDefinition() {
    // EditionFields holds thirteen fields: Tracks is an AutoInc field that no control in
    // EditionControls binds, and no field is required. Publisher is 25 characters where GOX and
    // JUP use 40. Tab order on TabMain follows number order 0 to 6, so keyboard order matches
    // DBEdit1 to DBEdit7 on this sheet. DuplicateFields omits Format and carries five fields. The
    // about window takes only the small icon image. ValueLists again pair each section with the
    // combo box bound to the field of the same name.
    return {
        .ProductCode = "VEF",
        .ProductShortName = "yVEF",
        .ProductTitle = "Tessamund 1.3",
        .ApplicationTitle = "yVEF 1.3",

        .MainTableName = "vef",
        .BrowseSql = "select * from vef",
        .ReselectSql = "select * from vef where Artist = '%s' and Title = '%s'",
        .MainDataSource = "AudioDataSource",

        .DataFile = "yvef.dat",
        .SettingsKey = "Software\\Quenderoff\\yKEW",
        .PrintHeading = "VEF Record",

        .ValueLists = {{"Publisher", "DBEdit3"},
                       {"Category", "DBEdit5"},
                       {"Language", "DBEdit6"},
                       {"Format", "DBEdit7"}},
        .EditionSheets = mediaSheets(),
        .EditionFields = {{"Artist", String, 40, false},
                          {"Title", String, 40, false},
                          {"Category", String, 20, false},
                          {"Format", String, 10, false},
                          {"Publisher", String, 25, false},
                          {"Code", String, 20, false},
                          {"Borrowed", Boolean, 0, false},
                          {"Lent", Boolean, 0, false},
                          {"Date", Date, 0, false},
                          {"Name", String, 40, false},
                          {"Tracks", AutoInc, 0, false},
                          {"Language", String, 20, false},
                          {"Notes", Memo, 240, false}},
        // The main sheet was laid out by hand: its places differ from the other media editions
        // by a pixel or two.
        .EditionLabels = QList<EditionLabel>{{"Label1", "Artist :", "TabMain", 47, 18},
                                             {"Label2", "Title :", "TabMain", 52, 59},
                                             {"Label3", "Publisher :", "TabMain", 22, 98},
                                             {"Label4", "Code :", "TabMain", 48, 139},
                                             {"Label5", "Category :", "TabMain", 260, 138},
                                             {"Label6", "Language :", "TabMain", 21, 178},
                                             {"Label7", "Format :", "TabMain", 273, 179}} +
                         mediaNotesAndLoansLabels(),
        // clang-format off
        // name, class, field, label, sheet, tab order, geometry;
        //   caption, caption source, not searchable
        .EditionControls = QList<EditionControl>{
            {"DBEdit1",  TDBEdit,     "Artist",    "Label1",  "TabMain",  0, {105, 16, 373, 21},
             "", "Label1", 0},
            {"DBEdit2",  TDBEdit,     "Title",     "Label2",  "TabMain",  1, {104, 57, 373, 21},
             "", "Label2", 0},
            {"DBEdit3",  TDBComboBox, "Publisher", "Label3",  "TabMain",  2, {103, 96, 373, 21},
             "", "Label3", 0},
            {"DBEdit4",  TDBEdit,     "Code",      "Label4",  "TabMain",  3, {104, 137, 145, 21},
             "", "Label4", 0},
            {"DBEdit5",  TDBComboBox, "Category",  "Label5",  "TabMain",  4, {331, 135, 145, 21},
             "", "Label5", 0},
            {"DBEdit6",  TDBComboBox, "Language",  "Label6",  "TabMain",  5, {105, 176, 145, 21},
             "", "Label6", 0},
            {"DBEdit7",  TDBComboBox, "Format",    "Label7",  "TabMain",  6, {333, 177, 145, 21},
             "", "Label7", 0},
            {"DBEdit8",  TDBMemo,     "Notes",     "Label8",  "TabNotes", 0, {64, 13, 417, 254},
             "", "Label8", 1},
        } + mediaLoansControls(),
        // clang-format on
        .MenuItems = standardMenuItems({"About", "&About yVEF..."}),
        .DuplicateFields = {"Artist", "Title", "Publisher", "Category", "Language"},

        .ClientWidth = 513,
        .ClientHeight = 373,
        .PageControlHeight = 320,
        .PageControlEnterControl = "",

        .QueryFieldLabelWidth = 0,
        .AboutIcon = AboutWindowIcon::Small,

        .IconLarge = ":/ykew/icons/ykew-32.png",
        .IconSmall = ":/ykew/icons/ykew-16.png",

        .Version = familyVersion("Tessamund ", "1.3", "1.3.0.0", "yVEF"),
    };
}

} // namespace

// Returns the single definition that main hands to ProgramMain, alive for the whole run.
const TEditionDefinition& VEFEdition() {
    // Initialized on the first call only, and C++ makes that thread-safe, so makeDefinition runs
    // once and later calls share the object.
    static const TEditionDefinition definition = makeDefinition();
    return definition;
}

} // namespace ykew
