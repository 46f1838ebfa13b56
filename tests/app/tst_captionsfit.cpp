// Every caption of the three forms is shown whole in the place the form gives it, drawn in the
// face the system resolves for the form's font: labels, check boxes and text buttons, in every
// edition. Run with the system's fonts and with those of a minimal desktop (FONTCONFIG_FILE).
#include "AboutDlg.h"
#include "AppFixture.h"
#include "MainWin.h"
#include "QueryDlg.h"
#include "TComCtrls.h"
#include "TGraphics.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolButton>

using namespace ykew;
using namespace ykew::fixture;

namespace {

QString Describe(const QWidget& control, const QString& text) {
    const QFontInfo face(control.font());
    return QStringLiteral("%1 \"%2\" in %3 %4 (%5 x %6)")
        .arg(control.objectName(), text, face.family(), face.styleName())
        .arg(control.width())
        .arg(control.height());
}

// What of the label's caption the label's rectangle cannot hold; empty when it holds all.
QString CutCaption(const QLabel& label) {
    const QRect room = label.contentsRect();
    int flags = static_cast<int>(label.alignment()) | Qt::TextShowMnemonic;
    if (label.wordWrap())
        flags |= Qt::TextWordWrap;
    const QRect needed = label.fontMetrics().boundingRect(
        QRect(room.topLeft(), QSize(room.width(), QWIDGETSIZE_MAX)), flags, label.text());
    const QWidget* parent = label.parentWidget();
    if (needed.width() <= room.width() && needed.height() <= room.height() &&
        (parent == nullptr || parent->rect().contains(label.geometry())))
        return {};
    return Describe(label, label.text()) +
           QStringLiteral(" needs %1 x %2").arg(needed.width()).arg(needed.height());
}

QString CutCaption(const QCheckBox& box) {
    QStyleOptionButton option;
    option.initFrom(&box);
    option.text = box.text();
    const QRect room = box.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &box);
    const int needed = box.fontMetrics().horizontalAdvance(box.text());
    if (box.text().isEmpty() || needed <= room.width())
        return {};
    return Describe(box, box.text()) + QStringLiteral(" needs %1 beside the box").arg(needed);
}

QString CutCaption(const QToolButton& button) {
    if (!button.icon().isNull() || button.text().isEmpty())
        return {};
    QString shown = button.text();
    shown.remove(QLatin1Char('&'));
    const int needed = button.fontMetrics().horizontalAdvance(shown);
    if (needed + 4 <= button.width())
        return {};
    return Describe(button, shown) + QStringLiteral(" needs %1").arg(needed);
}

template <typename Control> void CollectCutCaptionsOf(const QWidget& form, QStringList& cut) {
    for (const Control* control : form.findChildren<Control*>())
        if (control->isVisible())
            if (const QString what = CutCaption(*control); !what.isEmpty())
                cut.append(what);
}

// The controls shown now: those of the sheet on top.
void CollectCutCaptions(const QWidget& form, QStringList& cut) {
    CollectCutCaptionsOf<QLabel>(form, cut);
    CollectCutCaptionsOf<QCheckBox>(form, cut);
    CollectCutCaptionsOf<QToolButton>(form, cut);
}

} // namespace

class TestCaptionsFit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        ProcessConfigHome();
        // The minimal run must meet the wide face, or it proves nothing.
        if (qEnvironmentVariableIsSet("FONTCONFIG_FILE")) {
            const QFontInfo face(MakeFont(QStringLiteral("DejaVu Sans Condensed"), 11, true));
            QVERIFY2(!face.styleName().contains(QLatin1String("Condensed")),
                     qPrintable(face.family() + QLatin1Char(' ') + face.styleName()));
        }
    }

    void formsShowWholeCaptions_data() { AddEditionRows(); }

    void formsShowWholeCaptions() {
        QFETCH(const TEditionDefinition*, edition);
        AppFixture f(*edition);
        f.ClearUserSettings();
        f.WriteTable({});
        TMainWindow& w = f.Start();
        QStringList cut;
        for (int sheet = 0; sheet < w.PageControl()->count(); ++sheet) {
            w.PageControl()->setCurrentIndex(sheet);
            QApplication::processEvents(); // the sheet takes its size when it is laid out
            CollectCutCaptions(w, cut);
        }
        for (QWidget* dialog : {static_cast<QWidget*>(f.State().AboutDialog),
                                static_cast<QWidget*>(f.State().QueryDialog)}) {
            dialog->show();
            CollectCutCaptions(*dialog, cut);
            dialog->hide();
        }
        cut.removeDuplicates();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestCaptionsFit)
#include "tst_captionsfit.moc"
