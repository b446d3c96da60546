// The engine's and the reports' texts in French, through the program's own catalogs: golden French
// pages beside the English ones, every French page on the paper, and the texts the screens show.
// Set HALLBROOK_UPDATE_GOLDEN=1 to write the French golden files from the current output.

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/affordability.h"
#include "engine/comparison.h"
#include "engine/engine_error.h"
#include "engine/number_format.h"
#include "engine/renewals.h"
#include "engine/result_texts.h"
#include "engine/solve_texts.h"
#include "engine/table_result.h"
#include "reports/affordability_report.h"
#include "reports/comparison_report.h"
#include "reports/report_frame.h"
#include "reports/table_report.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/french.h"
#include "tests/support/french_check.h"

namespace hallbrook {
namespace {

// Formats a date as yyyy-mm-dd without asking the locale, so the dates on a golden page are the
// same on each machine: 20 January 2027 becomes 2027-01-20. Those ten characters and the closing
// zero fit the buffer, and snprintf would cut a longer text instead of writing past it.
std::string IsoDate(Date date) {
  const std::chrono::year_month_day day{date};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()),
                static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
  return text;
}

// Fixes the header, the currency symbol and the date format that go onto the printed pages, so
// that just the font choice varies. The paper test passes 0 and 1; the other tests keep 0.
ReportSettings SettingsOf(std::int16_t fontChoice = 0) {
  return {"Rapport d'essai Hallbrook", fontChoice, "$", IsoDate};
}

// Joins the pages into the text that a golden file holds. Each line ends with a newline and a form
// feed on its own line stands between pages, with none after the last: pages "a" and "b" give
// "a\n\f\nb\n".
std::string PagesText(const ReportPages& report) {
  std::string text;
  for (std::size_t p = 0; p < report.pages.size(); ++p) {
    if (p > 0) text += "\f\n";
    for (const std::string& line : report.pages[p]) text += line + "\n";
  }
  return text;
}

// Splits at newlines. The newline that ends the text adds no empty last line, while empty lines
// inside it are kept: "a\n\nb\n" gives "a", an empty line and "b".
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The first lines that differ from the golden file, or nothing when the pages are the file's.
std::optional<QString> GoldenMismatch(const QString& name, const ReportPages& report) {
  const std::string path = std::string(HALLBROOK_GOLDEN_DIR) + "/" + name.toStdString() + ".txt";
  const std::string printed = PagesText(report);
  // Updating writes the file and then goes on to read and compare it like a normal run, so a file
  // that could not be written still shows up as missing or different. The unnamed stream is
  // destroyed at the end of its statement, which flushes and closes the file before it is opened
  // again below.
  if (qEnvironmentVariable("HALLBROOK_UPDATE_GOLDEN") == "1")
    std::ofstream(path, std::ios::binary) << printed;
  std::ifstream file(path, std::ios::binary);
  if (!file.good()) return QString("no golden file %1").arg(QString::fromStdString(path));
  std::stringstream golden;
  golden << file.rdbuf();
  const std::vector<std::string> expected = Lines(golden.str());
  const std::vector<std::string> actual = Lines(printed);
  // Runs to the length of the longer text, so a line missing at the end or one too many counts as
  // a difference too, with "(none)" standing in on the shorter side.
  for (std::size_t l = 0; l < std::max(expected.size(), actual.size()); ++l) {
    const std::string want = l < expected.size() ? expected[l] : "(none)";
    const std::string got = l < actual.size() ? actual[l] : "(none)";
    if (want != got) {
      // The line number goes in first, then both texts in a single arg call. That call replaces
      // its two markers in one pass, so a percent sign followed by a digit inside a report line is
      // not taken for a marker.
      return QString("line %1 of the file:\n  golden:  %2\n  printed: %3")
          .arg(l + 1)
          .arg(QString::fromStdString(want), QString::fromStdString(got));
    }
  }
  return std::nullopt;
}

// The first `columns` characters of `text`.
std::string FirstColumns(const std::string& text, int columns) {
  // Cutting the std::string itself would count bytes, and an accented letter takes two in UTF-8.
  // "Intérêts payés (terme)  " is 24 characters but 27 bytes, so a cut at 24 bytes would lose its
  // end.
  const QString whole = QString::fromStdString(text);
  return whole.left(columns).toStdString();
}

// What a test may vary about a table; Calculate fills in the rest. The rows name just the fields
// they change, or list values by position, so the order of the fields matters: designated
// initializers must follow it, and positional rows would silently change meaning where the types
// still convert.
struct TablePlan {
  LoanKind kind = LoanKind::Mortgage;
  double principal = 100000;
  double ratePercent = 10.125;
  double term = 25;  // years, or months for the loan (stored ÷ 12, as its field stores it)
  TableView view = TableView::Annual;
  bool showDates = false;
  // Pairs of year and amount: {3, 2000} is an additional payment of 2,000 in year 3.
  std::vector<std::pair<int, double>> extraPayments = {};
  Renewals renewals = {};
};

// A term and nothing else: the rate changes and increases stay as Renewals sets them by default.
Renewals TermOf(int years) {
  Renewals renewals;
  renewals.TermYears = years;
  return renewals;
}

// A five year term whose rate changes are entered for years 6 and 11, the years that follow the
// first and the second term, with an increase entered for year 2.
Renewals TermWithChanges() {
  Renewals renewals;
  renewals.TermYears = 5;
  renewals.RateChanges = {{6, Money::FromWhole(7)}, {11, Money::FromDouble(8.5)}};
  renewals.Increases = {{2, Money::FromWhole(10)}};
  return renewals;
}

// Turns a plan into the engine's entries and calculates them. Nothing is taken from a screen or
// from the program's settings here, so the same plan gives the tests the same entries each time.
std::shared_ptr<const TableResult> Calculate(const TablePlan& plan) {
  TableEntries entries;
  entries.settings.kind = plan.kind;
  entries.loan.principal = Money::FromDouble(plan.principal);
  entries.loan.ratePercent = Money::FromDouble(plan.ratePercent);
  // The engine takes years in both cases, so a loan planned in months is divided by 12: 48 months
  // become 4 years.
  entries.loan.termYears =
      Money::FromDouble(plan.kind == LoanKind::PersonalLoan ? plan.term / 12 : plan.term);
  entries.settings.view = plan.view;
  entries.settings.showDates = plan.showDates;
  // A fixed date and not today's, so the pages that show dates do not change from one day to the
  // next.
  entries.settings.firstPaymentDate = std::chrono::sys_days{std::chrono::year{2027} / 1 / 20};
  // Column 1 of the payment grid holds the year number of its row and column 2 the amount. The
  // years are filled in for all 45 rows, as the amounts below are stored by year alone.
  for (int year = 1; year <= 45; ++year) entries.loan.extraPayments.at(year, 1) = Money::FromWhole(year);
  for (const auto& [year, amount] : plan.extraPayments) {
    // The number of payments is kept beside the grid, so it has to grow with each amount stored:
    // {{3, 2000}} puts 2,000 in row 3 and leaves a count of 1.
    entries.loan.extraPayments.at(year, 2) = Money::FromDouble(amount);
    ++entries.loan.extraPaymentCount;
  }
  entries.loan.renewals = plan.renewals;
  return CalculateTable(entries);
}

// The comparison's counterpart of Calculate: it only prepares the entries, and the caller
// calculates them against a state. Without a termOf argument, TermYears is set to 0.
ComparisonEntries RowOf(double principal, double ratePercent, double termYears, PaymentFrequency frequency,
                        std::initializer_list<std::pair<int, double>> extraPayments = {}, int termOf = 0) {
  ComparisonEntries entries;
  entries.loan.principal = Money::FromDouble(principal);
  entries.loan.ratePercent = Money::FromDouble(ratePercent);
  entries.loan.termYears = Money::FromDouble(termYears);
  entries.loan.frequency = frequency;
  for (int year = 1; year <= 45; ++year) entries.loan.extraPayments.at(year, 1) = Money::FromWhole(year);
  for (const auto& [year, amount] : extraPayments)
    entries.loan.extraPayments.at(year, 2) = Money::FromDouble(amount);
  entries.loan.renewals.TermYears = termOf;
  entries.currencySymbol = "$";
  return entries;
}

// Rows with payments, the widest amounts and terms, one paid off within its term.
ComparisonState ComparisonOfWideRows() {
  ComparisonState state;
  for (const ComparisonEntries& row :
       {RowOf(100000, 10.125, 25, PaymentFrequency::Monthly, {{5, 5000}}, 5),
        RowOf(150000, 9.5, 20, PaymentFrequency::TwoWeeks, {{5, 5000}, {10, 2500}}),
        RowOf(9999999.99, 7.25, 25, PaymentFrequency::BiweeklyAccelerated, {{2, 1250000}}, 10),
        RowOf(90000, 11, 15, PaymentFrequency::WeeklyAccelerated, {}, 40)}) {
    // Each calculation goes into the same state. A row that is refused makes the whole function
    // return an empty state, which is why the golden and export tests first check that there are
    // four rows.
    if (!std::holds_alternative<ComparisonRow>(CalculateComparison(state, row))) return {};
  }
  return state;
}

// One fixed household, an Ontario first-time buyer at 5 percent, with only income and price left
// open. The down payment is a fifth of the price, so a price of 400,000 is entered with 80,000
// down.
std::optional<AffordabilityResult> Affordability(double income, double price) {
  AffordabilityEntries entries;
  entries.yearlyIncome = Money::FromDouble(income);
  entries.yearlyPropertyTax = Money::FromWhole(3600);
  entries.contractRatePercent = Money::FromWhole(5);
  entries.downPayment = Money::FromDouble(price / 5);
  entries.price = Money::FromDouble(price);
  entries.province = Province::Ontario;
  entries.firstTimeBuyer = true;
  AffordabilityOutcome outcome = CalculateAffordability(entries);
  // The outcome holds either a result or something else; anything else becomes nullopt, which the
  // callers test for before they build a page.
  if (!std::holds_alternative<AffordabilityResult>(outcome)) return std::nullopt;
  return std::get<AffordabilityResult>(std::move(outcome));
}

}  // namespace

