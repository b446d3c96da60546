// The Mortgage Tables entry fields with French in force: a number pasted or typed in the French form
// (blanks between thousands, a decimal comma, the sign after the figure) is read whole, stored as the
// number it says and shown again in the French display form; English reads the same texts as it
// always did. Driven through the widgets; what a calculation would use is read from the saved plan.

#include <QClipboard>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <optional>

#include "screens/tables/table_screens.h"
#include "tests/screens/table_screen_support.h"
#include "tests/support/french.h"
#include "tests/support/message_boxes.h"

namespace hallbrook::testing {
namespace {

enum class Way { Pasted, Typed };

// `text` with its blanks as no-break spaces, as the program writes French figures.
QString Nb(QString text) { return text.replace(u' ', QChar(0x00A0)); }

}  // namespace

class FrenchEntriesTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TableScreenGuard> guard_;
  QPointer<QWidget> screen_;

  QWidget* Focused() { return QApplication::focusWidget(); }

 private slots:
  void init() { guard_ = std::make_unique<TableScreenGuard>(); }

  void cleanup() {
    delete screen_;
    guard_.reset();
  }

  // The figures a screen opens with are display forms too, read back as they show.
  void screenOpensWithFrenchForms() {
    FrenchInForce french;
    screen_ = CreateMortgageTables([] {});
    screen_->show();
    QVERIFY(QTest::qWaitForWindowActive(screen_));
    QCOMPARE(FieldText(screen_, "InPrincipal"), Right(Nb("100 000,00 $"), 16));
    QCOMPARE(FieldText(screen_, "InRate"), Right(Nb("10,125 %"), 16));
    QTest::mouseClick(Child<QWidget>(screen_, "InPrincipal"), Qt::LeftButton);
    QTest::keyClick(Focused(), Qt::Key_Tab);
    QCOMPARE(EntryOf(HeldPlan(screen_), 1), 100000.0);
    QCOMPARE(EntryOf(HeldPlan(screen_), 2), 10.125);
  }

  void numberEntersInTheLanguagesForm_data() {
    QTest::addColumn<bool>("french");
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("shown");  // the field's text once entered; empty: as it was, refused
    QTest::addColumn<int>("cell");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("display");  // once the field is left
    const QString refused;
    QTest::newRow("French, grouped as the program writes it")
        << true << Way::Pasted << "InPrincipal" << Nb("250 000,50") << "250000,50" << 1 << 250000.5
        << Right(Nb("250 000,50 $"), 16);
    QTest::newRow("French, plain blanks and the symbol after")
        << true << Way::Pasted << "InPrincipal"
        << "250 000,50 $"
        << "250000,50" << 1 << 250000.5 << Right(Nb("250 000,50 $"), 16);
    QTest::newRow("French, narrow no-break spaces")
        << true << Way::Pasted << "InPrincipal" << QString::fromUtf8("1\u202f250\u202f000") << "1250000" << 1
        << 1250000.0 << Right(Nb("1 250 000,00 $"), 16);
    QTest::newRow("French, ungrouped") << true << Way::Pasted << "InPrincipal"
                                       << "250000,5"
                                       << "250000,5" << 1 << 250000.5 << Right(Nb("250 000,50 $"), 16);
    QTest::newRow("French, rate with its sign") << true << Way::Pasted << "InRate"
                                                << "5,29 %"
                                                << "5,29" << 2 << 5.29 << Right(Nb("5,290 %"), 16);
    QTest::newRow("French, typed with the comma key")
        << true << Way::Typed << "InPrincipal"
        << "1234,5"
        << "1234,5" << 1 << 1234.5 << Right(Nb("1 234,50 $"), 16);
    QTest::newRow("French, typed with the keypad's point") << true << Way::Typed << "InRate"
                                                           << "5.29"
                                                           << "5.29" << 2 << 5.29 << Right(Nb("5,290 %"), 16);
    // Refused in French: another convention, or separators out of place.
    QTest::newRow("French, the English form") << true << Way::Pasted << "InPrincipal"
                                              << "1,234.50" << refused << 1 << 0.0 << QString();
    QTest::newRow("French, the symbol before") << true << Way::Pasted << "InPrincipal"
                                               << "$250 000,50" << refused << 1 << 0.0 << QString();
    QTest::newRow("French, a blank out of place") << true << Way::Pasted << "InPrincipal"
                                                  << "250 00,5" << refused << 1 << 0.0 << QString();
    QTest::newRow("French, two commas") << true << Way::Pasted << "InPrincipal"
                                        << "12,000,50" << refused << 1 << 0.0 << QString();
    QTest::newRow("French, a decimal point pasted") << true << Way::Pasted << "InRate"
                                                    << "5.29" << refused << 2 << 0.0 << QString();
    QTest::newRow("French, decimals in a whole-number field") << true << Way::Pasted << "InTerm"
                                                              << "30,5" << refused << 3 << 0.0 << QString();
    // The same texts in English: the comma groups thousands and a blank is no separator.
    QTest::newRow("English, French grouping")
        << false << Way::Pasted << "InPrincipal" << Nb("250 000,50") << refused << 1 << 0.0 << QString();
    QTest::newRow("English, ungrouped with a comma") << false << Way::Pasted << "InPrincipal"
                                                     << "250000,5" << refused << 1 << 0.0 << QString();
    QTest::newRow("English, rate with a comma") << false << Way::Pasted << "InRate"
                                                << "5,29 %" << refused << 2 << 0.0 << QString();
    QTest::newRow("English, the comma key refused") << false << Way::Typed << "InPrincipal"
                                                    << "1234,5"
                                                    << "12345" << 1 << 12345.0 << Right("$12,345.00", 16);
  }

