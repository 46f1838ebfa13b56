// The definition pieces several editions share.
#include "EditionParts.h"

namespace ykew {

using enum ControlClass;

// Sheet order here is Main, Notes, Loans. The contacts edition lists its own sheets instead, with
// TabLoans captioned Others.
QList<EditionSheet> mediaSheets() {
    return {{"TabMain", "Main"}, {"TabNotes", "Notes"}, {"TabLoans", "Loans"}};
}

QList<EditionLabel> mediaNotesAndLoansLabels() {
    // Each entry is name, caption, sheet, left, top. GOX, JUP and VEF append this list after their
    // own Label1 to Label7, so label numbering runs on unbroken.
    return {{"Label8", "Notes :", "TabNotes", 12, 12},
            {"Label9", "Borrowed :", "TabLoans", 18, 36},
            {"Label10", "Lent :", "TabLoans", 184, 36},
            {"Label11", "Date :", "TabLoans", 322, 36},
            {"Label12", "From/to :", "TabLoans", 24, 86}};
}

// Tab order runs 0 to 3 in number order on TabLoans, and only the Borrowed check box is marked not
// searchable. Callers append this after DBEdit1 to DBEdit8, so EditionControls stays in number
// order.
QList<EditionControl> mediaLoansControls() {
    // clang-format off
    // name, class, field, label, sheet, tab order, geometry;
    //   caption, caption source, not searchable
    return {
        {"DBEdit9",  TDBCheckBox, "Borrowed",  "Label9",  "TabLoans", 0, {92, 36, 65, 17},
         "", "Label9", 1},
        {"DBEdit10", TDBCheckBox, "Lent",      "Label10", "TabLoans", 1, {234, 36, 59, 17},
         "", "Label10", 0},
        {"DBEdit11", TDBEdit,     "Date",      "Label11", "TabLoans", 2, {380, 34, 100, 21},
         "", "Label11", 0},
        {"DBEdit12", TDBEdit,     "Name",      "Label12", "TabLoans", 3, {90, 84, 389, 21},
         "", "Label12", 0},
    };
    // clang-format on
}

EditionMenuItems standardMenuItems(const MenuItemDefinition& about) {
    return {.newsletter = {"Newsletter1", "&Newsletter"},
            .internetOrder = {"HomePage1", "Newsletter1", "-", "FAQ1", "Support1"},
            .helpMenu = {"MenuHelp", "&Help"},
            .readNoticesCaption = "&Read Notices...",
            .about = about};
}

// companyName, comments and language are fixed here, so every caller gets the same vendor fields.
VersionInfo familyVersion(const QString& fileDescription, const QString& fileVersion,
                          const QString& productVersion, const QString& productName) {
    return {.fileDescription = fileDescription,
            .fileVersion = fileVersion,
            .productVersion = productVersion,
            .productName = productName,
            .companyName = "Quenderoff",
            .comments = "Windows 95 and NT Version",
            .language = "English"};
}

} // namespace ykew