// QtTest runs the private slots in turn, and a slot whose name ends in _data supplies the rows for
// the test it is named after. The tests share no members. French lasts as long as a FrenchInForce
// object lives, so the place where a test declares one decides which of its texts are made in
// which language.
class FrenchReportsTest : public QObject {
  Q_OBJECT

 private slots:
  // A mortgage table with its additional payments, term figures and renewals, a comparison with
  // payments and terms, and an affordability page, each as its French golden file prints it.
  void frenchPagesAreTheGoldenOnes_data() {
    QTest::addColumn<QString>("golden");
    // The number picks the branch in the test below: 0 builds the table, 1 the comparison and 2
    // the affordability page.
    QTest::addColumn<int>("report");
    QTest::newRow("table") << "fr_mortgage_renewals_with_term_figures" << 0;
    QTest::newRow("comparison") << "fr_comparison_payments_and_terms" << 1;
    QTest::newRow("affordability") << "fr_affordability_ontario_household" << 2;
  }
  void frenchPagesAreTheGoldenOnes() {
    QFETCH(QString, golden);
    QFETCH(int, report);
    // Declared before any page is built, because the texts are to be made while French is in
    // force.
    testing::FrenchInForce french;
    ReportPages pages;
    if (report == 0) {
      // The fields not named keep the plan's defaults: 100,000 at 10.125 percent over 25 years, in
      // the annual view.
      pages = TableReportPages(*Calculate({.extraPayments = {{3, 2000}}, .renewals = TermWithChanges()}),
                               SettingsOf());
    } else if (report == 1) {
      const ComparisonState state = ComparisonOfWideRows();
      QCOMPARE(state.Rows.size(), std::size_t{4});
      pages = ComparisonReportPages(state, SettingsOf());
    } else {
      const std::optional<AffordabilityResult> result = Affordability(100000, 400000);
      QVERIFY(result);
      pages = AffordabilityReportPages(*result, SettingsOf());
    }
    const std::optional<QString> mismatch = GoldenMismatch(golden, pages);
    QVERIFY2(!mismatch, qPrintable(mismatch.value_or(QString())));
  }

