// hallbrook solve and penalty run as a script runs them. Every answer is proved with the schedule
// command: the loan with the answer meets the target, the loan with the next step past it (a cent,
// 0.001 or 0.01 percent) does not. The penalty's balance is the schedule's row of the payment, and
// its figures are worked by hand from it.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/program/program_copy.h"
#include "tests/support/test_programs.h"
#include "tests/support/waiting.h"

namespace hallbrook::testing {
namespace {


// The loans the questions are asked of: monthly, semi-annual biweekly accelerated with dates, weekly.
const QStringList kMonthly{"--principal", "180000", "--rate",        "6.5",
                           "--years",     "25",     "--compounding", "monthly"};
// An option and its value are separate, neighbouring entries, because answers() finds "--years" in
// such a list and reads the entry after it.
const QStringList kBiweeklyDated{"--principal",     "250000",
                                 "--rate",          "5.29",
                                 "--years",         "25",
                                 "--compounding",   "semiannual",
                                 "--frequency",     "biweekly-accelerated",
                                 "--first-payment", "2026-03-15"};
const QStringList kWeekly{"--principal", "320000",        "--rate",     "4.75",        "--years",
                          "30",          "--compounding", "semiannual", "--frequency", "weekly"};
// Paid off within its ten years without any additional payment or increase.
const QStringList kShort{"--principal", "50000", "--rate", "5", "--years", "10"};

// The figure after `caption` on a summary line, or "(none)".
QString SummaryFigure(const QString& text, const QString& caption) {
  // The first matching line wins. The two spaces asked for after the caption stop a shorter
  // caption from matching a longer one: "Balance after payment 2" does not match the line of
  // payment 24. Text to the right of a caption cannot match either, so "Three months' interest" is
  // found as a caption and not as the value of "Method that applies".
  for (const QString& line : text.split('\n')) {
    if (line.startsWith(caption + "  ")) return line.mid(caption.size()).trimmed();
  }
  return "(none)";
}

// "$1,234.56", "1234.56" or "5.417" in the smallest step of `decimals`.
qint64 Steps(QString figure, int decimals) {
  // The figure becomes a whole number so that comparing two amounts, or moving one step, involves
  // no binary fractions. "$1,234.56" with 2 decimals is 123456, "5.417" with 3 is 5417, and "$.00"
  // is 0.
  figure.remove('$').remove(',').remove('%');
  const qsizetype point = figure.indexOf('.');
  QString whole = point < 0 ? figure : figure.left(point);
  QString fraction = point < 0 ? QString() : figure.mid(point + 1);
  // Padding gives "4.2" the same value as "4.20", 420 in hundredths. Longer fractions are not cut,
  // so the figure must have no more than `decimals` digits after its point.
  fraction = fraction.leftJustified(decimals, '0');
  return (whole + fraction).toLongLong();
}

// The inverse of Steps for amounts of 0 or more, without the dollar sign and commas, as the
// program's options take them. Padding to one digit more than `decimals` keeps a digit before the
// point: 5 with 2 decimals becomes "005", then "0.05".
QString FromSteps(qint64 steps, int decimals) {
  const QString digits = QString::number(steps).rightJustified(decimals + 1, '0');
  return digits.left(digits.size() - decimals) + "." + digits.right(decimals);
}

}  // namespace

// Qt Test runs initTestCase first, then the other private slots, calling a slot once for each row
// that its _data partner adds. The tests compare solve and penalty with fixed figures and also
// with what the schedule command prints for the same loan, so a change to the schedule's layout or
// captions affects them too.
class SolveCommandTest : public QObject {
  Q_OBJECT

 private:
  // Shared by all the tests, so a file that one of them saves in its folder stays there for those
  // after it, until the test object is destroyed.
  ProgramCopy hallbrook_;

  Run Hallbrook(const QStringList& arguments) { return hallbrook_(arguments); }

  // A refused loan still returns its run. The warning puts the program's own message in the log,
  // where a later failed comparison would show just a missing figure.
  Run Schedule(const QStringList& loan) {
    const Run run = Hallbrook(QStringList{"schedule"} + loan);
    if (run.status != 0) qWarning("schedule refused: %s", qPrintable(run.err));
    return run;
  }

