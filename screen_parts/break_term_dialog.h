#pragma once

#include "engine/loan_entries.h"

class QWidget;

namespace hallbrook {

// The Break the Term dialog: modal; shows what breaking the term of `loan` (which has one) costs
// after the payment typed (its date while `settings` show dates), against the comparison rate typed,
// for a fixed or a variable rate: the balance then, both methods and the one that applies. It edits
// nothing; Close leaves it.
void RunBreakTheTerm(QWidget* parent, const LoanEntries& loan, const TableSettings& settings);

}  // namespace hallbrook
