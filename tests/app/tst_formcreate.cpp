// The main window's creation across the five editions: the alias "YKEW" pointed at the program's
// directory (and left alone when it already is, whatever bytes its name holds), the query, the
// captions, the status panels, the kept label captions, the browser test, and the state that
// each kind of failure leaves, the window's fixed shape included.
#include "AppFixture.h"
#include "BrowserRegistration.h"
#include "GOXEdition.h"
#include "JUPEdition.h"
#include "MainWin.h"
#include "RUXEdition.h"
#include "RegistryError.h"
#include "TApplication.h"
#include "TComCtrls.h"
#include "TDBComboBox.h"
#include "TExtCtrls.h"
#include "TMenus.h"
#include "TQuery.h"
#include "TRegistry.h"
#include "TScreen.h"
#include "TSession.h"
#include "TStdCtrls.h"
#include "Utf8KeepingBytes.h"
#include "VEFEdition.h"
#include "WebSite.h"
#include "ZITEdition.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QResizeEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>

using namespace ykew;
using namespace ykew::fixture;

namespace {

QString ConfigFile() {
    return TSession::DefaultConfigFilePath();
}

// The alias's parameters as a fresh session reads them from the file; empty when it is missing.
QStringList StoredParams(const QString& alias = QStringLiteral("YKEW")) {
    TSession session(ConfigFile());
    TStrings names;
    session.GetAliasNames(names);
    if (names.IndexOf(alias) < 0)
        return {};
    TStrings params;
    session.GetAliasParams(alias, params);
    return params.lines();
}

QStringList StoredNames() {
    TSession session(ConfigFile());
    TStrings names;
    session.GetAliasNames(names);
    return names.lines();
}

// The data file with one entry in every list and the beep switched on, so that a failure
// shows in the lists and in the sound setting.
QString FilledDataFile(const TEditionDefinition& edition) {
    QString text = QStringLiteral("[Settings]\nSound=1\n");
    for (const ValueList& list : edition.ValueLists)
        text += QStringLiteral("[%1]\nEntry=\n").arg(list.section);
    return text;
}

bool ListsEmpty(const TMainWindow& window) {
    for (const ValueList& list : window.Edition().ValueLists)
        if (window.DBEditAs<TDBComboBox>(list.comboBox.mid(6).toInt())->Items().Count() != 0)
            return false;
    return true;
}

} // namespace

class TestFormCreate : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { UseNoBrowser(); }

    void captionsAndPanels_data();
    void captionsAndPanels();
    void longTextsAreCut();
    void browserFound_data();
    void browserFound();
    void hourGlassAroundSettings();

    void alias_data();
    void alias();
    void laterStartWritesNothing();
    void editionsInTwoDirectories();
    void programFolderNotUtf8_data();
    void programFolderNotUtf8();
    void programFolderTheAliasCannotHold();

    void failureLeavesDesignState_data();
    void failureLeavesDesignState();
    void cursorComesBackAfterFailure();
    void failedStartKeepsTheWindowShape_data();
    void failedStartKeepsTheWindowShape();
};

void TestFormCreate::init() {
    ProcessConfigHome();
    QDir(ProcessConfigHome() + QStringLiteral("/ykew")).removeRecursively();
}

void TestFormCreate::captionsAndPanels_data() {
    QTest::addColumn<const TEditionDefinition*>("edition");
    QTest::addColumn<QStringList>("slotLabels"); // the label of each slot; empty: none
    QStringList numbered;
    for (int i = 1; i <= 12; ++i)
        numbered.append(QStringLiteral("Label%1").arg(i));
    for (const TEditionDefinition* edition : AllEditions()) {
        QStringList labels = numbered;
        // ZIT's two check boxes share one label, whose caption fills slot 5 only.
        if (edition == &ZITEdition()) {
            labels[5] = QStringLiteral("Label6and7");
            labels[6] = QString();
        }
        QTest::newRow(qPrintable(edition->ProductCode)) << edition << labels;
    }
}

