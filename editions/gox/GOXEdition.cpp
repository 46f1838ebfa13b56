// The printed-media edition: the table of books and magazines, and its main window.
#include "GOXEdition.h"

#include "EditionParts.h"

namespace ykew {

namespace {

using enum FieldKind;
using enum ControlClass;

// Built once by GOXEdition. ReselectSql's columns Author and Title must stay the data fields of
// DBEdit1 and DBEdit2, since the two %s take those controls' texts. Labels and controls are this
// edition's Label1 to Label7 and DBEdit1 to DBEdit8, followed by the shared notes and loans
// pieces, which keeps both lists in number order. DBEdit8, the memo, and the shared Borrowed box
// are the not-searchable controls.
TEditionDefinition makeDefinition() {
    // Each ValueLists entry names a TDBComboBox below whose field equals its section: DBEdit3
    // Publisher, DBEdit5 Subject, DBEdit6 Language, DBEdit7 Format. EditionFields is the stored
    // order, not screen order, and marks only Author, Title and Publisher required. Tab order on
    // TabMain gives Author, Title, Publisher, Language, ISBN, Subject, Format, because DBEdit6
    // takes 3 and DBEdit4 takes 4. MenuItems is spelled out rather than taken from
    // standardMenuItems: it adds a separator between HomePage1 and Newsletter1 and has no & in the
    // Read Notices caption.
    return {
        .ProductCode = "GOX",
        .ProductShortName = "yGOX",
        .ProductTitle = "Marrowick 1.3",
        .ApplicationTitle = "yGOX 1.3",

        .MainTableName = "gox",
        .BrowseSql = "select * from gox",
        .ReselectSql = "select * from gox where Author = '%s' and Title = '%s'",
        .MainDataSource = "BooksDataSource",

        .DataFile = "ygox.dat",
        .SettingsKey = "Software\\Quenderoff\\yKEW",
        .PrintHeading = "GOX Record",

        .ValueLists = {{"Publisher", "DBEdit3"},
                       {"Subject", "DBEdit5"},
                       {"Language", "DBEdit6"},
                       {"Format", "DBEdit7"}},
        .EditionSheets = mediaSheets(),
        .EditionFields = {{"Author", String, 40, true},
                          {"Title", String, 80, true},
                          {"Language", String, 20, false},
                          {"Format", String, 10, false},
                          {"Publisher", String, 40, true},
                          {"ISBN", String, 20, false},
                          {"Name", String, 40, false},
                          {"Date", Date, 0, false},
                          {"Borrowed", Boolean, 0, false},
                          {"Lent", Boolean, 0, false},
                          {"Subject", String, 20, false},
                          {"Notes", Memo, 240, false}},
        .EditionLabels = QList<EditionLabel>{{"Label1", "Author :", "TabMain", 39, 18},
                                             {"Label2", "Title :", "TabMain", 51, 58},
                                             {"Label3", "Publisher :", "TabMain", 24, 98},
                                             {"Label4", "ISBN :", "TabMain", 47, 138},
                                             {"Label5", "Subject :", "TabMain", 267, 138},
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
            {"DBEdit4",  TDBEdit,     "ISBN",      "Label4",  "TabMain",  4, {104, 136, 145, 21},
             "", "Label4", 0},
            {"DBEdit5",  TDBComboBox, "Subject",   "Label5",  "TabMain",  5, {332, 134, 145, 21},
             "", "Label5", 0},
            {"DBEdit6",  TDBComboBox, "Language",  "Label6",  "TabMain",  3, {104, 176, 145, 21},
             "", "Label6", 0},
            {"DBEdit7",  TDBComboBox, "Format",    "Label7",  "TabMain",  6, {332, 176, 145, 21},
             "", "Label7", 0},
            {"DBEdit8",  TDBMemo,     "Notes",     "Label8",  "TabNotes", 0, {64, 11, 417, 254},
             "", "Label8", 1},
        } + mediaLoansControls(),
        // clang-format on
        .MenuItems = {.newsletter = {"Newsletter1", "&Newsletter"},
                      .internetOrder = {"HomePage1", "-", "Newsletter1", "-", "FAQ1", "Support1"},
                      .helpMenu = {"MenuHelp", "&Help"},
                      .readNoticesCaption = "Read Notices...",
                      .about = {"About", "&About yGOX..."}},
        .DuplicateFields = {"Author", "Title", "Publisher", "Subject", "Language", "Format"},

        .ClientWidth = 513,
        .ClientHeight = 373,
        .PageControlHeight = 320,
        .PageControlEnterControl = "",

        .QueryFieldLabelWidth = 0,
        .AboutIcon = AboutWindowIcon::Large,

        .IconLarge = ":/ykew/icons/ykew-32.png",
        .IconSmall = ":/ykew/icons/ykew-16.png",

        .Version = familyVersion("Marrowick ", "1.3", "1.3.0.0", "yGOX"),
    };
}

} // namespace

// Returns the one shared definition that main passes to ProgramMain. The reference stays valid for
// the whole run.
const TEditionDefinition& GOXEdition() {
    // A function-local static is initialized on the first call only, and C++ makes that
    // initialization thread-safe, so makeDefinition runs once.
    static const TEditionDefinition definition = makeDefinition();
    return definition;
}

} // namespace ykew
