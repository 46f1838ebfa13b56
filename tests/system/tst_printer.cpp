// The printer: font height at the printer's resolution, text placed by its top left corner,
// the canvas font kept between documents, refusals that leave the printer ready, and a printer
// queue's answer to the job.
#include "PrinterQueue.h"
#include "RecordingPage.h"
#include "RecordingQueue.h"
#include "TPrinter.h"

#include <QFontMetricsF>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>
#include <cups/cups.h>
#include <memory>

using namespace ykew;
using namespace ykew::fixture;

namespace {

// Default-printer lookup naming a queue called Office. Tests install it so that BeginDoc finds a
// default printer, and the queue tests expect this name back in the resolution lookup and in the
// submitted job.
QString officePrinter() {
    return QStringLiteral("Office");
}

// Default-printer lookup that names no printer; noDefaultPrinterPrintsNothing shows that BeginDoc
// then raises EPrinter even when an output file is set.
QString noPrinter() {
    return {};
}

// The top of the characters drawn, from the baseline the engine received.
qreal topOf(const DrawnText& drawn, QPaintDevice* device) {
    // Subtracts the ascent measured on the same device, so the font is scaled by that device's
    // resolution; the tests compare the result with the y passed to TextOut, within 0.01 units.
    return drawn.baseline.y() - QFontMetricsF(drawn.font, device).ascent();
}

} // namespace

// Test cases for TPrinter and the printing helpers. Qt Test runs each private slot in turn, and
// each _data slot feeds rows to the slot of the same name without that suffix.
class TestPrinter : public QObject {
    Q_OBJECT

private slots:
    // Every file a test writes goes under dir_, so a temporary directory that could not be made
    // stops the run here rather than failing each test separately.
    void initTestCase() { QVERIFY(dir_.isValid()); }
    void heightFollowsTheResolution_data();
    void heightFollowsTheResolution();
    void queueGivesTheResolution_data();
    void queueGivesTheResolution();
    void ippResolutionInDotsPerInch_data();
    void ippResolutionInDotsPerInch();
    void pageStartsAtThePrintableArea_data();
    void pageStartsAtThePrintableArea();
    void textStandsAtItsTopLeftCorner_data();
    void textStandsAtItsTopLeftCorner();
    void fontSizeIsKeptBetweenDocuments();
    void textStaysOnOneLine();
    void pdfDocumentHasOnePage_data();
    void pdfDocumentHasOnePage();
    void noDefaultPrinterPrintsNothing();
    void printerThatCannotBeOpened();
    void secondBeginDocIsRefused();
    void outsideADocument();
    void abandonedDocumentReachesNoPrinter();
    void queueAnswersTheJob_data();
    void queueAnswersTheJob();
    void jobGoesWithItsPage_data();
    void jobGoesWithItsPage();
    void unreachableSchedulerRefusesTheJob();
    void globalPrinterIsKept();

private:
    // Made once for the whole run and shared by all tests; each test uses its own file name,
    // though the rows of one test write the same file again.
    QTemporaryDir dir_;
};

// The expected Height is the negative of size × dpi / 72, rounded to the nearest dot. For example,
// 10 pt at 300 dpi is 41.67, so -42; at 600 dpi it is 83.33, so -83; 8 pt at 600 dpi is 66.67, so
// -67; at 72 dpi a point is a dot, so -10.
void TestPrinter::heightFollowsTheResolution_data() {
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("height");
    // Each resolution is tried once on a PDF file and once on a RecordingPage, so both kinds of
    // output must give the same height.
    for (const bool pdf : {false, true}) {
        const char* kind = pdf ? "pdf" : "recorder";
        QTest::addRow("%s 300 dpi 10 pt", kind) << pdf << 300 << 10 << -42;
        QTest::addRow("%s 600 dpi 10 pt", kind) << pdf << 600 << 10 << -83;
        QTest::addRow("%s 300 dpi 8 pt", kind) << pdf << 300 << 8 << -33;
        QTest::addRow("%s 600 dpi 8 pt", kind) << pdf << 600 << 8 << -67;
        QTest::addRow("%s 72 dpi 10 pt", kind) << pdf << 72 << 10 << -10;
    }
}

