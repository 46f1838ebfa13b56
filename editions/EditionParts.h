// Pieces of the edition definitions that several programs of the family share word for word;
// each definition composes them with its own values.
#pragma once

#include "TEditionDefinition.h"

namespace ykew {

// The media editions' sheets: Main, Notes, Loans.
QList<EditionSheet> mediaSheets();

// Label8 to Label12: the media editions' notes and loans sheets.
QList<EditionLabel> mediaNotesAndLoansLabels();

// DBEdit9 to DBEdit12: the media editions' loans sheet.
QList<EditionControl> mediaLoansControls();

// The main menu's edition items as most editions name them, with the edition's own about item.
EditionMenuItems standardMenuItems(const MenuItemDefinition& about);

// Version information from the edition's own fields and the vendor fields every edition shares.
VersionInfo familyVersion(const QString& fileDescription, const QString& fileVersion,
                          const QString& productVersion, const QString& productName);

} // namespace ykew
