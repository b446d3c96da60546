// hallbrook afford run as a script runs it: the figures of hand-worked households to the cent, the csv
// form, each refusal as one line with status 2 and nothing printed, and a plan saved and run again.
//
// The households (the rules as of 2024-12-15): $120,000 a year is $10,000 a month; with $3,600 of tax
// ($300 a month) and $150 of heating, GDS leaves 39 % × 10,000 − 450 = $3,450 for the payment and TDS
// 44 % × 10,000 − 450 − debts. At 4 % the loan qualifies at 4 + 2 = 6 %, whose monthly rate compounded
// semi-annually is 1.03^(1/6) − 1 = 0.00493862: a dollar over 25 years pays 0.00639807 a month.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "plans/plan.h"
#include "tests/program/program_copy.h"
#include "tests/support/test_programs.h"
#include "tests/support/waiting.h"

namespace hallbrook::testing {
namespace {


const QStringList kHousehold{"--income",     "120000", "--property-tax", "3600", "--heating", "150",
                             "--condo-fees", "0",      "--rate",         "4",    "--years",   "25"};

// A price in Ontario with 50,000 down: 480,000 needs 5 % = 24,000; 430,000 lent is 89.58 % of it, so
// 3.10 %: a premium of 13,330.00, Ontario's 8 % on it 1,066.40 at closing, 443,330.00 lent in all.
// 443,330 × 0.00639807 = 2,836.45 at 6 %; GDS (12 × 2,836.45 + 3,600 + 1,800) ÷ 120,000 = 32.86 %.
// At 4 % the payment is 443,330 × 0.00526025 = 2,332.00.
const QStringList kOntarioPrice =
    kHousehold + QStringList{"--debts", "0", "--down", "50000", "--price", "480000", "--province", "ON"};

// The line of the text output that starts with `label`, or "(none)".
QString LineOf(const QString& text, const QString& label) {
  for (const QString& line : text.split('\n')) {
    if (line.startsWith(label + "  ")) return line.mid(label.size()).trimmed();
  }
  return "(none)";
}

}  // namespace

class AffordCommandTest : public QObject {
  Q_OBJECT

 private:
  ProgramCopy hallbrook_;

  Run Hallbrook(const QStringList& arguments) { return hallbrook_(arguments); }

 private slots:
  // A copy of the program in a folder of its own, so that no settings file beside the built program
  // changes its currency symbol.
  void initTestCase() {
    QVERIFY(hallbrook_.Make());
  }

  void figures_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("expected");  // label, then the figure shown, in turn
    // 3,450 ÷ 0.00639807 = 539,225.4; 539,226 pays 3,450.0037 → 3,450.00 and 539,227 pays 3,450.01.
    // GDS 12 × 3,450 + 3,600 + 1,800 = 46,800 of 120,000; TDS adds 12 × 400.
    QTest::newRow("GDS binds: $400 of debts leave TDS $3,550") << kHousehold + QStringList{"--debts", "400"}
                                                               << QStringList{"Qualifying rate",
                                                                              "6.000%",
                                                                              "Maximum mortgage",
                                                                              "$539,226.00",
                                                                              "Binding ratio",
                                                                              "GDS",
                                                                              "Qualifying payment",
                                                                              "$3,450.00",
                                                                              "GDS",
                                                                              "39.00%",
                                                                              "TDS",
                                                                              "43.00%",
                                                                              "Maximum price",
                                                                              "None",
                                                                              "Price",
                                                                              "(none)",
                                                                              "Premium",
                                                                              "(none)",
                                                                              "Rules as of",
                                                                              "2024-12-15"};
    // TDS leaves 3,950 − 600 = 3,350: 3,350 ÷ 0.00639807 = 523,595.7; 523,596 pays 3,350.0019.
    QTest::newRow("TDS binds: $600 of debts leave it $3,350")
        << kHousehold + QStringList{"--debts", "600"}
        << QStringList{"Maximum mortgage", "$523,596.00", "Binding ratio", "TDS", "Qualifying payment",
                       "$3,350.00",        "GDS",         "38.00%",        "TDS", "44.00%"};
    // The largest price: at 568,487 the 50,000 down leaves 518,487 lent, 91.20 %: 4.00 % of premium,
    // 20,739.48, and 539,226.48 in all, which Mortgage Tables pays $3,450.00 on (568,488's 539,227.52
    // pays 3,450.01).
    QTest::newRow("a price in Ontario") << kOntarioPrice
                                        << QStringList{"Maximum price",
                                                       "$568,487.00",
                                                       "Price",
                                                       "$480,000.00",
                                                       "Qualifies",
                                                       "Yes",
                                                       "Minimum down payment",
                                                       "$24,000.00",
                                                       "Loan to value",
                                                       "89.58%",
                                                       "Premium rate",
                                                       "3.10%",
                                                       "Premium",
                                                       "$13,330.00",
                                                       "Premium's sales tax",
                                                       "$1,066.40",
                                                       "Total loan",
                                                       "$443,330.00",
                                                       "Qualifying payment",
                                                       "$2,836.45",
                                                       "GDS",
                                                       "32.86%",
                                                       "TDS",
                                                       "32.86%",
                                                       "Payment at the contract rate",
                                                       "$2,332.00"};
    // Quebec, 30 years as a first-time buyer: 600,000 needs 25,000 + 10 % of 100,000 = 35,000; 555,000
    // lent is 92.50 %, so 4.00 % + 0.20 for the long amortization = 4.20 %: 23,310.00, Quebec's 9 %
    // 2,097.90, 578,310.00 in all. At 4.5 + 2 = 6.5 % over 30 years it pays 3,622.55; GDS
    // (12 × 3,622.55 + 5,000 + 1,800 + half of 4,800) ÷ 150,000 = 35.11 %; at 4.5 % it pays 2,915.93.
    QTest::newRow("30 years for a first-time buyer in Quebec")
        << QStringList{"--income",     "150000", "--property-tax", "5000",  "--heating", "150",
                       "--condo-fees", "400",    "--debts",        "0",     "--rate",    "4.5",
                       "--years",      "30",     "--down",         "45000", "--price",   "600000",
                       "--province",   "qc",     "--first-time"}
        << QStringList{"Qualifying rate",
                       "6.500%",
                       "Minimum down payment",
                       "$35,000.00",
                       "Loan to value",
                       "92.50%",
                       "Premium rate",
                       "4.20%",
                       "Premium",
                       "$23,310.00",
                       "Premium's sales tax",
                       "$2,097.90",
                       "Total loan",
                       "$578,310.00",
                       "Qualifying payment",
                       "$3,622.55",
                       "GDS",
                       "35.11%",
                       "Payment at the contract rate",
                       "$2,915.93"};
    // 20 % down (80 % lent exactly) needs no insurance, and a price the household cannot carry is
    // judged all the same: 1,300,000 needs 25,000 + 10 % of 800,000 = 105,000; 1,040,000 ×
    // 0.00639807 = 6,653.99 a month, GDS (79,847.88 + 5,400) ÷ 120,000 = 71.04 %.
    QTest::newRow("20 % down, a price that does not qualify")
        << kHousehold + QStringList{"--debts", "0", "--down", "260000", "--price", "1300000"}
        << QStringList{"Minimum down payment",
                       "$105,000.00",
                       "Loan to value",
                       "80.00%",
                       "Premium rate",
                       ".00%",
                       "Premium",
                       "$.00",
                       "Total loan",
                       "$1,040,000.00",
                       "Qualifying payment",
                       "$6,653.99",
                       "GDS",
                       "71.04%",
                       "Qualifies",
                       "No"};
  }

