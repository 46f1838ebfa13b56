// The start-up picture: the family's name over a night-blue field, with the five programs'
// emblems along the bottom.
#include "ArtPalette.h"

#include <QFont>
#include <QStringList>

namespace ykew::art {

void DrawSplash(QPainter& p) {
    using namespace vga;
    // Layout: black bands in rows 0–27 and 206–258, with teal rules in rows 28–29 and 204–205
    // between them and the navy field.
    const QRect area(0, 0, 432, 259);
    p.fillRect(area, Navy);
    // A darker band above and below frames the title.
    p.fillRect(QRect(0, 0, 432, 28), Black);
    p.fillRect(QRect(0, 206, 432, 53), Black);
    p.fillRect(QRect(0, 28, 432, 2), Teal);
    p.fillRect(QRect(0, 204, 432, 2), Teal);

    // Smoothing is off for the 11-pixel header, so its letters come out in the two pen colours
    // rather than blends that Reduce would map to other colours.
    p.setRenderHint(QPainter::TextAntialiasing, false);
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(11);
    small.setBold(true);
    p.setFont(small);
    p.setPen(Yellow);
    p.drawText(QRect(14, 0, 404, 28), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Quenderoff"));
    p.setPen(Silver);
    p.drawText(QRect(14, 0, 404, 28), Qt::AlignVCenter | Qt::AlignRight,
               QStringLiteral("Version 1.3"));

    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont title(QStringLiteral("DejaVu Serif"));
    title.setPixelSize(84);
    title.setBold(true);
    p.setFont(title);
    const QRect titleBox(0, 42, 432, 100);
    p.setPen(Black);
    // A black copy offset by 4 pixels, drawn before the white title, makes its shadow.
    p.drawText(titleBox.translated(4, 4), Qt::AlignCenter, QStringLiteral("yKEW"));
    p.setPen(White);
    p.drawText(titleBox, Qt::AlignCenter, QStringLiteral("yKEW"));

    p.fillRect(QRect(96, 146, 240, 2), Silver);
    QFont subtitle(QStringLiteral("DejaVu Sans"));
    subtitle.setPixelSize(14);
    p.setFont(subtitle);
    p.setPen(Aqua);
    p.drawText(QRect(0, 154, 432, 22), Qt::AlignCenter,
               QStringLiteral("Catalogues for your collections"));
    p.setPen(Silver);
    // The header font is reused unbolded for the list of collection kinds.
    small.setBold(false);
    p.setFont(small);
    p.drawText(QRect(0, 178, 432, 18), Qt::AlignCenter,
               QStringLiteral("video \u00b7 audio \u00b7 software \u00b7 contacts \u00b7 books"));

    const QStringList editions{"rux", "vef", "jup", "zit", "gox"};
    for (int i = 0; i < editions.size(); ++i) {
        p.save();
        // The 32-unit emblems start at x 60, 132, 204, 276 and 348, 72 apart, in rows 216–247
        // inside the bottom band.
        p.translate(60 + i * 72, 216);
        DrawEditionEmblem(p, editions[i]);
        p.restore();
    }
}

} // namespace ykew::art
