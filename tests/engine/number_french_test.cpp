#include <gtest/gtest.h>

#include <string>

#include "engine/language.h"
#include "engine/money.h"
#include "engine/number_format.h"
#include "engine/result_texts.h"

namespace hallbrook {
namespace {

// The figures in Canadian French form: a no-break space between thousands, a decimal comma.
class FrenchNumbers : public ::testing::Test {
 protected:
  void SetUp() override { UseLanguage(Language::French, nullptr); }
  void TearDown() override { UseLanguage(Language::English, nullptr); }
};

// "250 000,50" with the no-break spaces written out.
std::string Nb(std::string text) {
  for (std::size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + 2)) {
    text.replace(at, 1, kNoBreakSpace);
  }
  return text;
}

TEST_F(FrenchNumbers, PatternsChangeOnlyTheirSeparators) {
  struct Case {
    const char* pattern;
    double value;
    const char* text;  // blanks stand for no-break spaces
  };
  const Case cases[] = {
      {"####,,###.00", 1234567.891, "1 234 567,89"},
      {"####,,###.00", 250000.5, "250 000,50"},
      {"####,,###.00", 0.5, ",50"},  // no digit before the separator below 1, as in English
      {"####,,###.00", 0.0, ",00"},
      {"##,,###.00", 1000.0, "1 000,00"},
      {"###,###.00", 999.995, "1 000,00"},
      {"###,,###.00", 917.5285, "917,53"},
      {"###,,###.00", -1234.5, "-1 234,50"},
      {"###,,###.00", -0.004, ",00"},
      {"###.000", 5.29, "5,290"},
      {"###.000", 10.125, "10,125"},
      {"###.00", 12345.678, "12345,68"},  // ungrouped patterns stay ungrouped
      {"###.##", 365.25, "365,25"},
      {"###.##", 365.0, "365"},
      {"###", 0.0, ""},
      {"###", 2.5, "3"},
      {"####", 2080.0, "2080"},
      {"#.########", 0.008437514305114746, ",00843751"},
      {"0.########", 0.5, "0,5"},
      {"00", 5.0, "05"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatNumber(c.value, c.pattern), Nb(c.text)) << c.pattern << " of " << c.value;
  }
}

TEST_F(FrenchNumbers, TheWidestAmounts) {
  EXPECT_EQ(FormatNumber(Money::FromUnits(9999999999999949), "####,,###.00"), Nb("999 999 999 999,99"));
  EXPECT_EQ(FormatNumber(Money::FromUnits(9999999999999950), "####,,###.00"), Nb("1 000 000 000 000,00"));
  EXPECT_EQ(FormatNumber(Money::FromUnits(-50), "###.00"), "-,01");
  EXPECT_EQ(FormatNumber(2.1f, "###.00"), "2,10");
}

// Round8 reads its own text back: a French text read as English would lose the decimals.
TEST_F(FrenchNumbers, Round8IsTheSameInEveryLanguage) {
  // From 1e7 up it goes through the text: fifteen digits, 12345678.1234568.
  EXPECT_DOUBLE_EQ(Round8(12345678.123456789), 12345678.1234568);
  EXPECT_DOUBLE_EQ(Round8(-20000000.5), -20000000.5);
  EXPECT_DOUBLE_EQ(Round8(0.008437514305114746), 0.00843751);
}

TEST_F(FrenchNumbers, FieldFormCutsOnlyTheCommaAndDecimals) {
  struct Case {
    const char* number;
    int width;
    int padding;  // blanks before the figure
    const char* result;
  };
  const Case cases[] = {
      {"250 000,00", 14, 4, "250 000,00"},
      {"1 234 567 890,12", 14, 0, "1 234 567 890,"},
      {"123 456 789 012,34", 14, 0, "123 456 789 012,34"},  // a digit would go: whole
      {"5,290", 14, 9, "5,290"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FieldForm("", Nb(c.number), c.width), std::string(c.padding, ' ') + Nb(c.result)) << c.number;
  }
}

TEST_F(FrenchNumbers, ATypedNumberTakesTheCommaOrThePoint) {
  struct Case {
    const char* text;
    bool plain;
    double value;
  };
  const Case cases[] = {
      {"250000,5", true, 250000.5},
      {"250000.5", true, 250000.5},
      {",5", true, 0.5},
      {"5,29", true, 5.29},
      {"1,2.3", false, 1.2},
      {"1,2,3", false, 1.2},
      {"250 000", false, 250},
      {"", false, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsPlainNumber(c.text), c.plain) << c.text;
    EXPECT_DOUBLE_EQ(ReadFieldNumber(c.text), c.value) << c.text;
  }
}

TEST_F(FrenchNumbers, ReadsTheDisplayFormsItWrote) {
  struct Case {
    const char* text;  // blanks inside stand for no-break spaces; leading ones are blanks
    const char* symbol;
    double value;
  };
  const Case cases[] = {
      {"250 000,00 $", "$", 250000.0},
      {"1 234 567 890 123,45 $", "$", 1234567890123.45},
      {"5,290 %", "", 5.29},
      {",50 $", "$", 0.5},
      {"250 000,00 1", "1", 250000.0},  // a symbol that is a digit follows the figure
      {"30", "", 30.0},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(ReadDisplayNumber("     " + Nb(c.text), c.symbol), c.value) << c.text;
  }
}

// A spreadsheet or a script reads an export the same whatever language wrote it.
TEST_F(FrenchNumbers, ExportsKeepTheMachineForm) {
  ComparisonRowFigures row;
  row.figures = {.rowNumber = 1,
                 .compounding = Compounding::Monthly,
                 .frequency = PaymentFrequency::Monthly,
                 .termYears = Money::FromWhole(25),
                 .yearsToFinal = 18.537f,
                 .paymentsPerYear = 12,
                 .principal = Money::FromWhole(250000),
                 .ratePercent = Money::FromUnits(52900),
                 .payment = 1497.6249,
                 .totalInterest = Money::FromUnits(2492872191)};
  const ExportRows rows = ComparisonExportRows({row}, "$");
  ASSERT_EQ(rows.size(), 2U);
  const std::vector<std::string> figures(rows[1].begin() + 1, rows[1].end());
  EXPECT_EQ(figures,
            (std::vector<std::string>{"25.00", "18.54", "12", "250000.00", "5.29", "1497.62", "249287.22"}));
}

TEST(EnglishNumbers, TheCommaIsNoDecimalSeparator) {
  EXPECT_FALSE(IsPlainNumber("5,29"));
  EXPECT_DOUBLE_EQ(ReadFieldNumber("5,29"), 5.0);
  EXPECT_EQ(DecimalSeparator(), '.');
}

}  // namespace
}  // namespace hallbrook