  void figures() {
    QFETCH(QStringList, options);
    QFETCH(QStringList, expected);
    const Run run = Hallbrook(QStringList{"afford"} + options);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    for (qsizetype i = 0; i + 1 < expected.size(); i += 2) {
      QCOMPARE(LineOf(run.out, expected[i]), expected[i + 1]);
    }
  }

  // Every figure a line, plain values, an empty value where a figure has none.
  void csvForm() {
    const Run run = Hallbrook(QStringList{"afford"} + kOntarioPrice + QStringList{"--format", "csv"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QString("Qualifying rate,6.00\r\nMaximum mortgage,539226.00\r\nBinding ratio,GDS\r\n"
                              "Maximum price,568487.00\r\nPrice,480000.00\r\nQualifies,Yes\r\n"
                              "Minimum down payment,24000.00\r\nLoan to value,89.58\r\nPremium rate,3.10\r\n"
                              "Premium,13330.00\r\nPremium's sales tax,1066.40\r\nTotal loan,443330.00\r\n"
                              "Qualifying payment,2836.45\r\nGDS,32.86\r\nTDS,32.86\r\n"
                              "Payment at the contract rate,2332.00\r\nRules as of,2024-12-15\r\n"));
    const Run none =
        Hallbrook(QStringList{"afford"} + kHousehold + QStringList{"--debts", "0", "--format", "csv"});
    QVERIFY2(none.out.contains("\r\nMaximum price,None\r\nPrice,\r\n"), qPrintable(none.out));
  }

  void refusals_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("message");
    const auto without = [](const QString& option) {
      QStringList options = kOntarioPrice;
      options.removeAt(options.indexOf(option) + 1);
      options.removeAll(option);
      return options;
    };
    const auto with = [](const QString& option, const QString& value) {
      QStringList options = kOntarioPrice;
      options[options.indexOf(option) + 1] = value;
      return options;
    };
    QTest::newRow("missing income") << without("--income") << "hallbrook: --income: is required";
    QTest::newRow("negative income") << with("--income", "-120000")
                                     << "hallbrook: --income: Wrong entry, yearly income needed.";
    QTest::newRow("income of 0") << with("--income", "0")
                                 << "hallbrook: --income: Wrong entry, yearly income needed.";
    QTest::newRow("negative property tax")
        << with("--property-tax", "-1") << "hallbrook: --property-tax: Wrong entry, property tax below 0.";
    QTest::newRow("an amount that is no number")
        << with("--heating", "150$")
        << "hallbrook: --heating: \"150$\" is not an amount (digits and one point)";
    QTest::newRow("missing debts") << without("--debts") << "hallbrook: --debts: is required";
    QTest::newRow("rate of 0") << with("--rate", "0") << "hallbrook: --rate: Wrong entry, try again";
    QTest::newRow("down payment above the price")
        << with("--down", "480000.01") << "hallbrook: --down: Wrong entry, down payment above the price.";
    // 50,000 down is the minimum of 500,000 + 250,000: 25,000 + 10 % of 250,000.
    QTest::newRow("price under the down payment's minimum")
        << with("--price", "750000.01")
        << "hallbrook: --price: Wrong entry, price too high for the down payment.";
    QTest::newRow("31 years") << with("--years", "31") << "hallbrook: --years: Wrong entry, 30 Years limit.";
    QTest::newRow("years beyond any count")
        << with("--years", "99999999") << "hallbrook: --years: Wrong entry, 30 Years limit.";
    QTest::newRow("years in part") << with("--years", "25.5")
                                   << "hallbrook: --years: \"25.5\" is not a whole number of years";
    QTest::newRow("30 years insured for neither")
        << with("--years", "30")
        << "hallbrook: --years: Wrong entry, 30 Years insured only for a "
           "first-time buyer or a new home.";
    QTest::newRow("unknown province")
        << with("--province", "XX")
        << "hallbrook: --province: \"XX\" is not one of AB, BC, MB, NB, NL, NS, NT, "
           "NU, ON, PE, QC, SK, YT";
    QTest::newRow("unknown compounding")
        << kOntarioPrice + QStringList{"--compounding", "daily"}
        << "hallbrook: --compounding: \"daily\" is not one of monthly, bimonthly, "
           "quarterly, semiannual, annual";
    QTest::newRow("a schedule's option")
        << kOntarioPrice + QStringList{"--principal", "5"}
        << "hallbrook: unknown option \"--principal\" (try hallbrook --help)";
    QTest::newRow("a flag given a value")
        << kOntarioPrice + QStringList{"--first-time=yes"} << "hallbrook: --first-time: takes no value";
  }

