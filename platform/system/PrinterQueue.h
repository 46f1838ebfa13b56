// What a CUPS queue tells about its pages: its default resolution, and a QPrinter set up so that
// device units are that resolution's dots counted from the corner of the printable area.
#pragma once

#include <QString>
#include <cups/ipp.h>

class QPrinter;

namespace ykew {

// Resolution used where a queue names none.
constexpr int DefaultQueueResolution = 300;

// The vertical resolution in dots per inch that `attribute` (an IPP resolution such as
// printer-resolution-default) gives; 0 when it is missing or holds no resolution.
int VerticalDpiOf(ipp_attribute_t* attribute);

// The queue's default vertical resolution in dots per inch, as the CUPS scheduler reports it
// (from the queue's PPD or from the printer itself); 0 when the queue names none or cannot be
// reached.
int QueueDefaultResolution(const QString& queue);

// Sets `printer` to `dpi` dots per inch and its page to the whole printable area, so that
// device coordinates start at the area's top left corner.
void SetUpPrinterPage(QPrinter& printer, int dpi);

} // namespace ykew
