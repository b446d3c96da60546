#include "widgets/print_step.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "widgets/message_box.h"
#include "widgets/paper.h"
#include "widgets/save_file.h"
#include "widgets/seams.h"

namespace hallbrook {
namespace {

class PrintText {
  Q_DECLARE_TR_FUNCTIONS(PrintText)
};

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
    return PrintText::tr("The printout could not be made: the file\n%1\ncould not be written.")
        .arg(QDir::toNativeSeparators(printer.outputFileName()));
  }
  return PrintText::tr("The printout could not be made on the printer %1.").arg(printer.printerName());
}

// The pages as the printer will get them, with Print (the default, so Enter prints) and Cancel.
bool ShowPrintPreview(QWidget* parent, QPrinter& printer, const PrintJob& job) {
  QDialog dialog(parent);
  dialog.setObjectName("PrintPreview");
  dialog.setWindowTitle(PrintText::tr("Print Preview - %1").arg(printer.docName()));
  auto* pages = new QPrintPreviewWidget(&printer, &dialog);
  pages->setObjectName("PreviewPages");
  pages->setAccessibleName(PrintText::tr("Pages to print"));
  pages->setZoomMode(QPrintPreviewWidget::FitToWidth);
  QObject::connect(pages, &QPrintPreviewWidget::paintRequested, &dialog, [&job](QPrinter* device) {
    if (job) job(*device);
  });
  // Where the view stands among the pages, kept up as it scrolls.
  auto* where = new QLabel(&dialog);
  where->setObjectName("PreviewPageCount");
  const auto showWhere = [where, pages] {
    where->setText(PrintText::tr("Page %1 of %2").arg(pages->currentPage()).arg(pages->pageCount()));
  };
  QObject::connect(pages, &QPrintPreviewWidget::previewChanged, where, showWhere);
  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* print = buttons->addButton(PrintText::tr("&Print"), QDialogButtonBox::AcceptRole);
  print->setObjectName("PreviewPrint");
  buttons->addButton(PrintText::tr("&Cancel"), QDialogButtonBox::RejectRole)->setObjectName("PreviewCancel");
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(where, 1);
  bottom->addWidget(buttons);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(pages, 1);
  layout->addLayout(bottom);

  // A page across about two thirds of the screen's height, where there is a screen to measure; at a
  // larger scale the preview grows with its opener (widgets/scaled_layout.h).
  QSize size(640, 820);
  if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
    const QSize room = screen->availableGeometry().size();
    size = size.boundedTo(room * 0.9);
  }
  dialog.resize(size);
  print->setDefault(true);
  print->setFocus(Qt::OtherFocusReason);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  GiveBackActivation(parent);
  return accepted;
}

}  // namespace

bool PrintDocument(QWidget* parent, const QString& documentName, const PrintJob& job) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(documentName);
  printer.setCreator("Hallbrook");
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(SuggestedPdfFile(documentName));
    // No printer's default paper to follow: the country's.
    printer.setPageSize(LocalPaperSize());
  }

  bool chosen = false;
  if (PrinterChoice()) {
    chosen = PrinterChoice()(printer);
  } else {
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName("PrintDialog");
    // The file's whole path in view, as far as a third of the screen allows, whatever the font.
    if (auto* file = dialog.findChild<QLineEdit*>("filename")) {
      const int path = file->fontMetrics().horizontalAdvance(file->text() + "MM");
      const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
      file->setMinimumWidth(std::min(path, screen ? screen->availableGeometry().width() / 3 : path));
    }
    // Beside Print, so printing straight away stays one Enter; accepting applies the dialog's
    // printer, paper and pages before the preview paints them.
    bool previewAsked = false;
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
      QPushButton* preview = buttons->addButton(PrintText::tr("Pre&view..."), QDialogButtonBox::ActionRole);
      preview->setObjectName("PreviewButton");
      preview->setAutoDefault(false);
      QObject::connect(preview, &QPushButton::clicked, &dialog, [&] {
        previewAsked = true;
        dialog.accept();
      });
    }
    chosen = dialog.exec() == QDialog::Accepted;
    GiveBackActivation(parent);
    if (chosen && previewAsked) chosen = ShowPrintPreview(parent, printer, job);
  }
  if (!chosen) return false;

  const bool printed = job && job(printer) && printer.printerState() != QPrinter::Error;
  if (!printed) ShowMessage(parent, PrintText::tr("Printer"), FailureText(printer));
  return printed;
}

void SetPrinterChoiceSeam(std::function<bool(QPrinter& printer)> choose) {
  PrinterChoice() = std::move(choose);
}

}  // namespace hallbrook
