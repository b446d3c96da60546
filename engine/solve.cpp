#include "engine/solve.h"

#include <cstdint>
#include <optional>
#include <string>

#include "engine/engine_error.h"
#include "engine/entry_limits.h"
#include "engine/language.h"
#include "engine/number_format.h"
#include "engine/renewals.h"
#include "engine/tables.h"

namespace hallbrook {
namespace {

using namespace column;

// Every search counts in whole steps of its answer: cents of money, hundredths of a percent for a
// raise, thousandths for a rate.
constexpr std::int64_t kUnitsPerCent = Money::kScale / 100;
constexpr std::int64_t kUnitsPerRaiseStep = Money::kScale / 100;
constexpr std::int64_t kUnitsPerRateStep = Money::kScale / 1000;

// A search range is less than 2^63 steps, so halving it comes down to one step within 63 halvings.
constexpr int kMostHalvings = 63;
// The runs of one key a search walks through. For the lump sum they are at most N + 1 (an amount
// once skipped is skipped in every later year, so a run ends only where a year starts to skip it);
// the raise's runs end only where one of the loan's own additional payments starts to be skipped.
// A search that would walk further ends as a refusal.
constexpr int kMostRuns = 2 * (kLongestTermYears + 1);

// One trial of a search: whether the calculated loan meets what is asked, and the key of its
// schedule (the years up to N whose additional payment was applied).
struct Trial {
  bool passes = false;
  std::uint64_t key = 0;
};

// The smallest step in [low, high] whose trial passes, or nothing. `trialOf(step)` calculates the
// loan with that step. The steps of one key form runs that follow each other (a key never comes back
// once left), and within a run a larger step never fails where a smaller one passed. So each run is
// halved for the smallest step that passes or leaves it; a step that leaves it without passing
// starts the next run. Bounded: kMostRuns runs of at most kMostHalvings trials each.
template <typename TrialOf>
std::optional<std::int64_t> SmallestPassing(std::int64_t low, std::int64_t high, const TrialOf& trialOf) {
  std::int64_t from = low;
  Trial first = trialOf(from);
  for (int run = 0; run < kMostRuns; ++run) {
    if (first.passes) return from;
    std::int64_t failing = from;     // fails, in the run
    std::int64_t beyond = high + 1;  // passes or lies in a later run; high + 1 stands for none
    Trial atBeyond;
    for (int halving = 0; halving < kMostHalvings && beyond - failing > 1; ++halving) {
      const std::int64_t middle = failing + (beyond - failing) / 2;
      const Trial trial = trialOf(middle);
      if (trial.passes || trial.key != first.key) {
        beyond = middle;
        atBeyond = trial;
      } else {
        failing = middle;
      }
    }
    if (beyond > high) return std::nullopt;
    from = beyond;
    first = atBeyond;
  }
  return std::nullopt;
}

std::shared_ptr<const TableResult> Calculated(const LoanEntries& loan, const TableSettings& settings) {
  return CalculateTable(TableEntriesOf(loan, settings));
}

// The payment as the summary shows it.
Money ShownPayment(const TableResult& result) { return ShownAmount(result.Terms.Payment, "###,,###.00"); }

// The years from 1 to `year` whose additional payment the schedule applied, one bit each.
std::uint64_t AppliedYears(const TableResult& result, int year) {
  std::uint64_t years = 0;
  for (const AppliedPayment& applied : result.Schedule.Applied) {
    if (applied.year >= 1 && applied.year <= year) years |= std::uint64_t{1} << applied.year;
  }
  return years;
}

// The largest amount a field of `length` characters holds with its point and two decimals.
Money LargestTyped(std::size_t length) {
  std::int64_t cents = 100;
  for (std::size_t digit = 3; digit < length; ++digit) cents *= 10;
  return Money::FromUnits((cents - 1) * kUnitsPerCent);
}

std::int64_t StepsOf(Money value, std::int64_t unitsPerStep) { return value.Units() / unitsPerStep; }
Money ValueOf(std::int64_t steps, std::int64_t unitsPerStep) {
  return Money::FromUnits(steps * unitsPerStep);
}

[[noreturn]] void FailCheck() { throw EngineError::Arithmetic(); }

Refusal TargetRefusal(std::string message) { return {Field::Target, std::move(message)}; }

// Principal and rate: the payment only grows with the value (Calculate's payment is the principal
// times a factor of the rate, and that factor grows with the rate), so the largest value whose shown
// payment is at most the target is the step before the smallest one above it. A value the
// calculation cannot carry through (its figures beyond the money range, only ever above a working
// one) counts as above.
struct PaymentSearch {
  const LoanEntries& loan;
  const TableSettings& settings;
  Money target;
  std::int64_t unitsPerStep;
  Money LoanEntries::*field;