  // The payment the schedule shows, in cents.
  qint64 PaymentOf(const QStringList& loan) {
    // Reads the text form of the schedule, so `loan` must not ask for csv.
    return Steps(SummaryFigure(Schedule(loan).out, "Principal+Interest payment"), 2);
  }

  // Whether the schedule's last payment falls within the first `year` years with nothing owing: its
  // rows of every payment counted, the last one's balance read.
  bool PaidOffBy(const QStringList& loan, int year) {
    // Two runs are needed: the csv form gives a row for each payment, and the text summary gives
    // the number of payments in a year.
    const Run run = Schedule(loan + QStringList{"--view", "all", "--format", "csv"});
    const QStringList lines = run.out.split("\r\n", Qt::SkipEmptyParts);
    const qsizetype payments = lines.size() - 2;  // the headings and the Total row
    const qint64 perYear = Steps(SummaryFigure(Schedule(loan).out, "No. of payments each year"), 0);
    // The headings are entry 0, so the index of the last payment equals the count of payments:
    // with 120 payments there are 122 lines and lines[120] is the last one, just before the Total
    // row.
    const QStringList last = lines[payments].split(',');
    // Both halves matter. The count alone would accept a loan whose schedule ends with money
    // owing, and the balance alone would accept one paid off too late. For a weekly loan and year
    // 15 the limit is 15 × 52 = 780 rows.
    return payments <= year * perYear && last[3] == "0.00";
  }

 private slots:
  // A copy of the program in a folder of its own, so that no settings file beside the built program
  // changes its currency symbol.
  void initTestCase() {
    // When this fails Qt Test runs none of the tests, so they never start a program that was not
    // copied.
    QVERIFY(hallbrook_.Make());
  }

  // answers() reads a question by position: entry 1 is the word after --for and entry 3 is the
  // target, a payment or a year. A new row must keep that order.
  void answers_data() {
    QTest::addColumn<QStringList>("loan");
    QTest::addColumn<QStringList>("question");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("principal, monthly") << kMonthly << QStringList{"--for", "principal", "--payment", "1200"}
                                        << "Principal for a payment of $1,200.00: $177,724.66";
    QTest::newRow("principal, biweekly accelerated with dates")
        << kBiweeklyDated << QStringList{"--for", "principal", "--payment", "600"}
        << "Principal for a payment of $600.00: $200,595.59";
    QTest::newRow("rate, weekly") << kWeekly << QStringList{"--for", "rate", "--payment", "300"}
                                  << "Rate for a payment of $300.00: 2.727%";
    // The loan brings its own --view all, so the tables that answers() compares at the end have a
    // row for each payment.
    QTest::newRow("rate, monthly, every payment dated")
        << kMonthly + QStringList{"--view", "all", "--first-payment", "2026-01-31"}
        << QStringList{"--for", "rate", "--payment", "1500"} << "Rate for a payment of $1,500.00: 8.914%";
    QTest::newRow("lump sum, weekly")
        << kWeekly << QStringList{"--for", "lump-sum", "--pay-off-in", "15"}
        << "Additional payment each year from 1 to 15 to pay off by year 15: $9,561.52";
    QTest::newRow("lump sum, biweekly accelerated with dates")
        << kBiweeklyDated << QStringList{"--for", "lump-sum", "--pay-off-in", "10"}
        << "Additional payment each year from 1 to 10 to pay off by year 10: $12,349.25";
    // Less than the balance less the first principal part, or the rules would skip it.
    QTest::newRow("lump sum in year 1 alone")
        << kShort << QStringList{"--for", "lump-sum", "--pay-off-in", "1"}
        << "Additional payment in year 1 to pay off by year 1: $43,987.64";
    // The row for an answer of 0: the text form says so in words, and answers() then checks the
    // loan with nothing added and tries no smaller step.
    QTest::newRow("lump sum not needed")
        << kShort << QStringList{"--for", "lump-sum", "--pay-off-in", "10"}
        << "Additional payment each year from 1 to 10 to pay off by year 10: None needed";
    QTest::newRow("raise, monthly") << kMonthly << QStringList{"--for", "raise", "--pay-off-in", "15"}
                                    << "Payment increase each year from year 2 to pay off by year 15: 4.21%";
    QTest::newRow("raise, biweekly accelerated with dates")
        << kBiweeklyDated << QStringList{"--for", "raise", "--pay-off-in", "18"}
        << "Payment increase each year from year 2 to pay off by year 18: 1.34%";
  }

