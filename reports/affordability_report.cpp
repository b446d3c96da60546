/*
 * Turns a finished affordability result into report pages: the opening with the header, the
 * entries, the lender's figures and a closing note. Amounts and texts are formatted first, then
 * PrintField sets each label and figure on one line through FieldLine. All of it goes into one
 * ReportText in print order, because the report only grows downward and EndReport must come last
 * to hand over the pages.
 */
#include "reports/affordability_report.h"

#include <string>
#include <string_view>

#include "engine/affordability_texts.h"
#include "engine/choices.h"
#include "engine/language.h"
#include "engine/lending_rules.h"
#include "engine/number_format.h"

namespace hallbrook {
namespace {

const std::string kRule(76, '_');
constexpr int kLabelColumn = 4;
constexpr int kFigureColumn = 40;
// A figure is right-aligned in columns 40 to 55, which leaves a label columns 4 to 39.
// FieldLine::At only pads and never cuts, so a label longer than 36 characters pushes its figure
// to the right.
constexpr int kFigureWidth = 16;

// Ends the line after the text, so the next PrintAt starts from column 1. Without that, a smaller
// column would make PrintAt end the line itself.
void PrintLine(ReportText& report, int column, std::string_view text) {
  report.PrintAt(column, text);
  report.EndLine();
}

void PrintField(ReportText& report, std::string_view label, std::string_view figure) {
  PrintLine(report, 1,
            FieldLine().At(kLabelColumn).Text(label).At(kFigureColumn).Figure(figure, kFigureWidth).Line());
}

std::string Amount(Money amount, const std::string& symbol) {
  return MoneyText(symbol, FormatNumber(amount, "###,,###.00"));
}

std::string YesNo(bool yes) { return yes ? Tr("Affordability", "Yes") : Tr("Affordability", "No"); }

}  // namespace

ReportPages AffordabilityReportPages(const AffordabilityResult& result, const ReportSettings& settings) {
  const AffordabilityEntries& entries = result.Entries;
  const std::string& symbol = settings.currencySymbol;
  ReportText report = OpenReport(settings.header, settings.fontChoice);
  PrintLine(report, 32, Tr("Reports", " Affordability"));
  PrintLine(report, 2, kRule);
  report.EndLine();

  PrintLine(report, 2, Tr("Reports", "The household and the home, as entered"));
  report.EndLine();
  PrintField(report, Tr("Reports", "Gross yearly household income"), Amount(entries.yearlyIncome, symbol));
  PrintField(report, Tr("Reports", "Yearly property tax"), Amount(entries.yearlyPropertyTax, symbol));
  PrintField(report, Tr("Reports", "Monthly heating"), Amount(entries.monthlyHeating, symbol));
  PrintField(report, Tr("Reports", "Monthly condominium fees"), Amount(entries.monthlyCondoFees, symbol));
  PrintField(report, Tr("Reports", "Other monthly debt payments"), Amount(entries.monthlyDebts, symbol));
  PrintField(report, Tr("Reports", "Contract interest rate"),
             PercentText(FormatNumber(entries.contractRatePercent, "###.000")));
  // The whole years become Money to go through the same formatter as the amounts, with a pattern
  // that has no decimals.
  PrintField(report, Tr("Reports", "Amortization period in years"),
             FormatNumber(Money::FromWhole(entries.amortizationYears), "###"));
  PrintField(report, Tr("Reports", "Interest compounding"), ShownCaption(ChoiceOf(entries.compounding)));
  PrintField(report, Tr("Reports", "Down payment"), Amount(entries.downPayment, symbol));
  // An absent price is printed in words, so it cannot be mistaken for an entered price of zero.
  PrintField(report, Tr("Reports", "Price of the home"),
             entries.price ? Amount(*entries.price, symbol) : Tr("Reports", "none entered"));
  PrintField(report, Tr("Reports", "Province or territory"),
             entries.province ? std::string(PremiumTaxOf(*entries.province).Code) : Tr("Reports", "none"));
  PrintField(report, Tr("Reports", "First-time buyer"), YesNo(entries.firstTimeBuyer));
  PrintField(report, Tr("Reports", "Newly built home"), YesNo(entries.newBuild));
  report.EndLine();

  PrintLine(report, 2, Tr("Reports", "What a lender would lend"));
  PrintLine(report, 2, kRule);
  report.EndLine();
  // These lines arrive with their text already formatted, so they are printed as they are, without
  // Amount.
  for (const AffordabilityLine& line : AffordabilityLines(result, symbol))
    PrintField(report, line.Label, line.Text);
  report.EndLine();
  PrintLine(
      report, 2,
      Tr("Reports", "Debt service ratios are judged at the qualifying rate. A lender's own policy,"));
  PrintLine(report, 2,
            Tr("Reports", "the household's credit score and the costs of closing are not known here."));
  // No page break is made on the way here. With single-line texts the page takes 28 lines plus one
  // for each figure line above, against a page length of 53 or 56, so added lines must fit in what
  // remains.
  return EndReport(report);
}

}  // namespace hallbrook