  void refusals() {
    QFETCH(QStringList, options);
    QFETCH(QString, message);
    const Run run =
        Hallbrook(QStringList{"afford"} + options + QStringList{"--save-plan", "refused.hallbrook"});
    QCOMPARE(run.status, 2);
    QCOMPARE(run.err, message + "\n");
    QCOMPARE(run.out, QString());
    QVERIFY(!QFile::exists(hallbrook_.FilePath("refused.hallbrook")));
  }

  // The plan of the options runs to the same figures; the options after --plan override it; the
  // other commands name the one that runs it.
  void planSavedAndRunAgain() {
    const Run direct =
        Hallbrook(QStringList{"afford"} + kOntarioPrice + QStringList{"--save-plan", "home.hallbrook"});
    QCOMPARE(direct.status, 0);
    const auto read = ReadPlanFile(hallbrook_.FilePath("home.hallbrook"));
    QVERIFY(std::holds_alternative<Plan>(read));
    QVERIFY(std::holds_alternative<AffordabilityPlan>(std::get<Plan>(read)));
    QCOMPARE(std::get<AffordabilityPlan>(std::get<Plan>(read)).entries.province, std::optional(Province::Ontario));

    const Run again = Hallbrook({"afford", "--plan", "home.hallbrook"});
    QCOMPARE(again.status, 0);
    QCOMPARE(again.out, direct.out);
    // Options before --plan give way to it; after it they override it.
    const Run overridden =
        Hallbrook({"afford", "--income", "1", "--plan", "home.hallbrook", "--price", "500000"});
    QCOMPARE(overridden.status, 0);
    QCOMPARE(LineOf(overridden.out, "Price"), QString("$500,000.00"));
    QCOMPARE(LineOf(overridden.out, "Maximum mortgage"), QString("$539,226.00"));

    const Run schedule = Hallbrook({"schedule", "--plan", "home.hallbrook"});
    QCOMPARE(schedule.status, 2);
    QCOMPARE(
        schedule.err,
        QString("hallbrook: home.hallbrook: an affordability plan (run it with hallbrook afford --plan)\n"));
    QVERIFY(Hallbrook({"schedule", "--principal", "100000", "--rate", "5", "--years", "25", "--save-plan",
                       "table.hallbrook"})
                .status == 0);
    const Run table = Hallbrook({"afford", "--plan", "table.hallbrook"});
    QCOMPARE(table.status, 2);
    QCOMPARE(table.err,
             QString("hallbrook: table.hallbrook: a table plan (run it with hallbrook schedule --plan)\n"));
  }

  void helpNamesTheCommand() {
    const Run run = Hallbrook({"afford", "--help"});
    QCOMPARE(run.status, 0);
    QVERIFY(run.out.contains("hallbrook afford --income N"));
    QVERIFY(run.out.contains("as of 2024-12-15"));
  }
};

}  // namespace hallbrook::testing

HALLBROOK_TEST_MAIN(hallbrook::testing::AffordCommandTest)
#include "afford_command_test.moc"