  // Asks the question twice, as text and as csv, takes the plain answer from the csv, and builds
  // two loans from it: `with` has the answer and `past` has the next step beyond it. Schedule runs
  // of both show that the answer meets the target and is the last step that does.
  void answers() {
    QFETCH(QStringList, loan);
    QFETCH(QStringList, question);
    QFETCH(QString, firstLine);
    const Run text = Hallbrook(QStringList{"solve"} + loan + question);
    // Compared before the status, so that a refusal fails with the program's message and not just
    // with a number.
    QCOMPARE(text.err, QString());
    QCOMPARE(text.status, 0);
    const QStringList lines = text.out.split('\n');
    QCOMPARE(lines.first(), firstLine);
    QCOMPARE(lines[1], QString());

    // The plain answer of the csv form, then the table of the loan with it, as schedule writes them.
    const Run csv = Hallbrook(QStringList{"solve"} + loan + question + QStringList{"--format", "csv"});
    QCOMPARE(csv.status, 0);
    const qsizetype firstEnd = csv.out.indexOf("\r\n");
    // Taking the last field gets round the comma inside a quoted question: from "Principal for a
    // payment of $1,200.00",177724.66 it leaves 177724.66.
    const QString answer = csv.out.left(firstEnd).section(',', -1);
    const QString kind = question[1];

    QStringList with = loan;
    QStringList past = loan;
    bool passes = false;
    bool pastPasses = false;
    if (kind == "principal" || kind == "rate") {
      const int decimals = kind == "principal" ? 2 : 3;
      const QString option = kind == "principal" ? "--principal" : "--rate";
      // The loan already has this option, so the answer follows as a second one and the later must
      // count. If the first counted, `with` and `past` would be the same loan and one of the two
      // checks below would fail.
      with += QStringList{option, answer};
      // The payment grows with the principal and with the rate, so the answer is the greatest
      // value that fits and the step past it goes up: 177724.66 becomes 177724.67, and 2.727
      // becomes 2.728.
      past += QStringList{option, FromSteps(Steps(answer, decimals) + 1, decimals)};
      const qint64 target = Steps(question[3], 2);
      passes = PaymentOf(with) <= target;
      pastPasses = PaymentOf(past) <= target;
    } else {
      const int year = question[3].toInt();
      const qint64 steps = Steps(answer, 2);
      // Here the answer is the smallest that pays the loan off in time, so the step past it goes
      // down: 9561.52 becomes 9561.51. For 0 steps this text is no valid amount, but `past` is
      // then set back to the plain loan and the text goes unused.
      const QString before = FromSteps(steps - 1, 2);
      if (kind == "lump-sum") {
        for (int y = 1; y <= year; ++y) {
          with += QStringList{"--extra", QString("%1=%2").arg(y).arg(answer)};
          past += QStringList{"--extra", QString("%1=%2").arg(y).arg(before)};
        }
      } else {
        // Raises start in year 2, as year 1 has no earlier payment to raise, and run through the
        // whole amortization, not just to the target year. The loan one step short may still owe
        // after that year, and its payments must go on rising there.
        const int years = loan[loan.indexOf("--years") + 1].toInt();
        for (int y = 2; y <= years; ++y) {
          with += QStringList{"--raise", QString("%1=%2").arg(y).arg(answer)};
          past += QStringList{"--raise", QString("%1=%2").arg(y).arg(before)};
        }
      }
      // An answer of 0 is the loan as it is; there is no smaller step to fail.
      if (steps == 0) with = past = loan;
      passes = PaidOffBy(with, year);
      // With no smaller step to try, the second check is settled as false without a run.
      pastPasses = steps == 0 ? false : PaidOffBy(past, year);
    }
    QVERIFY2(passes, qPrintable("the schedule with " + answer + " misses the target"));
    QVERIFY2(!pastPasses, qPrintable("the step past " + answer + " meets the target too"));

    const QString answeredCsv = Schedule(with + QStringList{"--format", "csv"}).out;
    // The 2 skips the line end after the answer. All that follows must equal the schedule's csv to
    // the character.
    QCOMPARE(csv.out.mid(firstEnd + 2), answeredCsv);
    // The summary after the answer is schedule's, up to its table.
    const QString scheduled = Schedule(with).out;
    QCOMPARE(lines.mid(2).join('\n'), scheduled.left(scheduled.indexOf("\n\n") + 1));
  }

