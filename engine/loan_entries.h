#pragma once

#include <cstdint>
#include <string>

#include "engine/choices.h"
#include "engine/comparison.h"
#include "engine/dates.h"
#include "engine/money.h"
#include "engine/rate_model.h"
#include "engine/renewals.h"
#include "engine/schedule.h"
#include "engine/table_result.h"
#include "engine/tables.h"

namespace hallbrook {

// One loan as a person typed it: the values its entry fields store, the lists' choices, the
// Additional Payments dialog's table and count, and the Renewals dialog's term and changes. The
// screens, their dialogs, a plan's loan (PlanLoanOf / LoanEntriesOf) and the command line hold this.
struct LoanEntries {
  Money principal;
  Money ratePercent;
  Money termYears;  // in years; a term typed in months is kept as months / 12
  Compounding compounding = Compounding::Monthly;
  PaymentFrequency frequency = PaymentFrequency::Monthly;
  ExtraPayments extraPayments;         // row y: year y's number and amount, as the dialog leaves them
  std::int16_t extraPaymentCount = 0;  // the payments the dialog counted when it was last left
  Renewals renewals;
};

// What a table calculation reads besides the loan: the screen, its view and dates, the day count.
struct TableSettings {
  LoanKind kind = LoanKind::Mortgage;
  DayCount dayCount;
  TableView view = TableView::Annual;
  bool showDates = false;
  Date firstPaymentDate{};
};

TableEntries TableEntriesOf(const LoanEntries& loan, const TableSettings& settings);
ComparisonEntries ComparisonEntriesOf(const LoanEntries& loan, const DayCount& dayCount,
                                      const std::string& currencySymbol);

}  // namespace hallbrook
