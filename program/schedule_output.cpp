#include "program/schedule_output.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "engine/day_counts.h"
#include "engine/number_format.h"
#include "engine/table_text.h"

namespace hallbrook {
namespace {

using TextRow = std::array<std::string, kTableColumns>;

TextRow Texts(const TableRowCells& cells) {
  TextRow row;
  for (int c = 0; c < kTableColumns; ++c) row[c] = TrimBlanks(cells[c].text);
  return row;
}

TextRow Headings(const TableResult& result) {
  TextRow headings;
  headings[0] = SingleSpaced(FirstColumnHeading(result.Entries.view, result.Entries.showDates));
  for (int c = 1; c < kTableColumns; ++c) headings[c] = kFigureHeadings[c - 1];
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
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + '\n';
  }
  return text;
}

std::string SummaryLine(std::string_view caption, std::string_view value) {
  constexpr std::size_t kCaptionWidth = 34;
  std::string line(caption);
  line.resize(std::max(kCaptionWidth, line.size()), ' ');
  return line + TrimBlanks(value) + '\n';
}

// The term's figures and the changes, only when the loan has them.
std::string RenewalSummary(const TableResult& result, std::string_view currencySymbol) {
  const Renewals& renewals = result.Entries.renewals;
  std::string text;
  if (const std::optional<TermFigures>& term = result.Schedule.Term) {
    const TermFigureTexts figures = TermTexts(*term, currencySymbol);
    text += SummaryLine("Term in years", std::to_string(term->TermYears));
    text += SummaryLine(kBalanceAtEndOfTerm, figures.Balance);
    text += SummaryLine(kInterestPaidInTerm, figures.InterestPaid);
    text += SummaryLine(kPrincipalPaidInTerm, figures.PrincipalPaid);
    text += SummaryLine(kPaymentAtEndOfTerm, figures.Payment);
  }
  for (const RateChange& change : renewals.RateChanges) {
    text += SummaryLine("Rate change in year " + std::to_string(change.Year),
                        FormatNumber(change.RatePercent, "###.000") + "%");
  }
  for (const PaymentIncrease& raise : renewals.Increases) {
    text += SummaryLine("Payment increase in year " + std::to_string(raise.Year),
                        FormatNumber(raise.Percent, "###.00") + "%");
  }
  return text;
}

}  // namespace