  // The question with its target, then the plain answer; a comma in the question is quoted.
  void csvFirstLine() {
    const Run run = Hallbrook(QStringList{"solve"} + kMonthly +
                              QStringList{"--for", "principal", "--payment", "1200", "--format", "csv"});
    QCOMPARE(run.status, 0);
    // answers() looks at just the last field of this line, so the quoting of the question is
    // checked here.
    QCOMPARE(run.out.left(run.out.indexOf("\r\n")), "\"Principal for a payment of $1,200.00\",177724.66");
  }

  // The last pair of `expected` must be the Penalty, because penalty() also looks for that last
  // figure in the csv form.
  void penalty_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("after");
    QTest::addColumn<QStringList>("expected");  // caption, then the figure shown, in turn
    // 173,856.96 × 0.065 ÷ 4 = 2,825.1756; 36 payments left are 36 months: 173,856.96 × 0.02 × 36 ÷ 12
    // = 10,431.4176, the greater.
    QTest::newRow("monthly, fixed: the differential")
        << kMonthly + QStringList{"--term", "5", "--comparison-rate", "4.5"} << 24
        << QStringList{"Balance after payment 24",
                       "$173,856.96",
                       "Three months' interest",
                       "$2,825.18",
                       "Interest-rate differential",
                       "$10,431.42",
                       "Method that applies",
                       "Interest-rate differential",
                       "Penalty",
                       "$10,431.42"};
    // The same loan and payment as the row above. The differential is still shown and is the
    // greater, yet a variable rate takes the three months' interest.
    QTest::newRow("monthly, variable: three months' interest")
        << kMonthly + QStringList{"--term", "5", "--comparison-rate", "4.5", "--variable"} << 24
        << QStringList{"Rate for the term",
                       "Variable",
                       "Interest-rate differential",
                       "$10,431.42",
                       "Method that applies",
                       "Three months' interest",
                       "Penalty",
                       "$2,825.18"};
    // 156 payments in three years, 56 left: 56 × 12 ÷ 52 = 12.92 months; 7 % is not lower, so no
    // differential; 310,071.11 × 0.0475 ÷ 4 = 3,682.0944.
    QTest::newRow("weekly, comparison rate higher")
        << kWeekly + QStringList{"--term", "3", "--comparison-rate", "7"} << 100
        << QStringList{"Balance after payment 100",
                       "$310,071.11",
                       "Payments left in term",
                       "56",
                       "Months left in term",
                       "12.92",
                       "Three months' interest",
                       "$3,682.09",
                       "Interest-rate differential",
                       "$.00",
                       "Penalty",
                       "$3,682.09"};
    // 130 payments in five years, 104 left, 48 months: 243,424.88 × 0.0529 ÷ 4 = 3,219.2940;
    // 243,424.88 × 0.013 × 48 ÷ 12 = 12,658.0938.
    QTest::newRow("biweekly accelerated with dates")
        << kBiweeklyDated + QStringList{"--term", "5", "--comparison-rate", "3.99"} << 26
        << QStringList{"Balance after payment 26",
                       "$243,424.88",
                       "Contract rate",
                       "5.290%",
                       "Comparison rate",
                       "3.990%",
                       "Months left in term",
                       "48",
                       "Three months' interest",
                       "$3,219.29",
                       "Interest-rate differential",
                       "$12,658.09",
                       "Penalty",
                       "$12,658.09"};
  }