  void numberEntersInTheLanguagesForm() {
    QFETCH(bool, french);
    QFETCH(Way, way);
    QFETCH(QString, field);
    QFETCH(QString, entered);
    QFETCH(QString, shown);
    QFETCH(int, cell);
    QFETCH(double, stored);
    QFETCH(QString, display);
    std::optional<FrenchInForce> inFrench;
    if (french) inFrench.emplace();
    screen_ = CreateMortgageTables([] {});
    screen_->show();
    QVERIFY(QTest::qWaitForWindowActive(screen_));
    const QByteArray name = field.toLatin1();
    QWidget* box = Child<QWidget>(screen_, name.constData());
    if (auto* list = qobject_cast<QComboBox*>(box)) box = list->lineEdit();
    QTest::mouseClick(box, Qt::LeftButton);
    const QString before = FieldText(screen_, name.constData());

    const auto message = AnswerNextMessageBox();
    if (way == Way::Pasted) {
      QGuiApplication::clipboard()->setText(entered);
      QTest::keyClick(Focused(), Qt::Key_V, Qt::ControlModifier);
    } else {
      QTest::keyClicks(Focused(), entered);
    }

    if (shown.isEmpty()) {
      QCOMPARE(FieldText(screen_, name.constData()), before);
      QCOMPARE(guard_->beeps, 1);
      QVERIFY(message->seen);
      QVERIFY2(message->text.contains(entered), qPrintable(message->text));
      return;
    }
    QCOMPARE(FieldText(screen_, name.constData()), shown);
    QCOMPARE(guard_->beeps, way == Way::Typed && !french && entered.contains(u',') ? 1 : 0);
    QVERIFY(!message->seen);
    QTest::keyClick(Focused(), Qt::Key_Tab);
    QCOMPARE(FieldText(screen_, name.constData()), display);
    QCOMPARE(EntryOf(HeldPlan(screen_), cell), stored);
  }
};

}  // namespace hallbrook::testing

QTEST_MAIN(hallbrook::testing::FrenchEntriesTest)
#include "french_entries_test.moc"
