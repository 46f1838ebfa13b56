// The screen cursor: the hourglass shown over every window of the program while it works.
#pragma once

namespace ykew {

enum class TCursor { crDefault, crHourGlass, crArrow };

class TScreen {
public:
    TScreen() = default;
    ~TScreen();
    TScreen(const TScreen&) = delete;
    TScreen& operator=(const TScreen&) = delete;

    TCursor Cursor() const { return cursor_; }
    // Setting a cursor replaces the previous one rather than stacking on it, so one crDefault
    // always brings the ordinary cursor back.
    void SetCursor(TCursor cursor);

private:
    TCursor cursor_ = TCursor::crDefault;
    bool overridden_ = false;
};

// The process's screen.
TScreen& Screen();

} // namespace ykew