void TestFormCreate::captionsAndPanels() {
    QFETCH(const TEditionDefinition*, edition);
    QFETCH(QStringList, slotLabels);
    AppFixture f(*edition);
    f.WriteTable({});
    TMainWindow& w = f.Start(false, false);
    QCOMPARE(f.ShownErrors(), QStringList());
    QVERIFY(w.MainQuery().Active());
    QCOMPARE(f.State().ProductTitle, edition->ProductTitle);
    QCOMPARE(w.Caption(), edition->ProductTitle);
    QCOMPARE(w.StatusBar()->Panels()[0].Text(), QString());
    QCOMPARE(w.StatusBar()->Panels()[1].Text(), QString());
    for (int slot = 0; slot < 12; ++slot) {
        const QString expected =
            slotLabels[slot].isEmpty() ? QString() : w.Label(slotLabels[slot])->Caption();
        QVERIFY2(slotLabels[slot].isEmpty() || expected.endsWith(QStringLiteral(" :")),
                 qPrintable(expected));
        QCOMPARE(f.State().LabelCaptions[slot], expected);
    }
}

void TestFormCreate::longTextsAreCut() {
    TEditionDefinition edition = JUPEdition();
    edition.ProductTitle = QString(300, u't');
    edition.EditionLabels.first().caption = QString(300, u'c');
    AppFixture f(edition);
    f.WriteTable({});
    TMainWindow& w = f.Start(false, false);
    QCOMPARE(f.ShownErrors(), QStringList());
    QCOMPARE(f.State().ProductTitle, QString(255, u't'));
    QCOMPARE(w.Caption(), QString(255, u't'));
    const QString& firstLabel = edition.EditionLabels.first().name;
    for (int slot = 0; slot < 12; ++slot)
        if (edition.EditionControls.at(slot).label == firstLabel)
            QCOMPARE(f.State().LabelCaptions[slot], QString(255, u'c'));
}

// The browser is looked for under the scheme of the web site's address, which the Internet
// commands open; a handler of the other web scheme alone does not count.
void TestFormCreate::browserFound_data() {
    QTest::addColumn<const TEditionDefinition*>("edition");
    QTest::addColumn<bool>("siteScheme");
    QTest::addColumn<bool>("otherScheme");
    for (const TEditionDefinition* edition : AllEditions()) {
        const QString code = edition->ProductCode;
        QTest::newRow(qPrintable(code + " browser")) << edition << true << true;
        QTest::newRow(qPrintable(code + " site's scheme only")) << edition << true << false;
        QTest::newRow(qPrintable(code + " other scheme only")) << edition << false << true;
        QTest::newRow(qPrintable(code + " none")) << edition << false << false;
    }
}

void TestFormCreate::browserFound() {
    QFETCH(const TEditionDefinition*, edition);
    QFETCH(bool, siteScheme);
    QFETCH(bool, otherScheme);
    const QString scheme = QUrl(WebSiteRoot()).scheme();
    QSet<QString> asked;
    SetBrowserProbe([&](const QString& probed) {
        asked.insert(probed);
        return probed == scheme ? siteScheme : otherScheme;
    });
    AppFixture f(*edition);
    f.WriteTable({});
    TMainWindow& w = f.Start(false);
    QCOMPARE(f.ShownErrors(), QStringList());
    QCOMPARE(w.BrowserFound, siteScheme);
    QCOMPARE(asked, QSet<QString>{scheme});
}

// The settings, the lists and the browser test run under the hourglass; the default cursor
// comes back when they are done.
void TestFormCreate::hourGlassAroundSettings() {
    QList<TCursor> seen;
    SetBrowserProbe([&seen](const QString&) {
        seen.append(Screen().Cursor());
        return true;
    });
    AppFixture f(ZITEdition());
    f.WriteTable({});
    Screen().SetCursor(TCursor::crDefault);
    TMainWindow& w = f.Start(false, false);
    QCOMPARE(f.ShownErrors(), QStringList());
    QCOMPARE(seen, QList<TCursor>{TCursor::crHourGlass});
    QVERIFY(w.BrowserFound);
    QCOMPARE(Screen().Cursor(), TCursor::crDefault);
}

