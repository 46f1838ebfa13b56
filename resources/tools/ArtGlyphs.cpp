// The sixteen 16 x 16 glyphs of the main window's tool bar, in the order of its buttons.
#include "ArtPalette.h"

#include <QPainterPath>
#include <QPolygon>

namespace ykew::art {

namespace {

using namespace vga;

// Each column i lies i pixels from the tip and covers rows 7 - i to 8 + i. The tip column is two
// rows tall, and the widest (i = 5) spans rows 2–13, the same rows as the bars of "first" and
// "last". Columns run tipX..tipX+5 when pointing left and tipX-5..tipX otherwise, so tips 5 and 10
// both fill columns 5–10.
void Triangle(QPainter& p, int tipX, bool pointsLeft) {
    // A solid arrow head six columns wide and twelve rows high, built column by column so that
    // both directions come out as mirror images.
    for (int i = 0; i < 6; ++i) {
        const int x = pointsLeft ? tipX + i : tipX - i;
        p.fillRect(x, 7 - i, 1, 2 * i + 2, Navy);
    }
}

// With the 1-pixel pen and no antialiasing, drawRect covers w + 1 by h + 1 pixels, so a page at x
// 1 with w 10 ends in column 11. The pen and brush stay set for the caller.
void Page(QPainter& p, int x, int y, int w, int h, const QColor& fill) {
    p.setPen(Black);
    p.setBrush(fill);
    p.drawRect(x, y, w, h);
}

// Draws count rules two rows apart, each from x to x + w inclusive. The pen is left in the rule
// colour.
void Lines(QPainter& p, int x, int y, int w, int count, const QColor& colour) {
    p.setPen(colour);
    for (int i = 0; i < count; ++i)
        p.drawLine(x, y + 2 * i, x + w, y + 2 * i);
}

// The handle comes first so the lens covers its inner end. The arc takes angles in sixteenths of a
// degree: it starts at the top and turns 90 degrees anticlockwise, giving a highlight on the
// upper-left quarter.
void Magnifier(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Olive, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 10), QPointF(14, 14));
    p.setPen(QPen(Black, 1.5));
    p.setBrush(Aqua);
    p.drawEllipse(QPointF(6.5, 6.5), 5, 5);
    p.setPen(QPen(White, 1.2));
    p.drawArc(QRectF(3.5, 3.5, 5, 5), 90 * 16, 90 * 16);
}

void CurvedArrow(QPainter& p, const QColor& colour, bool full) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 2));
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    if (full) {
        // Moving to the arc's start first stops arcTo from drawing a line in from the path's
        // origin. The 260-degree sweep leaves a gap at the upper right, where the head is placed.
        arc.arcMoveTo(QRectF(2.5, 2.5, 11, 11), 90);
        arc.arcTo(QRectF(2.5, 2.5, 11, 11), 90, 260);
    } else {
        // The half arrow is a straight run, a cubic turn back and a shorter return, with its head
        // pointing left at the start.
        arc.moveTo(4, 6);
        arc.lineTo(10, 6);
        arc.cubicTo(15, 6, 15, 13, 10, 13);
        arc.lineTo(6, 13);
    }
    p.drawPath(arc);
    // The head is filled with no outline, so its points are its exact edges.
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    if (full)
        p.drawPolygon(QPolygonF({QPointF(13.5, 3), QPointF(16, 9), QPointF(11, 9)}));
    else
        p.drawPolygon(QPolygonF({QPointF(0.5, 6), QPointF(5.5, 1.5), QPointF(5.5, 10.5)}));
}

} // namespace

// make_art names each glyph file after these strings, and DrawGlyph needs a branch for each one. A
// name without a branch gives an empty transparent glyph.
QStringList GlyphNames() {
    return {"first", "previous", "next", "last",      "find", "reset", "add",   "delete",
            "edit",  "undo",     "save", "duplicate", "copy", "paste", "print", "about"};
}

