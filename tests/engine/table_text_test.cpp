/*
 * Pins the exact text that table cells and headings turn into when copied or exported. PlainValue
 * gives one value its text, CsvLine and TabLine join finished texts into a line with its ending,
 * and SingleSpaced folds a heading onto one line. The tests share no state, so their order does
 * not matter.
 */
#include "engine/table_text.h"

#include <gtest/gtest.h>

#include <chrono>

namespace hallbrook {
namespace {

using namespace std::chrono;

TEST(TableText, PlainValues) {
  struct Case {
    const char* name;
    CellValue value;
    const char* expected;
  };
  // Copied and exported cells: plain decimals with a point, ISO dates, integers, texts unchanged.
  const Case cases[] = {
      {"cents", Money::FromUnits(4587600), "458.76"},
      {"whole amount keeps two decimals", Money::FromWhole(100000), "100000.00"},
      {"a rate's third decimal is kept", Money::FromUnits(101250), "10.125"},
      {"ten-thousandths are kept", Money::FromUnits(4587634), "458.7634"},
      {"negative below one", Money::FromUnits(-500), "-0.05"},
      {"lowest amount", Money::FromUnits(INT64_MIN), "-922337203685477.5808"},
      {"count", std::int64_t{2080}, "2080"},
      {"date", Date{sys_days{2027y / January / 5d}}, "2027-01-05"},
      {"text", std::string{"Total:"}, "Total:"},
      {"a text loses the blanks that line it up", std::string{"02 M b(a)  "}, "02 M b(a)"},
      {"nothing", CellValue{}, ""},
  };
  // Amounts count in ten-thousandths: 4587634 units read 458.7634, while 4587600 drops its last
  // two zeros and reads 458.76, never fewer than two decimals.
  for (const Case& c : cases) EXPECT_EQ(PlainValue(c.value), c.expected) << c.name;
}

TEST(TableText, CsvQuotesOnlyWhatNeedsIt) {
  // RFC 4180: commas, quotes and line breaks are quoted, quotes doubled; outer blanks are kept by quoting.
  EXPECT_EQ(CsvLine({"Pmt #", "1234.50", "2027-01-05"}), "Pmt #,1234.50,2027-01-05\r\n");
  // The empty last cell still gets its comma, so the column count holds.
  EXPECT_EQ(CsvLine({"a,b", "say \"hi\"", "two\nlines", "  Monthly", ""}),
            "\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\"  Monthly\",\r\n");
}

TEST(TableText, TabLinesKeepOneCellPerColumn) {
  // Each tab or break character becomes one blank, so "\r\n" leaves two.
  EXPECT_EQ(TabLine({"Year", "Interest\tPaid", "a\r\nb"}), "Year\tInterest Paid\ta  b\n");
}

TEST(TableText, HeadingsOnOneLine) {
  EXPECT_EQ(SingleSpaced("  Payment   No.  Year"), "Payment No. Year");
  EXPECT_EQ(SingleSpaced("Interest\nPayment "), "Interest Payment");
  EXPECT_EQ(SingleSpaced(" \r\n "), "");
}

}  // namespace
}  // namespace hallbrook