  // Checks the figures of the text form, then the balance against a schedule of the same loan,
  // then the penalty line of the csv form.
  void penalty() {
    QFETCH(QStringList, options);
    QFETCH(int, after);
    QFETCH(QStringList, expected);
    const QStringList line = QStringList{"penalty", "--after", QString::number(after)} + options;
    const Run run = Hallbrook(line);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    for (qsizetype i = 0; i + 1 < expected.size(); i += 2) {
      QCOMPARE(SummaryFigure(run.out, expected[i]), expected[i + 1]);
    }
    // The balance is column 4 of the payment's row of the schedule of every payment.
    QStringList loan = options;
    loan.removeAll("--variable");
    // Removes the option together with its value. --term stays, since schedule accepts it.
    loan.remove(loan.indexOf("--comparison-rate"), 2);
    const QStringList rows = Schedule(loan + QStringList{"--view", "all", "--format", "csv"})
                                 .out.split("\r\n", Qt::SkipEmptyParts);
    // The headings are row 0, so rows[after] is the row of payment `after`. Its balance is plain,
    // such as 173856.96, and is given the summary's form, $173,856.96. The English locale is named
    // so that the machine's own separators play no part.
    QCOMPARE("$" + QLocale(QLocale::English).toString(rows[after].section(',', 3, 3).toDouble(), 'f', 2),
             SummaryFigure(run.out, "Balance after payment " + QString::number(after)));

    const Run csv = Hallbrook(line + QStringList{"--format", "csv"});
    QCOMPARE(csv.status, 0);
    // The line ends on both sides make this match a whole line, here "Penalty,10431.42" for the
    // first row. The removals change `expected` itself, so this has to come after the loop that
    // compares it with the text form.
    QVERIFY2(csv.out.contains("\r\nPenalty," + expected.last().remove('$').remove(',') + "\r\n"),
             qPrintable(csv.out));
  }