void TestPrinter::heightFollowsTheResolution() {
    QFETCH(bool, pdf);
    QFETCH(int, dpi);
    QFETCH(int, size);
    QFETCH(int, height);
    TPrinter printer;
    // Without a default printer BeginDoc raises, even for file or device output.
    printer.SetDefaultPrinterLookup(officePrinter);
    // Built in every row but handed to the printer only in the recorder rows.
    RecordingPage page(dpi);
    if (pdf)
        printer.SetOutputFile(dir_.filePath(QStringLiteral("height.pdf")), dpi);
    else
        printer.SetOutputDevice(&page);
    // A fresh canvas font is 8 points before any document begins.
    QCOMPARE(printer.Canvas().Font().Size(), 8);
    printer.Canvas().Font().SetSize(size);
    // Checked before BeginDoc: the height is already in the output's own dots as soon as the
    // output is chosen, not only while a document is open.
    QCOMPARE(printer.Canvas().Font().Height(), height);
    printer.BeginDoc();
    // BeginDoc changes neither the height nor the size set before it.
    QCOMPARE(printer.Canvas().Font().Height(), height);
    QCOMPARE(printer.Canvas().Font().Size(), size);
    printer.EndDoc();
}

// 150 dpi gives 10 × 150 / 72 = 20.83, so -21. A queue that reports 0 leaves the printer at 300
// dpi, so the last row expects the 300 dpi height of -42.
void TestPrinter::queueGivesTheResolution_data() {
    QTest::addColumn<int>("queueDpi"); // what the queue reports, 0 for nothing
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("height"); // of the 10-point font
    QTest::newRow("300 dpi queue") << 300 << 300 << -42;
    QTest::newRow("600 dpi queue") << 600 << 600 << -83;
    QTest::newRow("150 dpi queue") << 150 << 150 << -21;
    QTest::newRow("queue names none") << 0 << 300 << -42;
}

// On a printer queue the device units are the queue's own dots, not a resolution of Qt's.
void TestPrinter::queueGivesTheResolution() {
    QFETCH(int, queueDpi);
    QFETCH(int, dpi);
    QFETCH(int, height);
    TPrinter printer;
    printer.SetDefaultPrinterLookup(officePrinter);
    QStringList asked;
    // No output file or device is set, so the printer asks this lookup about the default queue;
    // the lambda records each name it is given and answers queueDpi.
    printer.SetResolutionLookup([&](const QString& name) {
        asked << name;
        return queueDpi;
    });
    printer.Canvas().Font().SetSize(10);
    // VerticalDpi and Height are read with no document open, so the queue is consulted before any
    // BeginDoc.
    QCOMPARE(printer.VerticalDpi(), dpi);
    QCOMPARE(printer.Canvas().Font().Height(), height);
    // value(0) gives an empty string when the lookup was never called, so this fails both when the
    // lookup was not asked and when it was asked about another name.
    QCOMPARE(asked.value(0), officePrinter());

    // Print-to-file and a caller's device keep their own resolution.
    printer.SetOutputFile(dir_.filePath(QStringLiteral("queue.pdf")), 1200);
    // The resolution lookup is still installed, so this shows that the file's explicit 1200 takes
    // precedence over the queue's answer.
    QCOMPARE(printer.VerticalDpi(), 1200);
}

// Per-centimetre values are turned into dots per inch and rounded: 118 × 2.54 = 299.72 gives 300,
// and 236 × 2.54 = 599.44 gives 599. With x 600 and y 1200 the vertical figure is taken, and an
// attribute of integer type gives 0.
void TestPrinter::ippResolutionInDotsPerInch_data() {
    QTest::addColumn<int>("units"); // 0: not a resolution
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("dpi");
    QTest::newRow("300 dpi") << int(IPP_RES_PER_INCH) << 300 << 300 << 300;
    QTest::newRow("vertical counts") << int(IPP_RES_PER_INCH) << 600 << 1200 << 1200;
    QTest::newRow("per centimetre") << int(IPP_RES_PER_CM) << 118 << 118 << 300;
    QTest::newRow("per centimetre, 600") << int(IPP_RES_PER_CM) << 236 << 236 << 599;
    QTest::newRow("an integer") << 0 << 300 << 300 << 0;
}

