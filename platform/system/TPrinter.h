// The printer: one document at a time on the desktop's default printer, drawn in device units
// at the printer queue's own resolution.
#pragma once

#include "Exception.h"

#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class QPaintDevice;
class QPrinter;
class QTemporaryFile;

namespace ykew {

// A failure of the printing layer; the application object shows Message() to the user.
class EPrinter : public Exception {
public:
    using Exception::Exception;
};

class TPrinter {
public:
    // The canvas font. Its face is the desktop's default font; its size stays from one document
    // to the next.
    class TFont {
    public:
        int Size() const { return size_; }
        void SetSize(int points) { size_ = points; }
        // The height in device units at the printer's vertical resolution, given negative as
        // the size of the characters without the line gap: -round(Size * dpi / 72).
        int Height() const;

    private:
        friend class TPrinter;
        explicit TFont(const TPrinter& printer) : printer_(printer) {}
        const TPrinter& printer_;
        int size_ = 8;
    };

    class TCanvas {
    public:
        TFont& Font() { return font_; }
        // Draws `text` in the font's present size on one line with its top left corner at
        // (x, y), in device units from the top left corner of the printable area. Nothing wraps;
        // line breaks print as blanks. Outside a document it draws nothing.
        void TextOut(int x, int y, const QString& text);

    private:
        friend class TPrinter;
        explicit TCanvas(TPrinter& printer) : printer_(printer), font_(printer) {}
        TPrinter& printer_;
        TFont font_;
    };

    // Returns the name of the desktop's default printer, empty when there is none.
    using DefaultPrinterLookup = std::function<QString()>;
    // Returns the default resolution in dots per inch of the named printer queue, 0 when the
    // queue names none.
    using ResolutionLookup = std::function<int(const QString& printerName)>;
    // Opens the named printer queue's printer at `dpi` dots per inch, drawing the document into
    // the file `path` instead of sending it; null when the queue cannot be opened.
    using QueueOpener = std::function<std::unique_ptr<QPrinter>(const QString& printerName, int dpi,
                                                                const QString& path)>;
    // Hands the document drawn in the file `path` by `printer` to the named queue; returns an
    // empty text when the queue took it, otherwise the printing system's reason for refusing it.
    using JobSubmission = std::function<QString(const QString& printerName, const QPrinter& printer,
                                                const QString& path)>;

    TPrinter();
    ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    // Starts a document and opens its page. Raises EPrinter when there is no default printer,
    // when the printer cannot be opened, or while a document is in progress; a failed start
    // leaves the printer ready for the next one.
    void BeginDoc();
    // Closes the page and hands the document to the printer. Raises EPrinter when no document
    // is in progress or when the printer refuses it, with the printing system's reason and the
    // printer's name; the printer is ready again either way.
    void EndDoc();
    // Drops the document in progress, if any, without anything of it reaching the printer; the
    // printer is ready again.
    void Abort();
    bool Printing() const { return device_ != nullptr; }
    TCanvas& Canvas() { return canvas_; }

    // Vertical resolution of the document in progress, or of the output the next one goes to:
    // on a printer, the resolution its queue gives by default, else 300 dots per inch.
    int VerticalDpi() const;

    // Where documents go instead of the default printer, for tests and print-to-file:
    // a PDF file at `dpi` dots per inch (an empty path restores the printer) ...
    void SetOutputFile(const QString& pdfPath, int dpi);
    // ... or a paint device the caller owns and keeps alive (nullptr restores the printer).
    void SetOutputDevice(QPaintDevice* device);
    // Replaces the lookup of the default printer (an empty function restores CUPS's). It is
    // consulted at every BeginDoc, whatever the output.
    DefaultPrinterLookup SetDefaultPrinterLookup(DefaultPrinterLookup lookup);
    // Replaces the lookup of a queue's resolution (an empty function restores CUPS's).
    ResolutionLookup SetResolutionLookup(ResolutionLookup lookup);
    // Replace how a printer queue is opened and how its document is handed over (an empty
    // function restores CUPS's).
    QueueOpener SetQueueOpener(QueueOpener opener);
    JobSubmission SetJobSubmission(JobSubmission submission);

private:
    // One TextOut of the page. The page is drawn on the device only at EndDoc: a print engine
    // cannot take back what it was given, so a page abandoned half-drawn must never reach it.
    struct PageText {
        int x;
        int y;
        QString text;
        int pointSize;
    };

    QString defaultPrinterName() const;
    int queueResolution(const QString& printerName) const;
    QPaintDevice* openDevice(const QString& printerName);
    QPrinter* openQueue(const QString& printerName);
    void release();

    TCanvas canvas_;
    DefaultPrinterLookup lookup_;
    ResolutionLookup resolutionLookup_;
    QueueOpener queueOpener_;
    JobSubmission submission_;
    QString outputFile_;
    int outputDpi_ = 0;
    QPaintDevice* outputDevice_ = nullptr;
    std::unique_ptr<QPrinter> printer_;
    // The document drawn for a printer queue, until the queue has answered.
    std::unique_ptr<QTemporaryFile> queueDocument_;
    QPaintDevice* device_ = nullptr; // the document's output while one is in progress
    QString deviceName_;
    std::vector<PageText> page_;
};

// The program's printer object, created on first use and kept until the program ends.
TPrinter& Printer();

} // namespace ykew
