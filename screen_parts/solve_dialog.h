#pragma once

#include <optional>

#include "engine/loan_entries.h"

class QWidget;

namespace hallbrook {

// The Solve dialog: modal; answers `loan` backwards (engine/solve.h), calculated with the screen's
// `settings`, for the question chosen and its target as they are typed. "Use Answer" returns the
// loan with the answer in its place (the principal, the additional payments of years 1 to N, the
// increases from year 2, or the rate); Close returns nothing.
std::optional<LoanEntries> RunSolve(QWidget* parent, const LoanEntries& loan, const TableSettings& settings);

}  // namespace hallbrook
