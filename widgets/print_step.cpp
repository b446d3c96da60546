#include "widgets/print_step.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <utility>

#include "widgets/message_box.h"
#include "widgets/save_file.h"
#include "widgets/seams.h"

namespace hallbrook {
namespace {

std::function<bool(QPrinter&)>& PrinterChoice() {
  static std::function<bool(QPrinter&)> choose;
  return choose;
}

// "<name> <yyyy-MM-dd>.pdf" in the documents folder; an earlier printout of the same name and day is
// kept, and the new one numbered after it.
QString SuggestedPdfFile(const QString& documentName) {
  const QDir folder(DocumentsFolder());
  const QString stem = documentName + " " + Today().toString("yyyy-MM-dd");
  QString path = folder.filePath(stem + ".pdf");
  for (int n = 2; QFileInfo::exists(path) && n < 1000; ++n) {
    path = folder.filePath(QString("%1 (%2).pdf").arg(stem).arg(n));
  }
  return path;
}

QString FailureText(const QPrinter& printer) {
  if (printer.outputFormat() == QPrinter::PdfFormat) {
    return "The printout could not be made: the file\n" + QDir::toNativeSeparators(printer.outputFileName()) +
           "\ncould not be written.";
  }
  return "The printout could not be made on the printer " + printer.printerName() + ".";
}

}  // namespace

bool PrintDocument(QWidget* parent, const QString& documentName, const PrintJob& job) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(documentName);
  printer.setCreator("Hallbrook");
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(SuggestedPdfFile(documentName));
  }

  bool chosen = false;
  if (PrinterChoice()) {
    chosen = PrinterChoice()(printer);
  } else {
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName("PrintDialog");
    chosen = dialog.exec() == QDialog::Accepted;
    GiveBackActivation(parent);
  }
  if (!chosen) return false;

  const bool printed = job && job(printer) && printer.printerState() != QPrinter::Error;
  if (!printed) ShowMessage(parent, "Printer", FailureText(printer));
  return printed;
}

void SetPrinterChoiceSeam(std::function<bool(QPrinter& printer)> choose) {
  PrinterChoice() = std::move(choose);
}

}  // namespace hallbrook
