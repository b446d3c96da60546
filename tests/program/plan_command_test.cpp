// The plan commands run as a script runs them: a table plan gives the figures its options give, the
// options after it override it, a comparison plan gives the figures the comparison screen shows for its
// rows, and a plan that cannot be used is one line, status 2 and nothing written.

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>

#include "app/plan_files.h"
#include "engine/comparison.h"
#include "engine/result_texts.h"
#include "plans/plan.h"
#include "program/command_line.h"
#include "screens/compare/comparison_screen.h"
#include "tests/program/program_copy.h"
#include "tests/screens/table_screen_support.h"
#include "tests/support/test_preferences.h"
#include "tests/support/test_programs.h"
#include "tests/support/waiting.h"
#include "tests/widgets/export_support.h"

namespace hallbrook::testing {
namespace {


Money Whole(std::int64_t whole) { return Money::FromWhole(whole); }

// The longest comparison a screen holds: twelve rows, blocks of additional payments and renewals.
ComparisonPlan TwelveRows() {
  ComparisonPlan plan;
  plan.daysInYear = 364.0f;
  for (int i = 0; i < kComparisonRowLimit; ++i) {
    PlanLoan row;
    row.principal = Money::FromUnits(150000'0000 + std::int64_t{i} * 12345'6700);
    row.ratePercent = Money::FromUnits(3'5000 + i * 3750);
    row.term = Whole(10 + 2 * i);
    row.compounding = kCompoundingChoices[static_cast<std::size_t>(i % 5)].value;
    row.frequency = kFrequencyChoices[static_cast<std::size_t>(i % 6)].value;
    if (i % 3 == 0) {
      for (int year = 1; year <= 10; year += 3) row.additionalPayments.emplace_back(year, Whole(2000 * year));
    }
    if (i % 4 == 1) {
      row.renewals.TermYears = 5;
      row.renewals.RateChanges = {{6, Money::FromUnits(6'2500)}};
      row.renewals.Increases = {{3, Whole(5)}};
    }
    plan.rows.push_back(row);
  }
  return plan;
}

// 100,000 at 10.125 %, 25 years, monthly, the loan every worked example starts from.
PlanLoan WorkedExample() {
  PlanLoan row;
  row.principal = Whole(100000);
  row.ratePercent = Money::FromUnits(10'1250);
  row.term = Whole(25);
  return row;
}

// Rows whose figures are known without the calculator: the worked examples of the comparison screen,
// and the loan of the printed report with renewals (2,000 more in year 3; a term of 5 years, 10 % more
// in year 2, 7 % from year 6, 8.5 % from year 11).
ComparisonPlan KnownRows() {
  ComparisonPlan plan;
  plan.rows.assign(5, WorkedExample());
  plan.rows[1].additionalPayments = {{3, Whole(2000)}};
  plan.rows[1].renewals.TermYears = 5;
  plan.rows[1].renewals.RateChanges = {{6, Whole(7)}, {11, Money::FromUnits(8'5000)}};
  plan.rows[1].renewals.Increases = {{2, Whole(10)}};
  plan.rows[2].frequency = PaymentFrequency::BiweeklyAccelerated;
  plan.rows[3].compounding = Compounding::Quarterly;
  plan.rows[4].principal = Money{};
  return plan;
}

QStringList CsvFields(const QString& line) {
  // The figures hold no comma or quote: a plain split is the CSV's fields.
  return line.split(',');
}

}  // namespace

class PlanCommandTest : public QObject {
  Q_OBJECT

 private:
  ProgramCopy hallbrook_;

  Run Hallbrook(const QStringList& arguments) { return hallbrook_(arguments); }

  QString Write(const QString& name, const QByteArray& bytes) {
    QFile file(hallbrook_.FilePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("cannot write a test file");
    return name;
  }

  // A mortgage with every kind of entry, and the options that type the same loan.
  static TablePlan Offer() {
    TablePlan plan;
    plan.loan.principal = Money::FromUnits(312500'5000);
    plan.loan.ratePercent = Money::FromUnits(4'8750);
    plan.loan.term = Whole(30);
    plan.loan.compounding = Compounding::Semiannual;
    plan.loan.frequency = PaymentFrequency::BiweeklyAccelerated;
    plan.loan.additionalPayments = {{2, Whole(4000)}, {9, Money::FromUnits(1500'2500)}};
    plan.loan.renewals.TermYears = 5;
    plan.loan.renewals.RateChanges = {{6, Money::FromUnits(5'7500)}, {11, Whole(6)}};
    plan.loan.renewals.Increases = {{4, Whole(10)}};
    plan.view = TableView::AllPayments;
    plan.showDates = true;
    plan.firstPaymentDate = Date(std::chrono::year_month_day{std::chrono::year(2027), std::chrono::month(4),
                                                             std::chrono::day(15)});
    return plan;
  }
  static QStringList OfferOptions() {
    return {"--principal", "312500.5", "--rate", "4.875", "--years", "30", "--compounding", "semiannual",
            "--frequency", "biweekly-accelerated", "--extra", "2=4000", "--extra", "9=1500.25", "--term", "5",
            "--renew", "6=5.75", "--renew", "11=6", "--raise", "4=10", "--view", "all", "--first-payment",
            "2027-04-15"};
  }

 private slots:
  // A copy of the program in a folder of its own, so that no settings file lying beside the built
  // program changes what it prints.
  void initTestCase() {
    QVERIFY(hallbrook_.Make());
  }

  void schedulePlanGivesTheOptionsFigures() {
    const QString plan = Write("offer.hallbrook", WritePlan(Offer()));
    for (const QStringList& format : {QStringList{}, QStringList{"--format", "csv"}}) {
      const Run fromPlan = Hallbrook(QStringList{"schedule", "--plan", plan} + format);
      const Run fromOptions = Hallbrook(QStringList{"schedule"} + OfferOptions() + format);
      QCOMPARE(fromPlan.status, 0);
      QCOMPARE(fromPlan.err, QString());
      QVERIFY(fromPlan.out.size() > 10000);
      QCOMPARE(fromPlan.out, fromOptions.out);
    }

    // After --plan an option overrides the plan; before it, the plan replaces it.
    const Run overridden = Hallbrook({"schedule", "--years", "12", "--plan", plan, "--rate", "3.99", "--extra",
                                      "9=1", "--renew", "6=4.5", "--format", "csv"});
    QStringList options = OfferOptions();
    options[options.indexOf("4.875")] = "3.99";
    options[options.indexOf("9=1500.25")] = "9=1";
    options[options.indexOf("6=5.75")] = "6=4.5";
    const Run typed = Hallbrook(QStringList{"schedule"} + options + QStringList{"--format", "csv"});
    QCOMPARE(overridden.status, 0);
    QCOMPARE(overridden.out, typed.out);
    QVERIFY(overridden.out != Hallbrook({"schedule", "--plan", plan, "--format", "csv"}).out);
  }

  // --save-plan writes the plan of the options; run again it gives the same figures.
  void savedPlanRunsAgain() {
    const Run saved = Hallbrook(QStringList{"schedule"} + OfferOptions() + QStringList{"--save-plan", "saved.hallbrook"});
    QCOMPARE(saved.status, 0);
    const auto read = ReadPlanFile(hallbrook_.FilePath("saved.hallbrook"));
    QVERIFY(std::holds_alternative<Plan>(read));
    QVERIFY(std::get<Plan>(read) == Plan(Offer()));
    QCOMPARE(Hallbrook({"schedule", "--plan", "saved.hallbrook"}).out, saved.out);
  }

  // The day count a table was calculated with is kept: run again, the plan gives the same payments.
  void savedPlanKeepsItsDayCount_data() {
    QTest::addColumn<QString>("days");
    QTest::addColumn<float>("daysInYear");
    QTest::newRow("360") << "360" << 360.0f;
    QTest::newRow("365.25") << "365.25" << 365.25f;
  }

  void savedPlanKeepsItsDayCount() {
    QFETCH(QString, days);
    QFETCH(float, daysInYear);
    const QStringList loan{"--principal", "250000", "--rate", "6", "--years", "25", "--frequency", "weekly"};
    const Run saved = Hallbrook(QStringList{"schedule"} + loan + QStringList{"--days", days, "--save-plan", "days.hallbrook"});
    QCOMPARE(saved.status, 0);
    // The day count changes the figures, or this would show nothing.
    QVERIFY(saved.out != Hallbrook(QStringList{"schedule"} + loan).out);
    const auto read = ReadPlanFile(hallbrook_.FilePath("days.hallbrook"));
    QVERIFY(std::holds_alternative<Plan>(read));
    QCOMPARE(std::get<TablePlan>(std::get<Plan>(read)).daysInYear, daysInYear);
    const Run again = Hallbrook({"schedule", "--plan", "days.hallbrook"});
    QCOMPARE(again.err, QString());
    QCOMPARE(again.out, saved.out);
    // An option after the plan still overrides it.
    QCOMPARE(Hallbrook({"schedule", "--plan", "days.hallbrook", "--days", "365"}).out,
             Hallbrook(QStringList{"schedule"} + loan).out);
  }

  // The grid, the applied payments and the term figures of a comparison, as the comparison screen and
  // the printed report show them for the same loans: every figure here is a worked example.
  void compareGivesTheFiguresOfTheWorkedExamples() {
    const QString file = Write("known.hallbrook", WritePlan(KnownRows()));
    // Each row's cells as the screen shows them; the CSV gives the same figures as plain numbers.
    const QStringList cells[] = {
        // 100,000 at 10.125 %, 25 years, monthly.
        {"01 M 1m", "25", "25.00", "12", "$100,000.00", "10.125", "$917.53", "$175,258.07"},
        // The same with 2,000 more in year 3 and renewals: the printed report of this loan.
        {"02 M 1m", "25", "*25.00", "12", "$100,000.00", "10.125", "$917.53", "$133,312.39"},
        // Accelerated biweekly: half the monthly payment, retired in the 19th year.
        {"03 M b(a)", "25", "18.54", "26", "$100,000.00", "10.125", "$458.76"},
        // Quarterly compounding: (1 + 0.10125/3)^(3/12) - 1 a month.
        {"04 Q 1m", "25", "25.00", "12", "$100,000.00", "10.125", "$908.65"},
        {"05 M 1m", "25", "25.00", "12", "$.00", "10.125", "$.00", "$.00"},
    };
    const QStringList term{"5", "$86,182.26", "$47,638.11", "$13,817.74", "$1,009.28"};
    const auto plain = [](QString text) { return text.remove('$').remove(',').replace(QRegularExpression("^\\."), "0."); };

    const Run csv = Hallbrook({"compare", "--plan", file, "--format", "csv"});
    QCOMPARE(csv.status, 0);
    QCOMPARE(csv.err, QString());
    QStringList lines = csv.out.split("\r\n");
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(lines.size(), 6);
    QCOMPARE(CsvFields(lines[0]).mid(0, 3),
             QStringList({"Row Compound Frequency", "Amorti- zation Period", "Retired at end of Year"}));
    QCOMPARE(CsvFields(lines[0]).mid(8, 5), QStringList({"Term in years", kBalanceAtEndOfTerm, kInterestPaidInTerm,
                                                         kPrincipalPaidInTerm, kPaymentAtEndOfTerm}));
    for (int r = 0; r < 5; ++r) {
      const QStringList fields = CsvFields(lines[r + 1]);
      QCOMPARE(fields.size(), 13);
      QStringList expected;
      for (const QString& cell : cells[r]) expected << plain(cell);
      // Each figure's value: the period to the cent, the year retired without its mark.
      expected[1] += ".00";
      expected[2].remove('*');
      // The total interest of the two rows no worked example gives is a figure to the cent.
      if (cells[r].size() == 7) {
        QVERIFY2(QRegularExpression("^[1-9][0-9]*\\.[0-9]{2}$").match(fields[7]).hasMatch(), qPrintable(fields[7]));
        expected << fields[7];
      }
      QStringList terms(5);
      if (r == 1) {
        terms.clear();
        for (const QString& figure : term) terms << plain(figure);
      }
      QCOMPARE(fields, expected + terms);
    }

    const Run text = Hallbrook({"compare", "--plan", file});
    QCOMPARE(text.status, 0);
    const QStringList shown = text.out.split('\n');
    const qsizetype heading = shown.indexOf(QRegularExpression("^Row Compound Frequency +Amorti- zation Period.*"));
    QVERIFY(heading > 0);
    for (int r = 0; r < 5; ++r) {
      const QStringList row = shown[heading + 1 + r].trimmed().split(QRegularExpression(" {2,}"));
      QCOMPARE(cells[r].size() == 7 ? row.mid(0, 7) : row, cells[r]);
    }
    // Between the grid and the term figures, the payment row 2 applied, under "Row 2" as the screen's
    // lower grid heads its block.
    const qsizetype applied = shown.indexOf("* Additional Payments Applied");
    QCOMPARE(applied, heading + 7);
    QCOMPARE(shown[applied + 1].trimmed(), QString("Row 2"));
    QCOMPARE(shown[applied + 2].trimmed().split(QRegularExpression(" {2,}")), QStringList({"3", "2,000.00"}));
    QCOMPARE(shown[applied + 3], QString());
    // Row 2's term, with its four figures as the printed report lists them.
    QCOMPARE(shown.filter(QRegularExpression(": term of ")), QStringList({"Row 2: term of 5 years"}));
    const qsizetype row2 = shown.indexOf("Row 2: term of 5 years");
    QVERIFY(row2 > applied);
    QCOMPARE(shown.mid(row2 + 1, 4), QStringList({"  Balance at end of term  $86,182.26",
                                                  "  Interest paid in term   $47,638.11",
                                                  "  Principal paid in term  $13,817.74",
                                                  "  Payment at end of term  $1,009.28"}));
  }

  // The longest comparison: each of the twelve rows in its place with the entries it was given, the
  // four blocks of applied payments side by side under their rows, the three terms listed.
  void compareListsEveryRowOfTheLongestPlan() {
    const ComparisonPlan plan = TwelveRows();
    const QString file = Write("choices.hallbrook", WritePlan(plan));
    const Run csv = Hallbrook({"compare", "--plan", file, "--format", "csv"});
    QCOMPARE(csv.err, QString());
    QCOMPARE(csv.status, 0);
    QStringList lines = csv.out.split("\r\n");
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(lines.size(), 13);
    for (int r = 0; r < 12; ++r) {
      const QStringList fields = CsvFields(lines[r + 1]);
      QCOMPARE(fields.size(), 13);
      const PlanLoan& row = plan.rows[static_cast<std::size_t>(r)];
      const QString term = row.renewals.TermYears > 0 ? "5" : "";
      QCOMPARE(QStringList({fields[0].left(3), fields[1], fields[4], fields[8]}),
               QStringList({QString("%1 ").arg(r + 1, 2, 10, QChar('0')), QString("%1.00").arg(10 + 2 * r),
                            QString::number(row.principal.ToDouble(), 'f', 2), term}));
      QCOMPARE(fields[5].toDouble(), row.ratePercent.ToDouble());
    }

    const Run text = Hallbrook({"compare", "--plan", file});
    QCOMPARE(text.status, 0);
    const QStringList shown = text.out.split('\n');
    const qsizetype heading = shown.indexOf(QRegularExpression("^Row Compound Frequency +Amorti- zation Period.*"));
    QVERIFY(heading > 0);
    for (int r = 0; r < 12; ++r) {
      QVERIFY2(shown[heading + 1 + r].trimmed().startsWith(QString("%1 ").arg(r + 1, 2, 10, QChar('0'))),
               qPrintable(shown[heading + 1 + r]));
    }
    const qsizetype applied = shown.indexOf("* Additional Payments Applied");
    QCOMPARE(applied, heading + 14);
    QCOMPARE(shown[applied + 1].trimmed().split(QRegularExpression(" {2,}")),
             QStringList({"Row 1", "Row 4", "Row 7", "Row 10"}));
    // Each block starts with year 1's 2,000.00, as every block was given.
    QCOMPARE(shown[applied + 2].trimmed().split(QRegularExpression(" {2,}")),
             QStringList({"1", "2,000.00", "1", "2,000.00", "1", "2,000.00", "1", "2,000.00"}));
    QCOMPARE(shown.filter(QRegularExpression(": term of ")),
             QStringList({"Row 2: term of 5 years", "Row 6: term of 5 years", "Row 10: term of 5 years"}));
  }

  // A row paid off before its term ends says so in place of the balance and the payment; its interest
  // and principal are those of the whole loan. Worked example: 100,000 at 10.125 %, 25 years, a term of 5
  // years. 90,000 more in year 1 leaves 100,000 - 927.59 - 90,000 = 9,072.41, less than a year of
  // 917.53 payments: paid off in year 2. 80,000 more leaves 19,072.41; a year of payments (11,010.36)
  // takes at least 11,010.36 - 10.125 % of 19,072.41 = 9,079 of it, so some is left after year 2 but
  // none after year 3.
  void compareCsvOfRowsPaidOffWithinTheirTerm() {
    const struct {
      int additional;
      QString paidOff;
    } rows[] = {{90000, "Paid off in year 2"}, {80000, "Paid off in year 3"}};
    ComparisonPlan plan;
    for (const auto& row : rows) {
      plan.rows.push_back(WorkedExample());
      plan.rows.back().additionalPayments = {{1, Whole(row.additional)}};
      plan.rows.back().renewals.TermYears = 5;
    }
    const Run csv = Hallbrook({"compare", "--plan", Write("paid.hallbrook", WritePlan(plan)), "--format", "csv"});
    QCOMPARE(csv.err, QString());
    QCOMPARE(csv.status, 0);
    const QStringList lines = csv.out.split("\r\n");
    QCOMPARE(lines.size(), 4);
    for (int r = 0; r < 2; ++r) {
      const QStringList fields = CsvFields(lines[r + 1]);
      QCOMPARE(fields.size(), 13);
      QCOMPARE(fields.mid(0, 2), QStringList({QString("0%1 M 1m").arg(r + 1), "25.00"}));
      // The interest in the term is the whole loan's, less than two years of interest on 100,000.
      QVERIFY2(fields[7].toDouble() > 0 && fields[7].toDouble() < 20250, qPrintable(fields[7]));
      QCOMPARE(fields.mid(8), QStringList({"5", rows[r].paidOff, fields[7], "100000.00", rows[r].paidOff}));
    }
  }

  // The comparison grid saved as CSV from the screen is, byte for byte, the command line's CSV of the
  // plan the screen saved, term columns included; the term grid's CSV gives the same term figures. The
  // rows: one renewed within its term, one without a term and one paid off within it. The first is the
  // printed report's loan with renewals, so its figures are known.
  void screenCsvIsTheCommandLinesCsv() {
    UseTestPreferences();
    TableScreenGuard guard;
    const QPointer<QWidget> screen = CreateMortgageComparisons([] {});
    screen->show();
    QVERIFY(WaitForWindowActive(screen));
    const auto calculate = [&screen](const std::vector<std::pair<int, double>>& amounts,
                                     const Renewals& renewals) {
      QVERIFY(SetAdditionalPayments(screen, amounts));
      QVERIFY(SetRenewals(screen, renewals));
      QTest::mouseClick(Child<QAbstractButton>(screen, "Calc1"), Qt::LeftButton);
    };
    calculate({{3, 2000}}, {5, {{6, Whole(7)}, {11, Money::FromUnits(8'5000)}}, {{2, Whole(10)}}});
    calculate({}, {});
    calculate({{1, 90000}}, {5, {}, {}});
    QCOMPARE(GraphedRows(screen), 3);

    const QString plan = hallbrook_.FilePath("screen.hallbrook");
    SetPlanPathSeam([plan](PlanDialog, const QString&) { return plan; });
    QTest::mouseClick(Child<QAbstractButton>(screen, "SavePlan"), Qt::LeftButton);
    SetPlanPathSeam({});
    QVERIFY(QFile::exists(plan));
    const QString saved = hallbrook_.FilePath("terms.csv");
    {
      SaveDialogAnswer answer(saved);
      QVERIFY(Child<Grid>(screen, "Grid3")->SaveAsCsv());
    }
    const QString comparison = hallbrook_.FilePath("comparison.csv");
    {
      SaveDialogAnswer answer(comparison);
      QVERIFY(Child<Grid>(screen, "Grid1")->SaveAsCsv());
    }
    delete screen.data();
    QStringList fromScreen = QString::fromUtf8(FileBytes(saved)).split("\r\n");
    QCOMPARE(fromScreen.takeLast(), QString());

    const Run run = Hallbrook({"compare", "--plan", "screen.hallbrook", "--format", "csv"});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    QCOMPARE(FileBytes(comparison), run.out.toUtf8());
    QStringList lines = run.out.split("\r\n");
    QCOMPARE(lines.size(), 5);  // the headings, three rows and the end of the last line
    QCOMPARE(CsvFields(lines[0]).size(), 13);
    QCOMPARE(lines.takeLast(), QString());
    // The four figures are named alike; the screen's "Term" is the command line's "Term in years".
    QCOMPARE(CsvFields(fromScreen.takeFirst()).mid(2), CsvFields(lines[0]).mid(9));
    QStringList fromCommandLine;
    for (qsizetype r = 1; r < lines.size(); ++r) {
      const QStringList term = CsvFields(lines[r]).mid(8);
      if (!term.join("").isEmpty()) fromCommandLine << QString::number(r) + "," + term.join(',');
    }
    QCOMPARE(fromScreen, fromCommandLine);
    QCOMPARE(fromScreen.size(), 2);
    QCOMPARE(fromScreen[0], QString("1,5,86182.26,47638.11,13817.74,1009.28"));
    QVERIFY2(fromScreen[1].startsWith("3,5,Paid off in year 2,") && fromScreen[1].endsWith(",100000.00,Paid off in year 2"),
             qPrintable(fromScreen[1]));
  }

  void badPlanIsOneLineAndWritesNothing() {
    QJsonObject far = QJsonDocument::fromJson(WritePlan(TwelveRows())).object();
    QJsonArray rows = far["rows"].toArray();
    QJsonObject row7 = rows[6].toObject();
    row7["term"] = "41";
    rows[6] = row7;
    far["rows"] = rows;
    QByteArray newer = WritePlan(Offer());
    newer.replace("\"version\": 1", "\"version\": 2");
    Write("far.hallbrook", QJsonDocument(far).toJson());
    Write("newer.hallbrook", newer);
    Write("notes.hallbrook", "shopping list\n");
    Write("choices.hallbrook", WritePlan(TwelveRows()));
    Write("offer.hallbrook", WritePlan(Offer()));
    QByteArray twice = WritePlan(Offer());
    twice.replace("\"principal\": \"312500.5\",", "\"principal\": \"312500.5\",\n\"principal\": \"999999\",");
    Write("twice.hallbrook", twice);
    QJsonObject longName = QJsonDocument::fromJson(WritePlan(Offer())).object();
    longName[QString(100000, 'x')] = 1;
    Write("long.hallbrook", QJsonDocument(longName).toJson());
    // A named pipe nothing writes into: a reader that waited on it would never end.
    QVERIFY(mkfifo(QFile::encodeName(hallbrook_.FilePath("pipe.hallbrook")).constData(), 0600) == 0 ||
            errno == EEXIST);

    const struct {
      QStringList arguments;
      QString message;
    } cases[] = {
        {{"compare", "--plan", "far.hallbrook"}, "hallbrook: far.hallbrook: row 7: Wrong entry, 40 Years limit."},
        {{"schedule", "--plan", "newer.hallbrook", "--save-plan", "out.hallbrook"},
         "hallbrook: newer.hallbrook: written by a newer Hallbrook (version 2)"},
        {{"report", "--plan", "notes.hallbrook", "--pdf", "out.pdf"}, "hallbrook: notes.hallbrook: not a Hallbrook plan"},
        {{"schedule", "--plan", "gone.hallbrook"}, "hallbrook: gone.hallbrook: no such file"},
        {{"schedule", "--plan", "choices.hallbrook", "--save-plan", "out.hallbrook"},
         "hallbrook: choices.hallbrook: a comparison plan (run it with hallbrook compare --plan)"},
        {{"compare", "--plan", "offer.hallbrook"},
         "hallbrook: offer.hallbrook: a table plan (run it with hallbrook schedule --plan)"},
        {{"schedule", "--plan", "offer.hallbrook", "--years", "8", "--save-plan", "out.hallbrook"},
         "hallbrook: --plan: additional payment \"9=1500.25\": the year must be 1 to 8"},
        {{"schedule", "--plan", "offer.hallbrook", "--extra", "3=123456789", "--save-plan", "out.hallbrook"},
         "hallbrook: --save-plan: out.hallbrook: a plan cannot hold this loan: additional payment of year 3: "
         "\"amount\" \"123456789\" is longer than its field (8 characters)"},
        {{"schedule", "--plan", "twice.hallbrook"}, "hallbrook: twice.hallbrook: loan: \"principal\" is named twice (lines 8 and 9)"},
        {{"schedule", "--plan", "long.hallbrook"},
         "hallbrook: long.hallbrook: unknown field \"" + QString(40, 'x') + QChar(0x2026) + "\""},
        {{"schedule", "--plan", "pipe.hallbrook"}, "hallbrook: pipe.hallbrook: is a named pipe, not a plan"},
        {{"compare", "--plan", "pipe.hallbrook"}, "hallbrook: pipe.hallbrook: is a named pipe, not a plan"},
        {{"report", "--plan", "pipe.hallbrook", "--pdf", "out.pdf"}, "hallbrook: pipe.hallbrook: is a named pipe, not a plan"},
    };
    for (const auto& c : cases) {
      const Run run = Hallbrook(c.arguments);
      QCOMPARE(run.status, 2);
      QCOMPARE(run.out, QString());
      QCOMPARE(run.err, c.message + "\n");
      QVERIFY(!QFile::exists(hallbrook_.FilePath("out.hallbrook")));
      QVERIFY(!QFile::exists(hallbrook_.FilePath("out.pdf")));
    }
  }

  // A plain file argument asks for the windows with the plan, Qt's own options beside it or not;
  // commands stay commands.
  void planFileArgument() {
    const QString notes = hallbrook_.FilePath(Write("notes.txt", "shopping list\n"));
    QCOMPARE(PlanFileArgument({"hallbrook", "offer.hallbrook"}), QDir(QDir::currentPath()).absoluteFilePath("offer.hallbrook"));
    QCOMPARE(PlanFileArgument({"hallbrook", notes}), notes);
    QCOMPARE(PlanFileArgument({"hallbrook", "-platform", "offscreen", notes, "-reverse"}), notes);
    QCOMPARE(PlanFileArgument({"hallbrook", notes, "--style=fusion"}), notes);
    QCOMPARE(PlanFileArgument({"hallbrook", "schedule"}), std::nullopt);
    QCOMPARE(PlanFileArgument({"hallbrook", "--help"}), std::nullopt);
    QCOMPARE(PlanFileArgument({"hallbrook", "a.hallbrook", "b.hallbrook"}), std::nullopt);
    QCOMPARE(PlanFileArgument({"hallbrook", "--no-such-option", notes}), std::nullopt);
    QCOMPARE(PlanFileArgument({"hallbrook", "-platform", "offscreen"}), std::nullopt);
    QCOMPARE(PlanFileArgument({"hallbrook"}), std::nullopt);
  }

  // The windows start with nothing but Qt's options and at most one plan file; everything else goes
  // to the command line, which refuses what it does not know.
  void windowsOrCommandLine() {
    const QString notes = hallbrook_.FilePath(Write("notes.txt", "shopping list\n"));
    const struct {
      QStringList arguments;
      bool commandLine;
    } cases[] = {
        {{}, false},
        {{"-platform", "offscreen", "-style", "fusion", "-reverse"}, false},
        {{"--platform", "offscreen", "-stylesheet=none.qss", "-widgetcount", "-session", "s1"}, false},
        {{"-geometry", "800x600", "-display", ":0", "-qwindowgeometry", "800x600", "-graphicssystem", "raster"}, false},
        {{notes}, false},
        {{"-platform", "offscreen", notes}, false},
        {{notes, "-platform", "offscreen"}, false},
        {{"offer.hallbrook"}, false},
        {{hallbrook_.Folder()}, false},  // the windows say it is a folder, not a plan
        {{"--no-such-option"}, true},
        {{"-platform", "offscreen", "--no-such-option"}, true},
        {{"--principal", "250000", "schedule"}, true},
        {{"missing.txt"}, true},
        {{notes, notes}, true},
        {{"schedule", "-platform", "offscreen"}, true},
        {{"--help"}, true},
    };
    for (const auto& c : cases) {
      std::vector<QByteArray> bytes{"hallbrook"};
      for (const QString& argument : c.arguments) bytes.push_back(argument.toLocal8Bit());
      std::vector<char*> argv;
      for (QByteArray& argument : bytes) argv.push_back(argument.data());
      const auto start = [&c](bool commandLine) { return c.arguments.join(' ') + (commandLine ? ": command line" : ": windows"); };
      QCOMPARE(start(WantsCommandLine(static_cast<int>(argv.size()), argv.data())), start(c.commandLine));
    }
  }
};

}  // namespace hallbrook::testing

HALLBROOK_TEST_MAIN(hallbrook::testing::PlanCommandTest)
#include "plan_command_test.moc"
