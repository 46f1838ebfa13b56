// A printer queue for the printing tests, with no printing system behind it: the queue's printer
// draws a PDF file at the queue's resolution, and each job handed to the queue is kept and
// answered as the test says.
#pragma once

#include "PrinterQueue.h"
#include "TPrinter.h"

#include <QFile>
#include <QList>
#include <QPrinter>
#include <memory>

namespace ykew::fixture {

struct SubmittedJob {
    QString printerName;
    int dpi = 0;
    QString path;
    QByteArray document;
    JobOptions options;
};

// Installs itself as `printer`'s queue until it goes.
class RecordingQueue {
public:
    explicit RecordingQueue(TPrinter& printer) : printer_(printer) {
        previousOpener_ = printer_.SetQueueOpener(
            [](const QString&, int dpi, const QString& path) -> std::unique_ptr<QPrinter> {
                auto page = std::make_unique<QPrinter>();
                page->setOutputFormat(QPrinter::PdfFormat);
                page->setOutputFileName(path);
                SetUpPrinterPage(*page, dpi);
                return page;
            });
        previousSubmission_ = printer_.SetJobSubmission(
            [this](const QString& name, const QPrinter& page, const QString& path) {
                QFile file(path);
                const QByteArray document = file.open(QIODevice::ReadOnly) ? file.readAll() : "";
                jobs_.append({name, page.resolution(), path, document, JobOptionsOf(page)});
                return answer_;
            });
    }
    ~RecordingQueue() {
        printer_.SetQueueOpener(std::move(previousOpener_));
        printer_.SetJobSubmission(std::move(previousSubmission_));
    }
    RecordingQueue(const RecordingQueue&) = delete;
    RecordingQueue& operator=(const RecordingQueue&) = delete;

    // What the queue answers the next jobs: empty when it takes them, else its reason.
    void Answer(const QString& reason) { answer_ = reason; }
    const QList<SubmittedJob>& Jobs() const { return jobs_; }

private:
    TPrinter& printer_;
    TPrinter::QueueOpener previousOpener_;
    TPrinter::JobSubmission previousSubmission_;
    QString answer_;
    QList<SubmittedJob> jobs_;
};

} // namespace ykew::fixture
