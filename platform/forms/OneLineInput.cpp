// One line of plain text, within the field's size, into the line edits of the data controls.
#include "OneLineInput.h"

#include "TClipboard.h"
#include "TextChars.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScopeGuard>

namespace ykew {

namespace {

bool IsLineBreak(QChar c) {
    switch (c.unicode()) {
    case u'\n':
    case u'\r':
    case u'\v':
    case u'\f':
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

qsizetype CommonPrefix(QStringView a, QStringView b) {
    qsizetype n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return n;
}

qsizetype CommonSuffix(QStringView a, QStringView b) {
    qsizetype n = 0;
    while (n < a.size() && n < b.size() && a[a.size() - 1 - n] == b[b.size() - 1 - n])
        ++n;
    return n;
}

} // namespace

QString OneLineText(QStringView text) {
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (IsLineBreak(c))
            break;
        if (IsPairAt(text, i)) {
            line += c;
            line += text[++i];
        } else if (c == u'\t') {
            line += u' ';
        } else if (!c.isSurrogate() && c.category() != QChar::Other_Control) {
            line += c;
        }
    }
    return line;
}

QString MemoText(QStringView text) {
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (IsPairAt(text, i)) {
            kept += c;
            kept += text[++i];
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            continue; // the line feed that follows ends the line
        } else if (IsLineBreak(c)) {
            kept += u'\n';
        } else if (c == u'\t' || (!c.isSurrogate() && c.category() != QChar::Other_Control)) {
            kept += c;
        }
    }
    return kept;
}

bool IsPasteWithoutText(const QKeyEvent& event) {
    return event.matches(QKeySequence::Paste) && !Clipboard().HasFormat(CF_TEXT);
}

OneLineValidator::OneLineValidator(QLineEdit& edit)
    : QValidator(&edit), edit_(edit), before_(edit.text()) {
    connect(&edit, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
}

void OneLineValidator::SetFieldSize(int size) {
    fieldSize_ = qMax(size, 0);
    limit_ = fieldSize_ > 0 ? qMax(fieldSize_, CharCount(before_)) : 0;
}

void OneLineValidator::Show(const std::function<void()>& show) {
    showing_ = true;
    const auto checkAgain = qScopeGuard([this] { showing_ = false; });
    show();
    before_ = edit_.text();
    limit_ = fieldSize_ > 0 ? qMax(fieldSize_, CharCount(before_)) : 0;
}

QValidator::State OneLineValidator::validate(QString& input, int& pos) const {
    if (showing_ || input == before_)
        return Acceptable;
    const QStringView text(input);
    const QStringView before(before_);
    // What came in lies between the start both texts share and the end they share. After an
    // insertion the caret stands at its end, so what follows the caret is the old end; that
    // settles where a text like "b\nc" pasted into "a|b" begins, which the shared ends alone
    // would leave open.
    qsizetype tail = text.size() - pos;
    if (pos < 0 || tail < 0 || tail > before.size() || !before.endsWith(text.sliced(pos)))
        tail = CommonSuffix(before, text);
    qsizetype head =
        CommonPrefix(before.first(before.size() - tail), text.first(text.size() - tail));
    qsizetype end = text.size() - tail;
    // A surrogate pair across a boundary belongs to what came in.
    if (head > 0 && IsPairAt(text, head - 1))
        --head;
    if (end > 0 && IsPairAt(text, end - 1))
        ++end;

    const QStringView arrived = text.sliced(head, end - head);
    QString kept = OneLineText(arrived);
    if (limit_ > 0) {
        // The clusters are found in the text with what stands before the new characters: an
        // accent that arrives belongs to the letter before it.
        const QString upToEnd = text.first(head).toString() + kept;
        const qsizetype room = qMax<qsizetype>(limit_ - CharCount(text.sliced(end)), 0);
        kept.truncate(qMax(UnitsOfWholeClusters(upToEnd, room), head) - head);
    }
    if (kept == arrived)
        return Acceptable;
    input = text.first(head).toString() + kept + text.sliced(end).toString();
    pos = static_cast<int>(head + kept.size());
    return Acceptable;
}

} // namespace ykew
