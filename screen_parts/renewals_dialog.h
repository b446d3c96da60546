#pragma once

#include <optional>

#include "engine/money.h"
#include "engine/renewals.h"

class QWidget;

namespace hallbrook {

// The Renewals dialog: modal; edits `renewals`, the term, rate changes and payment increases of a loan
// of `amortizationYears`. OK returns what the list shows; Cancel returns nothing. An entry the rules
// refuse is named in a message and nothing of it is kept.
std::optional<Renewals> RunRenewals(QWidget* parent, const Renewals& renewals, Money amortizationYears);

}  // namespace hallbrook
