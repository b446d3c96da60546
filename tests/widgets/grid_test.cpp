// The grid's cells: each text with the value it stands for, through the grid and through its model.
#include "widgets/grid.h"

#include <QtTest>
#include <chrono>

#include "tests/support/test_programs.h"

using namespace hallbrook;

namespace hallbrook {

// Lets QCOMPARE print both values of a failed comparison.
char* toString(const CellValue& value) {
  // Stays as it is when the cell holds none of the four types below, as a default CellValue does.
  QString shown = "no value";
  if (const auto* amount = std::get_if<Money>(&value)) {
    // Units are printed raw, not rounded to cents, so two amounts that differ by less than a cent
    // still print differently.
    shown = QString("amount of %1 units").arg(amount->Units());
  } else if (const auto* count = std::get_if<std::int64_t>(&value)) {
    shown = QString("count %1").arg(*count);
  } else if (const auto* date = std::get_if<Date>(&value)) {
    // Counted from 1 January 1970: 15 Apr 2031 prints as day number 22384.
    shown = QString("day number %1").arg(date->time_since_epoch().count());
  } else if (const auto* text = std::get_if<std::string>(&value)) {
    shown = QString("text \"%1\"").arg(QString::fromStdString(*text));
  }
  // QTest releases the string with delete[], so it has to be a heap copy as qstrdup makes it.
  return qstrdup(shown.toUtf8().constData());
}

}  // namespace hallbrook

namespace {

enum class Writer { TextAndValue, ResultCell, TextOnly };

// TextOnly leaves `value` unused, since SetText works out the value itself. The ResultCell way
// carries the text as UTF-8, which the row with "é" and "€" puts to the test.
void Write(Grid& grid, int row, int column, Writer writer, const QString& text, const CellValue& value) {
  switch (writer) {
    case Writer::TextAndValue:
      grid.SetCell(row, column, text, value);
      break;
    case Writer::ResultCell:
      grid.SetCell(row, column, ResultCell{text.toStdString(), value});
      break;
    case Writer::TextOnly:
      grid.SetText(row, column, text);
      break;
  }
}

// Grid rows count the heading as row 0, while the model keeps it as header data and numbers the
// body from 0. Grid row 2 is therefore model row 1.
QVariant ValueRole(const Grid& grid, int row, int column) {
  const QAbstractItemModel* model = grid.model();
  if (row == 0) return model->headerData(column, Qt::Horizontal, kCellValueRole);
  return model->data(model->index(row - 1, column), kCellValueRole);
}

}  // namespace

class GridTest : public QObject {
  Q_OBJECT

 private slots:
  void names();
  void cellValues_data();
  void cellValues();
  void bodyFromASource();
};

void GridTest::names() {
  Grid grid(nullptr, "Grid4", "Payment table");
  QCOMPARE(grid.objectName(), QString("Grid4"));
  QCOMPARE(grid.accessibleName(), QString("Payment table"));
}

void GridTest::cellValues_data() {
  QTest::addColumn<int>("writer");
  QTest::addColumn<QString>("text");
  QTest::addColumn<CellValue>("value");     // given with the text; for SetText, the value expected
  QTest::addColumn<QVariant>("roleValue");  // what the model's value role gives
  const Date april15 = std::chrono::sys_days(std::chrono::year(2031) / 4 / 15);
  // Cells as the payment table and its dialogs write them.
  QTest::newRow("amount") << int(Writer::TextAndValue) << "   $1,234.56"
                          << CellValue(Money::FromUnits(12345600)) << QVariant(1234.56);
  // Money counts ten-thousandths: -500 units are -0.05, as 12345600 units are 1234.56. The role
  // gives a plain double.
  QTest::newRow("negative amount") << int(Writer::TextAndValue) << "-0.05"
                                   << CellValue(Money::FromUnits(-500)) << QVariant(-0.05);
  // The text holds two numbers and the value is only the first, so the value has to be the one
  // given, not one read back from the text.
  QTest::newRow("payment number") << int(Writer::TextAndValue) << "  12       1"
                                  << CellValue(std::int64_t{12}) << QVariant(qlonglong{12});
  // The grid keeps the date itself; only the role turns it into text, in year-month-day order
  // whatever the cell shows.
  QTest::newRow("payment date") << int(Writer::TextAndValue) << "15 Apr 2031" << CellValue(april15)
                                << QVariant("2031-04-15");
  QTest::newRow("label with a text value")
      << int(Writer::TextAndValue) << "Total:" << CellValue(std::string("Total")) << QVariant("Total");
  // A cell written without a value stays without one: the role gives an invalid QVariant and does
  // not fall back on the text. SetText below differs, as there the text becomes the value,
  // trailing blanks included.
  QTest::newRow("text without a value")
      << int(Writer::TextAndValue) << "Additional " << CellValue() << QVariant();
  QTest::newRow("result cell") << int(Writer::ResultCell) << "Year  1985" << CellValue(std::int64_t{1985})
                               << QVariant(qlonglong{1985});
  QTest::newRow("result cell amount")
      << int(Writer::ResultCell) << "Renée €100.00" << CellValue(Money::FromWhole(100)) << QVariant(100.0);
  QTest::newRow("SetText") << int(Writer::TextOnly) << "Applied  " << CellValue(std::string("Applied  "))
                           << QVariant("Applied  ");
  QTest::newRow("SetText beyond ASCII")
      << int(Writer::TextOnly) << "Renée €" << CellValue(std::string("Renée €")) << QVariant("Renée €");
  // Empty text counts as no value, not as an empty string.
  QTest::newRow("SetText empty") << int(Writer::TextOnly) << "" << CellValue() << QVariant();
}

