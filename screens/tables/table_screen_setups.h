#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "engine/money.h"
#include "screen_parts/entry_fields.h"

namespace hallbrook {

// What differs between the mortgage and the personal loan screen.
struct ScreenSetup {
  QString formName;
  QString caption;
  QString gridName;
  QString calculateName;
  QString helpName;
  QString printerName;
  // The captions that name the loan's kind or its term's unit.
  QString daysCaption;
  QString yearsToFinalCaption;
  QString totalPaidCaption;
  QString savingsCaption;
  QString principalCaption;
  QString rateCaption;
  QString termCaption;
  std::int64_t principalAtLoad = 0;
  QString principalTextAtLoad;  // after the blanks and the currency symbol
  Money termYearsAtLoad;
  QString termTextAtLoad;
  QStringList termItems;
  TermUnit termUnit = TermUnit::Years;
  bool allPaymentsAtLoad = false;
  bool compoundingFromDefault = true;
  bool greyBackground = false;
  bool helpScrollBar = true;
  bool datesButtonLastInTabOrder = false;
  QString helpText;
};

// The Mortgage Tables screen (`CdnMort`): a mortgage in years, the annual table at load.
ScreenSetup MortgageSetup();
// The Personal Loan Tables screen (`Loans`): a loan in months, every payment at load.
ScreenSetup PersonalLoanSetup();

}  // namespace hallbrook
