// Print Record: the current record as one page on the default printer, in device units.
#include "MainWin.h"
#include "TDBControl.h"
#include "TField.h"
#include "TPrinter.h"
#include "TQuery.h"

namespace ykew {

void TMainWindow::PrintRecClick() {
    TPrinter& printer = Printer();
    printer.BeginDoc();
    try {
        TPrinter::TCanvas& canvas = printer.Canvas();
        // The heading keeps whatever size the previous page left the font at.
        canvas.TextOut(100, 80, edition_.PrintHeading);
        canvas.Font().SetSize(10);
        const int step = 30 - canvas.Font().Height();
        int y = 80;
        for (int number = 1; number <= 12; ++number) {
            y += step;
            canvas.TextOut(160, y, state_.LabelCaptions[static_cast<size_t>(number - 1)]);
            // A closed query (its table failed to open) yields empty values: the captions still
            // print.
            const TField& field = MainQuery().FieldByName(DBEdit(number)->DataField());
            canvas.TextOut(560, y, field.AsString());
        }
    } catch (...) {
        // A half-drawn page never reaches the printer, and the next print can begin.
        printer.Abort();
        throw;
    }
    printer.EndDoc();
}

} // namespace ykew
