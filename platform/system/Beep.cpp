// The alert sound through QApplication::beep, or through a sink that a test installs.
#include "Beep.h"

#include <QApplication>

namespace ykew {

namespace {

std::function<void()>& sinkSlot() {
    static std::function<void()> sink;
    return sink;
}

} // namespace

void MessageBeep(unsigned type) {
    Q_UNUSED(type);
    if (const auto& sink = sinkSlot()) {
        sink();
        return;
    }
    // Without a widget application there is no desktop to ask for the sound.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::beep();
}

std::function<void()> SetBeepSink(std::function<void()> sink) {
    std::function<void()> previous = std::move(sinkSlot());
    sinkSlot() = std::move(sink);
    return previous;
}

} // namespace ykew
