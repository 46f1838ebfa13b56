// The integer reading of settings texts, shared by the registry and the profile reader, so that
// "Sound" means the same wherever it is stored.
#pragma once

#include <QString>

namespace ykew {

// The 32-bit integer that `text` spells, or `defaultValue` when it spells none:
// - longer than two characters and beginning "0x" or "0X": base-16 digits after them;
// - otherwise leading blanks, an optional "+" or "-", then base-10 digits or "$" and base-16
//   digits, and nothing after them.
// Base-16 texts take up to 32 bits (so "$FFFFFFFF" is -1); base-10 texts must lie in the signed
// 32-bit range. Anything else, the empty text included, gives the default.
int StrToIntDef(const QString& text, int defaultValue);

} // namespace ykew
