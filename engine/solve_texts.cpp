/*
 * Turns a solved loan question and a set of penalty figures into texts ready to show. Small cell
 * builders pair each formatted text with a typed value, so the wording and the number behind it
 * travel together. AnswerLine and PenaltyLines assemble those cells, taking words through Tr and
 * filling placeholders through FilledIn. No loan is calculated here: the figures arrive finished.
 */
#include "engine/solve_texts.h"

#include "engine/language.h"
#include "engine/number_format.h"

namespace hallbrook {
namespace {

constexpr std::string_view kMoneyPattern = "###,,###.00";
constexpr std::string_view kRatePattern = "###.000";
constexpr std::string_view kRaisePattern = "###.00";

// The value keeps the amount as passed in; only the text goes through the pattern.
ResultCell MoneyCell(Money amount, std::string_view symbol) {
  return {MoneyText(symbol, FormatNumber(amount, kMoneyPattern)), amount};
}

ResultCell PercentCell(Money percent, std::string_view pattern) {
  return {PercentText(FormatNumber(percent, pattern)), percent};
}

ResultCell YearCell(int year) {
  return {FilledIn(Tr("Solve", "year %1"), {std::to_string(year)}), std::int64_t{year}};
}

// The years the lump sum is paid in: "in year 1", or "each year from 1 to 15".
std::string LumpSumYears(int year) {
  if (year == 1) return Tr("Solve", "in year 1");
  return FilledIn(Tr("Solve", "each year from 1 to %1"), {std::to_string(year)});
}

}  // namespace

AnswerTexts AnswerLine(const SolveQuestion& question, const SolveAnswer& answer,
                       std::string_view currencySymbol) {
  AnswerTexts texts;
  // The form follows answer.kind while the target comes from the question, so both must belong to
  // the same solve.
  const bool byYear = answer.kind == SolveFor::LumpSum || answer.kind == SolveFor::Raise;
  // Set before the switch, because every question text embeds Target.text.
  texts.Target = byYear ? YearCell(question.payOffYear) : MoneyCell(question.payment, currencySymbol);
  switch (answer.kind) {
    case SolveFor::Principal:
      texts.Question = FilledIn(Tr("Solve", "Principal for a payment of %1"), {texts.Target.text});
      texts.Answer = MoneyCell(answer.value, currencySymbol);
      break;
    case SolveFor::Rate:
      texts.Question = FilledIn(Tr("Solve", "Rate for a payment of %1"), {texts.Target.text});
      texts.Answer = PercentCell(answer.value, kRatePattern);
      break;
    case SolveFor::LumpSum:
      // With payOffYear 15 this reads "Additional payment each year from 1 to 15 to pay off by
      // year 15".
      texts.Question = FilledIn(Tr("Solve", "Additional payment %1 to pay off by %2"),
                                {LumpSumYears(question.payOffYear), texts.Target.text});
      texts.Answer = MoneyCell(answer.value, currencySymbol);
      break;
    case SolveFor::Raise:
      texts.Question = FilledIn(Tr("Solve", "Payment increase each year from year 2 to pay off by %1"),
                                {texts.Target.text});
      texts.Answer = PercentCell(answer.value, kRaisePattern);
      break;
  }
  // Solve answers 0 when the loan already pays off in time. Only the text changes, the value stays
  // 0, and this must precede Line, which copies the text.
  if (byYear && answer.value == Money()) texts.Answer.text = Tr("Solve", "None needed");
  texts.Line = FilledIn(Tr("Solve", "%1: %2"), {texts.Question, texts.Answer.text});
  return texts;
}

std::string PenaltyMethodName(PenaltyMethod method) {
  switch (method) {
    // Leaves the switch for the return at the end, which also serves a value outside the
    // enumerators.
    case PenaltyMethod::ThreeMonthsInterest:
      break;
    case PenaltyMethod::InterestRateDifferential:
      return Tr("Penalty", "Interest-rate differential");
  }
  return Tr("Penalty", "Three months' interest");
}

std::vector<PenaltyLine> PenaltyLines(const PenaltyFigures& figures, std::string_view currencySymbol) {
  using enum PenaltyFigure;
  std::vector<PenaltyLine> lines;
  const auto add = [&lines](PenaltyFigure figure, std::string label, ResultCell cell) {
    lines.push_back({figure, std::move(label), std::move(cell.text), std::move(cell.value)});
  };
  // Copies its argument twice, as text and as value, since the view may point into a temporary
  // string.
  const auto word = [](std::string_view text) { return ResultCell{std::string(text), std::string(text)}; };
  add(Balance, FilledIn(Tr("Penalty", "Balance after payment %1"), {std::to_string(figures.PaymentNumber)}),
      MoneyCell(figures.Balance, currencySymbol));
  add(ContractRate, Tr("Penalty", "Contract rate"), PercentCell(figures.ContractRatePercent, kRatePattern));
  add(ComparisonRate, Tr("Penalty", "Comparison rate"),
      PercentCell(figures.ComparisonRatePercent, kRatePattern));
  add(PaymentsLeft, Tr("Penalty", "Payments left in term"),
      {std::to_string(figures.PaymentsLeft), std::int64_t{figures.PaymentsLeft}});
  // Unlike the money and rate cells, the value here passes through the same pattern as the text.
  add(MonthsLeft, Tr("Penalty", "Months left in term"),
      {FormatNumber(figures.MonthsLeft, "###.##"), ShownAmount(figures.MonthsLeft, "###.##")});
  add(ThreeMonthsInterest, PenaltyMethodName(PenaltyMethod::ThreeMonthsInterest),
      MoneyCell(figures.ThreeMonthsInterest, currencySymbol));
  add(InterestRateDifferential, PenaltyMethodName(PenaltyMethod::InterestRateDifferential),
      MoneyCell(figures.InterestRateDifferential, currencySymbol));
  add(RateKind, Tr("Penalty", "Rate for the term"),
      word(figures.RateKind == TermRateKind::Fixed ? Tr("Penalty", "Fixed") : Tr("Penalty", "Variable")));
  add(Applies, Tr("Penalty", "Method that applies"), word(PenaltyMethodName(figures.Applies)));
  add(Penalty, Tr("Penalty", "Penalty"), MoneyCell(figures.Penalty, currencySymbol));
  return lines;
}

}  // namespace hallbrook
