// Drives Find Record the way a user does: clicks the command, answers the modal query dialog,
// and reads back what the search left on screen. Shared by the search and query dialog tests.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtCore/qnamespace.h>
#include <functional>
#include <memory>

namespace ykew {
class TMainWindow;
class TQueryDialog;
} // namespace ykew

namespace ykew::fixture {

class AppFixture;

using DialogAnswer = std::function<void(TQueryDialog&)>;

// Clicks Find Record (the speed button, or the menu item); while the query dialog is up,
// `answer` acts on it. Returns whether the dialog was shown.
bool FindRecord(TMainWindow& window, const DialogAnswer& answer, bool viaMenu = false);

// Types `text` into QueryEd over what it holds and presses `key` with `modifiers`.
DialogAnswer TypeAndPress(const QString& text, int key = Qt::Key_Return,
                          Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Puts `text` into QueryEd and clicks Execute (or Cancel) with the mouse.
DialogAnswer TypeAndClick(const QString& text, bool execute);

// Shows the sheet of data control `number` and gives the control the focus.
void EnterControl(TMainWindow& window, int number);

// The values of `field` over the records of the current result, in order; the query is left
// on its first record.
QStringList ResultColumn(TMainWindow& window, const QString& field);

// The date of the first of the Films() records.
inline const QDate FirstFilmDate(2001, 2, 3);
// Seven RUX records: quotes, a percent sign, an underscore, case and an empty title.
QList<QVariantMap> Films();
// RUX over the Films(), shown and active, with the current field Title; `fixture` owns it.
TMainWindow& StartFilms(std::unique_ptr<AppFixture>& fixture);

} // namespace ykew::fixture
