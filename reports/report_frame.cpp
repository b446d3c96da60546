/*
 * Takes a report from the printer button to the paper. OpenReportFrame comes first: it checks that
 * there are results and asks for the header, and an empty optional from it means that nothing is
 * to be printed. The header then goes to one of the three print functions, which builds the
 * complete pages with settings read at that moment and passes them to Print. Print runs the print
 * step and gives the pages back only when it succeeded.
 */
#include "reports/report_frame.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <utility>

#include "app/app_globals.h"
#include "engine/entry_limits.h"
#include "reports/affordability_report.h"
#include "reports/comparison_report.h"
#include "reports/report_dates.h"
#include "reports/report_painter.h"
#include "reports/table_report.h"
#include "screen_parts/fixed_dialog.h"
#include "screen_parts/screen_parts.h"
#include "widgets/look.h"
#include "widgets/message_box.h"
#include "widgets/print_step.h"

namespace hallbrook {
namespace {

// Asks for the header line. Both buttons close the dialog with accept(), so the dialog's result
// code does not tell them apart; Header() does. An empty header confirmed with Continue Printout
// is a set, empty string and still prints.
class NamInput : public FixedDialog {
 public:
  explicit NamInput(QWidget* parent)
      : FixedDialog(parent, "NamInput", QCoreApplication::translate("Reports", "Input"), 2775, 2520, 4335,
                    1905) {
    LabelStyle caption;
    caption.font = FullSizeFont(9.75);
    MakeLabel(this, "FName", QCoreApplication::translate("Reports", " Type in one line header information."),
              150, 120, 4035, 330, caption);
    header_ = MakeTextBox(this, "InFName",
                          QCoreApplication::translate("Reports", "Type in one line header information."), 150,
                          570, 4035, 345, static_cast<int>(kHeaderLength));
    header_->setFont(FullSizeFont(9.75));
    QPushButton* accept = MakeButton(
        this, "Acept", QCoreApplication::translate("Reports", "Continue &Printout"), 150, 1140, 2175, 405);
    QPushButton* cancel =
        MakeButton(this, "NAcept", QCoreApplication::translate("Reports", "&Cancel"), 2700, 1140, 1485, 405);
    setTabOrder(header_, accept);
    setTabOrder(accept, cancel);

    // Enter in the header moves on to Continue Printout, where a second Enter prints.
    connect(header_, &QLineEdit::returnPressed, accept, [accept] { accept->setFocus(Qt::OtherFocusReason); });
    // The member needs this-> here because the local button pointer named accept hides it. The
    // text is stored before the dialog closes.
    OnCommand(accept, [this] {
      typed_ = header_->text().toStdString();
      this->accept();
    });
    // Cancel leaves the header unset, so whatever is typed, even nothing, can be printed.
    OnCommand(cancel, [this] { this->accept(); });
    header_->setFocus(Qt::OtherFocusReason);
  }

  // The header typed, or nothing after Cancel.
  const std::optional<std::string>& Header() const { return typed_; }

 private:
  QLineEdit* header_;
  std::optional<std::string> typed_;
};

// Owns the pages for the whole print step, since the callback paints them through a reference, and
// returns those same pages afterwards. The busy cursor lasts only as long as the callback.
std::optional<ReportPages> Print(QWidget* screen, const QString& documentName, ReportPages pages) {
  const bool printed = PrintDocument(screen, documentName, [&pages](QPrinter& printer) {
    BusyCursor busy;
    return PaintReport(printer, pages);
  });
  if (!printed) return std::nullopt;
  return pages;
}

}  // namespace

// Reads the globals on each call, so a changed currency symbol or font applies from the next
// report.
ReportSettings ReportSettingsFor(const std::string& header) {
  const AppGlobals& globals = Globals();
  ReportSettings settings;
  settings.header = header;
  // The choice also sets the page length when the pages are built: 56 lines for choice 1,
  // otherwise 53.
  settings.fontChoice = UsableFontChoice(globals.PrinterFontChoice);
  settings.currencySymbol = globals.CurrencySymbol;
  settings.formatDate = ReportDateFormatter();
  return settings;
}

std::string TableReportName(const TableResult& result) {
  return (result.Entries.settings.kind == LoanKind::PersonalLoan
              ? QCoreApplication::translate("Reports", "Hallbrook personal loan table")
              : QCoreApplication::translate("Reports", "Hallbrook mortgage table"))
      .toStdString();
}

std::optional<std::string> AskReportHeader(QWidget* parent) {
  NamInput dialog(parent);
  dialog.exec();
  return dialog.Header();
}

std::optional<std::string> OpenReportFrame(QWidget* screen, int resultRowCount) {
  // Checked before the dialog opens, so nobody types a header for an empty report. The caller gets
  // the same empty optional as after Cancel.
  if (resultRowCount == 0) {
    ShowMessage(screen, QCoreApplication::translate("Reports", "Help"),
                QCoreApplication::translate("Reports", " No data to Print. Calculate."));
    return std::nullopt;
  }
  return AskReportHeader(screen);
}

std::optional<ReportPages> PrintTableReport(QWidget* screen, const TableResult& result,
                                            const std::string& header) {
  ReportPages pages;
  {
    // The inner scope ends the busy cursor once the pages are built, before Print can show the
    // print dialog.
    BusyCursor busy;
    pages = TableReportPages(result, ReportSettingsFor(header));
  }
  return Print(screen, QString::fromStdString(TableReportName(result)), std::move(pages));
}

std::optional<ReportPages> PrintComparisons(QWidget* screen, const ComparisonState& state,
                                            const std::string& header) {
  // The temporary settings last until the end of this statement. That is long enough for the
  // comparison report, which keeps a reference to them while it builds its pages.
  ReportPages pages = ComparisonReportPages(state, ReportSettingsFor(header));
  return Print(screen, QCoreApplication::translate("Reports", "Hallbrook mortgage comparisons"),
               std::move(pages));
}

std::optional<ReportPages> PrintAffordabilityReport(QWidget* screen, const AffordabilityResult& result,
                                                    const std::string& header) {
  ReportPages pages = AffordabilityReportPages(result, ReportSettingsFor(header));
  return Print(screen, QCoreApplication::translate("Reports", "Hallbrook affordability"), std::move(pages));
}

}  // namespace hallbrook
