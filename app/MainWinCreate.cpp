// Creating the main window: the database alias, the query, the captions, then the settings, the
// value lists and the browser test under the hourglass.
#include "HourGlassCursor.h"
#include "MainWin.h"
#include "ProgramDir.h"
#include "TComCtrls.h"
#include "TQuery.h"
#include "TRegistry.h"
#include "TSession.h"
#include "TStdCtrls.h"
#include "WebSite.h"

#include <QSet>

namespace ykew {

namespace {

const QString AliasName = QStringLiteral("YKEW");

// The browser command key of the scheme the Internet commands open.
QString BrowserKey() {
    return QStringLiteral("\\%1\\shell\\open\\command").arg(WebSiteScheme());
}

// Points the shared alias at this program's directory. The configuration is saved only when
// the alias is added or its path line changes, so a start from the same place writes nothing.
void PointAliasAtProgramDir() {
    TSession& session = Session();
    const QString path = ProgramDir();
    TStrings names;
    session.GetAliasNames(names);
    if (names.IndexOf(AliasName) < 0) {
        session.AddStandardAlias(AliasName, path, QStringLiteral("PARADOX"));
        session.SaveConfigFile();
        return;
    }
    TStrings params;
    session.GetAliasParams(AliasName, params);
    const QString pathLine = QStringLiteral("PATH=") + path;
    if (params.Count() > 0 && params[0] == pathLine)
        return;
    // Whatever the first line held gives way to the path; an alias without lines gets one.
    if (params.Count() > 0)
        params.Set(0, pathLine);
    else
        params.Add(pathLine);
    session.ModifyAlias(AliasName, params);
    session.SaveConfigFile();
}

} // namespace

void TMainWindow::FormCreate() {
    PointAliasAtProgramDir();

    MainQuery().Open();

    state_.ProductTitle = edition_.ProductTitle.left(MainWinState::MaxText);
    SetCaption(state_.ProductTitle);

    StatusBar()->Panels()[0].SetText(QString());
    StatusBar()->Panels()[1].SetText(QString());

    // Slot i names the field of control i+1; a label shared by two controls fills only the
    // first slot, and the other keeps its empty text.
    QSet<QString> labelsUsed;
    for (int slot = 0; slot < static_cast<int>(state_.LabelCaptions.size()) &&
                       slot < edition_.EditionControls.size();
         ++slot) {
        const QString& labelName = edition_.EditionControls.at(slot).label;
        if (labelsUsed.contains(labelName))
            continue;
        labelsUsed.insert(labelName);
        if (const TLabel* label = Label(labelName))
            state_.LabelCaptions[slot] = label->Caption().left(MainWinState::MaxText);
    }

    const HourGlassCursor hourGlass;
    LoadSettings();
    LoadValueLists(false);
    TRegistry classes;
    classes.SetRootKey(HKEY_CLASSES_ROOT);
    BrowserFound = classes.OpenKey(BrowserKey(), false);
}

} // namespace ykew
