// The clipboard as the program uses it: plain text in, plain text out.
#pragma once

#include <QString>

namespace ykew {

// Clipboard formats the program asks about.
constexpr unsigned CF_TEXT = 1;
constexpr unsigned CF_BITMAP = 2;

class TClipboard {
public:
    // Whether the clipboard holds data of `format` (CF_TEXT: plain text; CF_BITMAP: a picture).
    // Unknown formats are never held.
    bool HasFormat(unsigned format) const;
    // The clipboard's plain text, or the empty text when it holds none.
    QString AsText() const;
    // Empties the clipboard and puts `text` on it as plain text, the empty text included.
    void SetAsText(const QString& text);
    // Empties the clipboard.
    void Clear();
};

// The program's clipboard object, created on first use. Needs a running QGuiApplication.
TClipboard& Clipboard();

} // namespace ykew
