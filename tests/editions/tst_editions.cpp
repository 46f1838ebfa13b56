// Consistency of the five edition definitions and of the files shipped with each program: what
// the main window, the commands and the sample tables rely on without checking it themselves.
#include "EditionFiles.h"
#include "GOXEdition.h"
#include "JUPEdition.h"
#include "RUXEdition.h"
#include "VEFEdition.h"
#include "ZITEdition.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace ykew;
using namespace ykew::testfiles;

// Lets the data tables carry edition pointers, which QFETCH reads back under the same type.
Q_DECLARE_METATYPE(const TEditionDefinition*)

namespace {

// Returns the first field with exactly that name, pointing into the edition's own list, or nullptr
// when there is none.
const EditionField* FindField(const TEditionDefinition& edition, const QString& name) {
    for (const EditionField& field : edition.EditionFields) {
        if (field.name == name)
            return &field;
    }
    return nullptr;
}

// The first control whose data field is the given name, or nullptr when no control shows it.
const EditionControl* ControlShowing(const TEditionDefinition& edition, const QString& field) {
    for (const EditionControl& control : edition.EditionControls) {
        if (control.dataField == field)
            return &control;
    }
    return nullptr;
}

// Looks for the file two directories above the test, in the source tree; an empty result means not
// found, and each caller turns that into a failure.
QString SourceFile(const QString& relative) {
    return QFINDTESTDATA(QStringLiteral("../../") + relative);
}

// The declared column type that a field needs in its table.
QRegularExpressionMatch MatchDeclared(const QString& declared) {
    // A kind word, at most one more word, then an optional size: "ALPHA(40)" gives ALPHA and "40",
    // while "AUTOINC PRIMARY" gives AUTOINC and an empty size.
    static const QRegularExpression type(
        QStringLiteral(R"(^(ALPHA|LOGICAL|DATE|AUTOINC|MEMO)(?: \w+)?(?:\((\d+)\))?$)"));
    return type.match(declared);
}

// The declared word for each kind, in the form MatchDeclared captures it.
QString KindWord(FieldKind kind) {
    switch (kind) {
    case FieldKind::String:
        return QStringLiteral("ALPHA");
    case FieldKind::Boolean:
        return QStringLiteral("LOGICAL");
    case FieldKind::Date:
        return QStringLiteral("DATE");
    case FieldKind::AutoInc:
        return QStringLiteral("AUTOINC");
    case FieldKind::Memo:
        return QStringLiteral("MEMO");
    }
    return {};
}

} // namespace

class TestEditions : public QObject {
    Q_OBJECT

private:
    // Every data-driven test that checks editions takes these same two columns.
    void addEditionColumns() {
        QTest::addColumn<const TEditionDefinition*>("edition");
        QTest::addColumn<int>("fieldCount");
    }
    // Each edition function returns a reference, whose address goes into the row; the numbers are
    // the expected field counts.
    void addEditionRows() {
        QTest::newRow("RUX") << &RUXEdition() << 13;
        QTest::newRow("VEF") << &VEFEdition() << 13;
        QTest::newRow("JUP") << &JUPEdition() << 12;
        QTest::newRow("ZIT") << &ZITEdition() << 13;
        QTest::newRow("GOX") << &GOXEdition() << 12;
    }

private slots:
    void derivedNames_data() {
        addEditionColumns();
        addEditionRows();
    }
    // Every name here follows from the product code: for "RUX" the table is "rux", the browse
    // query "select * from rux", the heading "RUX Record", the short name "yRUX", the data file
    // "yrux.dat" and the title "yRUX 1.3".
    void derivedNames() {
        QFETCH(const TEditionDefinition*, edition);
        const TEditionDefinition& e = *edition;
        const QString lower = e.ProductCode.toLower();
        QCOMPARE(e.MainTableName, lower);
        QCOMPARE(e.BrowseSql, QStringLiteral("select * from ") + lower);
        QCOMPARE(e.PrintHeading, e.ProductCode + QStringLiteral(" Record"));
        QCOMPARE(e.ProductShortName, QStringLiteral("y") + e.ProductCode);
        QCOMPARE(e.DataFile, e.ProductShortName.toLower() + QStringLiteral(".dat"));
        QCOMPARE(e.ApplicationTitle, e.ProductShortName + QStringLiteral(" 1.3"));
        QCOMPARE(e.ProductTitle, e.Version.fileDescription + QStringLiteral("1.3"));
        // One program icon for the whole family.
        QCOMPARE(e.IconLarge, QStringLiteral(":/ykew/icons/ykew-32.png"));
        QCOMPARE(e.IconSmall, QStringLiteral(":/ykew/icons/ykew-16.png"));
        // Only the lower-cased key is compared, so the case of the settings path may differ
        // between editions.
        QCOMPARE(e.SettingsKey.toLower(), QStringLiteral("software\\quenderoff\\ykew"));
        // The newsletter item must appear exactly once in the internet menu order.
        QCOMPARE(e.MenuItems.internetOrder.count(e.MenuItems.newsletter.name), 1);
        QVERIFY(e.MenuItems.about.caption.contains(e.ProductShortName));
    }