  LoanEntries With(std::int64_t steps) const {
    LoanEntries changed = loan;
    changed.*field = ValueOf(steps, unitsPerStep);
    return changed;
  }
  bool Above(std::int64_t steps) const {
    try {
      return ShownPayment(*Calculated(With(steps), settings)) > target;
    } catch (const EngineError&) {
      return true;
    }
  }
};

SolveOutcome LargestWithPaymentAtMost(const PaymentSearch& search, SolveFor kind, std::int64_t highest,
                                      const std::string& tooSmall, const std::string& tooLarge) {
  if (search.target <= Money()) return TargetRefusal(Tr("Refusals", "The payment must be above 0."));
  // The loan's own entries (its term, its choices) refused once, as Calculate refuses them.
  Calculated(search.With(1), search.settings);
  const std::optional<std::int64_t> above = SmallestPassing(1, highest, [&](std::int64_t steps) {
    return Trial{search.Above(steps), 0};
  });
  if (!above) return TargetRefusal(tooLarge);
  if (*above == 1) return TargetRefusal(tooSmall);
  const std::int64_t steps = *above - 1;
  SolveAnswer answer{kind, ValueOf(steps, search.unitsPerStep), search.With(steps), nullptr};
  answer.result = Calculated(answer.loan, search.settings);
  if (ShownPayment(*answer.result) > search.target || !search.Above(steps + 1)) FailCheck();
  return answer;
}

// Lump sum and raise: the smallest value whose loan is paid off by year N, the loan calculated with
// `baseline` changed by `with(steps)`. A loan already paid off by then needs nothing: the answer is 0.
template <typename With>
SolveOutcome SmallestPayingOff(const LoanEntries& baseline, const TableSettings& settings, SolveFor kind,
                               int year, std::int64_t unitsPerStep, std::int64_t highest, const With& with,
                               const std::string& none) {
  SolveAnswer answer{kind, Money(), baseline, Calculated(baseline, settings)};
  if (PaidOffBy(*answer.result, year)) return answer;
  const auto trialOf = [&](std::int64_t steps) {
    const std::shared_ptr<const TableResult> result = Calculated(with(steps), settings);
    return Trial{PaidOffBy(*result, year), AppliedYears(*result, year)};
  };
  const std::optional<std::int64_t> steps = SmallestPassing(1, highest, trialOf);
  if (!steps) return TargetRefusal(none);
  answer.value = ValueOf(*steps, unitsPerStep);
  answer.loan = with(*steps);
  answer.result = Calculated(answer.loan, settings);
  const LoanEntries smaller = *steps > 1 ? with(*steps - 1) : baseline;
  if (!PaidOffBy(*answer.result, year) || PaidOffBy(*Calculated(smaller, settings), year)) FailCheck();
  return answer;
}

// The years the Additional Payments dialog offers for the loan's term: the latest year N may be.
int OfferedYears(const LoanEntries& loan) { return ToInt16(loan.termYears.ToDouble()); }

std::optional<Refusal> PayOffYearRefusal(const LoanEntries& loan, int year) {
  const int years = OfferedYears(loan);
  if (year >= 1 && year <= years) return std::nullopt;
  if (years < 1) return TargetRefusal(Tr("Refusals", "The loan has no whole year to be paid off by."));
  return TargetRefusal(
      FilledIn(Tr("Refusals", "The year must be a whole number from 1 to %1."), {std::to_string(years)}));
}

SolveOutcome SolveLumpSum(const LoanEntries& loan, const TableSettings& settings, int year) {
  if (std::optional<Refusal> refusal = PayOffYearRefusal(loan, year)) return *refusal;
  const int offered = OfferedYears(loan);
  LoanEntries baseline = loan;
  NumberExtraPaymentYears(baseline.extraPayments, offered);
  for (int y = 1; y <= year; ++y) baseline.extraPayments.at(y, kExtraAmountColumn) = Money();
  baseline.extraPaymentCount = CountExtraPayments(baseline.extraPayments, offered);
  const auto with = [&](std::int64_t cents) {
    LoanEntries changed = baseline;
    for (int y = 1; y <= year; ++y)
      changed.extraPayments.at(y, kExtraAmountColumn) = ValueOf(cents, kUnitsPerCent);
    changed.extraPaymentCount = CountExtraPayments(changed.extraPayments, offered);
    return changed;
  };
  const Money largest = LargestAdditionalPayment();
  return SmallestPayingOff(
      baseline, settings, SolveFor::LumpSum, year, kUnitsPerCent, StepsOf(largest, kUnitsPerCent), with,
      FilledIn(Tr("Refusals", "No additional payment a year of at most %1 pays the loan off by year %2."),
               {FormatNumber(largest, "###,###.00"), std::to_string(year)}));
}

SolveOutcome SolveRaise(const LoanEntries& loan, const TableSettings& settings, int year) {
  if (std::optional<Refusal> refusal = PayOffYearRefusal(loan, year)) return *refusal;
  LoanEntries baseline = loan;
  baseline.renewals.Increases.clear();
  const auto with = [&](std::int64_t hundredths) {
    LoanEntries changed = baseline;
    // Every year the Renewals dialog takes an increase in.
    for (int y = kFirstChangeYear; !ChangeYearRefusal(y, loan.termYears); ++y) {
      changed.renewals.Increases.push_back({y, ValueOf(hundredths, kUnitsPerRaiseStep)});
    }
    return changed;
  };
  return SmallestPayingOff(
      baseline, settings, SolveFor::Raise, year, kUnitsPerRaiseStep,
      StepsOf(Money::FromWhole(100), kUnitsPerRaiseStep), with,
      FilledIn(
          Tr("Refusals", "No payment increase a year of at most 100 percent pays the loan off by year %1."),
          {std::to_string(year)}));
}

}  // namespace

Money LargestPrincipal() { return LargestTyped(kPrincipalLength); }
Money LargestAdditionalPayment() { return LargestTyped(kPaymentLength); }

bool PaidOffBy(const TableResult& result, int year) {
  const int last = result.Schedule.LastPayment;
  // The annual view writes its years over the first rows, but the balance of a year is that of its
  // last payment, so row `last` holds the final balance in every view.
  return last >= 1 && last <= year * result.Terms.PaymentsPerYear &&
         result.Rows.at(last, kBalance) <= Money();
}

SolveOutcome Solve(const LoanEntries& loan, const TableSettings& settings, const SolveQuestion& question) {
  try {
    switch (question.kind) {
      case SolveFor::Principal:
        return LargestWithPaymentAtMost(
            {loan, settings, question.payment, kUnitsPerCent, &LoanEntries::principal}, SolveFor::Principal,
            StepsOf(LargestPrincipal(), kUnitsPerCent),
            Tr("Refusals", "No principal has a payment that small."),
            Tr("Refusals", "The payment carries more than the largest principal."));
      case SolveFor::Rate:
        return LargestWithPaymentAtMost(
            {loan, settings, question.payment, kUnitsPerRateStep, &LoanEntries::ratePercent}, SolveFor::Rate,
            StepsOf(Money::FromWhole(kHighestSolvedRatePercent), kUnitsPerRateStep),
            Tr("Refusals",
               "The payment does not repay the principal over the amortization even at 0.001 percent."),
            Tr("Refusals", "The payment is above the loan's payment at 100 percent."));
      case SolveFor::LumpSum:
        return SolveLumpSum(loan, settings, question.payOffYear);
      case SolveFor::Raise:
        return SolveRaise(loan, settings, question.payOffYear);
    }
  } catch (const EngineError& error) {
    return error.refusal();
  }
  return Refusal{Field::None, WrongEntryText()};
}

}  // namespace hallbrook
