// Queue resolution through the CUPS destination API (IPP), printer page through QPrinter, and the
// job handed over through libcups, whose answer Qt's own print engine drops.
#include "PrinterQueue.h"

#include "Utf8KeepingBytes.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>
#include <cups/cups.h>

namespace ykew {

int VerticalDpiOf(ipp_attribute_t* attribute) {
    if (!attribute || ippGetValueTag(attribute) != IPP_TAG_RESOLUTION)
        return 0;
    int vertical = 0;
    ipp_res_t units = IPP_RES_PER_INCH;
    ippGetResolution(attribute, 0, &vertical, &units);
    if (vertical <= 0)
        return 0;
    return units == IPP_RES_PER_CM ? static_cast<int>(std::lround(vertical * 2.54)) : vertical;
}

int QueueDefaultResolution(const QString& queue) {
    if (queue.isEmpty())
        return 0;
    const QByteArray name = queue.toLocal8Bit();
    const std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)> dest(
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr),
        [](cups_dest_t* d) { cupsFreeDests(1, d); });
    if (!dest)
        return 0;
    const std::unique_ptr<cups_dinfo_t, void (*)(cups_dinfo_t*)> info(
        cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest.get()), cupsFreeDestInfo);
    if (!info)
        return 0;
    return VerticalDpiOf(
        cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest.get(), info.get(), "printer-resolution"));
}

void SetUpPrinterPage(QPrinter& printer, int dpi) {
    printer.setResolution(dpi);
    // Qt keeps a margin of its own inside the printable area; the page starts at the area itself.
    QPageLayout layout = printer.pageLayout();
    layout.setMargins(layout.minimumMargins());
    printer.setPageLayout(layout);
    printer.setFullPage(false);
}

JobOptions JobOptionsOf(const QPrinter& printer) {
    const QPageLayout layout = printer.pageLayout();
    const bool across = layout.orientation() == QPageLayout::Landscape;
    JobOptions options{{"media", layout.pageSize().key().toLocal8Bit()}};
    switch (printer.duplex()) {
    case QPrinter::DuplexNone:
        options.emplace_back("sides", "one-sided");
        break;
    case QPrinter::DuplexAuto:
        options.emplace_back("sides", across ? "two-sided-short-edge" : "two-sided-long-edge");
        break;
    case QPrinter::DuplexLongSide:
        options.emplace_back("sides", "two-sided-long-edge");
        break;
    case QPrinter::DuplexShortSide:
        options.emplace_back("sides", "two-sided-short-edge");
        break;
    }
    if (across)
        options.emplace_back("landscape", "");
    return options;
}

std::unique_ptr<QPrinter> OpenQueuePrinter(const QString& queue, int dpi, const QString& path) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(queue);
    if (info.isNull())
        return nullptr;
    // Qt's high resolution is a fixed 1200 dpi on every queue; the device units must be the
    // printer's own dots.
    auto printer = std::make_unique<QPrinter>(info);
    if (!printer->isValid())
        return nullptr;
    SetUpPrinterPage(*printer, dpi);
    // Given a file, the queue's engine writes there what it would have sent; a name ending in
    // ".pdf" would swap in Qt's plain PDF engine with a page of its own.
    printer->setOutputFileName(path);
    if (printer->outputFormat() != QPrinter::NativeFormat)
        return nullptr;
    return printer;
}

QString SubmitJob(const QString& queue, const QString& path, const JobOptions& options) {
    const QByteArray name = queue.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    const QByteArray file = EncodeUtf8KeepingBytes(path);
    std::vector<cups_option_t> cupsOptions;
    cupsOptions.reserve(options.size());
    // libcups reads the options and never writes them.
    for (const auto& [option, value] : options)
        cupsOptions.push_back(
            {const_cast<char*>(option.constData()), const_cast<char*>(value.constData())});
    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, name.constData(), file.constData(), "",
                                   static_cast<int>(cupsOptions.size()),
                                   cupsOptions.empty() ? nullptr : cupsOptions.data());
    if (job > 0)
        return {};
    const QString reason = QString::fromUtf8(cupsLastErrorString());
    return reason.isEmpty() ? QString::fromUtf8(ippErrorString(cupsLastError())) : reason;
}

} // namespace ykew