    void fieldsAndControls_data() {
        addEditionColumns();
        addEditionRows();
    }
    void fieldsAndControls() {
        QFETCH(const TEditionDefinition*, edition);
        QFETCH(int, fieldCount);
        const TEditionDefinition& e = *edition;
        // There are twelve controls, each showing a different field, so a 13-field edition has
        // exactly one field that no control shows.
        QCOMPARE(e.EditionFields.size(), fieldCount);
        QCOMPARE(e.EditionControls.size(), 12);
        QSet<QString> shown;
        for (int i = 0; i < e.EditionControls.size(); ++i) {
            const EditionControl& control = e.EditionControls[i];
            // Controls are named DBEdit1 to DBEdit12 in list order, whatever their class.
            QCOMPARE(control.name, QStringLiteral("DBEdit%1").arg(i + 1));
            const EditionField* field = FindField(e, control.dataField);
            QVERIFY2(field, qPrintable(control.name + " shows no field of the data set"));
            // A field shown by two controls fails here, and the message names that field.
            QVERIFY2(!shown.contains(control.dataField), qPrintable(control.dataField));
            shown.insert(control.dataField);
            // A control can only carry the kind of value its field holds.
            switch (control.controlClass) {
            case ControlClass::TDBEdit:
                QVERIFY(field->kind == FieldKind::String || field->kind == FieldKind::Date);
                QCOMPARE(control.geometry.height, 21);
                break;
            case ControlClass::TDBComboBox:
                QCOMPARE(field->kind, FieldKind::String);
                QCOMPARE(control.geometry.height, 21);
                break;
            case ControlClass::TDBCheckBox:
                QCOMPARE(field->kind, FieldKind::Boolean);
                QCOMPARE(control.geometry.height, 17);
                break;
            case ControlClass::TDBMemo:
                QCOMPARE(field->kind, FieldKind::Memo);
                QCOMPARE(control.geometry.width, 417);
                QCOMPARE(control.geometry.height, 254);
                break;
            }
            QVERIFY(control.notSearchable == 0 || control.notSearchable == 1);
            QVERIFY(control.captionSource == control.label ||
                    control.captionSource == control.name);
            // Each control must lie within the client width and within the page control's height.
            QVERIFY(control.geometry.left + control.geometry.width <= e.ClientWidth);
            QVERIFY(control.geometry.top + control.geometry.height <= e.PageControlHeight);
        }
        // The first two controls must be edits, since the reselect query and the duplicate check
        // use their fields.
        QCOMPARE(e.EditionControls[0].controlClass, ControlClass::TDBEdit);
        QCOMPARE(e.EditionControls[1].controlClass, ControlClass::TDBEdit);
        // An empty name means no control is entered first; otherwise it must name one of the
        // controls.
        if (!e.PageControlEnterControl.isEmpty()) {
            QVERIFY(std::any_of(
                e.EditionControls.begin(), e.EditionControls.end(),
                [&](const EditionControl& c) { return c.name == e.PageControlEnterControl; }));
        }
    }