// `config` and `params` hold %1 for the program's directory (with its trailing "/").
void TestFormCreate::alias_data() {
    QTest::addColumn<const TEditionDefinition*>("edition");
    QTest::addColumn<QString>("config"); // empty: no configuration file
    QTest::addColumn<bool>("rewritten");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("params");
    const QString byHand = QStringLiteral("; written by hand\n");
    const QStringList standard = {"PATH=%1", "DEFAULT DRIVER=PARADOX"};
    QTest::newRow("no file") << &RUXEdition() << QString() << true << QStringList{"YKEW"}
                             << standard;
    QTest::newRow("absent among others") << &VEFEdition() << byHand + "[OTHER]\nPATH=/x/\n"
                                         << true << QStringList{"OTHER", "YKEW"} << standard;
    QTest::newRow("equal") << &JUPEdition() << byHand + "[YKEW]\nPATH=%1\nDEFAULT DRIVER=PARADOX\n"
                           << false << QStringList{"YKEW"} << standard;
    QTest::newRow("lower-case name, equal")
        << &ZITEdition() << byHand + "[ykew]\nPATH=%1\nDEFAULT DRIVER=PARADOX\n"
        << false << QStringList{"ykew"} << standard;
    QTest::newRow("lower-case name, elsewhere")
        << &GOXEdition() << byHand + "[ykew]\nPATH=/elsewhere/\nDEFAULT DRIVER=PARADOX\n"
        << true << QStringList{"ykew"} << standard;
    QTest::newRow("no trailing separator")
        << &RUXEdition() << byHand + "[YKEW]\nPATH=%2\nDEFAULT DRIVER=PARADOX\n"
        << true << QStringList{"YKEW"} << standard;
    QTest::newRow("path in other letter case")
        << &VEFEdition() << byHand + "[YKEW]\nPATH=%3\nDEFAULT DRIVER=PARADOX\n"
        << true << QStringList{"YKEW"} << standard;
    QTest::newRow("parameter name in lower case")
        << &JUPEdition() << byHand + "[YKEW]\npath=%1\nDEFAULT DRIVER=PARADOX\n"
        << true << QStringList{"YKEW"} << standard;
    QTest::newRow("first line not the path")
        << &ZITEdition()
        << byHand + "[YKEW]\nDEFAULT DRIVER=PARADOX\nPATH=/old/\nENABLE BCD=FALSE\n"
        << true << QStringList{"YKEW"} << QStringList{"PATH=%1", "PATH=/old/", "ENABLE BCD=FALSE"};
    QTest::newRow("no parameters") << &GOXEdition() << byHand + "[YKEW]\n"
                                   << true << QStringList{"YKEW"} << QStringList{"PATH=%1"};
}

void TestFormCreate::alias() {
    QFETCH(const TEditionDefinition*, edition);
    QFETCH(QString, config);
    QFETCH(bool, rewritten);
    QFETCH(QStringList, names);
    QFETCH(QStringList, params);
    AppFixture f(*edition);
    f.WriteTable({});
    const QString dir = f.ProgramDirPath();
    const auto fill = [&](QString text) {
        return text.replace(QStringLiteral("%1"), dir)
            .replace(QStringLiteral("%2"), dir.chopped(1))
            .replace(QStringLiteral("%3"), dir.toUpper());
    };
    QVERIFY(dir != dir.toUpper());
    if (!config.isEmpty())
        writeFileBytes(ConfigFile(), fill(config).toUtf8());
    const QByteArray before = fileBytes(ConfigFile());

    TMainWindow& w = f.Start(false, false);
    QCOMPARE(f.ShownErrors(), QStringList());
    QVERIFY(w.MainQuery().Active());
    QCOMPARE(fileBytes(ConfigFile()) != before, rewritten);
    QCOMPARE(StoredNames(), names);
    QStringList expected;
    for (const QString& line : params)
        expected.append(fill(line));
    QCOMPARE(StoredParams(names.last()), expected);
}

