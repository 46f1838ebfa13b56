// The printer over QPrinter and QPainter, in device units of the printable area.
#include "TPrinter.h"

#include "PrinterQueue.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <algorithm>
#include <utility>

namespace ykew {

// Point size converted to device pixels and negated: 10 points at 600 dpi gives -qRound(10 * 600 /
// 72) = -83.
int TPrinter::TFont::Height() const {
    return -qRound(size_ * printer_.VerticalDpi() / 72.0);
}

// Text is only collected here and drawn in EndDoc; calls outside a document are dropped, line
// breaks become spaces, and the point size is raised to at least 1.
void TPrinter::TCanvas::TextOut(int x, int y, const QString& text) {
    if (!printer_.Printing())
        return;
    QString line = text;
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    printer_.page_.push_back({x, y, line, std::max(1, font_.Size())});
}

TPrinter::TPrinter() : canvas_(*this) {}

// An unfinished document is discarded without being printed.
TPrinter::~TPrinter() {
    Abort();
}

void TPrinter::BeginDoc() {
    if (Printing())
        throw EPrinter(QStringLiteral("Printing in progress"));
    // A default printer is required even when output goes to a PDF file or to a device set from
    // outside.
    const QString name = defaultPrinterName();
    if (name.isEmpty())
        throw EPrinter(QStringLiteral("There is no default printer currently selected"));
    QPaintDevice* device = openDevice(name);
    if (!device) {
        // Clears whatever openDevice may have left before the error is raised.
        release();
        throw EPrinter(QStringLiteral("The printer %1 cannot be opened").arg(name));
    }
    device_ = device;
    deviceName_ = name;
}

void TPrinter::EndDoc() {
    if (!Printing())
        throw EPrinter(QStringLiteral("Printing not in progress"));
    // Made before the painter, so that the painter has ended when the printer is let go.
    const auto ready = qScopeGuard([this] { release(); });
    QPainter painter;
    if (!painter.begin(device_))
        throw EPrinter(QStringLiteral("The printer %1 cannot be opened").arg(deviceName_));
    // Items are drawn in the order TextOut received them, each in a font of its own point size.
    for (const PageText& item : page_) {
        QFont font;
        font.setPointSize(item.pointSize);
        painter.setFont(font);
        // QPainter places text by its baseline; the page gives the top of the characters.
        const qreal ascent = QFontMetricsF(font, device_).ascent();
        painter.drawText(QPointF(item.x, item.y + ascent), item.text);
    }
    if (!painter.end())
        throw EPrinter(QStringLiteral("The document could not be handed to the printer"));
    // Only queue output has a temporary document; PDF files and outside devices are complete once
    // the painter has ended.
    if (!queueDocument_)
        return;
    const QString path = queueDocument_->fileName();
    const QString reason = submission_ ? submission_(deviceName_, *printer_, path)
                                       : SubmitJob(deviceName_, path, JobOptionsOf(*printer_));
    // An empty reason means the job was accepted; the scope guard still releases everything after
    // this throw.
    if (!reason.isEmpty())
        throw EPrinter(QStringLiteral("The printer %1 did not accept the print job: %2")
                           .arg(deviceName_, reason));
}

void TPrinter::Abort() {
    release();
}

// Sources are tried in order: the open device, the outside device, the PDF resolution, then the
// resolution of the default printer's queue, so the value before BeginDoc matches what the
// document will use.
int TPrinter::VerticalDpi() const {
    if (device_)
        return device_->logicalDpiY();
    if (outputDevice_)
        return outputDevice_->logicalDpiY();
    if (!outputFile_.isEmpty())
        return outputDpi_;
    return queueResolution(defaultPrinterName());
}

// Takes effect at the next BeginDoc; an outside device set by SetOutputDevice takes precedence
// over the file.
void TPrinter::SetOutputFile(const QString& pdfPath, int dpi) {
    outputFile_ = pdfPath;
    outputDpi_ = dpi;
}

void TPrinter::SetOutputDevice(QPaintDevice* device) {
    outputDevice_ = device;
}

// Each setter returns the previous function, so a caller can restore it afterwards.
TPrinter::DefaultPrinterLookup TPrinter::SetDefaultPrinterLookup(DefaultPrinterLookup lookup) {
    return std::exchange(lookup_, std::move(lookup));
}

TPrinter::ResolutionLookup TPrinter::SetResolutionLookup(ResolutionLookup lookup) {
    return std::exchange(resolutionLookup_, std::move(lookup));
}

TPrinter::QueueOpener TPrinter::SetQueueOpener(QueueOpener opener) {
    return std::exchange(queueOpener_, std::move(opener));
}

TPrinter::JobSubmission TPrinter::SetJobSubmission(JobSubmission submission) {
    return std::exchange(submission_, std::move(submission));
}

QString TPrinter::defaultPrinterName() const {
    return lookup_ ? lookup_() : QPrinterInfo::defaultPrinterName();
}

int TPrinter::queueResolution(const QString& printerName) const {
    if (printerName.isEmpty())
        return DefaultQueueResolution;
    const int dpi =
        resolutionLookup_ ? resolutionLookup_(printerName) : QueueDefaultResolution(printerName);
    // An empty printer name or a non-positive answer falls back to DefaultQueueResolution.
    return dpi > 0 ? dpi : DefaultQueueResolution;
}

QPaintDevice* TPrinter::openDevice(const QString& printerName) {
    if (outputDevice_)
        return outputDevice_;
    if (outputFile_.isEmpty())
        return openQueue(printerName);
    // Checked now, so that a file that cannot be written fails the start of the document.
    const QFileInfo file(outputFile_);
    const QFileInfo dir(file.absolutePath());
    // An existing file must be writable; a new file needs a writable directory.
    if (file.exists() ? !file.isWritable() : !(dir.isDir() && dir.isWritable()))
        return nullptr;
    printer_ = std::make_unique<QPrinter>();
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(outputFile_);
    SetUpPrinterPage(*printer_, outputDpi_);
    return printer_.get();
}

QPrinter* TPrinter::openQueue(const QString& printerName) {
    // The queue's engine must not take the name for a PDF file's (see OpenQueuePrinter).
    auto document = std::make_unique<QTemporaryFile>(
        QDir(QDir::tempPath()).filePath(QStringLiteral("ykew-print-XXXXXX")));
    if (!document->open())
        return nullptr;
    // Closed so that only its name is used; the QTemporaryFile object keeps the file until release
    // resets it and removes it.
    document->close();
    const int dpi = queueResolution(printerName);
    printer_ = queueOpener_ ? queueOpener_(printerName, dpi, document->fileName())
                            : OpenQueuePrinter(printerName, dpi, document->fileName());
    if (!printer_)
        return nullptr;
    // Kept only when the queue opened; on failure the document is destroyed here along with its
    // file.
    queueDocument_ = std::move(document);
    return printer_.get();
}

void TPrinter::release() {
    page_.clear();
    // Cleared before printer_ is reset, because device_ may point to it.
    device_ = nullptr;
    deviceName_.clear();
    printer_.reset();
    queueDocument_.reset();
}

TPrinter& Printer() {
    static TPrinter printer;
    return printer;
}

} // namespace ykew