void GridTest::cellValues() {
  QFETCH(int, writer);
  QFETCH(QString, text);
  QFETCH(CellValue, value);
  QFETCH(QVariant, roleValue);
  Grid grid(nullptr, "Grid4", "Payment table");
  grid.SetRows(3);
  grid.SetCols(2);
  // Each cell held something else first, so a value left over from it would show.
  grid.SetText(0, 1, "old heading");
  grid.SetCell(2, 1, "old", Money::FromWhole(7));

  // Row 0 is the heading and row 2 the last body row, which the model stores in different places,
  // so both are written and read.
  for (const int row : {0, 2}) Write(grid, row, 1, static_cast<Writer>(writer), text, value);
  for (const int row : {0, 2}) {
    QCOMPARE(grid.Text(row, 1), text);
    QCOMPARE(grid.Value(row, 1), value);
    QCOMPARE(ValueRole(grid, row, 1), roleValue);
  }

  // Growing from 3 by 2 to 40 by 5 must keep text and values in their cells; the far corner, row
  // 39 and column 4, starts with no value.
  grid.SetRows(40);
  grid.SetCols(5);
  for (const int row : {0, 2}) {
    QCOMPARE(grid.Text(row, 1), text);
    QCOMPARE(grid.Value(row, 1), value);
    QCOMPARE(ValueRole(grid, row, 1), roleValue);
  }
  QCOMPARE(grid.Value(39, 4), CellValue());

  // Only the body is emptied. In row 2 the text, the value and the role's value must all go, or an
  // old value would outlive its text.
  grid.ClearBody();
  QCOMPARE(grid.Text(0, 1), text);
  QCOMPARE(grid.Value(0, 1), value);
  QCOMPARE(grid.Text(2, 1), QString());
  QCOMPARE(grid.Value(2, 1), CellValue());
  QCOMPARE(ValueRole(grid, 2, 1), QVariant());
}

// A result shown through a source: the view, Text, Value and the value role read the source's rows
// (a row it leaves short is empty), a new source replaces every row, the heading stays, and
// ClearBody empties the body again.
void GridTest::bodyFromASource() {
  Grid grid(nullptr, "Grid4", "Payment table");
  grid.SetRows(6);
  grid.SetCols(2);
  grid.SetText(0, 0, "Year");
  // Counts the calls to a source, which shows whether a row was made again or kept.
  int asked = 0;
  // Builds a source whose texts start with `prefix`, so a cell tells which source it came from.
  // The prefix is copied into the inner function because the parameter is gone by the time the
  // grid asks for rows.
  const auto source = [&asked](const std::string& prefix) {
    return [&asked, prefix](int row) -> std::vector<ResultCell> {
      ++asked;
      // Two short rows: row 3 has no cells at all, and row 4 has the first of its two columns.
      if (row == 3) return {};
      if (row == 4) return {ResultCell{prefix + "only", CellValue{}}};
      return {ResultCell{prefix + std::to_string(row), CellValue{std::int64_t{row}}},
              ResultCell{"1.50", CellValue{Money::FromDouble(1.5)}}};
    };
  };
  grid.ShowBody(source("a"));
  QCOMPARE(grid.Text(0, 0), QString("Year"));
  QCOMPARE(grid.Text(2, 0), QString("a2"));
  QCOMPARE(grid.Value(2, 0), CellValue{std::int64_t{2}});
  QCOMPARE(ValueRole(grid, 2, 1), QVariant(1.5));
  // The source is asked with grid row numbers, so the model's first row shows "a1", not "a0".
  QCOMPARE(grid.model()->index(0, 0).data().toString(), QString("a1"));
  QCOMPARE(grid.Text(3, 0), QString());
  QCOMPARE(grid.Text(4, 0), QString("aonly"));
  QCOMPARE(grid.Text(4, 1), QString());
  // Taken right after row 4 was read, so reading row 4 once more must leave the count unchanged.
  const int askedBefore = asked;
  QCOMPARE(grid.Text(4, 0), QString("aonly"));  // the row asked last is not made again
  QCOMPARE(asked, askedBefore);

  grid.ShowBody(source("b"));
  // Row 4 is read first on purpose: it was the last row asked of the old source, so a kept row
  // that was not dropped would still say "aonly".
  QCOMPARE(grid.Text(4, 0), QString("bonly"));
  QCOMPARE(grid.Text(5, 0), QString("b5"));

  grid.ClearBody();
  QCOMPARE(grid.Text(0, 0), QString("Year"));
  // Rows 1 to 5, including those the source had filled: after ClearBody the source must no longer
  // be read.
  for (int row = 1; row < grid.Rows(); ++row) QCOMPARE(grid.Text(row, 0), QString());
  QCOMPARE(grid.Value(2, 0), CellValue());
}

HALLBROOK_TEST_MAIN(GridTest)

#include "grid_test.moc"
