// Queue resolution through the CUPS destination API (IPP), printer page through QPrinter.
#include "PrinterQueue.h"

#include <QPageLayout>
#include <QPrinter>
#include <cmath>
#include <cups/cups.h>
#include <memory>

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

} // namespace ykew
