/*
 * Turns a calculated loan table or comparison into one string, as aligned text or as CSV. For
 * text, cells are trimmed, gathered into rows with the headings first, measured for the widest
 * text of each column and right-aligned, below lines of captions and values. The loan table has a
 * fixed number of columns and may contain gaps, while comparison rows are vectors of varying
 * length, so each has its own aligning function. The CSV functions skip the layout and pass export
 * rows through CsvLine. Nothing is kept here between calls.
 */
#include "program/schedule_output.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "engine/day_counts.h"
#include "engine/language.h"
#include "engine/number_format.h"
#include "engine/table_text.h"
#include "program/cli_text.h"

namespace hallbrook {
namespace {

using TextRow = std::array<std::string, kTableColumns>;

// The blanks around a cell's text are dropped so that Aligned measures the figures alone; left in,
// they would widen the column.
TextRow Texts(const TableRowCells& cells) {
  TextRow row;
  for (int c = 0; c < kTableColumns; ++c) row[c] = TrimBlanks(cells[c].text);
  return row;
}

TextRow Headings(const TableResult& result) {
  TextRow headings;
  headings[0] =
      SingleSpaced(FirstColumnHeading(result.Entries.settings.view, result.Entries.settings.showDates));
  // The figure headings leave out the first column, whose heading depends on the view and on
  // whether dates are shown, so column 1 takes kFigureHeadings[0].
  for (int c = 1; c < kTableColumns; ++c) headings[c] = Tr("Results", std::string(kFigureHeadings[c - 1]).c_str());
  return headings;
}

// Lines of `rows` (an empty optional is an empty line) with every column as wide as its widest text.
std::string Aligned(const std::vector<std::optional<TextRow>>& rows) {
  std::array<int, kTableColumns> widths{};
  for (const auto& row : rows) {
    if (!row) continue;
    for (int c = 0; c < kTableColumns; ++c) widths[c] = std::max(widths[c], TextLength((*row)[c]));
  }
  std::string text;
  for (const auto& row : rows) {
    std::string line;
    if (row) {
      for (int c = 0; c < kTableColumns; ++c) line += (c == 0 ? "" : "  ") + RightAlign((*row)[c], widths[c]);
    }
    // Drops the blanks that empty cells leave at the end of a row. For an empty or all-blank line
    // find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole line is erased and a gap
    // prints as a bare line break.
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + '\n';
  }
  return text;
}

// The caption padded to its column by characters, as a French caption's accents take two bytes each.
std::string SummaryLine(std::string_view caption, std::string_view value) {
  constexpr int kCaptionWidth = 34;
  std::string line(caption);
  // "Days in year" has 12 characters and gets 22 blanks, so its value starts after 34. A caption
  // of 34 or more gets none: without the max, the negative difference would become a huge size in
  // the cast.
  line.append(static_cast<std::size_t>(std::max(0, kCaptionWidth - TextLength(caption))), ' ');
  return line + TrimBlanks(value) + '\n';
}

// The term's figures and the changes, only when the loan has them.
std::string RenewalSummary(const TableResult& result, std::string_view currencySymbol) {
  const Renewals& renewals = result.Entries.loan.renewals;
  std::string text;
  if (const std::optional<TermFigures>& term = result.Schedule.Term) {
    const TermFigureTexts figures = TermTexts(*term, currencySymbol);
    text += SummaryLine(Tr("ScheduleText", "Term in years"), std::to_string(term->TermYears));
    text += SummaryLine(Tr("Results", kBalanceAtEndOfTerm), figures.Balance);
    text += SummaryLine(Tr("Results", kInterestPaidInTerm), figures.InterestPaid);
    text += SummaryLine(Tr("Results", kPrincipalPaidInTerm), figures.PrincipalPaid);
    text += SummaryLine(Tr("Results", kPaymentAtEndOfTerm), figures.Payment);
  }
  for (const RateChange& change : renewals.RateChanges) {
    text += SummaryLine(Filled(Tr("ScheduleText", "Rate change in year %1"), {std::to_string(change.Year)}),
                        PercentText(FormatNumber(change.RatePercent, "###.000")));
  }
  for (const PaymentIncrease& raise : renewals.Increases) {
    text +=
        SummaryLine(Filled(Tr("ScheduleText", "Payment increase in year %1"), {std::to_string(raise.Year)}),
                    PercentText(FormatNumber(raise.Percent, "###.00")));
  }
  return text;
}

}  // namespace

std::string ScheduleSummaryText(const TableResult& result, std::string_view currencySymbol) {
  // Chooses between the personal loan and mortgage wording of the title and three captions. The
  // values come from the same fields for both kinds, with no conversion here, so months or years
  // must already be settled in them.
  const bool loan = result.Entries.settings.kind == LoanKind::PersonalLoan;
  const TableReportFigures figures = TableReportSummary(result, currencySymbol);
  const RateSummaryTexts rates =
      RateSummary(result.Terms, result.Entries.settings.dayCount.DaysInYear, currencySymbol);
  const ScheduleSummaryTexts summary = ScheduleSummary(result, currencySymbol);

  std::string text = (loan ? Tr("ScheduleText", "Personal loan") : Tr("ScheduleText", "Mortgage")) + '\n';
  text += SummaryLine(Tr("ScheduleText", "Principal amount"), figures.Principal);
  text += SummaryLine(Tr("ScheduleText", "Annual interest rate %"), figures.RatePercent);
  text += SummaryLine(loan ? Tr("ScheduleText", "Payback period in months")
                           : Tr("ScheduleText", "Amortization period in years"),
                      figures.Term);
  text += SummaryLine(Tr("ScheduleText", "Interest compound periods"), figures.Compounding);
  text += SummaryLine(Tr("ScheduleText", "Frequency and type of payment"), figures.Frequency);
  text += SummaryLine(Tr("ScheduleText", "Days in year"), rates.DaysInYear);
  text += SummaryLine(Tr("ScheduleText", "Interest rate factor"), rates.InterestRateFactor);
  text += SummaryLine(Tr("ScheduleText", "No. of payments each year"), rates.PaymentsPerYear);
  text += SummaryLine(loan ? Tr("ScheduleText", "No. months to final payment")
                           : Tr("ScheduleText", "No. of years to final payment"),
                      summary.YearsToFinal);
  text += SummaryLine(Tr("ScheduleText", "Principal+Interest payment"), rates.Payment);
  text += SummaryLine(loan ? Tr("ScheduleText", "Total paid over life of the loan")
                           : Tr("ScheduleText", "Total paid over life of mortgage"),
                      summary.TotalPaid);
  text += SummaryLine(Tr("ScheduleText", "Total interest savings"), summary.InterestSavings);
  text += RenewalSummary(result, currencySymbol);
  return text;
}

std::string ScheduleText(const TableResult& result, std::string_view currencySymbol,
                         const DateFormatter& formatDate) {
  // The summary ends with its own line break; this second one leaves an empty line above the
  // table.
  const std::string text = ScheduleSummaryText(result, currencySymbol) + '\n';

  // The body as the screen's grid holds it, a gap as an empty line.
  const std::vector<BodyLine> body = TableBody(result);
  std::vector<std::optional<TextRow>> rows;
  rows.reserve(body.size() + 1);
  // The headings go in as an ordinary row, so a heading wider than its figures widens the column
  // too.
  rows.emplace_back(Headings(result));
  for (const BodyLine& line : body) {
    if (line.kind == BodyLine::Kind::Gap) {
      // Adds an empty optional, which Aligned leaves out of the widths and prints as an empty
      // line.
      rows.emplace_back();
    } else {
      rows.emplace_back(Texts(BodyCells(result, line, formatDate, currencySymbol)));
    }
  }
  return text + Aligned(rows);
}

std::string ScheduleCsv(const TableResult& result, std::string_view currencySymbol) {
  std::string csv;
  for (const std::vector<std::string>& fields : TableExportRows(result, currencySymbol)) {
    // Nothing is put between the lines, so the line ending has to come from CsvLine.
    csv += CsvLine(fields);
  }
  return csv;
}

namespace {

using Fields = std::vector<std::string>;

Fields ComparisonHeadings() {
  Fields headings;
  for (const std::string_view heading : kComparisonHeadings) headings.push_back(SingleSpaced(heading));
  return headings;
}

// The texts the grid shows.
Fields ComparisonFields(const ComparisonRowCells& cells) {
  Fields fields;
  for (const ResultCell& cell : cells) fields.push_back(TrimBlanks(cell.text));
  return fields;
}

std::string AlignedFields(const std::vector<Fields>& rows) {
  std::vector<int> widths;
  for (const Fields& row : rows) {
    // Grows to the longest row so far and never shrinks; new widths start at 0. After rows of 2
    // and 4 fields there are four widths, and the shorter row simply ends after its second field.
    widths.resize(std::max(widths.size(), row.size()));
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], TextLength(row[c]));
  }
  std::string text;
  for (const Fields& row : rows) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) line += (c == 0 ? "" : "  ") + RightAlign(row[c], widths[c]);
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + '\n';
  }
  return text;
}

