#pragma once

#include <cstdint>

#include "engine/choices.h"
#include "engine/dates.h"
#include "engine/money.h"
#include "engine/rate_model.h"
#include "engine/renewals.h"
#include "engine/schedule.h"
#include "engine/tables.h"

namespace hallbrook {

// Which table screen a calculation belongs to: the personal loan tells its term and the time to its
// final payment in months, and names its graph and its applied-payment rows differently.
enum class LoanKind { Mortgage, PersonalLoan };

// One loan as a person typed it: the values its entry fields store, the lists' choices, the
// Additional Payments dialog's table and count, and the Renewals dialog's term and changes. The
// screens, their dialogs, a plan's loan (PlanLoanOf / LoanEntriesOf), the command line and the engine's
// calculations (TableEntries, ComparisonEntries) hold this.
struct LoanEntries {
  Money principal;
  Money ratePercent;
  Money termYears;  // in years; a term typed in months is kept as months / 12
  Compounding compounding = Compounding::Monthly;
  PaymentFrequency frequency = PaymentFrequency::Monthly;
  ExtraPayments extraPayments;         // row y: year y's number and amount, as the dialog leaves them
  // The payments the dialog counted when it was last left: above 0, a table lists those it applied.
  std::int16_t extraPaymentCount = 0;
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

}  // namespace hallbrook
