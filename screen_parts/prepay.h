#pragma once

class QWidget;

namespace hallbrook {

// The Additional Payments dialog (`PrePay`): modal; edits ExtraPayments and ExtraPaymentCount of
// AppGlobals, which the calling screen has created.
void RunPrePay(QWidget* parent);

}  // namespace hallbrook
