// The family's program icon (a catalogue drawer marked "K"), the five editions' emblems (film
// reel, note, disk, card, book) and the query dialog's magnifier, each in a 32-unit square.
#include "ArtPalette.h"

#include <QPainterPath>
#include <QtMath>

namespace ykew::art {

namespace {

using namespace vga;

// The strip is drawn before the reel so the reel covers its left end. The holes sit at x 18, 22,
// 26 and 30.
void FilmReel(QPainter& p) {
    // Film running off the reel, behind it.
    p.setPen(QPen(Black, 1.5));
    p.setBrush(Gray);
    p.drawRect(QRectF(16, 22, 15, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(White);
    for (int x = 18; x < 31; x += 4)
        p.drawRect(QRectF(x, 23.5, 2, 1.5));
    p.setPen(QPen(Black, 1.5));
    p.setBrush(Silver);
    p.drawEllipse(QPointF(14, 14), 12.5, 12.5);
    p.setBrush(Black);
    // Five holes at 72-degree steps start straight above the hub (-90 degrees), each 7 units from
    // the centre.
    for (int i = 0; i < 5; ++i) {
        const double angle = qDegreesToRadians(-90.0 + i * 72.0);
        p.drawEllipse(QPointF(14 + 7 * qCos(angle), 14 + 7 * qSin(angle)), 3, 3);
    }
    p.setBrush(Red);
    p.drawEllipse(QPointF(14, 14), 2.2, 2.2);
}

void Note(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Yellow);
    p.drawEllipse(QPointF(16, 16), 15, 15);
    p.setBrush(Navy);
    p.save();
    // Each head is translated and rotated inside save/restore, so the tilt stays local and the
    // later stems and beam are drawn unrotated.
    p.translate(10, 23);
    p.rotate(-20);
    p.drawEllipse(QPointF(0, 0), 4.5, 3.3);
    p.restore();
    p.save();
    p.translate(22, 20);
    p.rotate(-20);
    p.drawEllipse(QPointF(0, 0), 4.5, 3.3);
    p.restore();
    // The stems rise from the right edge of each head (head 10 ± 4.5, stem 13–15), and the beam
    // joins their tops on a slant.
    p.drawRect(QRectF(13, 7, 2, 16));
    p.drawRect(QRectF(25, 4, 2, 16));
    QPainterPath beam;
    beam.moveTo(13, 7);
    beam.lineTo(27, 4);
    beam.lineTo(27, 8.5);
    beam.lineTo(13, 11.5);
    beam.closeSubpath();
    p.drawPath(beam);
}

void Disk(QPainter& p) {
    QPainterPath body;
    // The cut corner runs from (26,3) to (29,6).
    body.moveTo(3, 3);
    body.lineTo(26, 3);
    body.lineTo(29, 6);
    body.lineTo(29, 29);
    body.lineTo(3, 29);
    body.closeSubpath();
    p.setPen(QPen(Black, 1.5));
    p.setBrush(Blue);
    p.drawPath(body);
    p.setBrush(Silver);
    p.drawRect(QRectF(9, 3, 14, 9));
    p.setPen(Qt::NoPen);
    p.setBrush(Navy);
    p.drawRect(QRectF(18, 5, 3, 5));
    p.setPen(QPen(Black, 1));
    p.setBrush(White);
    p.drawRect(QRectF(7, 16, 18, 13));
    p.setPen(QPen(Red, 1.5));
    p.drawLine(QPointF(9, 20), QPointF(23, 20));
    p.setPen(QPen(Gray, 1.5));
    p.drawLine(QPointF(9, 24), QPointF(20, 24));
}

void Card(QPainter& p) {
    p.setPen(QPen(Black, 1.5));
    p.setBrush(White);
    p.drawRect(QRectF(2, 6, 28, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(Teal);
    // The band is inset by 0.75, half the 1.5 pen, so it fills exactly the inside of the card's
    // outline.
    p.drawRect(QRectF(2.75, 6.75, 26.5, 4));
    p.setBrush(Navy);
    p.drawEllipse(QPointF(9.5, 15.5), 3, 3);
    // A head and a closed curve for shoulders make a portrait beside three text rules.
    QPainterPath shoulders;
    shoulders.moveTo(4.5, 24.5);
    shoulders.cubicTo(4.5, 18, 14.5, 18, 14.5, 24.5);
    shoulders.closeSubpath();
    p.drawPath(shoulders);
    p.setPen(QPen(Gray, 1.5));
    for (const double y : {15.0, 19.0, 23.0})
        p.drawLine(QPointF(17, y), QPointF(27, y));
}

void Book(QPainter& p) {
    p.setPen(QPen(Black, 1.5));
    p.setBrush(White);
    // The page block is drawn first, offset right and down, and the maroon cover is drawn over it.
    // The gray marks at x 26–27.5 are page edges showing beyond the cover, which ends at 25.
    p.drawRect(QRectF(8, 5, 20, 24));
    p.setBrush(Maroon);
    p.drawRect(QRectF(5, 3, 20, 24));
    p.setPen(QPen(Black, 1));
    p.drawLine(QPointF(8, 3), QPointF(8, 27));
    p.setPen(Qt::NoPen);
    p.setBrush(Yellow);
    p.drawRect(QRectF(11, 8, 11, 5));
    p.setPen(QPen(Gray, 1));
    for (const double y : {10.0, 14.0, 18.0, 22.0, 26.0})
        p.drawLine(QPointF(26, y), QPointF(27.5, y));
}

} // namespace

void DrawProgramIcon(QPainter& p) {
    // Smoothing helps the large image; at 16 pixels its blends reduce to stray colours.
    p.setRenderHint(QPainter::Antialiasing, p.worldTransform().m11() >= 1.0);
    // Index cards standing up out of the drawer.
    p.setPen(QPen(Black, 1.5));
    p.setBrush(Silver);
    // The two cards are drawn before the drawer front, which covers their lower parts.
    p.drawRect(QRectF(10, 2, 18, 12));
    p.setBrush(White);
    p.drawRect(QRectF(4, 5, 18, 10));
    p.setPen(QPen(Red, 1.5));
    p.drawLine(QPointF(7, 8.5), QPointF(19, 8.5));
    // The drawer front.
    p.setPen(QPen(Black, 1.5));
    p.setBrush(Navy);
    p.drawRect(QRectF(1.5, 12, 29, 18.5));
    p.setPen(Qt::NoPen);
    p.setBrush(Yellow);
    // The yellow letter is a stem rectangle plus one polygon for both arms, meeting it at x 10.
    p.drawRect(QRectF(6, 15, 4, 13));
    QPainterPath arms;
    arms.moveTo(10, 20);
    arms.lineTo(17, 15);
    arms.lineTo(22, 15);
    arms.lineTo(13, 21.5);
    arms.lineTo(22, 28);
    arms.lineTo(17, 28);
    arms.lineTo(10, 23);
    arms.closeSubpath();
    p.drawPath(arms);
    // The drawer pull.
    p.setBrush(Silver);
    p.drawRect(QRectF(24, 20, 4, 3));
}

void DrawEditionEmblem(QPainter& painter, const QString& edition) {
    painter.setRenderHint(QPainter::Antialiasing);
    // Any edition other than the four named gets the book, including "gox" from the splash.
    // Antialiasing stays on in the painter afterwards.
    if (edition == QLatin1String("rux"))
        FilmReel(painter);
    else if (edition == QLatin1String("vef"))
        Note(painter);
    else if (edition == QLatin1String("jup"))
        Disk(painter);
    else if (edition == QLatin1String("zit"))
        Card(painter);
    else
        Book(painter);
}

// This matches the tool-bar magnifier except for a navy lens outline and a handle reaching 14.5.
void DrawQueryIcon(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Olive, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
    p.setPen(QPen(Navy, 1.5));
    p.setBrush(Aqua);
    p.drawEllipse(QPointF(6.5, 6.5), 5, 5);
    p.setPen(QPen(White, 1.2));
    p.drawArc(QRectF(3.5, 3.5, 5, 5), 90 * 16, 90 * 16);
}

} // namespace ykew::art
