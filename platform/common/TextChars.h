// Texts measured in characters (Unicode code points) rather than UTF-16 units, so that a width
// limit counts an emoji once, and cut only where one grapheme cluster (what a reader sees as one
// character: a letter with its accents, a joined emoji sequence, a flag) ends and the next begins.
#pragma once

#include <QString>
#include <QStringView>
#include <QTextBoundaryFinder>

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

// How many UTF-16 units the longest start of `text` takes that holds at most `count` characters
// and ends where a grapheme cluster ends: the whole of `text` when it fits.
inline qsizetype UnitsOfWholeClusters(QStringView text, qsizetype count) {
    const qsizetype units = UnitsOfChars(text, count);
    if (units >= text.size())
        return text.size();
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    clusters.setPosition(units);
    return clusters.isAtBoundary() ? units : qMax<qsizetype>(clusters.toPreviousBoundary(), 0);
}

// The longest start of `text` that holds at most `count` characters and splits no grapheme
// cluster; `text` itself when it fits.
inline QString LeftChars(const QString& text, qsizetype count) {
    return text.left(UnitsOfWholeClusters(text, count));
}

} // namespace ykew
