// Huge and strange entries: every one gives a table or the program's message, never a crash, a
// figure that is not a number, or a negative balance on the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/day_counts.h"
#include "engine/choices.h"
#include "engine/engine_error.h"
#include "engine/money.h"
#include "engine/result_texts.h"
#include "engine/table_result.h"

namespace hallbrook {
namespace {

// What a Calculate shows: a table, or the message of the refusal.
struct Outcome {
  std::shared_ptr<const TableResult> table;
  std::optional<EngineErrorKind> refusal;
  std::string message;
};

Outcome Calculate(const TableEntries& entries) {
  Outcome outcome;
  try {
    outcome.table = CalculateTable(entries);
  } catch (const EngineError& error) {
    outcome.refusal = error.kind();
    outcome.message = error.what();
  }
  return outcome;
}

std::string Describe(const TableEntries& e) {
  return "principal " + std::to_string(e.loan.principal.ToDouble()) + ", rate " +
         std::to_string(e.loan.ratePercent.ToDouble()) + ", term " +
         std::to_string(e.loan.termYears.ToDouble()) + " years, compounding [" +
         std::string(ChoiceOf(e.loan.compounding).item) + "], payments [" +
         std::string(ChoiceOf(e.loan.frequency).item) + "], " +
         std::to_string(e.settings.dayCount.DaysInYear) + " days, view " +
         std::to_string(static_cast<int>(e.settings.view)) + (e.settings.showDates ? " with dates" : "");
}

std::string ShortDate(Date date) { return std::to_string(date.time_since_epoch().count()); }

// The figures of a table and the texts the screen shows for it (the summary labels, the first and
// last rows and the Total row): no figure that is not a number, and no balance below zero in any row.
void ExpectShownSoundly(const TableResult& result, const std::string& where) {
  const RateTerms& terms = result.Terms;
  for (const double figure : {terms.PeriodRate, terms.Payment, terms.AppliedRate, terms.BaselineTotal,
                              result.Schedule.InterestSavings}) {
    ASSERT_TRUE(std::isfinite(figure)) << where;
  }
  ASSERT_TRUE(std::isfinite(result.Schedule.YearsToFinal)) << where;
  ASSERT_GE(result.Schedule.PaymentCount, 0) << where;
  ASSERT_LT(result.Schedule.PaymentCount, static_cast<int>(PaymentRows::kRows)) << where;
  ASSERT_GE(result.Schedule.ResultRowCount, 0) << where;

  constexpr int kBalanceColumn = 4;
  for (int row = 1; row <= result.Schedule.PaymentCount; ++row) {
    ASSERT_GE(result.Rows.at(row, kBalanceColumn), Money()) << where << ": row " << row;
  }
  const RateSummaryTexts rates = RateSummary(terms, result.Entries.settings.dayCount.DaysInYear, "$");
  const ScheduleSummaryTexts summary = ScheduleSummary(result, "$");
  std::vector<std::string> texts = {rates.DaysInYear,       rates.InterestRateFactor, rates.PaymentsPerYear,
                                    rates.Payment,          summary.YearsToFinal,     summary.TotalPaid,
                                    summary.InterestSavings};
  std::vector<TableRowCells> rows = {TotalRow(result, "$")};
  if (result.Schedule.PaymentCount > 0) {
    rows.push_back(TableRow(result, 1, ShortDate));
    rows.push_back(TableRow(result, result.Schedule.PaymentCount, ShortDate));
  }
  constexpr int kBalanceCell = 3;
  for (const TableRowCells& cells : rows) {
    EXPECT_EQ(cells[kBalanceCell].text.find('-'), std::string::npos)
        << where << ": " << cells[kBalanceCell].text;
    for (const ResultCell& cell : cells) texts.push_back(cell.text);
  }
  for (const std::string& text : texts) {
    EXPECT_EQ(text.find("nan"), std::string::npos) << where << ": " << text;
    EXPECT_EQ(text.find("inf"), std::string::npos) << where << ": " << text;
  }
}

// A table, or "Wrong entry, try again" (the 40-year refusal only beyond 40 years).
// Returns whether it was a table.
bool ExpectTableOrMessage(const TableEntries& entries) {
  const std::string where = Describe(entries);
  Outcome outcome;
  EXPECT_NO_THROW(outcome = Calculate(entries)) << where;  // nothing but the engine's own error
  if (outcome.table) {
    ExpectShownSoundly(*outcome.table, where);
    return true;
  }
  if (!outcome.refusal) return false;
  const bool beyondForty = entries.loan.termYears > Money::FromWhole(40);
  EXPECT_EQ(*outcome.refusal, beyondForty ? EngineErrorKind::TermLimit : EngineErrorKind::Arithmetic)
      << where;
  EXPECT_EQ(outcome.message, beyondForty ? kTermLimitMessage : kWrongEntryMessage) << where;
  return false;
}

const DayCount& Days(std::string_view caption) {
  for (const DayCountChoiceRow& row : kDayCountChoices) {
    if (row.caption == caption) return row.days;
  }
  throw std::invalid_argument("no day count " + std::string(caption));
}

TableEntries Entries(double principal, double rate, double termYears) {
  TableEntries entries;
  entries.loan.principal = Money::FromDouble(principal);
  entries.loan.ratePercent = Money::FromDouble(rate);
  entries.loan.termYears = Money::FromDouble(termYears);
  entries.settings.dayCount = Days("365 Normal");
  entries.settings.firstPaymentDate = Date(std::chrono::days(20'000));
  return entries;
}

// The largest whole amount money holds; a principal field of sixteen characters holds up to
// 99,999,999,999,999.9.
constexpr double kLargestMoney = 922'337'203'685'477.0;

TEST(Extremes, EveryChoiceAtTheEdgesOfTheEntries) {
  // The entry fields accept: principals up to sixteen characters, rates 0.001 to 99.999, terms up
  // to 40 years; every compounding, every payment frequency, 360, 364 and 365 days a year.
  for (const double principal : {0.01, 100000.0, 99999999999999.9}) {
    for (const double rate : {0.001, 10.125, 99.999}) {
      for (const double term : {1.0, 40.0}) {
        for (const CompoundingChoice& compounding : kCompoundingChoices) {
          for (const FrequencyChoice& frequency : kFrequencyChoices) {
            for (const std::string_view days : {"360", "364", "365 Normal"}) {
              for (const bool allPayments : {false, true}) {
                TableEntries entries = Entries(principal, rate, term);
                entries.loan.compounding = compounding.value;
                entries.loan.frequency = frequency.value;
                entries.settings.dayCount = Days(days);
                entries.settings.view = allPayments ? TableView::AllPayments : TableView::Annual;
                entries.settings.showDates = allPayments;
                const bool table = ExpectTableOrMessage(entries);
                // The worked example's loan gives a table with every choice.
                if (principal == 100000.0 && rate == 10.125) {
                  EXPECT_TRUE(table) << Describe(entries);
                }
              }
            }
          }
        }
      }
    }
  }
}

TEST(Extremes, EveryTermInYearsAndMonths) {
  // Mortgage terms 0 to 41 years; personal loan terms 1 to 480 months (held as years).
  std::vector<double> terms;
  for (int years = 0; years <= 41; ++years) terms.push_back(years);
  for (const int months : {1, 5, 7, 11, 13, 119, 241, 479, 480}) terms.push_back(months / 12.0);
  for (const double term : terms) {
    for (const FrequencyChoice& frequency : kFrequencyChoices) {
      for (const TableView view : {TableView::Annual, TableView::AllPayments}) {
        TableEntries entries = Entries(100000, 10.125, term);
        entries.settings.kind = term == std::floor(term) ? LoanKind::Mortgage : LoanKind::PersonalLoan;
        entries.loan.frequency = frequency.value;
        entries.settings.view = view;
        EXPECT_EQ(ExpectTableOrMessage(entries), term > 0 && term <= 40) << Describe(entries);
      }
    }
  }
}

TEST(Extremes, RatesAndPrincipalsAcrossTheirRanges) {
  for (const double rate : {0.001, 0.01, 0.1, 1.0, 5.0, 25.0, 50.0, 75.0, 99.0, 99.999}) {
    for (const double principal : {0.0, 0.01, 1.0, 1e6, 1e11, 99999999999999.9, kLargestMoney}) {
      for (const FrequencyChoice& frequency : kFrequencyChoices) {
        TableEntries entries = Entries(principal, rate, 30);
        entries.loan.frequency = frequency.value;
        entries.loan.compounding = Compounding::Annual;
        entries.settings.dayCount = Days("360");
        ExpectTableOrMessage(entries);
      }
    }
  }
}

TEST(Extremes, RefusedEntriesGiveTheProgramsMessages) {
  struct Case {
    const char* name;
    double principal, rate, term;
    std::optional<EngineErrorKind> refusal;
  };
  // The rate model's refusals: a term of 41 years or more, a zero rate or term.
  const Case cases[] = {
      {"a term of 41 years", 100000, 10.125, 41, EngineErrorKind::TermLimit},
      {"a term of 40 years and a month", 100000, 10.125, 40 + 1 / 12.0, EngineErrorKind::TermLimit},
      {"a term of 0", 100000, 10.125, 0, EngineErrorKind::Arithmetic},
      {"a rate of 0", 100000, 0, 25, EngineErrorKind::Arithmetic},
      {"a rate of 0 and a term of 41 years: the term is checked first", 100000, 0, 41,
       EngineErrorKind::TermLimit},
      {"the largest amount money holds", kLargestMoney, 10.125, 25, EngineErrorKind::Arithmetic},
      {"a principal of 0 gives a table of zeros", 0, 10.125, 25, std::nullopt},
      {"the smallest rate the field shows gives a table", 100000, 0.001, 25, std::nullopt},
  };
  for (const Case& c : cases) {
    const Outcome outcome = Calculate(Entries(c.principal, c.rate, c.term));
    EXPECT_EQ(outcome.refusal, c.refusal) << c.name;
    EXPECT_EQ(outcome.table != nullptr, !c.refusal.has_value()) << c.name;
  }
}

}  // namespace
}  // namespace hallbrook