  // Every French page fits the paper, 80 columns and at most 62 lines, in each view and font and with
  // the widest figures the English pages hold on it (checked too, so each case is a fair one).
  void everyFrenchPageFitsThePaper() {
    // Builds the same set of reports on each call, in whatever language is in force at that
    // moment. It is called once before French is installed and once after.
    const auto reports = [] {
      std::vector<std::pair<std::string, ReportPages>> printed;
      // In the last plan 48 months are 4 years against a term of 5, so that loan ends before its
      // term does.
      const std::vector<std::pair<std::string, TablePlan>> tables = {
          {"mortgage annual", {.extraPayments = {{3, 2000}}, .renewals = TermWithChanges()}},
          {"mortgage widest figures",
           {.principal = 1200000,
            .extraPayments = {{3, 150000}, {5, 250000}},
            .renewals = TermWithChanges()}},
          {"mortgage every payment",
           {.principal = 1200000, .view = TableView::AllPayments, .renewals = TermWithChanges()}},
          {"mortgage with dates",
           {.view = TableView::AllPayments, .showDates = true, .renewals = TermWithChanges()}},
          {"loan in months", {LoanKind::PersonalLoan, 20000, 10.125, 48, TableView::AllPayments}},
          {"loan paid off within its term",
           {LoanKind::PersonalLoan, 20000, 10.125, 48, TableView::AllPayments, false, {{2, 500}}, TermOf(5)}},
      };
      for (const auto& [name, plan] : tables) {
        const auto result = Calculate(plan);
        for (const std::int16_t font : {0, 1})
          printed.emplace_back(name, TableReportPages(*result, SettingsOf(font)));
      }
      const ComparisonState comparison = ComparisonOfWideRows();
      for (const std::int16_t font : {0, 1})
        printed.emplace_back("comparison", ComparisonReportPages(comparison, SettingsOf(font)));
      // A refused calculation adds no report here; the count checked in expectFits then comes to
      // 14 and the test fails.
      if (const std::optional<AffordabilityResult> affordability = Affordability(9999999.99, 9999999.99))
        printed.emplace_back("affordability", AffordabilityReportPages(*affordability, SettingsOf()));
      return printed;
    };
    const auto expectFits = [](const char* language,
                               const std::vector<std::pair<std::string, ReportPages>>& all) {
      // Six table plans in two fonts make 12, the comparison in two fonts 2 and the affordability
      // page 1, 15 in all. A plan added above changes this number by two. A failed check returns
      // from this lambda only, so the other language is still tried.
      QCOMPARE(all.size(), std::size_t{15});
      for (const auto& [name, report] : all) {
        for (std::size_t p = 0; p < report.pages.size(); ++p) {
          const auto where =
              QString("%1, %2, page %3").arg(language, QString::fromStdString(name)).arg(p + 1);
          QVERIFY2(report.pages[p].size() <= 62, qPrintable(where));
          for (const std::string& line : report.pages[p]) {
            // line.size() would count bytes, and a French line of 80 columns with accented letters
            // would seem too long.
            QVERIFY2(TextLength(line) <= 80, qPrintable(where + ": " + QString::fromStdString(line)));
          }
        }
      }
    };
    // English has to come first: the French object below lives until the end of the test.
    expectFits("English", reports());
    testing::FrenchInForce french;
    expectFits("French", reports());
  }

