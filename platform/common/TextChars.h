// Texts measured and cut in characters (Unicode code points) rather than UTF-16 units, so that
// a width limit counts an emoji once and never keeps half of one.
#pragma once

#include <QString>
#include <QStringView>

namespace ykew {

// Whether a character starts at `index`, a surrogate pair counted as one character.
inline bool IsPairAt(QStringView text, qsizetype index) {
    return index + 1 < text.size() && text[index].isHighSurrogate() &&
           text[index + 1].isLowSurrogate();
}

// How many characters `text` holds.
inline qsizetype CharCount(QStringView text) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); i += IsPairAt(text, i) ? 2 : 1)
        ++count;
    return count;
}

// How many UTF-16 units the first `count` characters of `text` take (all of it when shorter).
inline qsizetype UnitsOfChars(QStringView text, qsizetype count) {
    qsizetype units = 0;
    for (; count > 0 && units < text.size(); --count)
        units += IsPairAt(text, units) ? 2 : 1;
    return units;
}

// The first `count` characters of `text`.
inline QString LeftChars(const QString& text, qsizetype count) {
    return text.left(UnitsOfChars(text, count));
}

} // namespace ykew