void TestPrinter::ippResolutionInDotsPerInch() {
    QFETCH(int, units);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, dpi);
    // The IPP message is freed by ippDelete when the test function returns, including the early
    // return of a failed QCOMPARE.
    const std::unique_ptr<ipp_t, void (*)(ipp_t*)> ipp(ippNew(), ippDelete);
    // Units 0 stores the same attribute name as a plain integer, to show that only a resolution
    // value is read.
    ipp_attribute_t* attribute =
        units ? ippAddResolution(ipp.get(), IPP_TAG_PRINTER, "printer-resolution-default",
                                 static_cast<ipp_res_t>(units), x, y)
              : ippAddInteger(ipp.get(), IPP_TAG_PRINTER, IPP_TAG_INTEGER,
                              "printer-resolution-default", x);
    QCOMPARE(VerticalDpiOf(attribute), dpi);
    // A missing attribute, as a lookup may return, also gives 0.
    QCOMPARE(VerticalDpiOf(nullptr), 0);
}

// The origins are the unprintable edges in dots, points × dpi / 72. At 300 dpi, 18 pt on the left
// is 75 dots and 36 pt on top is 150; at 600 dpi they double to 150 and 300.
void TestPrinter::pageStartsAtThePrintableArea_data() {
    QTest::addColumn<QMarginsF>("unprintable"); // points the device cannot print on
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QPoint>("origin"); // of the page, in dots from the paper's corner
    QTest::newRow("whole sheet printable") << QMarginsF() << 300 << QPoint(0, 0);
    QTest::newRow("edges unprintable, 300 dpi")
        << QMarginsF(18, 36, 18, 36) << 300 << QPoint(75, 150);
    QTest::newRow("edges unprintable, 600 dpi")
        << QMarginsF(18, 36, 18, 36) << 600 << QPoint(150, 300);
}

// Qt sets a margin of its own inside what the device can print; the page must not move by it.
void TestPrinter::pageStartsAtThePrintableArea() {
    QFETCH(QMarginsF, unprintable);
    QFETCH(int, dpi);
    QFETCH(QPoint, origin);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The margins are the unprintable edge plus 10 points on each side, with the unprintable edge
    // as the minimum. A page rect that kept the 10 points would start about 42 dots further in at
    // 300 dpi.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      unprintable + QMarginsF(10, 10, 10, 10), QPageLayout::Point,
                                      unprintable));
    SetUpPrinterPage(printer, dpi);
    // Both the printer's resolution and the logical dpi that painters scale by must match the
    // requested one.
    QCOMPARE(printer.resolution(), dpi);
    QCOMPARE(printer.logicalDpiY(), dpi);
    QCOMPARE(printer.pageRect(QPrinter::DevicePixel).topLeft().toPoint(), origin);
    // The page rect still starts at the printable area rather than at the paper's corner.
    QVERIFY(!printer.fullPage());
}

// Rows are 30 dots plus the 10-point font's height apart, counted down from the heading's 80. At
// 300 dpi the step is 30 + 42 = 72, the first row 152 and the last 80 + 12 × 72 = 944; at 600 dpi
// the step is 30 + 83 = 113, giving 193 and 1436.
void TestPrinter::textStandsAtItsTopLeftCorner_data() {
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("firstRow");
    QTest::addColumn<int>("lastRow");
    QTest::newRow("300 dpi") << 300 << 152 << 944;
    QTest::newRow("600 dpi") << 600 << 193 << 1436;
}