  // The texts the screens take from the engine, in French; English again once French goes.
  void engineTextsInFrench_data() {
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("french");
    // The number selects the case in textNow that produces the text.
    QTest::addColumn<int>("text");
    QTest::newRow("first column heading") << " Payment  Date"
                                          << " Versement  Date" << 0;
    // The French text has a no-break space before the colon, so a plain space in the translation
    // would fail here.
    QTest::newRow("total") << "Total:"
                           << "Total\u00A0:" << 1;
    QTest::newRow("term limit") << "Wrong entry, 40 Years limit."
                                << "Entrée invalide, limite de 40 ans." << 2;
    QTest::newRow("change year refusal") << "Year 30 is beyond the amortization period of 25 years."
                                         << "L'année 30 dépasse la période d'amortissement de 25 ans." << 3;
    QTest::newRow("term figure name") << "Interest paid in term   "
                                      << "Intérêts payés (terme)  " << 4;
    QTest::newRow("solve question")
        << "Additional payment each year from 1 to 15 to pay off by year 15"
        << "Versement supplémentaire chaque année de 1 à 15 pour rembourser d'ici l'année 15" << 5;
    // Row 3, quarterly, every two weeks. Both texts fill nine characters, the shorter French "2s"
    // being padded with one more space to keep the columns in line.
    QTest::newRow("comparison row's choices") << "03 Q 2wk "
                                              << "03 T 2s  " << 6;
  }
  void engineTextsInFrench() {
    QFETCH(QString, english);
    QFETCH(QString, french);
    QFETCH(int, text);
    // Calculated once, before French is in force, and then read in both languages. The texts that
    // change with the language must therefore be made when they are asked for and not kept with
    // the figures.
    const auto result = Calculate({.renewals = TermWithChanges()});
    const auto textNow = [&]() -> std::string {
      switch (text) {
        case 0:
          return FirstColumnHeading(TableView::AllPayments, true);
        case 1:
          return TotalRow(*result, "$")[0].text;
        case 2:
          return EngineError::TermLimit().what();
        case 3:
          // If no refusal came back, a default Refusal supplies the message, so the test fails on
          // the comparison instead of reading an empty optional.
          return ChangeYearRefusal(30, Money::FromWhole(25)).value_or(Refusal{}).message;
        case 4:
          // The name padded to its 24 columns; the figure after it is the numbers' own.
          return FirstColumns(TermFigureLines(*result->Schedule.Term, "$")[1], 24);
        case 5: {
          const SolveAnswer answer{SolveFor::LumpSum, Money::FromWhole(1000), {}, nullptr};
          return AnswerLine({SolveFor::LumpSum, Money(), 15}, answer, "$").Question;
        }
        default: {
          ComparisonFigures figures;
          figures.rowNumber = 3;
          figures.compounding = Compounding::Quarterly;
          figures.frequency = PaymentFrequency::TwoWeeks;
          return ComparisonCells(figures, "$")[0].text;
        }
      }
    };
    {
      // French ends with this block. The check after it thus also proves that the texts go back to
      // English, and it would fail if the object were moved out to the function's scope.
      testing::FrenchInForce inForce;
      QCOMPARE(QString::fromStdString(textNow()), french);
    }
    QCOMPARE(QString::fromStdString(textNow()), english);
  }

