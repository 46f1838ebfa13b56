// Shared pieces of the artwork generator: the 16-colour palette, reduction to it and the
// drawing functions of each group of pictures.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QVector>

namespace ykew::art {

// The classic 16 display colours, by name.
namespace vga {
inline const QColor Black{0, 0, 0};
inline const QColor Maroon{128, 0, 0};
inline const QColor Green{0, 128, 0};
inline const QColor Olive{128, 128, 0};
inline const QColor Navy{0, 0, 128};
inline const QColor Purple{128, 0, 128};
inline const QColor Teal{0, 128, 128};
inline const QColor Silver{192, 192, 192};
inline const QColor Gray{128, 128, 128};
inline const QColor Red{255, 0, 0};
inline const QColor Lime{0, 255, 0};
inline const QColor Yellow{255, 255, 0};
inline const QColor Blue{0, 0, 255};
inline const QColor Fuchsia{255, 0, 255};
inline const QColor Aqua{0, 255, 255};
inline const QColor White{255, 255, 255};
} // namespace vga

// The 16 opaque colours, for pictures without transparency (the splash).
QVector<QRgb> OpaquePalette();
// Transparent first, then 15 colours (no fuchsia), for icons and glyphs.
QVector<QRgb> TransparentPalette();

// Reduces a drawn ARGB picture to an 8-bit indexed one over the given palette: pixels less than
// half covered become the palette's transparent entry (if any), the rest the nearest colour.
QImage Reduce(const QImage& drawn, const QVector<QRgb>& palette);

// A fresh fully transparent ARGB canvas.
QImage Canvas(int width, int height);

// The program icon shared by every edition, at 32 or 16 pixels, drawn in a 32-unit square.
void DrawProgramIcon(QPainter& painter);
// The emblem of an edition ("rux", ...) for the start-up picture, drawn in a 32-unit square.
void DrawEditionEmblem(QPainter& painter, const QString& edition);
// The query dialog's icon, 16 x 16.
void DrawQueryIcon(QPainter& painter);
// The names of the tool-bar glyphs, in button order.
QStringList GlyphNames();
// One 16 x 16 tool-bar glyph.
void DrawGlyph(QPainter& painter, const QString& name);
// The 432 x 259 start-up picture.
void DrawSplash(QPainter& painter);

} // namespace ykew::art