void TestFormCreate::laterStartWritesNothing() {
    for (const TEditionDefinition* edition : AllEditions()) {
        init();
        AppFixture f(*edition);
        f.WriteTable({});
        f.Start(false, false);
        QCOMPARE(f.ShownErrors(), QStringList());
        QCOMPARE(StoredParams(),
                 QStringList({"PATH=" + f.ProgramDirPath(), "DEFAULT DRIVER=PARADOX"}));
        // A mark that only a rewrite would remove.
        const QByteArray marked = fileBytes(ConfigFile()) + "; left alone\n";
        writeFileBytes(ConfigFile(), marked);
        f.Start(false, false);
        QCOMPARE(f.ShownErrors(), QStringList());
        QCOMPARE(fileBytes(ConfigFile()), marked);
    }
}

void TestFormCreate::editionsInTwoDirectories() {
    AppFixture rux(RUXEdition());
    rux.WriteTable({});
    rux.Start(false, false);
    QCOMPARE(StoredParams().value(0), "PATH=" + rux.ProgramDirPath());

    AppFixture zit(ZITEdition());
    zit.WriteTable({});
    TMainWindow& w = zit.Start(false, false);
    QCOMPARE(zit.ShownErrors(), QStringList());
    QVERIFY(w.MainQuery().Active());
    QCOMPARE(StoredParams().value(0), "PATH=" + zit.ProgramDirPath());
    QCOMPARE(StoredNames(), QStringList{"YKEW"});
}

void TestFormCreate::programFolderNotUtf8_data() {
    QTest::addColumn<const TEditionDefinition*>("edition");
    QTest::addColumn<QByteArray>("folder"); // the program directory's name, as bytes
    const QByteArray names[] = {"caf\xe9", "\xff\xfe", "Zo\xc3\xab caf\xe9", "caf\xe9", "na\xefve"};
    for (qsizetype i = 0; i < AllEditions().size(); ++i)
        QTest::newRow(qPrintable(AllEditions().at(i)->ProductCode))
            << AllEditions().at(i) << names[i];
}

// A folder named on an old disk works like any other: the alias holds its very bytes, and the
// table, the data file and the settings are read from it and written there.
void TestFormCreate::programFolderNotUtf8() {
    QFETCH(const TEditionDefinition*, edition);
    QFETCH(QByteArray, folder);
    AppFixture f(*edition, folder);
    QVERIFY(EncodeUtf8KeepingBytes(f.ProgramDirPath()).endsWith("/" + folder + "/"));
    f.WriteTable({RequiredFieldsFilled(*edition)});
    f.WriteDataFile(FilledDataFile(*edition));

    TMainWindow& w = f.Start(true, false);
    QCOMPARE(f.ShownErrors(), QStringList());
    QVERIFY(w.MainQuery().Active());
    QCOMPARE(w.Caption(), edition->ProductTitle);
    QCOMPARE(PanelText(w, 1), QStringLiteral(" rec. 1 of 1"));
    QVERIFY(!ListsEmpty(w));
    QCOMPARE(f.State().SoundFlag, true);
    const QByteArray pathLine = "\nPATH=" + EncodeUtf8KeepingBytes(f.ProgramDirPath()) + "\n";
    QVERIFY2(fileBytes(ConfigFile()).contains(pathLine), fileBytes(ConfigFile()).constData());

    // The next start finds the alias pointed here already.
    const QByteArray saved = fileBytes(ConfigFile());
    f.Start(false, false);
    QCOMPARE(f.ShownErrors(), QStringList());
    QCOMPARE(fileBytes(ConfigFile()), saved);

    // A record saved reaches the table file in that folder.
    TQuery& query = f.MainWindow().MainQuery();
    const QString field = ShownField(*edition, 1);
    query.Edit();
    query.FieldByName(field).SetAsString(QStringLiteral("Saved"));
    query.Post();
    query.Close();
    query.Open();
    QCOMPARE(query.FieldByName(field).AsString(), QStringLiteral("Saved"));
}

