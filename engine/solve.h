#pragma once

#include <memory>
#include <variant>

#include "engine/loan_entries.h"
#include "engine/money.h"
#include "engine/refusal.h"
#include "engine/table_result.h"

namespace hallbrook {

// The questions a loan is answered backwards for: what to type so that the table shows the target.
enum class SolveFor {
  Principal,  // the largest principal, to the cent, whose payment is at most the target payment
  LumpSum,    // the smallest additional payment of every year from 1 to N, to the cent
  Raise,      // the smallest payment increase of every year from 2 on, to 0.01 percent
  Rate,       // the highest rate, to 0.001 percent, whose payment is at most the target payment
};

// One question and its target: a payment as the summary shows it (Principal, Rate), or the year N in
// which the last payment must fall at the latest (LumpSum, Raise).
struct SolveQuestion {
  SolveFor kind = SolveFor::Principal;
  Money payment;
  int payOffYear = 0;
};

// An answer, checked by calculating the loan with it: the value found (the principal or the amount in
// money, the raise or the rate in percent; 0 when the loan already pays off by year N without any),
// the loan with the answer put in its place (the principal, the additional payments of years 1 to
// N, the increases from year 2 on, or the rate), and that loan calculated with the settings asked.
struct SolveAnswer {
  SolveFor kind = SolveFor::Principal;
  Money value;
  LoanEntries loan;
  std::shared_ptr<const TableResult> result;
};

using SolveOutcome = std::variant<SolveAnswer, Refusal>;

// The largest values the answers may take, as their fields take them with all their decimals: the
// principal field's and the Additional Payments amount's lengths, and the rate and increase limits.
Money LargestPrincipal();
Money LargestAdditionalPayment();
inline constexpr int kHighestSolvedRatePercent = 100;

// Answers `question` for `loan`, every trial a full CalculateTable with `settings`. The answer and
// the next step past it (a cent, 0.01 or 0.001 percent) are calculated again and checked against the
// target before the answer is given. A refusal, in one sentence, when no answer exists: a target
// that is not above 0 or a year beyond the amortization (Target), an answer beyond the largest value
// (Target), or the loan's own entries refused by the calculation (the term, or no one field).
SolveOutcome Solve(const LoanEntries& loan, const TableSettings& settings, const SolveQuestion& question);

// Whether the calculated loan's last payment falls in year `year` or earlier with nothing left owing.
bool PaidOffBy(const TableResult& result, int year);

}  // namespace hallbrook
