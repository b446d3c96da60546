#pragma once

class QWidget;

namespace hallbrook {

// The first-payment-date dialog (`DateInput`): modal; on closing, FirstPaymentDate holds the date
// in force.
void RunDateInput(QWidget* parent);

}  // namespace hallbrook
