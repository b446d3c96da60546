#pragma once

class QWidget;

namespace hallbrook {

struct WorkingEntries;

// The Additional Payments dialog (`PrePay`): modal; edits the ExtraPayments and ExtraPaymentCount of
// the calling screen's entries, whose tables the screen has created.
void RunPrePay(QWidget* parent, WorkingEntries& entries);

}  // namespace hallbrook