// A record page as the program lays it out: heading, then twelve rows a font height apart.
void TestPrinter::textStandsAtItsTopLeftCorner() {
    QFETCH(int, dpi);
    QFETCH(int, firstRow);
    QFETCH(int, lastRow);
    TPrinter printer;
    printer.SetDefaultPrinterLookup(officePrinter);
    RecordingPage page(dpi);
    printer.SetOutputDevice(&page);

    printer.BeginDoc();
    // The heading is drawn before SetSize, so it uses the default 8-point font.
    printer.Canvas().TextOut(100, 80, QStringLiteral("RUX Record"));
    printer.Canvas().Font().SetSize(10);
    // Height is negative, so subtracting it adds the font's height in dots to the 30-dot gap.
    const int step = 30 - printer.Canvas().Font().Height();
    QList<int> rows;
    // Each row first moves down one step from the previous y, so the first row is already a step
    // below the heading.
    for (int n = 1, y = 80; n <= 12; ++n) {
        y += step;
        rows << y;
        printer.Canvas().TextOut(160, y, QStringLiteral("Title :"));
        printer.Canvas().TextOut(560, y, QStringLiteral("Gypsy Wagon %1").arg(n));
    }
    printer.EndDoc();
    QCOMPARE(rows.first(), firstRow);
    QCOMPARE(rows.last(), lastRow);

    const QList<DrawnText>& texts = page.texts();
    // One heading plus a caption and a value for each of the 12 rows; any extra run, such as a
    // string drawn in pieces, changes this count.
    QCOMPARE(texts.size(), 25);
    QCOMPARE(texts[0].text, QStringLiteral("RUX Record"));
    // TextOut's x becomes the baseline's x unchanged; only y is moved from the top to the
    // baseline.
    QCOMPARE(texts[0].baseline.x(), 100.0);
    // The top of the glyphs, found through topOf, must be within 0.01 dots of the y passed to
    // TextOut; on failure the message shows the measured top.
    QVERIFY2(qAbs(topOf(texts[0], &page) - 80) < 0.01,
             qPrintable(QString::number(topOf(texts[0], &page))));
    QCOMPARE(texts[0].font.pointSize(), 8);
    for (int n = 0; n < 12; ++n) {
        // Texts come in drawing order, so caption n sits at index 1 + 2n and its value right after
        // it.
        const DrawnText& caption = texts[1 + 2 * n];
        const DrawnText& value = texts[2 + 2 * n];
        QCOMPARE(caption.baseline.x(), 160.0);
        QCOMPARE(value.baseline.x(), 560.0);
        QVERIFY(qAbs(topOf(caption, &page) - rows[n]) < 0.01);
        QVERIFY(qAbs(topOf(value, &page) - rows[n]) < 0.01);
        // A row's caption and value share a baseline, since both were drawn at the same y with the
        // same font.
        QCOMPARE(caption.baseline.y(), value.baseline.y());
        QCOMPARE(value.font.pointSize(), 10);
    }
    // Drawn by its baseline, the text would stand an ascent higher than asked.
    QVERIFY(texts[1].baseline.y() > rows[0] + step / 2);
}

// The 10 points set during the first document stay on the canvas for the second, while the first
// document's heading, drawn before the change, still used 8.
void TestPrinter::fontSizeIsKeptBetweenDocuments() {
    TPrinter printer;
    printer.SetDefaultPrinterLookup(officePrinter);
    RecordingPage first(300);
    printer.SetOutputDevice(&first);
    printer.BeginDoc();
    printer.Canvas().TextOut(100, 80, QStringLiteral("VEF Record"));
    printer.Canvas().Font().SetSize(10);
    printer.Canvas().TextOut(160, 152, QStringLiteral("Artist :"));
    printer.EndDoc();

    RecordingPage second(300);
    // Switching to a second device between documents does not reset the font.
    printer.SetOutputDevice(&second);
    printer.BeginDoc();
    printer.Canvas().TextOut(100, 80, QStringLiteral("VEF Record"));
    printer.EndDoc();

    QCOMPARE(first.texts().first().font.pointSize(), 8);
    QCOMPARE(second.texts().first().font.pointSize(), 10);
    // The size also survives EndDoc, with no document open.
    QCOMPARE(printer.Canvas().Font().Size(), 10);
}

