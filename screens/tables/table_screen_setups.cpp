// The two table screens' names, captions, values at load and Quick Help texts.
#include "screens/tables/table_screen_setups.h"

#include <QCoreApplication>

#include "screen_parts/screen_parts.h"

namespace hallbrook {

// Builds the two descriptions a table screen takes its texts and opening values from, one for
// mortgages and one for personal loans. Each function starts from a default ScreenSetup,
// overwrites the members it needs and returns the result by value, so a member left alone keeps
// what ScreenSetup gives it. The two functions share no state and do not call each other.
// Translations are looked up during the call, so a setup holds the language in force at that
// moment and does not follow a later change.
ScreenSetup MortgageSetup() {
  ScreenSetup setup;
  setup.formName = "CdnMort";
  setup.caption = QCoreApplication::translate("TableScreens", "Mortgage Tables");
  setup.gridName = "Grid4";
  setup.calculateName = "Calc4";
  setup.helpName = "Help4";
  setup.printerName = "Ptr3";
  // The whole English text, runs of spaces included, is the lookup key within its context.
  // Altering even one space leaves existing translations unmatched, and translate() then falls
  // back to the English.
  setup.daysCaption = QCoreApplication::translate("TableScreens", " Days      in year.");
  setup.yearsToFinalCaption = QCoreApplication::translate("TableScreens", " No. of years to  final payment.");
  setup.totalPaidCaption = QCoreApplication::translate("TableScreens", " Total paid over   life of mortgage");
  setup.savingsCaption = QCoreApplication::translate("TableScreens", " Total interest    savings.");
  setup.principalCaption = QCoreApplication::translate("TableScreens", " Principal amount of    mortgage.");
  setup.rateCaption = QCoreApplication::translate("TableScreens", " Annual interest          rate %");
  setup.termCaption = QCoreApplication::translate("TableScreens", " Amortization period    in years.");
  // The opening principal is given twice, as a number and as its text, and neither is derived from
  // the other here: 100000 goes with "100,000.00". Change both together.
  setup.principalAtLoad = 100000;
  setup.principalTextAtLoad = "100,000.00";
  setup.termYearsAtLoad = Money::FromWhole(25);
  setup.termTextAtLoad = "            25";
  setup.termItems = {"25", "30", "40"};
  // QT_TRANSLATE_NOOP only marks a literal for extraction, so the context passed first has to
  // match the one in each mark. Adjacent literals inside one mark form a single key.
  setup.helpText = JoinTranslatedLines(
      "TableScreens",
      {QT_TRANSLATE_NOOP(
           "TableScreens",
           "To change any pre-programmed number, click on yellow box, type in your own, then 'Calculate'. "
           "Results shown in white cells.  Read 'How to Use Programs' for details."),
       "",
       QT_TRANSLATE_NOOP("TableScreens", "100,000.00"),
       "",
       "",
       QT_TRANSLATE_NOOP("TableScreens", "         10%"),
       "",
       "",
       "",
       QT_TRANSLATE_NOOP("TableScreens", "          25"),
       "",
       "",
       QT_TRANSLATE_NOOP("TableScreens", "Click down arrow to select different compound interest periods."),
       QT_TRANSLATE_NOOP("TableScreens", "American = Monthly.  Canadian = Semi-Annual."),
       "",
       QT_TRANSLATE_NOOP("TableScreens", "Click down arrow to select different payment frequencies."),
       QT_TRANSLATE_NOOP(
           "TableScreens",
           "Accelerated payments. 26 instead of 12 annual payments at half the monthly principal + Interest. "
           "Mortgage retired earlier."),
       "",
       QT_TRANSLATE_NOOP("TableScreens", "Select option to show all payments or just the annual table."),
       "",
       QT_TRANSLATE_NOOP(
           "TableScreens",
           "Click 'View Payment Dates' to show dates, toggles to 'View Payment No.' for numbers."),
       "",
       QT_TRANSLATE_NOOP(
           "TableScreens",
           "Click 'Additional Payments'. Type year number, amount of payment. 'OK' accepts all changes, "
           "'Erase all' sets all cells to 0. Effects all calculations unless Amortization changed or "
           "'Erase all'. Amounts added at start of that year to Principal Payment.")},
      false);
  return setup;
}

// Fills the same members as the mortgage setup, plus six that the mortgage setup leaves at their
// ScreenSetup values. Changing one of those defaults therefore affects the mortgage screen and not
// this one.
ScreenSetup PersonalLoanSetup() {
  ScreenSetup setup;
  setup.formName = "Loans";
  setup.caption = QCoreApplication::translate("TableScreens", "Personal Loan Tables");
  setup.gridName = "Grid2";
  setup.calculateName = "Calc2";
  setup.helpName = "Help2";
  setup.printerName = "Ptr2";
  setup.daysCaption = QCoreApplication::translate("TableScreens", " Days in   year.");
  // The member is named for years, but this caption asks for months, in step with the months unit
  // set below.
  setup.yearsToFinalCaption = QCoreApplication::translate("TableScreens", " No. months to   final payment.");
  setup.totalPaidCaption =
      QCoreApplication::translate("TableScreens", " Total paid over   life of the loan.");
  setup.savingsCaption = QCoreApplication::translate("TableScreens", " Total interest      savings.");
  setup.principalCaption = QCoreApplication::translate("TableScreens", " Principal amount of    the loan.");
  setup.rateCaption = QCoreApplication::translate("TableScreens", " Annual interest          rate %.");
  setup.termCaption =
      QCoreApplication::translate("TableScreens", " Payback period of     the loan in months.");
  setup.principalAtLoad = 20000;
  setup.principalTextAtLoad = "20,000.00";
  // Stays in years although the screen works in months: 4 years here is the 48 in the text on the
  // next line. Putting 48 here would mean 48 years.
  setup.termYearsAtLoad = Money::FromWhole(4);
  setup.termTextAtLoad = "            48";
  // The choices are in months, like the opening text, so they run from two to five years.
  setup.termItems = {"24", "36", "48", "60"};
  setup.termUnit = TermUnit::Months;
  setup.allPaymentsAtLoad = true;
  setup.compoundingFromDefault = false;
  setup.greyBackground = true;
  setup.helpScrollBar = false;
  setup.datesButtonLastInTabOrder = true;
  // A sentence split over two marked strings is translated as two separate keys, so a translation
  // has to break it in two as well.
  setup.helpText = JoinTranslatedLines(
      "TableScreens",
      {QT_TRANSLATE_NOOP("TableScreens",
                         "                          How to use for Car, Consumer or Personal loans."),
       "",
       QT_TRANSLATE_NOOP("TableScreens", "10,000.00"),
       "",
       "",
       "",
       QT_TRANSLATE_NOOP("TableScreens", "         10%"),
       "",
       "",
       "",
       QT_TRANSLATE_NOOP("TableScreens", "          60"),
       "",
       "",
       "",
       QT_TRANSLATE_NOOP("TableScreens", "Monthly.   Almost all Loans are based on monthly compounding."),
       "",
       "",
       QT_TRANSLATE_NOOP("TableScreens",
                         "Monthly.   Normally all Loans are based on one payment each month during the"),
       QT_TRANSLATE_NOOP("TableScreens", "               payback period."),
       "",
       QT_TRANSLATE_NOOP("TableScreens",
                         " All.         Select option to show all payments or just the annual table."),
       "",
       QT_TRANSLATE_NOOP(
           "TableScreens",
           "Click 'View Payment Dates' to show dates, toggles to 'View Payment No.' for numbers."),
       "",
       QT_TRANSLATE_NOOP(
           "TableScreens",
           "Normally financial institutions do not allow additional payments. Use if allowed.")},
      true);
  return setup;
}

}  // namespace hallbrook
