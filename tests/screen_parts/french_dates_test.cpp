// Dates with French in force: every numeric date is written year first (2027-01-04), the Canadian
// form, on the screens, in the reports and in the first-payment-date dialog, which reads that form
// typed. English forms are the date_input test's.
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "app/app_globals.h"
#include "reports/report_dates.h"
#include "screen_parts/date_input.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/french.h"
#include "tests/support/message_boxes.h"
#include "tests/support/shared_state_guard.h"
#include "widgets/date_text.h"
#include "widgets/focus_rules.h"

using namespace hallbrook;
using hallbrook::testing::AnswerNextMessageBox;
using hallbrook::testing::DriveDialog;

// The tests call the formatters directly and then type into the dialog, so the written and the
// read form are checked against the same language setting.
class FrenchDatesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallFocusRules(*qApp); }

  void init() {
    guard_ = std::make_unique<testing::SharedStateGuard>();
    // Made after the guard and released before it in cleanup, so that French is in force only
    // while the guard exists.
    french_ = std::make_unique<testing::FrenchInForce>();
    Globals().FirstPaymentDate = FromQDate(QDate(2027, 1, 20));
  }

  void cleanup() {
    french_.reset();
    guard_.reset();
  }

  void writtenYearFirst() {
    const QDate day(2027, 1, 4);
    QCOMPARE(FormatShortDate(day), QString("2027-01-04"));
    // The formatter functions return a callable, which takes the date in its stored form and gives
    // a std::string.
    QCOMPARE(ShortDateFormatter()(FromQDate(day)), std::string("2027-01-04"));
    QCOMPARE(ReportDateFormatter()(FromQDate(day)), std::string("2027-01-04"));
  }

  void typedDates_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date");  // invalid: refused
    QTest::newRow("year first") << "2028-03-15" << QDate(2028, 3, 15);
    // The first pair is the year, so 28-03-15 is 15 March 2028 and not the 28th of a month.
    QTest::newRow("two-digit year means 20yy") << "28-03-15" << QDate(2028, 3, 15);
    // Valid only if 00 becomes 2000 before the day is checked, since 1900 was no leap year.
    QTest::newRow("29 February of a two-digit year 00") << "00-02-29" << QDate(2000, 2, 29);
    // A default QDate is invalid and marks the row as one to be refused.
    QTest::newRow("day first is no Canadian form") << "15/03/2028" << QDate();
    QTest::newRow("30 February") << "2028-02-30" << QDate();
  }

  // Through the dialog's field, as a person types it.
  void typedDates() {
    QFETCH(QString, typed);
    QFETCH(QDate, date);
    DriveDialog([] { RunDateInput(nullptr); },
                [&](QDialog* dialog) {
                  auto* field = dialog->findChild<QLineEdit*>("InDate");
                  auto* ok = dialog->findChild<QPushButton*>("OkExit");
                  QVERIFY(field && ok);
                  QCOMPARE(field->text(), QString("2027-01-20"));
                  QTest::keyClicks(field, typed);
                  // Armed for each row, also where no message is expected: seen->seen then has to
                  // stay false.
                  const auto seen = AnswerNextMessageBox();
                  QTest::keyClick(field, Qt::Key_Tab);
                  QCOMPARE(seen->seen, !date.isValid());
                  // The ISO form is the one the field writes, so "28-03-15" must come back as
                  // "2028-03-15", while a refused text gives way to the starting date.
                  QCOMPARE(field->text(),
                           date.isValid() ? date.toString(Qt::ISODate) : QString("2027-01-20"));
                  QCOMPARE(ToQDate(Globals().FirstPaymentDate), date.isValid() ? date : QDate(2027, 1, 20));
                  // After a refusal the field holds the restored date, which is valid, so OK has
                  // nothing to refuse.
                  QTest::mouseClick(ok, Qt::LeftButton);
                });
  }

 private:
  // Members are destroyed in reverse order of declaration, so french_ would go before guard_ here
  // as it does in cleanup.
  std::unique_ptr<testing::SharedStateGuard> guard_;
  std::unique_ptr<testing::FrenchInForce> french_;
};

QTEST_MAIN(FrenchDatesTest)
#include "french_dates_test.moc"