  // A copy or a CSV file is the same in both languages: English headings and labels, plain values.
  void exportsAreTheSameInFrench() {
    const auto table = Calculate({.renewals = TermOf(40)});
    const ComparisonState comparison = ComparisonOfWideRows();
    QCOMPARE(comparison.Rows.size(), std::size_t{4});
    // Both exports are taken in English first and kept, to be compared with the ones made from the
    // same results under French.
    const ExportRows englishTable = TableExportRows(*table, "$");
    const ExportRows englishComparison = ComparisonExportRows(comparison.Rows, "$");
    QCOMPARE(englishTable.back().front(), std::string("Total:"));
    testing::FrenchInForce french;
    // Shows that the printed total really is translated at this point. Without this check the two
    // comparisons below would also pass if French had not been installed at all.
    QVERIFY(TotalRow(*table, "$")[0].text != "Total:");
    QVERIFY(TableExportRows(*table, "$") == englishTable);
    QVERIFY(ComparisonExportRows(comparison.Rows, "$") == englishComparison);
  }

  // The lists show the French items, and a French item maps back to its choice; the English item
  // is no item of a French list.
  void choicesMapTheFrenchItemsBack() {
    testing::FrenchInForce french;
    QCOMPARE(QString::fromStdString(ShownItem(ChoiceOf(PaymentFrequency::TwoWeeks))),
             QString("   2 semaines"));
    // The leading spaces belong to the item, and the lookup is given the text just as the list
    // shows it.
    QCOMPARE(FrequencyFromItem("   2 semaines"), std::optional(PaymentFrequency::TwoWeeks));
    QCOMPARE(CompoundingFromItem(" Semestrielle"), std::optional(Compounding::Semiannual));
    QCOMPARE(FrequencyFromItem("      2 Weeks"), std::optional<PaymentFrequency>());
    // Every French item is its own, and the items line up as the English ones do.
    for (const CompoundingChoice& choice : kCompoundingChoices) {
      // Two choices with the same French text could not both map back to their own value, so this
      // loop also catches duplicates.
      QCOMPARE(CompoundingFromItem(ShownItem(choice)), std::optional(choice.value));
      // " Semestrielle" shows the width: one space and twelve letters.
      QCOMPARE(TextLength(ShownItem(choice)), 13);
    }
    for (const FrequencyChoice& choice : kFrequencyChoices) {
      QCOMPARE(FrequencyFromItem(ShownItem(choice)), std::optional(choice.value));
      // An item left untranslated would still map back to its choice, so the check above alone
      // would not notice it.
      QVERIFY(ShownItem(choice) != std::string(choice.item));
    }
  }

  // The header dialog in French: every text French and whole in its box.
  void headerDialogInFrench() {
    testing::FrenchInForce french;
    QWidget screen;
    screen.show();
    std::optional<std::string> header;
    // The first function opens the dialog and does not return until it is closed; the second acts
    // on it meanwhile. The result tells whether the dialog was still open after that.
    const bool leftOpen = testing::DriveDialog(
        [&] { header = AskReportHeader(&screen); },
        [](QDialog* dialog) {
          QCOMPARE(dialog->windowTitle(), QString("Saisie"));
          QCOMPARE(dialog->findChild<QPushButton*>("Acept")->text(), QString("&Imprimer"));
          QCOMPARE(testing::ClippedTexts(dialog), QStringList());
          QCOMPARE(testing::EnglishTexts(dialog), QStringList());
          QTest::keyClicks(dialog->findChild<QLineEdit*>("InFName"), "Tremblay");
          QTest::mouseClick(dialog->findChild<QPushButton*>("Acept"), Qt::LeftButton);
        });
    QVERIFY(!leftOpen);
    QCOMPARE(QString::fromStdString(header.value_or("(cancelled)")), QString("Tremblay"));
  }
};

}  // namespace hallbrook

// Supplies a main with the application object that the header dialog needs. The moc include after
// it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(hallbrook::FrenchReportsTest)
#include "french_reports_test.moc"
