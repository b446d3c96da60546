#pragma once

#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace hallbrook {

// What is printed once the user has chosen a printer: paints every page on `printer` and returns
// false when painting failed.
using PrintJob = std::function<bool(QPrinter& printer)>;

// The program's one print step, for reports and graphs alike. Shows the system print dialog (the
// machine's printers, or "Print to File (PDF)"); when the machine has no printer the dialog opens on
// PDF with a file name already filled in (the user's documents folder, named after `documentName`
// and today's date, e.g. "Hallbrook graph 2026-12-16.pdf") on the paper of the locale's country
// (`LocalPaperSize`), so Enter prints. The dialog's "Pre&view..." button ("PreviewButton") takes what
// the dialog was set to and shows the pages the job paints ("PrintPreview", the pages in
// "PreviewPages"), whose Print button (Enter) prints them there. Cancel, in either, prints nothing
// and says nothing. A printer failure shows a message and leaves the screen usable. Returns true when the job
// printed.
bool PrintDocument(QWidget* parent, const QString& documentName, const PrintJob& job);

// Tests replace the dialog: `choose` receives the printer as the dialog would offer it (PDF to the
// suggested file when there is no printer) and returns false to cancel. An empty function restores
// the dialog.
void SetPrinterChoiceSeam(std::function<bool(QPrinter& printer)> choose);

}  // namespace hallbrook
