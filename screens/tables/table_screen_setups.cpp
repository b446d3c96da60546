// The two table screens' names, captions, values at load and Quick Help texts.
#include "screens/tables/table_screen_setups.h"

#include "screen_parts/screen_parts.h"

namespace hallbrook {

ScreenSetup MortgageSetup() {
  ScreenSetup setup;
  setup.formName = "CdnMort";
  setup.caption = "Mortgage Tables";
  setup.gridName = "Grid4";
  setup.calculateName = "Calc4";
  setup.helpName = "Help4";
  setup.printerName = "Ptr3";
  setup.daysCaption = " Days      in year.";
  setup.yearsToFinalCaption = " No. of years to  final payment.";
  setup.totalPaidCaption = " Total paid over   life of mortgage";
  setup.savingsCaption = " Total interest    savings.";
  setup.principalCaption = " Principal amount of    mortgage.";
  setup.rateCaption = " Annual interest          rate %";
  setup.termCaption = " Amortization period    in years.";
  setup.principalAtLoad = 100000;
  setup.termYearsAtLoad = Money::FromWhole(25);
  setup.termTextAtLoad = "            25";
  setup.termItems = {"25", "30", "40"};
  setup.helpText = JoinLines(
      {"To change any pre-programmed number, click on yellow box, type in your own, then 'Calculate'. "
       "Results shown in white cells.  Read 'How to Use Programs' for details.",
       "",
       "100,000.00",
       "",
       "",
       "         10%",
       "",
       "",
       "",
       "          25",
       "",
       "",
       "Click down arrow to select different compound interest periods.",
       "American = Monthly.  Canadian = Semi-Annual.",
       "",
       "Click down arrow to select different payment frequencies.",
       "Accelerated payments. 26 instead of 12 annual payments at half the monthly principal + Interest. "
       "Mortgage retired earlier.",
       "",
       "Select option to show all payments or just the annual table.",
       "",
       "Click 'View Payment Dates' to show dates, toggles to 'View Payment No.' for numbers.",
       "",
       "Click 'Additional Payments'. Type year number, amount of payment. 'OK' accepts all changes, "
       "'Erase all' sets all cells to 0. Effects all calculations unless Amortization changed or "
       "'Erase all'. Amounts added at start of that year to Principal Payment."},
      false);
  return setup;
}

ScreenSetup PersonalLoanSetup() {
  ScreenSetup setup;
  setup.formName = "Loans";
  setup.caption = "Personal Loan Tables";
  setup.gridName = "Grid2";
  setup.calculateName = "Calc2";
  setup.helpName = "Help2";
  setup.printerName = "Ptr2";
  setup.daysCaption = " Days in   year.";
  setup.yearsToFinalCaption = " No. months to   final payment.";
  setup.totalPaidCaption = " Total paid over   life of the loan.";
  setup.savingsCaption = " Total interest      savings.";
  setup.principalCaption = " Principal amount of    the loan.";
  setup.rateCaption = " Annual interest          rate %.";
  setup.termCaption = " Payback period of     the loan in months.";
  setup.principalAtLoad = 20000;
  setup.termYearsAtLoad = Money::FromWhole(4);
  setup.termTextAtLoad = "            48";
  setup.termItems = {"24", "36", "48", "60"};
  setup.termUnit = TermUnit::Months;
  setup.allPaymentsAtLoad = true;
  setup.compoundingFromDefault = false;
  setup.greyBackground = true;
  setup.helpScrollBar = false;
  setup.datesButtonLastInTabOrder = true;
  setup.helpText =
      JoinLines({"                          How to use for Car, Consumer or Personal loans.",
                 "",
                 "10,000.00",
                 "",
                 "",
                 "",
                 "         10%",
                 "",
                 "",
                 "",
                 "          60",
                 "",
                 "",
                 "",
                 "Monthly.   Almost all Loans are based on monthly compounding.",
                 "",
                 "",
                 "Monthly.   Normally all Loans are based on one payment each month during the",
                 "               payback period.",
                 "",
                 " All.         Select option to show all payments or just the annual table.",
                 "",
                 "Click 'View Payment Dates' to show dates, toggles to 'View Payment No.' for numbers.",
                 "",
                 "Normally financial institutions do not allow additional payments. Use if allowed."},
                true);
  return setup;
}

}  // namespace hallbrook