// The payments the rows applied, as the screen's lower grid holds them: each row's block of years and
// amounts under "Row n", at most five blocks side by side as the report prints them.
std::string AppliedText(const std::vector<const ComparisonRowFigures*>& blocks) {
  constexpr std::size_t kBlocksAcross = 5;
  std::string text = std::string(kAppliedPaymentsTitle) + '\n';
  // Seven blocks print as two bands, 0 to 4 and 5 to 6. Each band is aligned on its own, with an
  // empty line between them.
  for (std::size_t first = 0; first < blocks.size(); first += kBlocksAcross) {
    const std::size_t end = std::min(first + kBlocksAcross, blocks.size());
    // The longest block of the band decides how many lines it takes.
    std::size_t payments = 0;
    for (std::size_t b = first; b < end; ++b) payments = std::max(payments, blocks[b]->applied.size());
    std::vector<Fields> lines;
    // This reference points into lines and is good only until the next emplace_back there, so the
    // headings are finished before the payment lines are added.
    Fields& headings = lines.emplace_back();
    for (std::size_t b = first; b < end; ++b) {
      const AppliedBlockHeading heading = AppliedBlockHeadingOf(blocks[b]->figures.rowNumber);
      // A block spans two columns, years then amounts. Its heading is one text over the amounts,
      // with an empty field over the years.
      headings.insert(headings.end(), {"", TrimBlanks(heading.Amount) + " " + TrimBlanks(heading.Year)});
    }
    for (std::size_t p = 0; p < payments; ++p) {
      Fields& line = lines.emplace_back();
      for (std::size_t b = first; b < end; ++b) {
        const std::vector<AppliedPayment>& applied = blocks[b]->applied;
        if (p < applied.size()) {
          const AppliedEntryCells entry = AppliedEntryOf(applied[p]);
          line.insert(line.end(), {TrimBlanks(entry.Year.text), TrimBlanks(entry.Amount.text)});
        } else {
          // Two empty fields hold the place of a block that has run out. If the first block has 1
          // payment and the second 3, lines two and three still show the second block in its own
          // columns.
          line.insert(line.end(), 2, std::string());
        }
      }
    }
    text += (first == 0 ? "" : "\n") + AlignedFields(lines);
  }
  return text;
}

}  // namespace

