// Generator of the programs' artwork: icons, tool-bar glyphs and the start-up picture, all in 16
// colours. Run it by hand after changing a drawing; its output is kept in the source tree.
// usage: ykew_make_art <resources directory>
#include "ArtPalette.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <functional>

namespace ykew::art {

// The order sets the indexes: TransparentPalette removes index 13, which must stay fuchsia.
QVector<QRgb> OpaquePalette() {
    using namespace vga;
    QVector<QRgb> colours;
    for (const QColor& c : {Black, Maroon, Green, Olive, Navy, Purple, Teal, Silver, Gray, Red,
                            Lime, Yellow, Blue, Fuchsia, Aqua, White})
        colours.append(c.rgb());
    return colours;
}

QVector<QRgb> TransparentPalette() {
    QVector<QRgb> colours = OpaquePalette();
    colours.removeAt(13); // fuchsia, the classic stand-in for "transparent"
    colours.prepend(qRgba(0, 0, 0, 0));
    return colours;
}

// Example: (100,100,100) goes to Gray with distance 3 × 28² = 2352, not to Silver with 3 × 92².
QImage Reduce(const QImage& drawn, const QVector<QRgb>& palette) {
    // Converting to non-premultiplied ARGB32 lets each scan line be read as QRgb values with their
    // true colour.
    const QImage source = drawn.convertToFormat(QImage::Format_ARGB32);
    QImage reduced(source.size(), QImage::Format_Indexed8);
    reduced.setColorTable(palette);
    // If more than one palette entry has zero alpha, the last one becomes the transparent index.
    // With the opaque palette this stays -1, so alpha is ignored.
    int transparent = -1;
    for (int i = 0; i < palette.size(); ++i) {
        if (qAlpha(palette[i]) == 0)
            transparent = i;
    }
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* out = reduced.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            const QRgb pixel = in[x];
            if (transparent >= 0 && qAlpha(pixel) < 128) {
                out[x] = static_cast<uchar>(transparent);
                continue;
            }
            int best = 0;
            int bestDistance = -1;
            // Nearest by squared RGB distance, skipping transparent entries. The strict comparison
            // gives ties to the earlier entry.
            for (int i = 0; i < palette.size(); ++i) {
                if (qAlpha(palette[i]) == 0)
                    continue;
                const int dr = qRed(pixel) - qRed(palette[i]);
                const int dg = qGreen(pixel) - qGreen(palette[i]);
                const int db = qBlue(pixel) - qBlue(palette[i]);
                const int distance = dr * dr + dg * dg + db * db;
                if (bestDistance < 0 || distance < bestDistance) {
                    best = i;
                    bestDistance = distance;
                }
            }
            out[x] = static_cast<uchar>(best);
        }
    }
    return reduced;
}

QImage Canvas(int width, int height) {
    QImage canvas(width, height, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    return canvas;
}

} // namespace ykew::art

namespace {

using namespace ykew::art;

bool Save(const QImage& drawn, const QVector<QRgb>& palette, const QString& path) {
    const QImage reduced = Reduce(drawn, palette);
    if (!reduced.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// The scale is set before drawing, so 32-unit pictures fill a 16-pixel canvas at 0.5.
QImage Draw(int width, int height, const std::function<void(QPainter&)>& draw, double scale = 1.0) {
    QImage canvas = Canvas(width, height);
    QPainter painter(&canvas);
    painter.scale(scale, scale);
    draw(painter);
    // Painting is ended before the image is returned.
    painter.end();
    return canvas;
}

} // namespace

int main(int argc, char** argv) {
    // Defaulting to the offscreen platform lets the generator run with no display. It must be set
    // before QGuiApplication is created.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resources directory>\n", argv[0]);
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    // mkpath also creates the root directory when it is missing.
    for (const char* sub : {"icons", "glyphs", "splash"}) {
        if (!root.mkpath(QString::fromLatin1(sub))) {
            std::fprintf(stderr, "cannot make %s/%s\n", argv[1], sub);
            return 1;
        }
    }

    bool ok = true;
    const QVector<QRgb> icons = TransparentPalette();
    for (const int size : {32, 16}) {
        // size / 32.0 scales the 32-unit icon to 1.0 and 0.5.
        ok &= Save(Draw(
                       size, size, [](QPainter& p) { DrawProgramIcon(p); }, size / 32.0),
                   icons, root.filePath(QStringLiteral("icons/ykew-%1.png").arg(size)));
    }
    // The query icon is drawn at scale 1 because its drawing is already 16 units.
    ok &= Save(Draw(16, 16, DrawQueryIcon), icons,
               root.filePath(QStringLiteral("icons/query-16.png")));
    for (const QString& name : GlyphNames()) {
        ok &= Save(Draw(16, 16, [&](QPainter& p) { DrawGlyph(p, name); }), icons,
                   root.filePath(QStringLiteral("glyphs/%1.png").arg(name)));
    }
    // The splash starts opaque black instead of on a transparent Canvas, so every pixel keeps full
    // alpha for the opaque palette.
    QImage splash(432, 259, QImage::Format_ARGB32);
    splash.fill(Qt::black);
    {
        QPainter painter(&splash);
        DrawSplash(painter);
    }
    ok &= Save(splash, OpaquePalette(), root.filePath(QStringLiteral("splash/splash.png")));
    // A failed file clears ok but does not stop the remaining files, and the exit code is 1 if any
    // write failed.
    return ok ? 0 : 1;
}
