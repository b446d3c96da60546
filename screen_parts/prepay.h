#pragma once

class QWidget;

namespace hallbrook {

struct LoanEntries;

// The Additional Payments dialog (`PrePay`): modal, for the years of `loan`'s term. Returns `loan` with
// the additional payments and their count as the dialog leaves them (OK or Erase all: it has no other
// way out).
LoanEntries RunPrePay(QWidget* parent, const LoanEntries& loan);

}  // namespace hallbrook
