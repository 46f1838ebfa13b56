// The sound setting (registry, seeded once from the data file) and the drop-down value lists
// (the data file's sections).
#include "MainWin.h"
#include "ProgramDir.h"
#include "TDBComboBox.h"
#include "TIniFile.h"
#include "TRegIniFile.h"

#include <QList>

namespace ykew {

namespace {

const QString SettingsSection = QStringLiteral("Settings");
const QString SoundName = QStringLiteral("Sound");

} // namespace

void TMainWindow::LoadSettings() {
    TRegIniFile registry(edition_.SettingsKey);
    // The key itself exists after any start; only its subkey tells a later start. All editions
    // share the key, so the data file seeds the setting once per user.
    if (registry.OpenKey(SettingsSection, false)) {
        state_.SoundFlag = registry.ReadBool(SettingsSection, SoundName, false);
        return;
    }
    const TIniFile dataFile(ProgramDir() + edition_.DataFile);
    state_.SoundFlag = dataFile.ReadBool(SettingsSection, SoundName, false);
    registry.WriteBool(SettingsSection, SoundName, state_.SoundFlag);
}

void TMainWindow::LoadValueLists(bool ClearFirst) {
    const TIniFile dataFile(ProgramDir() + edition_.DataFile);
    // Every section is read before any list changes.
    QList<TStrings> entries;
    for (const ValueList& list : edition_.ValueLists) {
        TStrings names;
        dataFile.ReadSection(list.section, names);
        entries.append(names);
    }
    for (qsizetype i = 0; i < edition_.ValueLists.size(); ++i) {
        auto* box = DBEditAs<TDBComboBox>(DBEditNumber(edition_.ValueLists.at(i).comboBox));
        if (box == nullptr)
            continue;
        if (ClearFirst)
            box->Items().Clear();
        box->Items().AddStrings(entries.at(i));
    }
}

} // namespace ykew
