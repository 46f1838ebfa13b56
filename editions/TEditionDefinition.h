// Everything that differs between the five programs of the family. One constant instance per
// program; the program logic reads it and never branches on an edition code.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace ykew {

enum class FieldKind { String, Boolean, Date, AutoInc, Memo };

// One persistent field of the main query, in the data set's stored order.
struct EditionField {
    QString name;       // "Title"; the field component is "MainQuery" + name
    FieldKind kind;
    int size = 0;       // characters for String; 240 for Memo; 0 otherwise
    bool required = false;
};

struct EditionSheet {
    QString name;       // "TabMain"
    QString caption;    // "Main"
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct EditionLabel {
    QString name;       // "Label1", ZIT's shared "Label6and7"
    QString caption;    // "Director :"
    QString sheet;
    int left = 0;
    int top = 0;
};

enum class ControlClass { TDBEdit, TDBComboBox, TDBCheckBox, TDBMemo };

// One of the twelve data-aware controls DBEdit1 to DBEdit12.
struct EditionControl {
    QString name;           // "DBEdit1"
    ControlClass controlClass;
    QString dataField;
    QString label;          // the label beside it ("Label1"; ZIT's check boxes "Label6and7")
    QString sheet;
    int tabOrder = 0;       // keyboard order on its sheet, from 0
    Rect geometry;
    QString caption;        // a check box's own caption (ZIT only); empty otherwise
    // The control whose caption names the field when the control is entered: its label, or
    // (ZIT's check boxes) the control itself.
    QString captionSource;
    int notSearchable = 0;  // 1 when Find Record refuses this field
};

// A data-file section whose key names fill one sorted drop-down list.
struct ValueList {
    QString section;        // "Publisher"
    QString comboBox;       // "DBEdit3"
};

struct MenuItemDefinition {
    QString name;           // component name, "Newsletter1"
    QString caption;        // "&Newsletter"
};

// The main-menu items that differ by edition.
struct EditionMenuItems {
    MenuItemDefinition newsletter;
    // The Internet menu in order, by component name; "-" stands for a separator.
    QStringList internetOrder;
    MenuItemDefinition helpMenu;
    QString readNoticesCaption;
    MenuItemDefinition about;
};

// The program's version information.
struct VersionInfo {
    QString fileDescription;
    QString fileVersion;
    QString productVersion;  // four parts, "1.3.0.0"
    QString productName;
    QString companyName;
    QString comments;
    QString language;
};

// Which images of the program icon the about dialog's window carries.
enum class AboutWindowIcon { Large, Small, Both };

struct TEditionDefinition {
    QString ProductCode;         // "RUX"
    QString ProductShortName;    // "yRUX"
    QString ProductTitle;        // "Halvorine 1.3"
    QString ApplicationTitle;    // "yRUX 1.3"

    QString MainTableName;       // "rux"
    QString BrowseSql;           // "select * from rux"
    QString ReselectSql;         // two %s: DBEdit1's text, DBEdit2's text
    QString MainDataSource;      // "VideoDataSource"

    QString DataFile;            // "yrux.dat"
    QString SettingsKey;         // "Software\\Quenderoff\\yKEW"
    QString PrintHeading;        // "RUX Record"

    QList<ValueList> ValueLists;
    QList<EditionSheet> EditionSheets;
    QList<EditionField> EditionFields;
    QList<EditionLabel> EditionLabels;
    QList<EditionControl> EditionControls;   // DBEdit1 .. DBEdit12, in number order
    EditionMenuItems MenuItems;
    QStringList DuplicateFields;             // field names, in carrying order

    // Main window form.
    int ClientWidth = 513;
    int ClientHeight = 373;
    int PageControlHeight = 320;
    // The data control whose enter handler also answers the page control's enter event;
    // empty when the page control has no enter handler.
    QString PageControlEnterControl;

    // Query dialog: FieldNameLabel's width when it does not size itself to its text; 0 when it does.
    int QueryFieldLabelWidth = 0;
    AboutWindowIcon AboutIcon = AboutWindowIcon::Large;

    // Resource paths of the program icon's two images.
    QString IconLarge;           // 32 x 32
    QString IconSmall;           // 16 x 16

    VersionInfo Version;
};

} // namespace ykew