// The file holds one parameter a line: a folder whose name holds a line break is refused with
// its name, as the alias step's failure.
void TestFormCreate::programFolderTheAliasCannotHold() {
    AppFixture f(RUXEdition(), "new\nfolder");
    f.WriteTable({});
    TMainWindow& w = f.Start(false, false);
    const QString shown = f.ProgramDirPath().replace(u'\n', QChar::ReplacementCharacter);
    QCOMPARE(f.ShownErrors(),
             QStringList("The alias YKEW cannot point at the folder '" + shown +
                         "': the database configuration file cannot hold a line break in a "
                         "folder's name"));
    QVERIFY(!QFile::exists(ConfigFile()));
    QVERIFY(!w.MainQuery().Active());
    QCOMPARE(w.Caption(), RUXEdition().ProductCode);
}

// A failure in the alias step or in opening the query leaves the window as designed.
void TestFormCreate::failureLeavesDesignState_data() {
    QTest::addColumn<const TEditionDefinition*>("edition");
    QTest::addColumn<QString>("cause");
    for (const TEditionDefinition* edition : AllEditions())
        for (const char* cause : {"table missing", "alias file damaged", "alias file read-only"})
            QTest::newRow(qPrintable(edition->ProductCode + " " + cause)) << edition << cause;
}

void TestFormCreate::failureLeavesDesignState() {
    QFETCH(const TEditionDefinition*, edition);
    QFETCH(QString, cause);
    AppFixture f(*edition);
    f.WriteDataFile(FilledDataFile(*edition));
    const bool tableMissing = cause == QLatin1String("table missing");
    QByteArray aliases;
    if (cause == QLatin1String("alias file damaged"))
        aliases = "PATH=/nowhere/\n[YKEW]\n";
    else if (cause == QLatin1String("alias file read-only"))
        aliases = "[YKEW]\nPATH=/nowhere/\nDEFAULT DRIVER=PARADOX\n";
    if (tableMissing)
        QFile::remove(f.ProgramDirPath() + edition->MainTableName + ".db");
    else {
        f.WriteTable({});
        writeFileBytes(ConfigFile(), aliases);
        // The read-only file would need a rewrite: its alias points elsewhere.
        if (cause == QLatin1String("alias file read-only"))
            QVERIFY(QFile::setPermissions(ConfigFile(), QFile::ReadOwner | QFile::ReadGroup));
    }
    SetBrowserProbe([](const QString&) { return true; });

    TMainWindow& w = f.Start(false, false);
    QCOMPARE(f.ShownErrors().size(), 1);
    const QString message = f.ShownErrors().first();
    if (tableMissing) {
        QVERIFY2(message.contains("'" + edition->MainTableName + "'"), qPrintable(message));
        // The alias was pointed here before the query failed.
        QCOMPARE(StoredParams().value(0), "PATH=" + f.ProgramDirPath());
    } else {
        QVERIFY2(message.contains(QDir::toNativeSeparators(ConfigFile())), qPrintable(message));
        QCOMPARE(fileBytes(ConfigFile()), aliases);
    }
    QVERIFY(!w.MainQuery().Active());
    QCOMPARE(w.Caption(), edition->ProductCode);
    QCOMPARE(w.StatusBar()->Panels()[0].Text(), QStringLiteral("PanelInfo"));
    QCOMPARE(w.StatusBar()->Panels()[1].Text(), QStringLiteral("PanelRec "));
    QCOMPARE(f.State().ProductTitle, QString());
    for (const QString& caption : f.State().LabelCaptions)
        QCOMPARE(caption, QString());
    QCOMPARE(f.State().SoundFlag, false);
    QVERIFY(ListsEmpty(w));
    QCOMPARE(w.BrowserFound, false);
    // The settings were never reached, so the next start is still a first start.
    TRegistry registry;
    QVERIFY(!registry.OpenKey(QStringLiteral("\\Software\\Quenderoff\\yKEW\\Settings"), false));
}