// Line breaks in the text must not start new lines. Every run drawn shares the first run's
// baseline, and the CR and LF characters come out as whitespace, which simplified() collapses to
// single spaces.
void TestPrinter::textStaysOnOneLine() {
    TPrinter printer;
    printer.SetDefaultPrinterLookup(officePrinter);
    RecordingPage page(600);
    printer.SetOutputDevice(&page);
    printer.BeginDoc();
    printer.Canvas().Font().SetSize(10);
    printer.Canvas().TextOut(560, 870, QStringLiteral("first line\r\nsecond line\nthird"));
    printer.EndDoc();
    QString drawn;
    for (const DrawnText& text : page.texts()) {
        QCOMPARE(text.baseline.y(), page.texts().first().baseline.y());
        drawn += text.text;
    }
    QVERIFY(!drawn.contains(QLatin1Char('\n')) && !drawn.contains(QLatin1Char('\r')));
    QCOMPARE(drawn.simplified(), QStringLiteral("first line second line third"));
}

void TestPrinter::pdfDocumentHasOnePage_data() {
    QTest::addColumn<int>("dpi");
    QTest::newRow("300 dpi") << 300;
    QTest::newRow("600 dpi") << 600;
}

// After BeginDoc the PDF printer reports the requested dpi, and the file must then hold exactly
// one page object.
void TestPrinter::pdfDocumentHasOnePage() {
    QFETCH(int, dpi);
    const QString path = dir_.filePath(QStringLiteral("record-%1.pdf").arg(dpi));
    TPrinter printer;
    printer.SetDefaultPrinterLookup(officePrinter);
    printer.SetOutputFile(path, dpi);
    printer.BeginDoc();
    QCOMPARE(printer.VerticalDpi(), dpi);
    printer.Canvas().TextOut(100, 80, QStringLiteral("GOX Record"));
    printer.EndDoc();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    QVERIFY(pdf.startsWith("%PDF-"));
    // A page object is '/Type /Page' followed by a newline or a space, which leaves out the '/Type
    // /Pages' tree node.
    QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "), 1);
}

// The refusal comes before the file is opened, so no file appears, and it leaves the printer
// outside a document; the same object prints once a default printer exists.
void TestPrinter::noDefaultPrinterPrintsNothing() {
    const QString path = dir_.filePath(QStringLiteral("none.pdf"));
    TPrinter printer;
    printer.SetDefaultPrinterLookup(noPrinter);
    printer.SetOutputFile(path, 300);
    try {
        printer.BeginDoc();
        // QFAIL returns from the test, so reaching it means BeginDoc did not raise.
        QFAIL("BeginDoc without a default printer must raise");
    } catch (const EPrinter& error) {
        QCOMPARE(error.Message(), QStringLiteral("There is no default printer currently selected"));
    }
    QVERIFY(!printer.Printing());
    QVERIFY(!QFile::exists(path));

    // Once a default printer is there, the next print goes through.
    printer.SetDefaultPrinterLookup(officePrinter);
    printer.BeginDoc();
    printer.Canvas().TextOut(100, 80, QStringLiteral("ZIT Record"));
    printer.EndDoc();
    QVERIFY(QFile::exists(path));
}

// A printer name the printing system does not know, and then an output file in a directory that
// does not exist, each make BeginDoc raise EPrinter; after both, the same printer still prints to
// a device.
void TestPrinter::printerThatCannotBeOpened() {
    TPrinter printer;
    // A default printer that the printing system does not know.
    printer.SetDefaultPrinterLookup([] { return QStringLiteral("ykew-no-such-printer"); });
    QVERIFY_THROWS_EXCEPTION(EPrinter, printer.BeginDoc());
    QVERIFY(!printer.Printing());

    // A file that cannot be written.
    printer.SetDefaultPrinterLookup(officePrinter);
    // missing/dir is never created under dir_, so the file cannot be opened.
    printer.SetOutputFile(dir_.filePath(QStringLiteral("missing/dir/out.pdf")), 300);
    QVERIFY_THROWS_EXCEPTION(EPrinter, printer.BeginDoc());
    QVERIFY(!printer.Printing());

    RecordingPage page(300);
    printer.SetOutputDevice(&page);
    printer.BeginDoc();
    printer.Canvas().TextOut(100, 80, QStringLiteral("JUP Record"));
    printer.EndDoc();
    // Exactly one text means nothing from the failed attempts reached this device.
    QCOMPARE(page.texts().size(), 1);
}