    void valueListsFillTheComboBoxes_data() {
        addEditionColumns();
        addEditionRows();
    }
    // Each combo box is filled by exactly one value list, whose section is named after the combo
    // box's field; any other control must have none.
    void valueListsFillTheComboBoxes() {
        QFETCH(const TEditionDefinition*, edition);
        const TEditionDefinition& e = *edition;
        for (const EditionControl& control : e.EditionControls) {
            int lists = 0;
            for (const ValueList& list : e.ValueLists) {
                if (list.comboBox == control.name) {
                    ++lists;
                    QCOMPARE(list.section, control.dataField);
                }
            }
            QCOMPARE(lists, control.controlClass == ControlClass::TDBComboBox ? 1 : 0);
        }
    }

    void reselectNamesTheFirstTwoControls_data() {
        addEditionColumns();
        addEditionRows();
    }
    // The reselect query finds a record again by the fields of the first two controls, with the
    // two %s left as placeholders for their values.
    void reselectNamesTheFirstTwoControls() {
        QFETCH(const TEditionDefinition*, edition);
        const TEditionDefinition& e = *edition;
        static const QRegularExpression pattern(
            QStringLiteral(R"(^select \* from (\w+) where (\w+) = '%s' and (\w+) = '%s'$)"));
        const auto match = pattern.match(e.ReselectSql);
        QVERIFY2(match.hasMatch(), qPrintable(e.ReselectSql));
        QCOMPARE(match.captured(1), e.MainTableName);
        QCOMPARE(match.captured(2), e.EditionControls[0].dataField);
        QCOMPARE(match.captured(3), e.EditionControls[1].dataField);
    }

    void duplicateFieldsAreShownStrings_data() {
        addEditionColumns();
        addEditionRows();
    }
    void duplicateFieldsAreShownStrings() {
        QFETCH(const TEditionDefinition*, edition);
        const TEditionDefinition& e = *edition;
        QVERIFY(e.DuplicateFields.size() >= 2);
        QCOMPARE(e.DuplicateFields[0], e.EditionControls[0].dataField);
        QCOMPARE(e.DuplicateFields[1], e.EditionControls[1].dataField);
        // Turning the list into a set drops repeats, so equal sizes mean no name is listed twice.
        QCOMPARE(QSet<QString>(e.DuplicateFields.begin(), e.DuplicateFields.end()).size(),
                 e.DuplicateFields.size());
        // Each duplicate field must be a string field shown by a control that is not a check box.
        for (const QString& name : e.DuplicateFields) {
            const EditionField* field = FindField(e, name);
            QVERIFY2(field && field->kind == FieldKind::String, qPrintable(name));
            const EditionControl* control = ControlShowing(e, name);
            QVERIFY2(control && control->controlClass != ControlClass::TDBCheckBox,
                     qPrintable(name));
        }
    }

    void sheetsLabelsAndTabOrder_data() {
        addEditionColumns();
        addEditionRows();
    }
    // Every edition has three sheets, and each sheet holds at least one control.
    void sheetsLabelsAndTabOrder() {
        QFETCH(const TEditionDefinition*, edition);
        const TEditionDefinition& e = *edition;
        QCOMPARE(e.EditionSheets.size(), 3);
        for (const EditionSheet& sheet : e.EditionSheets) {
            QList<int> orders;
            for (const EditionControl& control : e.EditionControls) {
                if (control.sheet == sheet.name)
                    orders << control.tabOrder;
            }
            // After sorting, the tab orders on a sheet must run 0, 1, 2 and so on with no gap or
            // repeat: {2, 0, 1} passes, while {0, 2} fails at index 1.
            std::sort(orders.begin(), orders.end());
            QVERIFY2(!orders.isEmpty(), qPrintable(sheet.name));
            for (int i = 0; i < orders.size(); ++i)
                QCOMPARE(orders[i], i);
        }
        // Every label caption ends in " :" and names a sheet that exists.
        for (const EditionLabel& label : e.EditionLabels) {
            QVERIFY2(label.caption.endsWith(QLatin1String(" :")), qPrintable(label.caption));
            QVERIFY(std::any_of(e.EditionSheets.begin(), e.EditionSheets.end(),
                                [&](const EditionSheet& s) { return s.name == label.sheet; }));
        }
        // Each control's label must exist by name, sit on the same sheet and start to the left of
        // the control.
        for (const EditionControl& control : e.EditionControls) {
            const auto label =
                std::find_if(e.EditionLabels.begin(), e.EditionLabels.end(),
                             [&](const EditionLabel& l) { return l.name == control.label; });
            QVERIFY2(label != e.EditionLabels.end(), qPrintable(control.name));
            QCOMPARE(label->sheet, control.sheet);
            // Labels stand to the left of their control's column.
            QVERIFY2(label->left < control.geometry.left, qPrintable(label->name));
        }
    }

