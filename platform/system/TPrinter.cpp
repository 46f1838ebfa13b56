// The printer over QPrinter and QPainter, in device units of the printable area.
#include "TPrinter.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

namespace ykew {

int TPrinter::TFont::Height() const {
    return -qRound(size_ * printer_.VerticalDpi() / 72.0);
}

void TPrinter::TCanvas::TextOut(int x, int y, const QString& text) {
    QPainter* painter = printer_.painter_.get();
    if (!painter)
        return;
    QFont font;
    font.setPointSize(std::max(1, font_.Size()));
    painter->setFont(font);
    QString line = text;
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // QPainter places text by its baseline; the caller gives the top of the characters.
    const qreal ascent = QFontMetricsF(font, painter->device()).ascent();
    painter->drawText(QPointF(x, y + ascent), line);
}

TPrinter::TPrinter() : canvas_(*this) {}

TPrinter::~TPrinter() {
    Abort();
}

void TPrinter::BeginDoc() {
    if (Printing())
        throw EPrinter(QStringLiteral("Printing in progress"));
    const QString name = defaultPrinterName();
    if (name.isEmpty())
        throw EPrinter(QStringLiteral("There is no default printer currently selected"));
    QPaintDevice* device = openDevice(name);
    auto painter = std::make_unique<QPainter>();
    if (!device || !painter->begin(device)) {
        release();
        throw EPrinter(QStringLiteral("The printer %1 cannot be opened").arg(name));
    }
    painter_ = std::move(painter);
}

void TPrinter::EndDoc() {
    if (!Printing())
        throw EPrinter(QStringLiteral("Printing not in progress"));
    const bool handedOver = painter_->end();
    release();
    if (!handedOver)
        throw EPrinter(QStringLiteral("The document could not be handed to the printer"));
}

void TPrinter::Abort() {
    if (printer_ && Printing())
        printer_->abort();
    if (painter_ && painter_->isActive())
        painter_->end();
    release();
}

int TPrinter::VerticalDpi() const {
    if (painter_)
        return painter_->device()->logicalDpiY();
    if (outputDevice_)
        return outputDevice_->logicalDpiY();
    if (!outputFile_.isEmpty())
        return outputDpi_;
    const QPrinterInfo info = QPrinterInfo::printerInfo(defaultPrinterName());
    if (!info.isNull())
        return QPrinter(info, QPrinter::HighResolution).logicalDpiY();
    return 72;
}

void TPrinter::SetOutputFile(const QString& pdfPath, int dpi) {
    outputFile_ = pdfPath;
    outputDpi_ = dpi;
}

void TPrinter::SetOutputDevice(QPaintDevice* device) {
    outputDevice_ = device;
}

TPrinter::DefaultPrinterLookup TPrinter::SetDefaultPrinterLookup(DefaultPrinterLookup lookup) {
    DefaultPrinterLookup previous = std::move(lookup_);
    lookup_ = std::move(lookup);
    return previous;
}

QString TPrinter::defaultPrinterName() const {
    return lookup_ ? lookup_() : QPrinterInfo::defaultPrinterName();
}

QPaintDevice* TPrinter::openDevice(const QString& printerName) {
    if (outputDevice_)
        return outputDevice_;
    if (!outputFile_.isEmpty()) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(outputFile_);
        printer_->setResolution(outputDpi_);
    } else {
        const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
        if (info.isNull())
            return nullptr;
        printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    // Device coordinates start at the top left corner of the printable area.
    printer_->setFullPage(false);
    return printer_.get();
}

void TPrinter::release() {
    painter_.reset();
    printer_.reset();
}

TPrinter& Printer() {
    static TPrinter printer;
    return printer;
}

} // namespace ykew
