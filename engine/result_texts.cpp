/*
 * Turns calculated results into the texts of screens, reports and notes, and into the fields of
 * exports. Most grid figures become a ResultCell, which pairs the text a person reads with a plain
 * value, so an export can write values in English while the display follows the language in force.
 * For the payment table, TableBody decides which lines there are and in what order, and BodyCells
 * fills each one. Term figures all pass through TermTexts and renewals through RenewalLinesOf, so
 * their different layouts agree on the wording. Nothing here keeps state or alters a result.
 */
#include "engine/result_texts.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

#include "engine/entry_limits.h"
#include "engine/line_builder.h"
#include "engine/number_format.h"
#include "engine/table_text.h"

namespace hallbrook {
namespace {

using namespace column;

constexpr const char* kLineEnd = "\r\n";

// The figure a pattern shows: `value` rounded half away from zero to the pattern's decimals, so that a
// copy or an export gives the number the person sees.
Money RoundedAsShown(Money value, std::string_view pattern) {
  // The decimals are counted as the characters after the point, so a pattern passed here must end
  // with its decimal digits: "###.00" gives 2, "###" gives 0.
  const std::size_t point = pattern.find('.');
  const std::size_t decimals = point == std::string_view::npos ? 0 : pattern.size() - point - 1;
  // `step` is the smallest shown digit in Money's units. With 10,000 units to the whole, two
  // decimals bring it down to 100. It stops at 1, as nothing finer than a unit can be stored.
  std::int64_t step = Money::kScale;
  for (std::size_t i = 0; i < decimals && step > 1; ++i) step /= 10;
  const std::int64_t units = value.Units();
  const auto unsignedStep = static_cast<std::uint64_t>(step);
  // The sign is taken off in unsigned arithmetic because the most negative 64-bit value has no
  // positive counterpart in a signed one.
  const std::uint64_t magnitude =
      units < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
  // Adding half a step before the division rounds halves up in magnitude. At 10,000 units to the
  // whole, 123.455 is 1,234,550 units; with a step of 100 it becomes 1,234,600, or 123.46. As the
  // sign returns afterwards, -123.455 gives -123.46.
  std::uint64_t rounded = (magnitude + unsignedStep / 2) / unsignedStep * unsignedStep;
  // At the very ends of the range rounding up would leave it; the figure is shown rounded down there.
  if (rounded > static_cast<std::uint64_t>(INT64_MAX)) rounded -= unsignedStep;
  // `rounded` now fits the signed type, so neither this conversion nor the negation below can
  // overflow.
  const std::int64_t signedRounded = static_cast<std::int64_t>(rounded);
  return Money::FromUnits(units < 0 ? -signedRounded : signedRounded);
}

// Text and value come from the same pattern, so they agree to the last decimal. The currency
// symbol goes into the text alone.
ResultCell Amount(Money value, std::string_view pattern, std::string_view symbol = {}) {
  return {MoneyText(symbol, FormatNumber(value, pattern)), RoundedAsShown(value, pattern)};
}

// The value is the bare number whatever the text adds to it, such as a label, padding or a year.
ResultCell Count(std::int64_t value, std::string text) { return {std::move(text), value}; }

ResultCell Text(std::string text) { return {text, text}; }
// A text shown in the language in force whose plain value, what an export writes, is its English:
// an export is the same in every language.
ResultCell Text(std::string text, std::string english) { return {std::move(text), std::move(english)}; }

std::string Whole(std::int64_t value, std::string_view pattern) {
  return FormatNumber(Money::FromWhole(value), pattern);
}

// A comparison row's choices after its number: a blank, the compounding letter, a blank, the
// frequency code (" M 1m  "), as shown in the language in force or, for an export, in English.
std::string ChoicesText(const ComparisonFigures& figures, bool shown = true) {
  // The shown form takes the letter and code through ShownLetter and ShownCode; the export form
  // reads them straight from the choice tables, so it does not vary with the language.
  const CompoundingChoice& compounding = ChoiceOf(figures.compounding);
  const FrequencyChoice& frequency = ChoiceOf(figures.frequency);
  if (!shown) return std::string(" ") + compounding.letter + " " + std::string(frequency.code);
  return " " + ShownLetter(compounding) + " " + ShownCode(frequency);
}

// `text` with blanks after it up to `width` columns; a longer text keeps one blank after it.
std::string PaddedTo(std::string text, int width) {
  text.append(static_cast<std::size_t>(std::max(width - TextLength(text), 1)), ' ');
  return text;
}

// A heading or a name of the results as a person reads it.
std::string Translated(std::string_view english) { return Tr("Results", std::string(english).c_str()); }

// The first column's heading in English, as exports write it.
const char* FirstColumnEnglish(TableView view, bool showDates) {
  // Showing dates takes precedence over the view: both views then share one heading. The result is
  // the English text, which FirstColumnHeading translates for the screen and TableExportRows
  // writes as it is.
  if (showDates) return HB_TR_NOOP("Results", " Payment  Date");
  return view == TableView::AllPayments ? HB_TR_NOOP("Results", "  Payment   No.  Year")
                                        : HB_TR_NOOP("Results", " Payment  Year");
}

// The time to the final payment: years, or months on the loan screen (both steps 32-bit).
float TimeToFinal(const TableResult& result) {
  const float years = result.Schedule.YearsToFinal;
  // The schedule holds years for both kinds of loan; only the shown figure changes, so 2.5 years
  // read as 30 on the loan screen.
  return result.Entries.settings.kind == LoanKind::PersonalLoan ? years * kMonthsPerYear : years;
}

}  // namespace

// The width grows to the text's own length when the text is longer, so RightAlign is never asked
// to fit it into less: a 15-character amount in a 12-wide label stays whole.
std::string LabelText(std::string_view text, int width) {
  return RightAlign(text, std::max(width, TextLength(text)));
}

// The payment is taken from the terms as they stand, so they must have been through PayOver;
// RatesOf alone leaves it at 0.
RateSummaryTexts RateSummary(const RateTerms& terms, float daysInYear, std::string_view currencySymbol) {
  RateSummaryTexts texts;
  texts.DaysInYear = DayCountLabel(terms.Frequency, daysInYear);
  texts.InterestRateFactor = FormatNumber(terms.PeriodRate, "0.########");
  texts.PaymentsPerYear = LabelText(Whole(terms.PaymentsPerYear, "###"), 12);
  texts.Payment = LabelText(MoneyText(currencySymbol, FormatNumber(terms.Payment, "###,,###.00")), 12);
  return texts;
}

ScheduleSummaryTexts ScheduleSummary(const TableResult& result, std::string_view currencySymbol) {
  ScheduleSummaryTexts texts;
  texts.YearsToFinal = LabelText(FormatNumber(TimeToFinal(result), "###.00"), 12);
  texts.TotalPaid =
      LabelText(MoneyText(currencySymbol, FormatNumber(result.Schedule.TotalPaid, "###,,###.00")), 12);
  texts.InterestSavings =
      LabelText(MoneyText(currencySymbol, FormatNumber(result.Schedule.InterestSavings, "###,,###.00")), 12);
  return texts;
}

std::string FirstColumnHeading(TableView view, bool showDates) {
  return Tr("Results", FirstColumnEnglish(view, showDates));
}

// Rows are numbered from 1. The first cell holds either the date or the payment number, and the
// others hold the row's amounts without a currency symbol.
TableRowCells TableRow(const TableResult& result, int row, const DateFormatter& formatDate,
                       NumberColumns columns) {
  const PaymentRows& rows = result.Rows;
  TableRowCells cells;
  if (result.Entries.settings.showDates) {
    const Date date = CellToDate(rows.at(row, kDate));
    // The date itself is kept as the cell's value, so an export does not depend on how
    // `formatDate` words it.
    cells[0] = {formatDate(date), date};
  } else {
    const Money number = rows.at(row, kNumber);
    std::string text = RightAlign(FormatNumber(number, "####"), columns.number);
    if (result.Entries.settings.view == TableView::AllPayments) {
      // In this view the year joins the number in the same cell's text; the cell's value remains
      // the payment number.
      text += RightAlign(FormatNumber(rows.at(row, kYearLabel), "###"), columns.year);
    }
    cells[0] = Count(number.Units() / Money::kScale, std::move(text));
  }
  // Cell c shows stored column c + 1, so the order of the row's columns and the order of the cells
  // have to change together.
  for (int c = 1; c < kTableColumns; ++c) cells[c] = Amount(rows.at(row, c + 1), "####,,###.00");
  return cells;
}

TableRowCells TotalRow(const TableResult& result, std::string_view currencySymbol) {
  const PaymentRows& rows = result.Rows;
  // The totals are not summed here: the last row's balance and running interest and principal
  // already are the totals. Rows count from 1, so the payment count is also the last row's index.
  const int last = result.Schedule.PaymentCount;
  TableRowCells cells;
  constexpr const char* kTotal = HB_TR_NOOP("Results", "Total:");
  cells[0] = Text(Tr("Results", kTotal), kTotal);
  cells[3] = Amount(rows.at(last, kBalance), "####,,###.00", currencySymbol);
  cells[4] = Amount(rows.at(last, kCumulativeInterest), "####,,###.00", currencySymbol);
  cells[5] = Amount(rows.at(last, kCumulativePrincipal), "####,,###.00", currencySymbol);
  return cells;
}

// Goes by the additional payments entered, not by those applied, so the block's heading appears
// even when the schedule applied none of them.
bool PaymentsListed(const TableResult& result) { return result.Entries.loan.extraPaymentCount > 0; }

// Gives the order of the lines without formatting anything. A Row's index counts from 1, as the
// stored rows do, while an AppliedPayment's index counts from 0 into the schedule's list.
std::vector<BodyLine> TableBody(const TableResult& result) {
  using Kind = BodyLine::Kind;
  const int count = result.Schedule.PaymentCount;
  const auto applied = static_cast<int>(result.Schedule.Applied.size());
  std::vector<BodyLine> body;
  // The 5 are the lines besides rows and applied payments: three gaps, the total and the block's
  // heading.
  body.reserve(static_cast<std::size_t>(count + 5 + applied));
  for (int r = 1; r <= count; ++r) body.push_back({Kind::Row, r});
  body.push_back({Kind::Gap});
  body.push_back({Kind::Total});
  if (!PaymentsListed(result)) return body;
  body.push_back({Kind::Gap});
  body.push_back({Kind::AppliedHeading});
  body.push_back({Kind::Gap});
  for (int i = 0; i < applied; ++i) body.push_back({Kind::AppliedPayment, i});
  return body;
}

// Cells a line does not use stay as default cells, so a gap gives a full row of them and every
// line has the same number of columns.
TableRowCells BodyCells(const TableResult& result, const BodyLine& line, const DateFormatter& formatDate,
                        std::string_view currencySymbol) {
  TableRowCells cells;
  switch (line.kind) {
    case BodyLine::Kind::Row:
      return TableRow(result, line.index, formatDate);
    case BodyLine::Kind::Total:
      return TotalRow(result, currencySymbol);
    case BodyLine::Kind::AppliedHeading:
      // The heading is one phrase spread over the first three columns, so that "Applied" stands
      // above the amounts, which the lines below put in the third cell.
      cells[0] = Text(Tr("Results", "Additional "));
      cells[1] = Text(Tr("Results", "Payments  "));
      cells[2] = Text(Tr("Results", "Applied  "));
      break;
    case BodyLine::Kind::AppliedPayment: {
      const AppliedPayment& payment = result.Schedule.Applied.at(static_cast<std::size_t>(line.index));
      const std::string label = result.Entries.settings.kind == LoanKind::PersonalLoan
                                    ? Tr("Results", "Years  ")
                                    : Tr("Results", "Year  ");
      cells[0] = Count(payment.year, label + RightAlign(Whole(payment.year, "###"), 3));
      cells[2] = Amount(payment.amount, "###,,###.00");
      break;
    }
    case BodyLine::Kind::Gap:
      break;
  }
  return cells;
}

// Headings come from the English texts rather than the translated ones, and fields from the cells'
// values, so the rows do not change with the language in force.
ExportRows TableExportRows(const TableResult& result, std::string_view currencySymbol) {
  ExportRows rows;
  std::vector<std::string>& headings = rows.emplace_back();
  headings.push_back(
      SingleSpaced(FirstColumnEnglish(result.Entries.settings.view, result.Entries.settings.showDates)));
  for (const std::string_view heading : kFigureHeadings) headings.push_back(SingleSpaced(heading));
  // Dates are exported as values, so their display form does not matter here.
  const DateFormatter noText = [](Date) { return std::string(); };
  for (const BodyLine& line : TableBody(result)) {
    // Gaps and the block of applied payments are left out, so what follows the headings is the
    // payment rows and then the total.
    if (line.kind != BodyLine::Kind::Row && line.kind != BodyLine::Kind::Total) continue;
    std::vector<std::string>& fields = rows.emplace_back();
    fields.reserve(kTableColumns);
    for (const ResultCell& cell : BodyCells(result, line, noText, currencySymbol)) {
      // A cell without a value falls back to its trimmed text. The total's unused cells still add
      // a field each, which keeps its figures under the right headings.
      fields.push_back(std::holds_alternative<std::monostate>(cell.value) ? TrimBlanks(cell.text)
                                                                          : PlainValue(cell.value));
    }
  }
  return rows;
}

// Unlike the screen summaries, these figures are not padded to a width; the report places them
// itself.
TableReportFigures TableReportSummary(const TableResult& result, std::string_view currencySymbol) {
  const LoanEntries& entries = result.Entries.loan;
  const RateTerms& terms = result.Terms;
  const bool loan = result.Entries.settings.kind == LoanKind::PersonalLoan;
  TableReportFigures figures;
  figures.Principal = MoneyText(currencySymbol, FormatNumber(entries.principal, "###,,###.00"));
  figures.RatePercent = FormatNumber(entries.ratePercent, "###.000");
  // The loan's field shows 12 × the stored years.
  figures.Term = FormatNumber(loan ? MonthsOfStoredYears(entries.termYears) : entries.termYears, "###");
  figures.Compounding = ShownItem(ChoiceOf(entries.compounding));
  figures.Frequency = ShownItem(ChoiceOf(entries.frequency));
  figures.DaysInYear = DayCountLabel(terms.Frequency, result.Entries.settings.dayCount.DaysInYear);
  figures.InterestRateFactor = FormatNumber(terms.PeriodRate, "0.########");
  figures.PaymentsPerYear = Whole(terms.PaymentsPerYear, "###.00");
  figures.TimeToFinal = FormatNumber(TimeToFinal(result), "###.00");
  figures.Payment = MoneyText(currencySymbol, FormatNumber(terms.Payment, "##,,###.00"));
  figures.TotalPaid = MoneyText(currencySymbol, FormatNumber(result.Schedule.TotalPaid, "###,,###.00"));
  figures.InterestSavings =
      MoneyText(currencySymbol, FormatNumber(result.Schedule.InterestSavings, "####,,###.00"));
  return figures;
}

std::string AppliedPaymentsNote(const TableResult& result) {
  if (!PaymentsListed(result)) return {};
  const std::vector<AppliedPayment>& applied = result.Schedule.Applied;
  std::string note;
  // Each line's 33 characters and its two-character line end fit in 40, as does the heading with
  // its two line ends, so the English note is built without reallocating.
  note.reserve(40 + 40 * applied.size());  // each line is 33 characters
  note += Tr("Results", "Additional  Payments     Applied");
  note += kLineEnd;
  note += kLineEnd;
  const std::string year = Tr("Results", " Year   ");
  for (const AppliedPayment& payment : applied) {
    // An amount of ten million or more is wider than its field: printed whole, never cut.
    LineBuilder line;
    line.Add(year).AddRightAligned(Whole(payment.year, "###"), 3).Add("          ");
    line.AddRightAligned(FormatNumber(payment.amount, "###,,###.00"), 12);
    note += line.Line();
    note += kLineEnd;
  }
  return note;
}

// The figures go in by numbered places, so a translation may reorder them. For a loan paid off
// within its term, the balance and the payment places both carry the paid-off text.
std::array<std::string, 2> TermStripLines(const TermFigures& figures, std::string_view currencySymbol) {
  const TermFigureTexts texts = TermTexts(figures, currencySymbol);
  return {FilledIn(Tr("Results", " Term of %1:  %2 %3   %4 %5"),
                   {texts.Term, Translated(kBalanceAtEndOfTerm), texts.Balance,
                    Translated(kPaymentAtEndOfTerm), texts.Payment}),
          FilledIn(" %1 %2   %3 %4", {Translated(kInterestPaidInTerm), texts.InterestPaid,
                                      Translated(kPrincipalPaidInTerm), texts.PrincipalPaid})};
}

namespace {
std::string YearsText(int years) {
  return FilledIn(years == 1 ? Tr("Results", "%1 year") : Tr("Results", "%1 years"), {std::to_string(years)});
}
}  // namespace

TermFigureTexts TermTexts(const TermFigures& figures, std::string_view currencySymbol) {
  // Takes a double because the payment in force is kept unrounded; the Money figures are widened
  // so that all four share one pattern.
  const auto money = [&](double value) {
    return MoneyText(currencySymbol, FormatNumber(value, "###,,###.00"));
  };
  TermFigureTexts texts;
  texts.Term = YearsText(figures.TermYears);
  texts.InterestPaid = money(figures.InterestPaid.ToDouble());
  texts.PrincipalPaid = money(figures.PrincipalPaid.ToDouble());
  if (figures.PaidOff) {
    // A loan that ended within the term has no closing balance or payment to show, so both places
    // say when it was paid off. Callers that would repeat the text test `PaidOff` themselves.
    texts.Balance = texts.Payment = PaidOffText(figures);
  } else {
    texts.Balance = money(figures.Balance.ToDouble());
    texts.Payment = money(figures.PaymentInForce);
  }
  return texts;
}

std::vector<std::string> TermFigureLines(const TermFigures& figures, std::string_view currencySymbol) {
  const TermFigureTexts texts = TermTexts(figures, currencySymbol);
  std::vector<std::string> lines;
  // The pairs point into `texts`, which outlives the loop, so the strings are not copied into the
  // list.
  for (const auto& [name, figure] :
       {std::pair{kBalanceAtEndOfTerm, &texts.Balance}, std::pair{kInterestPaidInTerm, &texts.InterestPaid},
        std::pair{kPrincipalPaidInTerm, &texts.PrincipalPaid},
        std::pair{kPaymentAtEndOfTerm, &texts.Payment}}) {
    // Names are padded to 24 columns so that the figures line up; a longer translated name pushes
    // its own figure to the right and keeps one blank before it.
    lines.push_back(PaddedTo(Translated(name), 24) + *figure);
  }
  return lines;
}

// Joins up to three parts: the new rate, the raise and the resulting payment. The payment closes
// the note whenever the year has a change; a year without one gives an empty text.
std::string ChangeNoteOfYear(const TableResult& result, int year, std::string_view currencySymbol) {
  const auto& changes = result.Schedule.Changes;
  const auto change = std::find_if(changes.begin(), changes.end(),
                                   [year](const ScheduleChange& c) { return c.Year == year; });
  if (change == changes.end()) return {};
  std::string note;
  if (change->RateChanged) {
    note = FilledIn(Tr("Results", "Rate changed to %1"),
                    {PercentText(FormatNumber(change->RatePercent, "###.000"))});
  }
  if (change->PaymentRaised) {
    // The schedule records only that the payment was raised, not by how much, so the percent is
    // looked up by year among the entered increases.
    const auto& increases = result.Entries.loan.renewals.Increases;
    const auto raise = std::find_if(increases.begin(), increases.end(),
                                    [year](const PaymentIncrease& i) { return i.Year == year; });
    if (raise != increases.end()) {
      note +=
          FilledIn(note.empty() ? Tr("Results", "Payment raised %1") : Tr("Results", ", payment raised %1"),
                   {PercentText(FormatNumber(raise->Percent, "###.00"))});
    }
  }
  return note + FilledIn(Tr("Results", ": payment %1"),
                         {MoneyText(currencySymbol, FormatNumber(change->Payment, "###,,###.00"))});
}

std::string ChangeNote(const TableResult& result, int row, std::string_view currencySymbol) {
  if (result.Schedule.Changes.empty() || row < 1) return {};
  // In the annual view a row stands for a year, so the row number is the year.
  if (result.Entries.settings.view == TableView::Annual) return ChangeNoteOfYear(result, row, currencySymbol);
  const int perYear = result.Terms.PaymentsPerYear;
  // Only the first payment of a year carries the note. With 12 payments a year, row 61 qualifies
  // (60 is a multiple of 12) and belongs to year 60 / 12 + 1 = 6; row 62 gets nothing. The test
  // for zero comes first because the remainder divides by it.
  if (perYear <= 0 || (row - 1) % perYear != 0) return {};
  return ChangeNoteOfYear(result, (row - 1) / perYear + 1, currencySymbol);
}

// Each line carries its kind and its index within that kind's own list, so a caller can get from a
// line back to its entry. The term line stands first and has index 0.
std::vector<RenewalLine> RenewalLinesOf(const Renewals& renewals) {
  std::vector<RenewalLine> lines;
  if (renewals.TermYears > 0) {
    lines.push_back(
        {RenewalLine::Kind::Term, 0, FilledIn(Tr("Results", "Term of %1"), {YearsText(renewals.TermYears)})});
  }
  const std::string yearWord = Tr("Results", "Year ");
  const std::string rateChanged = Tr("Results", "   rate changed to ");
  const std::string paymentRaised = Tr("Results", "   payment raised   ");
  // Changes and increases of one year stand together, the change first, as they are applied.
  std::size_t c = 0;
  std::size_t i = 0;
  // Merges two lists that must each be in order of year. Rate changes in years 6 and 11 with
  // increases in 3 and 6 give: increase 3, change 6, increase 6, change 11.
  while (c < renewals.RateChanges.size() || i < renewals.Increases.size()) {
    // The end of the increases is tested first, so neither list is read past its end. `<=` is what
    // puts a change before an increase of the same year.
    const bool change =
        i == renewals.Increases.size() ||
        (c < renewals.RateChanges.size() && renewals.RateChanges[c].Year <= renewals.Increases[i].Year);
    LineBuilder line;
    if (change) {
      const RateChange& rate = renewals.RateChanges[c];
      line.Add(yearWord).AddRightAligned(Whole(rate.Year, "###"), 3).Add(rateChanged);
      line.AddRightAligned(PercentText(FormatNumber(rate.RatePercent, "###.000")), 8);
      // The index is taken before `c` moves on, so the line keeps the position of the entry just
      // written.
      lines.push_back({RenewalLine::Kind::RateChange, c++, line.Line()});
    } else {
      const PaymentIncrease& raise = renewals.Increases[i];
      line.Add(yearWord).AddRightAligned(Whole(raise.Year, "###"), 3).Add(paymentRaised);
      line.AddRightAligned(PercentText(FormatNumber(raise.Percent, "###.00")), 7);
      lines.push_back({RenewalLine::Kind::Increase, i++, line.Line()});
    }
  }
  return lines;
}

std::vector<std::string> RenewalLines(const Renewals& renewals) {
  std::vector<std::string> texts;
  for (RenewalLine& line : RenewalLinesOf(renewals)) texts.push_back(std::move(line.text));
  return texts;
}

// The listed lines are padded for a column, so runs of blanks shrink to one here: "Year   6   rate
// changed to" becomes "Year 6 rate changed to". `blank` starts afresh for each line.
std::string RenewalsInOneLine(const Renewals& renewals) {
  std::string joined;
  for (const std::string& line : RenewalLines(renewals)) {
    if (!joined.empty()) joined += "; ";
    bool blank = false;
    for (const char c : line) {
      if (c == ' ' && blank) continue;
      blank = c == ' ';
      joined += c;
    }
  }
  return joined;
}

TermRowCells TermCells(int rowNumber, const TermFigures& figures, std::string_view currencySymbol) {
  const TermFigureTexts texts = TermTexts(figures, currencySymbol);
  // The texts are already made by TermTexts, so only the value is worked out here, with the same
  // pattern, so that both show the same decimals.
  const auto money = [](std::string text, double value) {
    return ResultCell{std::move(text), ShownAmount(value, "###,,###.00")};
  };
  TermRowCells cells;
  cells[0] = Count(rowNumber, Whole(rowNumber, "00"));
  cells[1] = Count(figures.TermYears, texts.Term);
  cells[3] = money(texts.InterestPaid, figures.InterestPaid.ToDouble());
  cells[4] = money(texts.PrincipalPaid, figures.PrincipalPaid.ToDouble());
  if (figures.PaidOff) {
    // Filled in from the English pattern without translating it, since this is the cells' export
    // value; the shown text comes from TermTexts.
    const std::string paidOff = FilledIn(kPaidOffInYear, {std::to_string(figures.PaidOffYear)});
    cells[2] = Text(texts.Balance, paidOff);
    cells[5] = Text(texts.Payment, paidOff);
  } else {
    cells[2] = money(texts.Balance, figures.Balance.ToDouble());
    cells[5] = money(texts.Payment, figures.PaymentInForce);
  }
  return cells;
}

// For a loan paid off within the term, the paid-off text stands once in place of the balance, and
// the payment is dropped because it would say the same again.
std::string TermSentence(int rowNumber, const TermFigures& figures, std::string_view currencySymbol) {
  const TermFigureTexts texts = TermTexts(figures, currencySymbol);
  std::string sentence =
      FilledIn(Tr("Results", "Row %1: term of %2"), {std::to_string(rowNumber), texts.Term});
  sentence += ", ";
  if (figures.PaidOff) {
    sentence += texts.Balance;
  } else {
    sentence += Translated(kBalanceAtEndOfTerm) + " " + texts.Balance;
  }
  sentence += ", " + Translated(kInterestPaidInTerm) + " " + texts.InterestPaid;
  sentence += ", " + Translated(kPrincipalPaidInTerm) + " " + texts.PrincipalPaid;
  if (!figures.PaidOff) sentence += ", " + Translated(kPaymentAtEndOfTerm) + " " + texts.Payment;
  return sentence;
}

std::string TermReportLine(int rowNumber, const TermFigures& figures, std::string_view currencySymbol) {
  const TermFigureTexts texts = TermTexts(figures, currencySymbol);
  LineBuilder line;
  line.AddRightAligned(std::to_string(rowNumber), 3).Add("  ");
  std::string term = texts.Term;
  // Pads the term to 8 columns, the length of "10 years". A longer one gets no padding, and the
  // blank added next still separates it from the balance.
  term.append(static_cast<std::size_t>(std::max(8 - TextLength(term), 0)), ' ');
  // The column is 19 wide because it may hold the paid-off text: "Paid off in year 25" is exactly
  // 19 characters.
  line.Add(term).Add(" ").AddRightAligned(texts.Balance, 19).Add(" ");
  line.AddRightAligned(texts.InterestPaid, 14).Add(" ").AddRightAligned(texts.PrincipalPaid, 14);
  if (!figures.PaidOff) line.Add(" ").AddRightAligned(texts.Payment, 12);
  return line.Line();
}

ComparisonRowCells ComparisonCells(const ComparisonFigures& figures, std::string_view currencySymbol) {
  const std::string years = FormatNumber(figures.yearsToFinal, "###.00");
  ComparisonRowCells cells;
  // The row's choices are part of what the cell stands for, so a copy keeps them.
  cells[0] = Text(Whole(figures.rowNumber, "00") + ChoicesText(figures),
                  Whole(figures.rowNumber, "00") + ChoicesText(figures, false));
  cells[1] = Amount(figures.termYears, "###");
  // The asterisk marks a row with additional payments applied. It is in the text only, so the
  // value remains a plain number.
  cells[2] = {(figures.paymentsApplied ? "*" : "") + years, ShownAmount(figures.yearsToFinal, "###.00")};
  cells[3] = Count(figures.paymentsPerYear, Whole(figures.paymentsPerYear, "###") + " ");
  cells[4] = Amount(figures.principal, "####,,###.00", currencySymbol);
  cells[5] = Amount(figures.ratePercent, "###.000");
  // The payment is kept as an unrounded double, so it goes through ShownAmount, while the
  // principal and the interest are rounded by Amount.
  cells[6] = {MoneyText(currencySymbol, FormatNumber(figures.payment, "###,,###.00")),
              ShownAmount(figures.payment, "###,,###.00")};
  cells[7] = Amount(figures.totalInterest, "####,,###.00", currencySymbol);
  return cells;
}

std::string ComparisonReportLine(const ComparisonFigures& figures, std::string_view currencySymbol) {
  const std::string principal = MoneyText(currencySymbol, FormatNumber(figures.principal, "####,,###.00"));
  const std::string payment = MoneyText(currencySymbol, FormatNumber(figures.payment, "###,,###.00"));
  const std::string interest = MoneyText(currencySymbol, FormatNumber(figures.totalInterest, "####,,###.00"));
  LineBuilder line;
  line.Add(" ").Add(Whole(figures.rowNumber, "00")).Add(ChoicesText(figures));
  line.AddRightAligned(FormatNumber(figures.termYears, "###"), 5);
  // Both forms are four characters long, so the columns after the mark stay in line whether or not
  // it is there.
  line.Add(figures.paymentsApplied ? "   *" : "    ");
  line.AddRightAligned(FormatNumber(figures.yearsToFinal, "###.00"), 5);
  line.Add(" ").AddRightAligned(Whole(figures.paymentsPerYear, "###"), 4);
  line.Add("   ").AddRightAligned(principal, 13);
  line.Add(" ").AddRightAligned(FormatNumber(figures.ratePercent, "###.000"), 7);
  line.Add(" ").AddRightAligned(payment, 10);
  line.AddRightAligned(interest, 13);
  return line.Line();
}

AppliedBlockHeading AppliedBlockHeadingOf(int rowNumber) {
  return {RightAlign(Whole(rowNumber, "###"), 3), Tr("Results", "  Row  ")};
}

// The value is the amount as the schedule holds it, not rounded to the pattern, and the text is
// widened rather than cut when the amount is longer than 10 characters.
AppliedEntryCells AppliedEntryOf(const AppliedPayment& payment) {
  return {Count(payment.year, RightAlign(Whole(payment.year, "###"), 3)),
          {LabelText(FormatNumber(payment.amount, "###,,###.00"), 10), payment.amount}};
}

ExportRows ComparisonExportRows(const std::vector<ComparisonRowFigures>& rows,
                                std::string_view currencySymbol) {
  const auto field = [](const ResultCell& cell) {
    return std::holds_alternative<std::monostate>(cell.value) ? TrimBlanks(cell.text)
                                                              : PlainValue(cell.value);
  };
  // One row with a term is enough to give the whole table the term columns; without any, they are
  // left out altogether.
  const bool terms = std::any_of(rows.begin(), rows.end(),
                                 [](const ComparisonRowFigures& row) { return row.term.has_value(); });
  ExportRows table;
  std::vector<std::string>& headings = table.emplace_back();
  for (const std::string_view heading : kComparisonHeadings) headings.push_back(SingleSpaced(heading));
  if (terms) {
    // These five headings match the cells of TermCells from the second on, in the same order; a
    // column added there needs its heading here.
    headings.insert(headings.end(), {"Term in years", kBalanceAtEndOfTerm, kInterestPaidInTerm,
                                     kPrincipalPaidInTerm, kPaymentAtEndOfTerm});
  }
  for (const ComparisonRowFigures& row : rows) {
    std::vector<std::string>& fields = table.emplace_back();
    for (const ResultCell& cell : ComparisonCells(row.figures, currencySymbol)) fields.push_back(field(cell));
    if (!terms) continue;
    if (!row.term) {
      // Empty fields fill the places of the missing term, so that every row has as many fields as
      // there are headings.
      fields.insert(fields.end(), kTermColumns - 1, std::string());
      continue;
    }
    // The term grid's cells after its row number.
    const TermRowCells cells = TermCells(row.figures.rowNumber, *row.term, currencySymbol);
    for (std::size_t c = 1; c < cells.size(); ++c) fields.push_back(field(cells[c]));
  }
  return table;
}

}  // namespace hallbrook