  // The messages are given without the line end, which refusals() adds.
  void refusals_data() {
    QTest::addColumn<QStringList>("line");
    QTest::addColumn<QString>("message");
    const QStringList solve = QStringList{"solve"} + kMonthly;
    const QStringList penalty = QStringList{"penalty"} + kMonthly;
    QTest::newRow("no question") << solve
                                 << "hallbrook: --for: is required (principal, lump-sum, raise, rate)";
    QTest::newRow("an unknown question")
        << solve + QStringList{"--for", "term"}
        << "hallbrook: --for: \"term\" is not one of principal, lump-sum, raise, rate";
    QTest::newRow("no payment") << solve + QStringList{"--for", "rate"}
                                << "hallbrook: --payment: is required";
    QTest::newRow("a year for a payment's question")
        << solve + QStringList{"--for", "principal", "--payment", "900", "--pay-off-in", "5"}
        << "hallbrook: --pay-off-in: belongs to solve --for lump-sum or raise";
    QTest::newRow("a payment of 0") << solve + QStringList{"--for", "principal", "--payment", "0"}
                                    << "hallbrook: --payment: The payment must be above 0.";
    // 25 years of monthly payments are 300, and 300 × 500 = 150,000, less than the 180,000 owed,
    // so no rate above 0 can answer the question.
    QTest::newRow("a payment below the first period's interest")
        << solve + QStringList{"--for", "rate", "--payment", "500"}
        << "hallbrook: --payment: The payment does not repay the principal over the amortization even at "
           "0.001 percent.";
    // The program prints amounts with commas but does not take them in its options.
    QTest::newRow("a payment not an amount")
        << solve + QStringList{"--for", "principal", "--payment", "1,200"}
        << "hallbrook: --payment: \"1,200\" is not an amount (digits and one point)";
    QTest::newRow("a year beyond the amortization")
        << solve + QStringList{"--for", "lump-sum", "--pay-off-in", "26"}
        << "hallbrook: --pay-off-in: The year must be a whole number from 1 to 25.";
    QTest::newRow("a year not a number") << solve + QStringList{"--for", "raise", "--pay-off-in", "ten"}
                                         << "hallbrook: --pay-off-in: \"ten\" is not a year";
    // Written out without kMonthly, which would supply the rate. The principal is missing too, but
    // it is the answer sought, so the message names the rate.
    QTest::newRow("a principal to solve for still needs a rate")
        << QStringList{"solve", "--years", "25", "--for", "principal", "--payment", "900"}
        << "hallbrook: --rate: is required";
    QTest::newRow("no term to break") << penalty + QStringList{"--after", "12", "--comparison-rate", "4"}
                                      << "hallbrook: --term: is required (the term to break)";
    QTest::newRow("no payment to break after")
        << penalty + QStringList{"--term", "5", "--comparison-rate", "4"}
        << "hallbrook: --after: is required";
    // Five years of monthly payments are 60. A penalty needs at least one payment left in the
    // term, so 59 is the last number allowed.
    QTest::newRow("the term's last payment")
        << penalty + QStringList{"--term", "5", "--after", "60", "--comparison-rate", "4"}
        << "hallbrook: --after: The payment number must be from 1 to 59.";
    QTest::newRow("a comparison rate of 0")
        << penalty + QStringList{"--term", "5", "--after", "6", "--comparison-rate", "0"}
        << "hallbrook: --comparison-rate: The comparison rate must be above 0 and at most 100.";
    QTest::newRow("--variable with a value")
        << penalty + QStringList{"--term", "5", "--after", "6", "--comparison-rate", "4", "--variable=no"}
        << "hallbrook: --variable: takes no value";
    QTest::newRow("a penalty option to solve")
        << solve + QStringList{"--for", "rate", "--payment", "900", "--after", "3"}
        << "hallbrook: --after: belongs to the penalty command";
    QTest::newRow("a solve option to schedule")
        << QStringList{"schedule"} + kMonthly + QStringList{"--for", "rate"}
        << "hallbrook: --for: belongs to the solve command";
  }

  // A refusal ends with status 2, prints nothing on standard output and writes exactly one line to
  // standard error, so a script that reads the output never takes a message for a figure.
  void refusals() {
    QFETCH(QStringList, line);
    QFETCH(QString, message);
    const Run run = Hallbrook(line);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, message + "\n");
  }

  // A plan's term serves penalty, and --variable before --plan is a flag, not --plan's value.
  void penaltyFromAPlan() {
    // A full path inside the program's temporary folder, so the plan is removed along with it.
    const QString plan = hallbrook_.FilePath("term.hallbrook");
    const Run saved =
        Hallbrook(QStringList{"schedule"} + kMonthly + QStringList{"--term", "5", "--save-plan", plan});
    QCOMPARE(saved.status, 0);
    const Run run =
        Hallbrook({"penalty", "--variable", "--plan", plan, "--after", "24", "--comparison-rate", "4.5"});
    QCOMPARE(run.err, QString());
    // The plan holds the loan and term of the "monthly, variable" row, and the payment and
    // comparison rate are the same, so the penalty must be that row's figure.
    QCOMPARE(SummaryFigure(run.out, "Penalty"), "$2,825.18");
  }

  void helpNamesBoth() {
    const Run run = Hallbrook({"--help"});
    QCOMPARE(run.status, 0);
    for (const char* option : {"hallbrook solve", "hallbrook penalty", "--for WORD", "--payment AMOUNT",
                               "--pay-off-in YEAR", "--after N", "--comparison-rate PERCENT", "--variable"}) {
      QVERIFY2(run.out.contains(option), option);
    }
  }
};

}  // namespace hallbrook::testing

// The class has Q_OBJECT in a .cpp file, so the output of moc is included below, after the class
// is complete. Without it the class's meta-object code would be missing when the test is linked.
HALLBROOK_TEST_GUILESS_MAIN(hallbrook::testing::SolveCommandTest)
#include "solve_command_test.moc"