// A second BeginDoc during a document raises and the document stays open: the texts drawn before
// and after the refusal both arrive, two in all.
void TestPrinter::secondBeginDocIsRefused() {
    TPrinter printer;
    printer.SetDefaultPrinterLookup(officePrinter);
    RecordingPage page(300);
    printer.SetOutputDevice(&page);
    printer.BeginDoc();
    printer.Canvas().TextOut(100, 80, QStringLiteral("RUX Record"));
    try {
        printer.BeginDoc();
        QFAIL("a second BeginDoc must raise");
    } catch (const EPrinter& error) {
        QCOMPARE(error.Message(), QStringLiteral("Printing in progress"));
    }
    // The document in progress is not disturbed.
    QVERIFY(printer.Printing());
    printer.Canvas().TextOut(160, 152, QStringLiteral("Director :"));
    printer.EndDoc();
    QCOMPARE(page.texts().size(), 2);
    QVERIFY(!printer.Printing());
}

// Text drawn with no document open is not recorded, and EndDoc with no document raises. BeginDoc
// followed by Abort leaves the printer free for the next document, whose text is the only one on
// the page.
void TestPrinter::outsideADocument() {
    TPrinter printer;
    printer.SetDefaultPrinterLookup(officePrinter);
    RecordingPage page(300);
    printer.SetOutputDevice(&page);
    printer.Canvas().TextOut(100, 80, QStringLiteral("before"));
    QVERIFY_THROWS_EXCEPTION(EPrinter, printer.EndDoc());

    // An abandoned document does not block the next one.
    printer.BeginDoc();
    printer.Abort();
    QVERIFY(!printer.Printing());
    printer.BeginDoc();
    printer.Canvas().TextOut(100, 80, QStringLiteral("after"));
    printer.EndDoc();
    QCOMPARE(page.texts().size(), 1);
    QCOMPARE(page.texts().first().text, QStringLiteral("after"));
}

// A page dropped half-drawn must not come out of the printer: nothing of it is output.
void TestPrinter::abandonedDocumentReachesNoPrinter() {
    // Both outputs are tried: a PDF file that must not exist after Abort, and a device that must
    // have recorded none of the text drawn.
    const QString path = dir_.filePath(QStringLiteral("abandoned.pdf"));
    TPrinter printer;
    printer.SetDefaultPrinterLookup(officePrinter);
    printer.SetOutputFile(path, 300);
    printer.BeginDoc();
    printer.Canvas().TextOut(100, 80, QStringLiteral("RUX Record"));
    printer.Abort();
    QVERIFY(!printer.Printing());
    QVERIFY(!QFile::exists(path));

    RecordingPage page(300);
    printer.SetOutputDevice(&page);
    printer.BeginDoc();
    printer.Canvas().TextOut(100, 80, QStringLiteral("RUX Record"));
    printer.Abort();
    QVERIFY(page.texts().isEmpty());
}

// error is the message EndDoc raises, 'The printer Office did not accept the print job: ' followed
// by the queue's reason. It is empty when the job is taken, matching a raised message that stays
// empty.
void TestPrinter::queueAnswersTheJob_data() {
    QTest::addColumn<QString>("reason"); // the queue's answer, empty when it takes the job
    QTest::addColumn<QString>("error");
    QTest::newRow("taken") << QString() << QString();
    QTest::newRow("not accepting jobs")
        << QStringLiteral("Destination \"Office\" is not accepting jobs.")
        << QStringLiteral("The printer Office did not accept the print job: Destination "
                          "\"Office\" is not accepting jobs.");
    QTest::newRow("no scheduler")
        << QStringLiteral("No such file or directory")
        << QStringLiteral("The printer Office did not accept the print job: No such file or "
                          "directory");
}

