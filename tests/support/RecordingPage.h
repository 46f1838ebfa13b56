// A page that records the texts drawn on it instead of printing them, for the printing tests.
#pragma once

#include <QFont>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPointF>
#include <QString>

namespace ykew::fixture {

struct DrawnText {
    QPointF baseline;
    QString text;
    QFont font;
};

// Keeps each text drawn on it with its baseline point and font, in device units.
class RecordingEngine : public QPaintEngine {
public:
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF& point, const QTextItem& item) override;
    Type type() const override { return QPaintEngine::User; }

    QList<DrawnText> texts;
};

// An A4 page at a chosen resolution that records instead of printing.
class RecordingPage : public QPaintDevice {
public:
    explicit RecordingPage(int dpi) : dpi_(dpi) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    const QList<DrawnText>& texts() const { return engine_.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    int dpi_;
    mutable RecordingEngine engine_;
};

} // namespace ykew::fixture