    void sampleTableMatchesTheFields_data() {
        addEditionColumns();
        addEditionRows();
    }
    // The sample script must declare the fields in order with their kinds and sizes, and every row
    // must fit them.
    void sampleTableMatchesTheFields() {
        QFETCH(const TEditionDefinition*, edition);
        const TEditionDefinition& e = *edition;
        const QString path =
            SourceFile(QStringLiteral("editions/%1/sample.sql").arg(e.MainTableName));
        QVERIFY2(!path.isEmpty(), "sample.sql not found");
        const SampleScript script = ReadScript(path);
        QVERIFY2(script.error.isEmpty(), qPrintable(script.error));

        QCOMPARE(script.columns.size(), e.EditionFields.size());
        QStringList names;
        for (int i = 0; i < e.EditionFields.size(); ++i) {
            const EditionField& field = e.EditionFields[i];
            names << field.name;
            QCOMPARE(script.columns[i].first, field.name);
            const auto declared = MatchDeclared(script.columns[i].second);
            QVERIFY2(declared.hasMatch(), qPrintable(script.columns[i].second));
            QCOMPARE(declared.captured(1), KindWord(field.kind));
            // A missing size captures as empty text, which toInt turns into 0, so only fields of
            // size 0 may leave it out.
            QCOMPARE(declared.captured(2).toInt(), field.size);
        }

        QVERIFY(!script.rows.isEmpty());
        static const QRegularExpression isoDate(QStringLiteral(R"(^\d{4}-\d{2}-\d{2}$)"));
        for (int r = 0; r < script.rows.size(); ++r) {
            // Each INSERT must name every column in field order, so that values can be checked by
            // position.
            QCOMPARE(script.insertColumns[r], names);
            const QVariantList& row = script.rows[r];
            QCOMPARE(row.size(), e.EditionFields.size());
            for (int i = 0; i < row.size(); ++i) {
                const EditionField& field = e.EditionFields[i];
                const QVariant& value = row[i];
                const QString where = QStringLiteral("row %1 %2").arg(r + 1).arg(field.name);
                // The required check comes before the null skip, so a required field may be
                // neither null nor empty text.
                if (field.required)
                    QVERIFY2(!value.isNull() && !value.toString().isEmpty(), qPrintable(where));
                if (value.isNull())
                    continue;
                switch (field.kind) {
                case FieldKind::String:
                case FieldKind::Memo:
                    // Literals gives quoted text as QString, so an unquoted number in a text
                    // column fails here.
                    QVERIFY2(value.typeId() == QMetaType::QString, qPrintable(where));
                    QVERIFY2(value.toString().size() <= field.size, qPrintable(where));
                    break;
                case FieldKind::Boolean:
                    // Booleans are stored as the integers 0 or 1, which Literals yields as
                    // qlonglong.
                    QVERIFY2(value == QVariant(0LL) || value == QVariant(1LL), qPrintable(where));
                    break;
                case FieldKind::Date:
                    // Dates are quoted text in yyyy-mm-dd form.
                    QVERIFY2(isoDate.match(value.toString()).hasMatch(), qPrintable(where));
                    break;
                case FieldKind::AutoInc:
                    // Auto-increment values count from 1 in row order, so the third row must hold
                    // 3.
                    QCOMPARE(value, QVariant(qlonglong(r + 1)));
                    break;
                }
            }
        }
    }