// The dialogs made after the main window reset the cursor themselves, so the handler is run
// again on its own here, failing in the settings step.
void TestFormCreate::cursorComesBackAfterFailure() {
    AppFixture f(GOXEdition());
    f.WriteTable({});
    TMainWindow& w = f.Start(false, false);
    QCOMPARE(f.ShownErrors(), QStringList());
    TRegistry registry;
    QVERIFY(registry.OpenKey(QStringLiteral("\\Software\\Quenderoff\\yKEW\\Settings"), false));
    registry.WriteInteger(QStringLiteral("Sound"), 1);
    QVERIFY_THROWS_EXCEPTION(ERegistryException, w.FormCreate());
    QCOMPARE(Screen().Cursor(), TCursor::crDefault);
}

void TestFormCreate::failedStartKeepsTheWindowShape_data() {
    QTest::addColumn<const TEditionDefinition*>("edition");
    QTest::addColumn<bool>("tableMissing"); // else only the browse set cannot open
    for (const TEditionDefinition* edition : AllEditions()) {
        QTest::newRow(qPrintable(edition->ProductCode + " table missing")) << edition << true;
        QTest::newRow(qPrintable(edition->ProductCode + " browse set")) << edition << false;
    }
}

// The show handler's failure comes up in a real message box while the window is being shown.
// Meanwhile the window system reports the size of the window's own window, as an X server
// without a window manager does; once the box is answered the window still has its fixed shape.
void TestFormCreate::failedStartKeepsTheWindowShape() {
    QFETCH(const TEditionDefinition*, edition);
    QFETCH(bool, tableMissing);
    AppFixture f(*edition);
    const QString table = f.ProgramDirPath() + edition->MainTableName + ".db";
    if (!tableMissing)
        f.WriteTable({});
    TMainWindow& w = f.Start(false);
    QCOMPARE(f.ShownErrors().size(), tableMissing ? 1 : 0);
    if (!tableMissing)
        QVERIFY(QFile::remove(table));

    f.Application().SetMessageShower({});
    QStringList answered;
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        QWindow* window = w.windowHandle();
        QVERIFY(window != nullptr);
        QResizeEvent reported(window->size(), window->size());
        QCoreApplication::sendEvent(window, &reported);
        answered.append(box->text());
        box->accept();
    });
    answer.start();
    w.Show();
    QTRY_COMPARE(answered.size(), 1);
    answer.stop();
    QVERIFY2(answered.first().contains("'" + edition->MainTableName + "'"),
             qPrintable(answered.first()));
    QCoreApplication::processEvents();

    const int menu = w.MainMenu()->height();
    QVERIFY(menu > 0);
    const QSize fixed(513, menu + edition->ClientHeight);
    QCOMPARE(w.size(), fixed);
    QCOMPARE(w.minimumSize(), fixed);
    QCOMPARE(w.maximumSize(), fixed);
    QCOMPARE(w.windowHandle()->geometry().size(), fixed);
    QCOMPARE(w.MainMenu()->geometry(), QRect(0, 0, 513, menu));
    QCOMPARE(w.Client()->geometry(), QRect(0, menu, 513, edition->ClientHeight));
    QCOMPARE(w.Panel1()->mapTo(&w, QPoint(0, 0)), QPoint(0, menu));
    QCOMPARE(w.PageControl()->mapTo(&w, QPoint(0, 0)), QPoint(0, menu + 33));
    QCOMPARE(w.StatusBar()->mapTo(&w, QPoint(0, 0)), QPoint(0, menu + edition->ClientHeight - 20));
}

QTEST_MAIN(TestFormCreate)
#include "tst_formcreate.moc"