std::string ScheduleText(const TableResult& result, std::string_view currencySymbol,
                         const DateFormatter& formatDate) {
  const bool loan = result.Entries.kind == LoanKind::PersonalLoan;
  const TableReportFigures figures = TableReportSummary(result, currencySymbol);
  const RateSummaryTexts rates = RateSummary(result.Terms, result.Entries.dayCount.DaysInYear, currencySymbol);
  const ScheduleSummaryTexts summary = ScheduleSummary(result, currencySymbol);

  std::string text = loan ? "Personal loan\n" : "Mortgage\n";
  text += SummaryLine("Principal amount", figures.Principal);
  text += SummaryLine("Annual interest rate %", figures.RatePercent);
  text += SummaryLine(loan ? "Payback period in months" : "Amortization period in years", figures.Term);
  text += SummaryLine("Interest compound periods", figures.Compounding);
  text += SummaryLine("Frequency and type of payment", figures.Frequency);
  text += SummaryLine("Days in year", rates.DaysInYear);
  text += SummaryLine("Interest rate factor", rates.InterestRateFactor);
  text += SummaryLine("No. of payments each year", rates.PaymentsPerYear);
  text += SummaryLine(loan ? "No. months to final payment" : "No. of years to final payment", summary.YearsToFinal);
  text += SummaryLine("Principal+Interest payment", rates.Payment);
  text += SummaryLine(loan ? "Total paid over life of the loan" : "Total paid over life of mortgage",
                      summary.TotalPaid);
  text += SummaryLine("Total interest savings", summary.InterestSavings);
  text += RenewalSummary(result, currencySymbol);
  text += '\n';

  // The body as the screen's grid holds it, a gap as an empty line.
  const std::vector<BodyLine> body = TableBody(result);
  std::vector<std::optional<TextRow>> rows;
  rows.reserve(body.size() + 1);
  rows.emplace_back(Headings(result));
  for (const BodyLine& line : body) {
    if (line.kind == BodyLine::Kind::Gap) {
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

// The text the grid shows, or, for a copy, the value the cell stands for.
Fields ComparisonFields(const ComparisonRowCells& cells, bool values) {
  Fields fields;
  for (const ResultCell& cell : cells) {
    const bool plain = values && !std::holds_alternative<std::monostate>(cell.value);
    fields.push_back(plain ? PlainValue(cell.value) : TrimBlanks(cell.text));
  }
  return fields;
}

std::string AlignedFields(const std::vector<Fields>& rows) {
  std::vector<int> widths;
  for (const Fields& row : rows) {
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
std::string AppliedText(const ComparisonState& state) {
  constexpr std::size_t kBlocksAcross = 5;
  std::string text = std::string(kAppliedPaymentsTitle) + '\n';
  for (std::size_t first = 0; first < state.Blocks.size(); first += kBlocksAcross) {
    const std::size_t end = std::min(first + kBlocksAcross, state.Blocks.size());
    std::size_t entries = 0;
    for (std::size_t b = first; b < end; ++b) entries = std::max(entries, state.Blocks[b].Years.size());
    std::vector<Fields> lines;
    for (std::size_t e = 0; e < entries; ++e) {
      Fields line;
      for (std::size_t b = first; b < end; ++b) {
        const AppliedBlock& block = state.Blocks[b];
        if (e == 0) {
          line.insert(line.end(), {"", TrimBlanks(block.Amounts[0]) + " " + TrimBlanks(block.Years[0])});
        } else if (e < block.Years.size()) {
          line.insert(line.end(), {TrimBlanks(block.Years[e]), TrimBlanks(block.Amounts[e])});
        } else {
          line.insert(line.end(), 2, std::string());
        }
      }
      lines.push_back(std::move(line));
    }
    text += (first == 0 ? "" : "\n") + AlignedFields(lines);
  }
  return text;
}

bool AnyTerm(const ComparisonState& state) {
  return std::any_of(state.RowTerms.begin(), state.RowTerms.end(), [](const auto& term) { return term.has_value(); });
}

}  // namespace

std::string ComparisonText(const ComparisonState& state, float daysInYear, std::string_view currencySymbol) {
  const std::optional<std::int16_t> choice = DayCountChoiceOf(daysInYear);
  const std::string daysText =
      choice ? std::string(DayCountChoiceAt(*choice).caption) : std::to_string(static_cast<int>(daysInYear));
  std::string text = std::string(kComparisonCaption) + "\n";
  text += SummaryLine("Days in year", daysText) + '\n';
  std::vector<Fields> rows{ComparisonHeadings()};
  for (const ComparisonRowCells& cells : state.RowCells) rows.push_back(ComparisonFields(cells, false));
  text += AlignedFields(rows);
  if (!state.Blocks.empty()) text += '\n' + AppliedText(state);
  for (std::size_t r = 0; r < state.RowTerms.size(); ++r) {
    if (!state.RowTerms[r]) continue;
    text += "\nRow " + std::to_string(r + 1) + ": term of " + TermTexts(*state.RowTerms[r], currencySymbol).Term + '\n';
    for (const std::string& line : TermFigureLines(*state.RowTerms[r], currencySymbol)) text += "  " + line + '\n';
  }
  return text;
}

std::string ComparisonCsv(const ComparisonState& state, std::string_view currencySymbol) {
  const bool terms = AnyTerm(state);
  Fields headings = ComparisonHeadings();
  if (terms) {
    headings.insert(headings.end(), {"Term in years", kBalanceAtEndOfTerm, kInterestPaidInTerm,
                                     kPrincipalPaidInTerm, kPaymentAtEndOfTerm});
  }
  std::string csv = CsvLine(headings);
  for (std::size_t r = 0; r < state.RowCells.size(); ++r) {
    Fields fields = ComparisonFields(state.RowCells[r], true);
    if (terms) {
      const std::optional<TermFigures>& term = r < state.RowTerms.size() ? state.RowTerms[r] : std::nullopt;
      if (term) {
        // The figures the texts show, as plain numbers; a loan paid off within the term says so.
        const TermFigureTexts texts = TermTexts(*term, currencySymbol);
        const auto shown = [&](const std::string& figure) {
          if (term->PaidOff && figure == PaidOffText(*term)) return figure;
          return PlainValue(CellValue{Money::FromDouble(ReadDisplayNumber(figure, currencySymbol))});
        };
        fields.insert(fields.end(), {std::to_string(term->TermYears), shown(texts.Balance), shown(texts.InterestPaid),
                                     shown(texts.PrincipalPaid), shown(texts.Payment)});
      } else {
        fields.insert(fields.end(), 5, std::string());
      }
    }
    csv += CsvLine(fields);
  }
  return csv;
}

}  // namespace hallbrook
