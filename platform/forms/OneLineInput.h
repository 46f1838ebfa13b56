// What a one-line data control lets into its text, however the text arrives (typed, pasted,
// dropped, picked from a list, composed by an input method): one line of plain text, and no more
// characters than its string field holds.
#pragma once

#include <QString>
#include <QStringView>
#include <QValidator>
#include <functional>

class QKeyEvent;
class QLineEdit;

namespace ykew {

// The text as one line takes it: cut at its first line break, each tab a space, every other
// control character and any half of a surrogate pair left out.
QString OneLineText(QStringView text);

// The text as the memo takes it: its lines kept, each line break a line feed, tabs kept, every
// other control character (NUL among them) and any half of a surrogate pair left out.
QString MemoText(QStringView text);

// Whether `event` is a paste key while the clipboard it pastes from holds no text: the line
// edit's own paste would then still delete the selection.
bool IsPasteWithoutText(const QKeyEvent& event);

// Checks each change of a line edit's text: the characters it brings in are made one line
// (OneLineText) and cut to the room left under the limit, counted in characters, where one
// grapheme cluster ends (UnitsOfWholeClusters): an emoji, a letter with its accent or a joined
// sequence arrives whole or not at all. What the text held before stays as it was.
class OneLineValidator : public QValidator {
public:
    explicit OneLineValidator(QLineEdit& edit);

    // The most characters the field holds; 0 for no limit.
    void SetFieldSize(int size);
    // Runs `show`, which puts text of the program's own (the field's value) into the line edit:
    // it passes unchanged, and when it is longer than the field size it sets the limit instead.
    void Show(const std::function<void()>& show);

    State validate(QString& input, int& pos) const override;

private:
    QLineEdit& edit_;
    QString before_; // the text as it stood before the change being checked
    qsizetype fieldSize_ = 0;
    qsizetype limit_ = 0;
    bool showing_ = false;
};

} // namespace ykew
