// What a CUPS queue tells about its pages and how it takes a document: its default resolution, a
// QPrinter set up so that device units are that resolution's dots counted from the corner of the
// printable area, and the submission of the rendered document with the scheduler's answer.
#pragma once

#include <QByteArray>
#include <QString>
#include <cups/ipp.h>
#include <memory>
#include <utility>
#include <vector>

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

// Job options as the scheduler takes them: name and value.
using JobOptions = std::vector<std::pair<QByteArray, QByteArray>>;

// The options that go with a document drawn on `printer`: its paper, its sides and, when it
// lies across, its orientation.
JobOptions JobOptionsOf(const QPrinter& printer);

// The printer of the queue at `dpi` dots per inch (SetUpPrinterPage), drawing the queue's own
// document into the file `path` instead of handing it to the scheduler itself, so that the
// scheduler's answer can be read. Null when the queue is unknown or cannot be used.
std::unique_ptr<QPrinter> OpenQueuePrinter(const QString& queue, int dpi, const QString& path);

// Hands the document in the file `path` to the queue (a "queue/instance" name goes to its queue)
// as one job without a title. Returns an empty text when the scheduler took the job, a stopped
// queue that holds it included; otherwise the scheduler's reason for refusing it.
QString SubmitJob(const QString& queue, const QString& path, const JobOptions& options);

} // namespace ykew