std::string ComparisonText(const ComparisonState& state, float daysInYear, std::string_view currencySymbol) {
  const std::optional<std::int16_t> choice = DayCountChoiceOf(daysInYear);
  // A day count with no listed choice is written as a whole number, its fraction cut off.
  const std::string daysText =
      choice ? std::string(DayCountChoiceAt(*choice).caption) : std::to_string(static_cast<int>(daysInYear));
  std::string text = Tr("Comparison", kComparisonCaption) + "\n";
  text += SummaryLine(Tr("ScheduleText", "Days in year"), daysText) + '\n';
  std::vector<Fields> rows{ComparisonHeadings()};
  for (const ComparisonRowFigures& row : state.Rows) {
    rows.push_back(ComparisonFields(ComparisonCells(row.figures, currencySymbol)));
  }
  text += AlignedFields(rows);
  const std::vector<const ComparisonRowFigures*> blocks = AppliedBlocks(state);
  // The title is printed inside AppliedText, so with no blocks the whole section is left out,
  // title included.
  if (!blocks.empty()) text += '\n' + AppliedText(blocks);
  // A second pass over the rows, so that the term figures follow the complete table instead of
  // breaking it up; rows without a term are passed over.
  for (const ComparisonRowFigures& row : state.Rows) {
    if (!row.term) continue;
    text += '\n' +
            Filled(Tr("ScheduleText", "Row %1: term of %2"),
                   {std::to_string(row.figures.rowNumber), TermTexts(*row.term, currencySymbol).Term}) +
            '\n';
    for (const std::string& line : TermFigureLines(*row.term, currencySymbol)) text += "  " + line + '\n';
  }
  return text;
}

std::string ComparisonCsv(const ComparisonState& state, std::string_view currencySymbol) {
  std::string csv;
  for (const std::vector<std::string>& fields : ComparisonExportRows(state.Rows, currencySymbol))
    csv += CsvLine(fields);
  return csv;
}

}  // namespace hallbrook
