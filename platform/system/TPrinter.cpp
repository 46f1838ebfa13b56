// The printer over QPrinter and QPainter, in device units of the printable area.
#include "TPrinter.h"

#include "PrinterQueue.h"

#include <QFileInfo>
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
    if (!printer_.Printing())
        return;
    QString line = text;
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    printer_.page_.push_back({x, y, line, std::max(1, font_.Size())});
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
    if (!device) {
        release();
        throw EPrinter(QStringLiteral("The printer %1 cannot be opened").arg(name));
    }
    device_ = device;
    deviceName_ = name;
}

void TPrinter::EndDoc() {
    if (!Printing())
        throw EPrinter(QStringLiteral("Printing not in progress"));
    QPainter painter;
    if (!painter.begin(device_)) {
        const QString name = deviceName_;
        release();
        throw EPrinter(QStringLiteral("The printer %1 cannot be opened").arg(name));
    }
    for (const PageText& item : page_) {
        QFont font;
        font.setPointSize(item.pointSize);
        painter.setFont(font);
        // QPainter places text by its baseline; the page gives the top of the characters.
        const qreal ascent = QFontMetricsF(font, device_).ascent();
        painter.drawText(QPointF(item.x, item.y + ascent), item.text);
    }
    const bool handedOver = painter.end();
    release();
    if (!handedOver)
        throw EPrinter(QStringLiteral("The document could not be handed to the printer"));
}

void TPrinter::Abort() {
    release();
}

int TPrinter::VerticalDpi() const {
    if (device_)
        return device_->logicalDpiY();
    if (outputDevice_)
        return outputDevice_->logicalDpiY();
    if (!outputFile_.isEmpty())
        return outputDpi_;
    return queueResolution(defaultPrinterName());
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

TPrinter::ResolutionLookup TPrinter::SetResolutionLookup(ResolutionLookup lookup) {
    ResolutionLookup previous = std::move(resolutionLookup_);
    resolutionLookup_ = std::move(lookup);
    return previous;
}

QString TPrinter::defaultPrinterName() const {
    return lookup_ ? lookup_() : QPrinterInfo::defaultPrinterName();
}

int TPrinter::queueResolution(const QString& printerName) const {
    if (printerName.isEmpty())
        return DefaultQueueResolution;
    const int dpi =
        resolutionLookup_ ? resolutionLookup_(printerName) : QueueDefaultResolution(printerName);
    return dpi > 0 ? dpi : DefaultQueueResolution;
}

QPaintDevice* TPrinter::openDevice(const QString& printerName) {
    if (outputDevice_)
        return outputDevice_;
    if (!outputFile_.isEmpty()) {
        // Checked now, so that a file that cannot be written fails the start of the document.
        const QFileInfo file(outputFile_);
        const QFileInfo dir(file.absolutePath());
        if (file.exists() ? !file.isWritable() : !(dir.isDir() && dir.isWritable()))
            return nullptr;
        printer_ = std::make_unique<QPrinter>();
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(outputFile_);
        SetUpPrinterPage(*printer_, outputDpi_);
    } else {
        const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
        if (info.isNull())
            return nullptr;
        // Qt's high resolution is a fixed 1200 dpi on every queue; the device units must be the
        // printer's own dots.
        printer_ = std::make_unique<QPrinter>(info);
        if (!printer_->isValid())
            return nullptr;
        SetUpPrinterPage(*printer_, queueResolution(printerName));
    }
    return printer_.get();
}

void TPrinter::release() {
    page_.clear();
    device_ = nullptr;
    deviceName_.clear();
    printer_.reset();
}

TPrinter& Printer() {
    static TPrinter printer;
    return printer;
}

} // namespace ykew
