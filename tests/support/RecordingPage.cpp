// A page that records the texts drawn on it instead of printing them.
#include "RecordingPage.h"

namespace ykew::fixture {

void RecordingEngine::drawTextItem(const QPointF& point, const QTextItem& item) {
    // Texts are appended in the order drawn, one entry per text item.
    texts << DrawnText{point, item.text(), item.font()};
}

int RecordingPage::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
        // A4 is 8.27 by 11.69 inches; at 300 dpi this gives 300 * 827 / 100 = 2481 pixels wide and
        // 3507 high, truncated.
        return dpi_ * 827 / 100;
    case PdmHeight:
        return dpi_ * 1169 / 100;
    case PdmWidthMM:
        return 210;
    case PdmHeightMM:
        return 297;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return dpi_;
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return 1 << 24;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    default:
        // Any other metric reports 0.
        return 0;
    }
}

} // namespace ykew::fixture