// Unmatched names draw nothing. Render hints set here persist only on the painter, and make_art
// makes a new painter for each glyph.
void DrawGlyph(QPainter& p, const QString& name) {
    if (name == QLatin1String("first")) {
        // The bar fills columns 3–4 and the triangle columns 6–11. "last" mirrors this about the
        // centre, with the triangle in 4–9 and the bar in 11–12.
        p.fillRect(3, 2, 2, 12, Navy);
        Triangle(p, 6, true);
    } else if (name == QLatin1String("previous")) {
        Triangle(p, 5, true);
    } else if (name == QLatin1String("next")) {
        Triangle(p, 10, false);
    } else if (name == QLatin1String("last")) {
        Triangle(p, 9, false);
        p.fillRect(11, 2, 2, 12, Navy);
    } else if (name == QLatin1String("find")) {
        Magnifier(p);
    } else if (name == QLatin1String("reset")) {
        CurvedArrow(p, Green, true);
    } else if (name == QLatin1String("add")) {
        // Two 4-pixel bars cross in columns and rows 6–9, centred on the 16-pixel square.
        p.fillRect(6, 2, 4, 12, Green);
        p.fillRect(2, 6, 12, 4, Green);
    } else if (name == QLatin1String("delete")) {
        p.setRenderHint(QPainter::Antialiasing);
        // Flat caps stop the strokes at the given corners instead of running past them.
        p.setPen(QPen(Red, 3, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(3, 3), QPointF(13, 13));
        p.drawLine(QPointF(13, 3), QPointF(3, 13));
    } else if (name == QLatin1String("edit")) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Black, 1));
        p.setBrush(Yellow);
        // The pencil is a yellow body, a black point on its lower-left edge and a red end that
        // shares the body's upper-right edge.
        p.drawPolygon(
            QPolygonF({QPointF(11, 1.5), QPointF(14.5, 5), QPointF(5, 14.5), QPointF(1.5, 11)}));
        p.setBrush(Black);
        p.drawPolygon(QPolygonF({QPointF(1.5, 11), QPointF(5, 14.5), QPointF(1, 15)}));
        p.setBrush(Red);
        p.drawPolygon(
            QPolygonF({QPointF(11, 1.5), QPointF(14.5, 5), QPointF(13, 6.5), QPointF(9.5, 3)}));
    } else if (name == QLatin1String("undo")) {
        CurvedArrow(p, Navy, false);
    } else if (name == QLatin1String("save")) {
        p.setPen(Black);
        p.setBrush(Navy);
        // The body covers 1–14 (13 plus the pen). A silver shutter with a navy slot sits at the
        // top and a ruled white label at the bottom.
        p.drawRect(1, 1, 13, 13);
        p.fillRect(4, 2, 7, 4, Silver);
        p.fillRect(8, 3, 2, 2, Navy);
        p.fillRect(3, 8, 9, 6, White);
        Lines(p, 4, 10, 6, 2, Gray);
    } else if (name == QLatin1String("duplicate")) {
        Page(p, 1, 1, 10, 8, Yellow);
        Lines(p, 3, 3, 6, 3, Olive);
        // The second page is drawn after the first so it overlaps its lower right, hiding part of
        // the first page's rules.
        Page(p, 5, 6, 10, 8, Yellow);
        Lines(p, 7, 8, 6, 3, Olive);
    } else if (name == QLatin1String("copy")) {
        Page(p, 1, 1, 8, 10, White);
        Lines(p, 3, 3, 4, 4, Gray);
        Page(p, 6, 5, 8, 10, White);
        Lines(p, 8, 7, 4, 4, Navy);
    } else if (name == QLatin1String("paste")) {
        p.setPen(Black);
        p.setBrush(Olive);
        p.drawRect(1, 2, 11, 13);
        p.fillRect(4, 1, 5, 3, Gray);
        Page(p, 6, 6, 8, 9, White);
        Lines(p, 8, 8, 4, 3, Navy);
    } else if (name == QLatin1String("print")) {
        Page(p, 4, 1, 8, 6, White);
        p.setPen(Black);
        p.setBrush(Silver);
        p.drawRect(1, 6, 14, 6);
        p.fillRect(12, 8, 2, 1, Lime);
        Page(p, 4, 10, 8, 5, White);
        Lines(p, 5, 12, 6, 2, Gray);
    } else if (name == QLatin1String("about")) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Blue);
        p.drawEllipse(QPointF(8, 8), 7, 7);
        // Smoothing is switched off again so the white "i" (dot in rows 3–4, stem in rows 6–11,
        // foot in row 11) falls on whole pixels.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(7, 3, 2, 2, White);
        p.fillRect(7, 6, 2, 6, White);
        p.fillRect(6, 11, 4, 1, White);
    }
}

} // namespace ykew::art