    void dataFileListsFitTheFields_data() {
        addEditionColumns();
        addEditionRows();
    }
    // The data file beside the sample script lists each value list's entries as the keys of the
    // section named after it.
    void dataFileListsFitTheFields() {
        QFETCH(const TEditionDefinition*, edition);
        const TEditionDefinition& e = *edition;
        const QString path =
            SourceFile(QStringLiteral("editions/%1/%2").arg(e.MainTableName, e.DataFile));
        QVERIFY2(!path.isEmpty(), qPrintable(e.DataFile + " not found"));
        const QHash<QString, QStringList> sections = ReadSections(path);
        // The settings section must hold the Sound key and nothing else.
        QCOMPARE(sections.value(QStringLiteral("settings")), QStringList{QStringLiteral("Sound")});
        for (const ValueList& list : e.ValueLists) {
            // ReadSections lower-cases section names, so the list's section is lower-cased before
            // the lookup.
            const QStringList entries = sections.value(list.section.toLower());
            QVERIFY2(!entries.isEmpty(), qPrintable(list.section));
            QCOMPARE(QSet<QString>(entries.begin(), entries.end()).size(), entries.size());
            const EditionField* field = FindField(e, list.section);
            QVERIFY(field);
            // Each entry must fit within the size of the field that its combo box fills.
            for (const QString& entry : entries)
                QVERIFY2(entry.size() <= field->size, qPrintable(list.section + ": " + entry));
        }
    }

    void iconsAreSixteenColourPictures_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("size");
        QTest::newRow("ykew-32") << QStringLiteral("resources/icons/ykew-32.png") << 32;
        QTest::newRow("ykew-16") << QStringLiteral("resources/icons/ykew-16.png") << 16;
        QTest::newRow("query-16") << QStringLiteral("resources/icons/query-16.png") << 16;
        QTest::newRow("splash") << QStringLiteral("resources/splash/splash.png") << 0;
    }
    // Every picture must be indexed, with one to sixteen palette colours; a size of 0 marks the
    // splash, which must be 432 by 259.
    void iconsAreSixteenColourPictures() {
        QFETCH(QString, file);
        QFETCH(int, size);
        const QString path = SourceFile(file);
        QVERIFY2(!path.isEmpty(), qPrintable(file + " not found"));
        const PngFacts png = ReadPng(path);
        QCOMPARE(png.colourType, 3); // indexed
        QVERIFY(png.paletteEntries > 0 && png.paletteEntries <= 16);
        QCOMPARE(png.width, size ? size : 432);
        QCOMPARE(png.height, size ? size : 259);
    }

    // The icons an edition names are built into the programs, and no edition-only program icon
    // is left behind beside the family's.
    void iconsAreBuiltIn() {
        const QString qrcPath = SourceFile(QStringLiteral("resources/art.qrc"));
        QVERIFY2(!qrcPath.isEmpty(), "art.qrc not found");
        QFile qrc(qrcPath);
        QVERIFY(qrc.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString listed = QString::fromUtf8(qrc.readAll());
        const QDir resources = QFileInfo(qrcPath).absoluteDir();
        for (const TEditionDefinition* e :
             {&RUXEdition(), &VEFEdition(), &JUPEdition(), &ZITEdition(), &GOXEdition()}) {
            for (const QString& icon : {e->IconLarge, e->IconSmall}) {
                QVERIFY2(icon.startsWith(QLatin1String(":/ykew/")), qPrintable(icon));
                // Drops the seven characters of ":/ykew/", so ":/ykew/icons/ykew-32.png" becomes
                // "icons/ykew-32.png", the path as listed in the qrc and as found beside it.
                const QString file = icon.mid(7);
                QVERIFY2(listed.contains(QStringLiteral("<file>%1</file>").arg(file)),
                         qPrintable(file + " not in art.qrc"));
                // Paths in the qrc are relative to its own directory, so existence is checked from
                // there.
                QVERIFY2(resources.exists(file), qPrintable(file + " not found"));
            }
            // An icon named after the edition, such as "icons/rux-32.png", must be neither listed
            // in the qrc nor present on disk.
            const QString own = e->ProductCode.toLower();
            for (const QString size : {"32", "16"}) {
                const QString file = QStringLiteral("icons/%1-%2.png").arg(own, size);
                QVERIFY2(!listed.contains(file), qPrintable(file));
                QVERIFY2(!resources.exists(file), qPrintable(file));
            }
        }
    }
};

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestEditions)
#include "tst_editions.moc"