// The page drawn for a printer queue goes to it as one job, and a job it refuses is reported with
// its reason and the printer's name, never taken for printed.
void TestPrinter::queueAnswersTheJob() {
    QFETCH(QString, reason);
    QFETCH(QString, error);
    TPrinter printer;
    printer.SetDefaultPrinterLookup(officePrinter);
    // Answers 600 for any name, and the submitted job must carry that resolution.
    printer.SetResolutionLookup([](const QString&) { return 600; });
    // The recording queue takes the job in place of a scheduler and replies with the reason set
    // through Answer.
    RecordingQueue queue(printer);
    queue.Answer(reason);

    printer.BeginDoc();
    printer.Canvas().TextOut(100, 80, QStringLiteral("RUX Record"));
    // Stays empty when EndDoc does not raise, so the taken row compares empty with empty.
    QString raised;
    try {
        printer.EndDoc();
    } catch (const EPrinter& failure) {
        raised = failure.Message();
    }
    QCOMPARE(raised, error);
    // A refused job still ends the document.
    QVERIFY(!printer.Printing());
    // The job is submitted once in every row; a refusal is the queue's answer to that submission,
    // not a failure before it.
    QCOMPARE(queue.Jobs().size(), 1);
    const SubmittedJob& job = queue.Jobs().first();
    QCOMPARE(job.printerName, officePrinter());
    QCOMPARE(job.dpi, 600);
    QVERIFY(job.document.startsWith("%PDF-"));
    // The same one-page count as in pdfDocumentHasOnePage, here applied to the bytes sent to the
    // queue.
    QCOMPARE(job.document.count("/Type /Page\n") + job.document.count("/Type /Page "), 1);
    // The document drawn for the queue does not stay behind.
    QVERIFY(!QFile::exists(job.path));

    // The printer is ready for the next document, which the queue takes.
    queue.Answer(QString());
    printer.BeginDoc();
    printer.Canvas().TextOut(100, 80, QStringLiteral("RUX Record"));
    printer.EndDoc();
    QCOMPARE(queue.Jobs().size(), 2);
}

// Options are expected in this order: media, sides, then landscape for a landscape page. The
// landscape value is empty, so it shows as 'landscape='.
void TestPrinter::jobGoesWithItsPage_data() {
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<QStringList>("options"); // name=value
    QTest::newRow("A4") << QPageSize::A4 << QPageLayout::Portrait
                        << QStringList{"media=A4", "sides=one-sided"};
    QTest::newRow("Letter across") << QPageSize::Letter << QPageLayout::Landscape
                                   << QStringList{"media=Letter", "sides=one-sided", "landscape="};
}

// The job asks for the paper and orientation that the page was drawn for, on one side.
void TestPrinter::jobGoesWithItsPage() {
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(QStringList, options);
    QPrinter page;
    page.setOutputFormat(QPrinter::PdfFormat);
    page.setPageSize(QPageSize(paper));
    page.setPageOrientation(orientation);
    QStringList given;
    // Each pair is joined as name=value and read as Latin-1, so the list can be compared as text,
    // in order.
    for (const auto& [name, value] : JobOptionsOf(page))
        given << QString::fromLatin1(name + '=' + value);
    QCOMPARE(given, options);
}

// libcups's own answer when no scheduler can be reached: a reason, not a job.
void TestPrinter::unreachableSchedulerRefusesTheJob() {
    // A minimal file to submit; SubmitJob must fail before its contents matter.
    const QString document = dir_.filePath(QStringLiteral("unsent"));
    QFile file(document);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n%%EOF\n");
    file.close();
    // Points libcups at a socket path in the temporary directory, where no scheduler listens.
    cupsSetServer(
        QFile::encodeName(dir_.filePath(QStringLiteral("no-scheduler.sock"))).constData());
    const QString reason = SubmitJob(officePrinter(), document, {{"media", "A4"}});
    // Restores libcups' default server before the check, so a failing QVERIFY, which returns at
    // once, cannot leave the override in place for later tests.
    cupsSetServer(nullptr);
    QVERIFY(!reason.isEmpty());
}

// Printer() must give the same object on every call, so a font size changed through one reference
// is seen through a new call. The size is put back so that later users of the shared printer start
// from the same font.
void TestPrinter::globalPrinterIsKept() {
    TPrinter& printer = Printer();
    QCOMPARE(&printer, &Printer());
    const int size = printer.Canvas().Font().Size();
    printer.Canvas().Font().SetSize(size + 2);
    QCOMPARE(Printer().Canvas().Font().Size(), size + 2);
    printer.Canvas().Font().SetSize(size);
}

// QTEST_MAIN provides the GUI application object that font metrics and QPrinter need.
QTEST_MAIN(TestPrinter)
#include "tst_printer.moc"
