// Plans written and read again, the documented texts read to their values, and every refusal with its
// exact message.

#include "plans/plan.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <future>
#include <regex>

#include "engine/comparison.h"
#include "engine/day_counts.h"

namespace hallbrook {
namespace {

// The unit is a ten-thousandth, so the tests put a digit separator before the last four digits and
// it reads as a decimal point: Amount(7'1250) is 7.1250, Amount(5) is 0.0005 and Amount(2500) is
// 0.25.
Money Amount(std::int64_t tenThousandths) { return Money::FromUnits(tenThousandths); }
Money Whole(std::int64_t whole) { return Money::FromWhole(whole); }

Date Day(int year, unsigned month, unsigned day) {
  return Date(std::chrono::year_month_day{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)});
}

// A personal loan with every value a table plan holds set away from its default.
TablePlan PersonalLoanPlan() {
  TablePlan plan;
  plan.kind = LoanKind::PersonalLoan;
  plan.loan.principal = Amount(185000'1234);  // 185,000.1234
  plan.loan.ratePercent = Amount(7'1250);
  plan.loan.term = Whole(150);  // months
  plan.loan.termInMonths = true;
  plan.loan.compounding = Compounding::Quarterly;
  plan.loan.frequency = PaymentFrequency::WeeklyAccelerated;
  // The last decimal is put to use on purpose-built values: the payment of year 12 is 0.0005 and
  // the rate from year 11 is 6.0001. An amount that passed through rounding to cents anywhere
  // between writing and reading would no longer compare equal.
  plan.loan.additionalPayments = {{1, Whole(2500)}, {4, Amount(999'9900)}, {12, Amount(5)}};
  plan.loan.renewals.TermYears = 5;
  plan.loan.renewals.RateChanges = {{6, Amount(8'2500)}, {11, Amount(6'0001)}};
  plan.loan.renewals.Increases = {{3, Whole(10)}};
  plan.view = TableView::AllPayments;
  plan.showDates = true;
  plan.firstPaymentDate = Day(2027, 3, 1);
  // Differs from the 365 a plan gets when its text names no day count, so a day count lost in
  // writing shows up as an unequal plan.
  plan.daysInYear = 360.0f;
  return plan;
}

// Twelve rows of every choice, blocks of additional payments on some, renewals on others.
ComparisonPlan TwelveRowComparison() {
  ComparisonPlan plan;
  plan.daysInYear = 364.0f;
  for (int i = 0; i < 12; ++i) {
    PlanLoan row;
    // The 64-bit factor keeps the product from overflowing an int: in the last row, i = 11, it is
    // 11 * 250,005,000 = 2,750,055,000, above the 2,147,483,647 a 32-bit int holds.
    row.principal = Amount(100000'0000 + std::int64_t{i} * 25000'5000);
    row.ratePercent = Amount(4'1250 + i * 2500);
    row.term = Whole(5 + 3 * i);  // 5 to 38 years
    // The two divisors differ, so rows pair the compounding and frequency choices in changing
    // combinations: row 6 (i = 5) is back at the first compounding but has the sixth frequency.
    row.compounding = kCompoundingChoices[static_cast<std::size_t>(i % 5)].value;
    row.frequency = kFrequencyChoices[static_cast<std::size_t>(i % 6)].value;
    // Gives rows 2, 5, 8 and 11 a payment in every odd year of their term. Row 2 (i = 1) runs 8
    // years and gets years 1, 3, 5 and 7 with 1001, 1003, 1005 and 1007. Other tests quote these
    // figures, so a change here changes them too.
    if (i % 3 == 1) {
      for (int year = 1; year <= 5 + 3 * i; year += 2) row.additionalPayments.emplace_back(year, Whole(1000 + year));
    }
    // Gives renewals to rows 3, 7 and 11, which makes row 11 the one with both payments and
    // renewals. The shortest of the three terms is row 3's 11 years, so the rate change in year 6
    // lies within each term.
    if (i % 4 == 2) {
      row.renewals.TermYears = 5;
      row.renewals.RateChanges = {{2, Amount(5'5000)}, {6, Amount(6'7500)}};
      row.renewals.Increases = {{4, Amount(2'5000)}};
    }
    plan.rows.push_back(row);
  }
  return plan;
}

// A buyer's entries with every value away from its default: insured, over 30 years as a first-time buyer.
AffordabilityPlan FirstTimeBuyerPlan() {
  // The values must pass the reader's own rules together, as the refusal tests change one member
  // at a time and expect that member to be blamed. Thirty years, for instance, is accepted here
  // only with at least one of the two flags set.
  AffordabilityPlan plan;
  AffordabilityEntries& entries = plan.entries;
  entries.yearlyIncome = Amount(120000'5000);
  entries.yearlyPropertyTax = Amount(4200'2500);
  entries.monthlyHeating = Whole(175);
  entries.monthlyCondoFees = Amount(320'1234);
  entries.monthlyDebts = Whole(350);
  entries.contractRatePercent = Amount(4'7900);
  entries.amortizationYears = 30;
  entries.compounding = Compounding::Monthly;
  entries.downPayment = Whole(50000);
  entries.price = Whole(480000);
  entries.province = Province::Quebec;
  entries.firstTimeBuyer = true;
  entries.newBuild = true;
  return plan;
}

// Reads a text that must be a plan of the given kind. A refusal or another kind is recorded as a
// failure and a default Kind comes back, so the calling test carries on and its later checks fail
// too instead of std::get throwing.
template <typename Kind>
Kind ReadAs(const QByteArray& text) {
  const auto read = ReadPlan(text);
  if (const auto* refusal = std::get_if<PlanRefusal>(&read)) {
    ADD_FAILURE() << "refused: " << refusal->reason << "\n" << text.toStdString();
    return {};
  }
  const Plan& plan = std::get<Plan>(read);
  EXPECT_TRUE(std::holds_alternative<Kind>(plan));
  return std::holds_alternative<Kind>(plan) ? std::get<Kind>(plan) : Kind{};
}

// Gives the reason for a refusal, or a marker in brackets when the text was accepted. Comparing
// the marker with an expected reason fails with a readable message, so callers need no separate
// check that the text was refused.
std::string RefusalOf(const QByteArray& text) {
  const auto read = ReadPlan(text);
  const auto* refusal = std::get_if<PlanRefusal>(&read);
  return refusal ? refusal->reason : "(read as a plan)";
}

TEST(PlanRoundTrip, TableTwelveRowComparisonAndAffordabilityReadBackEqual) {
  for (const Plan& plan :
       {Plan(PersonalLoanPlan()), Plan(TwelveRowComparison()), Plan(FirstTimeBuyerPlan())}) {
    const QByteArray text = WritePlan(plan);
    const auto read = ReadPlan(text);
    // The streamed std::get<PlanRefusal> is evaluated only when the assertion fails, that is, when
    // the variant does hold a refusal, so it does not throw on the passing path.
    ASSERT_TRUE(std::holds_alternative<Plan>(read)) << std::get<PlanRefusal>(read).reason << "\n" << text.toStdString();
    EXPECT_TRUE(std::get<Plan>(read) == plan) << text.toStdString();
    // Writing the plan that was read must give the same text byte for byte. This checks order and
    // number format as well, which the comparison of the two plans cannot see.
    EXPECT_EQ(WritePlan(std::get<Plan>(read)).toStdString(), text.toStdString());
  }
}

TEST(PlanRoundTrip, FormatAndVersionComeFirstAndAmountsAreExactText) {
  const std::string text = WritePlan(PersonalLoanPlan()).toStdString();
  // rfind with position 0 can match only at the very start, so the result is 0 when the text
  // begins with this piece and npos otherwise. The piece also fixes the indent of four spaces and
  // one member to a line.
  EXPECT_EQ(text.rfind("{\n    \"format\": \"hallbrook-plan\",\n    \"version\": 1,\n", 0), 0u) << text;
  EXPECT_NE(text.find("\"principal\": \"185000.1234\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"amount\": \"0.0005\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"firstPaymentDate\": \"2027-03-01\""), std::string::npos) << text;
  // Nothing computed is kept: no payment, no interest.
  EXPECT_EQ(text.find("payment\""), std::string::npos) << text;
}

// A plan written by hand from the format's description.
TEST(PlanReading, HandWrittenTablePlanReadsToItsValues) {
  // The text strays from what WritePlan would produce in ways the format allows: several members
  // on one line, years out of order, and amounts without trailing zeros or without a digit before
  // the point. It names no day count either.
  const TablePlan plan = ReadAs<TablePlan>(R"({
    "format": "hallbrook-plan", "version": 1, "plan": "table", "screen": "mortgage",
    "loan": {"principal": "250000", "rate": "5.29", "term": "25", "compounding": "semiannual",
             "frequency": "biweekly-accelerated",
             "additionalPayments": [{"year": 10, "amount": "7500.5"}, {"year": 3, "amount": ".25"}],
             "renewals": {"term": 5, "rateChanges": [{"year": 11, "rate": "6"}, {"year": 6, "rate": "6.75"}],
                          "increases": [{"year": 2, "percent": "0.01"}]}},
    "view": "all", "showDates": true, "firstPaymentDate": "2028-02-29"})");
  EXPECT_EQ(plan.kind, LoanKind::Mortgage);
  EXPECT_EQ(plan.loan.principal, Whole(250000));
  EXPECT_EQ(plan.loan.ratePercent, Amount(5'2900));
  EXPECT_EQ(plan.loan.term, Whole(25));
  EXPECT_FALSE(plan.loan.termInMonths);
  EXPECT_EQ(plan.loan.compounding, Compounding::Semiannual);
  EXPECT_EQ(plan.loan.frequency, PaymentFrequency::BiweeklyAccelerated);
  // In year order, however they were listed.
  const std::vector<std::pair<int, Money>> payments{{3, Amount(2500)}, {10, Amount(7500'5000)}};
  EXPECT_EQ(plan.loan.additionalPayments, payments);
  EXPECT_EQ(plan.loan.renewals.TermYears, 5);
  const std::vector<RateChange> changes{{6, Amount(6'7500)}, {11, Whole(6)}};
  EXPECT_EQ(plan.loan.renewals.RateChanges, changes);
  // The smallest increase that is accepted: 0.01 percent is 100 ten-thousandths.
  const std::vector<PaymentIncrease> increases{{2, Amount(100)}};
  EXPECT_EQ(plan.loan.renewals.Increases, increases);
  EXPECT_EQ(plan.view, TableView::AllPayments);
  EXPECT_TRUE(plan.showDates);
  // 2028 is a leap year, so the 29th of February exists and must be kept, while the refusal tests
  // expect 2027-02-30 to be turned down.
  EXPECT_EQ(plan.firstPaymentDate, Day(2028, 2, 29));
}

TEST(PlanReading, HandWrittenComparisonTakesItsDefaults) {
  // Neither row names additional payments or renewals, and the plan names no day count. All three
  // must come out as their defaults and not as a refusal for a missing member.
  const ComparisonPlan plan = ReadAs<ComparisonPlan>(R"({"format": "hallbrook-plan", "version": 1,
    "plan": "comparison", "rows": [
      {"principal": "100000", "rate": "10.125", "term": "25", "compounding": "monthly", "frequency": "monthly"},
      {"principal": "0.5", "rate": "3", "term": "40", "compounding": "annual", "frequency": "weekly"}]})");
  ASSERT_EQ(plan.rows.size(), 2u);
  // Comparing floats for equality is exact here, since 365 has an exact float value.
  EXPECT_EQ(plan.daysInYear, 365.0f);
  EXPECT_EQ(plan.rows[0].ratePercent, Amount(10'1250));
  EXPECT_EQ(plan.rows[1].principal, Amount(5000));
  EXPECT_EQ(plan.rows[1].term, Whole(40));
  EXPECT_EQ(plan.rows[1].frequency, PaymentFrequency::OneWeek);
  EXPECT_TRUE(plan.rows[1].additionalPayments.empty());
  EXPECT_TRUE(plan.rows[1].renewals.Empty());

  // This plan sits on the upper limits, which must still be accepted: 480 months make 40 years, so
  // a payment in year 40 is inside the term, and its amount has the full 8 characters its field
  // takes.
  const TablePlan table = ReadAs<TablePlan>(R"({"format": "hallbrook-plan", "version": 1, "plan": "table",
    "screen": "personal-loan", "loan": {"principal": "20000", "rate": "9.9", "term": "480",
    "compounding": "monthly", "frequency": "monthly", "additionalPayments": [{"year": 40, "amount": "12345678"}]}})");
  EXPECT_TRUE(table.loan.termInMonths);
  EXPECT_EQ(table.loan.term, Whole(480));
  EXPECT_EQ(table.view, TableView::Annual);
  EXPECT_FALSE(table.showDates);
  EXPECT_EQ(table.firstPaymentDate, std::nullopt);
  // Table plans written before they kept their day count were calculated with 365.
  EXPECT_EQ(table.daysInYear, 365.0f);
}

// Every example of the format's description reads as a plan, and writes back to itself.
TEST(PlanReading, DocumentedExamplesRead) {
  // HALLBROOK_SOURCE_DIR has to be defined as a string literal, because it is joined to the path
  // by placing the two literals side by side.
  QFile file(HALLBROOK_SOURCE_DIR "/docs/plan-format.md");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The document and the expression are named variables because the iterator refers to both while
  // it runs; a temporary in place of either would leave it pointing at something destroyed.
  const std::string doc = file.readAll().toStdString();
  // The group stops at the first backtick, so a match cannot run on into the next example. It
  // takes in the line break before the closing fence, so the text written back must end with a
  // line break to compare equal.
  const std::regex block("```json\n([^`]*)```");
  int examples = 0;
  for (auto it = std::sregex_iterator(doc.begin(), doc.end(), block); it != std::sregex_iterator(); ++it) {
    const QByteArray text = QByteArray::fromStdString((*it)[1].str());
    const auto read = ReadPlan(text);
    ASSERT_TRUE(std::holds_alternative<Plan>(read)) << std::get<PlanRefusal>(read).reason << "\n" << text.toStdString();
    EXPECT_EQ(WritePlan(std::get<Plan>(read)).toStdString(), text.toStdString());
    ++examples;
  }
  // Without the count the test would pass when the expression matched nothing. An example added to
  // or taken from the description needs this number changed as well.
  EXPECT_EQ(examples, 3);
}

// The twelve-row comparison written, changed by `edit` as another program might, and given back as text.
QByteArray EditedComparison(const std::function<void(QJsonObject& plan, QJsonObject& row7)>& edit) {
  QJsonObject plan = QJsonDocument::fromJson(WritePlan(TwelveRowComparison())).object();
  QJsonArray rows = plan["rows"].toArray();
  // Index 6 is the seventh row, which refusals call row 7 as they count from 1. QJsonArray and
  // QJsonObject hand out copies, so the edited row must be put back into the array and the array
  // into the plan.
  QJsonObject row7 = rows[6].toObject();
  edit(plan, row7);
  rows[6] = row7;
  // Runs after the edit, so whatever an edit puts in the plan's own "rows" is replaced here. An
  // edit changes the row through its second argument.
  plan["rows"] = rows;
  return QJsonDocument(plan).toJson();
}

// The same for the personal loan plan: members of the loan are changed through `loan`, the others
// through `plan`. The loan is put back last, so an edit that sets plan["loan"] has no effect.
QByteArray EditedTable(const std::function<void(QJsonObject& plan, QJsonObject& loan)>& edit) {
  QJsonObject plan = QJsonDocument::fromJson(WritePlan(PersonalLoanPlan())).object();
  QJsonObject loan = plan["loan"].toObject();
  edit(plan, loan);
  plan["loan"] = loan;
  // QJsonObject keeps its keys sorted, so "format" no longer comes first in this text. A plan
  // edited this way is readable only because the reader takes members in any order.
  return QJsonDocument(plan).toJson();
}

// One text that must be refused and the whole message expected for it. The name appears only when
// the check fails, to tell which case it was.
struct RefusalCase {
  const char* name;
  QByteArray text;
  std::string reason;
};

// Each case spoils one thing in a plan that otherwise reads, so the message can come only from
// that thing. Errors within a comparison's row begin with the row's number; those of a table plan
// or of the plan's own members do not.
TEST(PlanReading, RefusalsGiveTheFieldsOwnMessages) {
  // The key is captured as a pointer and the value as a copy. The edit runs before
  // EditedComparison returns, so the key needs to live only as long as the call.
  const auto row7 = [](const char* key, const QJsonValue& value) {
    return EditedComparison([=](QJsonObject&, QJsonObject& row) { row[key] = value; });
  };
  // Replaces the row's renewals as a whole and sets its term to 25 years, since the row otherwise
  // has 23 (5 + 3 * 6). The expected messages count on 25: year 26 is the first one beyond the
  // term.
  const auto renewals7 = [](const char* json) {
    return EditedComparison([=](QJsonObject&, QJsonObject& row) {
      row["term"] = "25";
      row["renewals"] = QJsonDocument::fromJson(json).object();
    });
  };
  // Sets the term to 25 years for the same reason. Row 7 starts with no additional payments (6 % 3
  // is 0), so the list given here is all there is, while its renewals stay and remain valid.
  const auto payment7 = [](const char* json) {
    return EditedComparison([=](QJsonObject&, QJsonObject& row) {
      row["term"] = "25";
      row["additionalPayments"] = QJsonDocument::fromJson(json).array();
    });
  };
  const auto top = [](const char* key, const QJsonValue& value) {
    return EditedTable([=](QJsonObject& plan, QJsonObject&) { plan[key] = value; });
  };
  // The thirteenth row is a copy of the first and valid by itself, so the number of rows is the
  // only thing to refuse.
  QJsonObject thirteen = QJsonDocument::fromJson(WritePlan(TwelveRowComparison())).object();
  QJsonArray rows = thirteen["rows"].toArray();
  rows.append(rows[0]);
  thirteen["rows"] = rows;

  const std::vector<RefusalCase> cases{
      {"newer version", top("version", 2), "written by a newer Hallbrook (version 2)"},
      {"not JSON", "principal=250000\n", "not a Hallbrook plan"},
      {"empty file", "", "not a Hallbrook plan"},
      {"JSON that is not a plan", R"({"principal": "250000"})", "not a Hallbrook plan"},
      {"a JSON list", "[1, 2]", "not a Hallbrook plan"},
      {"another format", top("format", "hallbrook-settings"), "not a Hallbrook plan"},
      {"version as text", top("version", "1"), "\"version\" must be a whole number from 1"},
      // Numbers far beyond any int: refused by their value, never cast (the fuzz target found this).
      {"version beyond any int", top("version", 4.4e68), "written by a newer Hallbrook (version 4.4e+68)"},
      {"version 0", top("version", 0), "\"version\" must be a whole number from 1"},
      {"year beyond any int", payment7(R"([{"year": 1e300, "amount": "100"}])"),
       "row 7: \"year\" must be a whole number"},
      {"thirteen rows", QJsonDocument(thirteen).toJson(), "12 row limit."},
      {"no rows", R"({"format": "hallbrook-plan", "version": 1, "plan": "comparison", "rows": []})",
       "a comparison needs at least one row"},
      {"more than 1 MiB", QByteArray(kPlanSizeLimit + 1, ' '), "larger than 1 MiB, so not a Hallbrook plan"},
      {"41-year term in row 7", row7("term", "41"), "row 7: Wrong entry, 40 Years limit."},
      {"481 months", EditedTable([](QJsonObject&, QJsonObject& loan) { loan["term"] = "481"; }),
       "Wrong entry, 480 Month limit."},
      {"term of 0 years", row7("term", "0"), "row 7: Wrong entry, try again"},
      {"term in part years", row7("term", "12.5"), "row 7: \"term\" must be a whole number"},
      {"rate of 0", row7("rate", "0"), "row 7: Wrong entry, try again"},
      {"5 decimals", row7("principal", "1000.12345"), "row 7: \"principal\" \"1000.12345\" has more than 4 decimals"},
      {"amount as a JSON number", row7("principal", 1e5),
       "row 7: \"principal\" must be written as text, e.g. \"250000\" or \"5.29\""},
      {"exponent in the text", row7("rate", "1e5"), "row 7: \"rate\" \"1e5\" is not a number (digits and one point)"},
      {"negative amount", row7("principal", "-5"), "row 7: \"principal\" \"-5\" is not a number (digits and one point)"},
      {"principal longer than its field", row7("principal", "12345678901234567"),
       "row 7: \"principal\" \"12345678901234567\" is longer than its field (16 characters)"},
      {"principal beyond Money's range", row7("principal", "9999999999999999"), "row 7: Wrong entry, try again"},
      {"missing rate", EditedComparison([](QJsonObject&, QJsonObject& row) { row.remove("rate"); }),
       "row 7: \"rate\" is missing"},
      {"misspelt field", row7("prinicpal", "5"), "row 7: unknown field \"prinicpal\""},
      {"unknown compounding", row7("compounding", "daily"),
       "row 7: \"compounding\" \"daily\" is not one of monthly, bimonthly, quarterly, semiannual, annual"},
      {"additional payment beyond the term", payment7(R"([{"year": 26, "amount": "100"}])"),
       "row 7: Year number does not exist."},
      {"additional payment in year 0", payment7(R"([{"year": 0, "amount": "100"}])"),
       "row 7: Must have a valid year number."},
      {"additional payment of 0", payment7(R"([{"year": 3, "amount": "0"}])"),
       "row 7: additional payment of year 3: the amount must be above 0"},
      {"additional payment longer than its field", payment7(R"([{"year": 3, "amount": "123456789"}])"),
       "row 7: additional payment of year 3: \"amount\" \"123456789\" is longer than its field (8 characters)"},
      {"two payments in one year", payment7(R"([{"year": 3, "amount": "1"}, {"year": 3, "amount": "2"}])"),
       "row 7: year 3 has two additional payments"},
      {"renewal term beyond the amortization", renewals7(R"({"term": 26})"),
       "row 7: Term must be a whole number of years from 1 to 25."},
      {"rate change in year 1", renewals7(R"({"rateChanges": [{"year": 1, "rate": "5"}]})"),
       "row 7: Year must be a whole number from 2 to 40."},
      {"rate change beyond the amortization", renewals7(R"({"rateChanges": [{"year": 26, "rate": "5"}]})"),
       "row 7: Year 26 is beyond the amortization period of 25 years."},
      {"two rate changes in one year",
       renewals7(R"({"rateChanges": [{"year": 6, "rate": "5"}, {"year": 6, "rate": "7"}]})"),
       "row 7: Year 6 already has a rate change."},
      {"rate change above 100", renewals7(R"({"rateChanges": [{"year": 6, "rate": "100.5"}]})"),
       "row 7: Rate must be a number above 0 and at most 100."},
      {"increase above 100", renewals7(R"({"increases": [{"year": 6, "percent": "150"}]})"),
       "row 7: Increase must be from 0.01 to 100 percent."},
      {"dates without a date", top("firstPaymentDate", QJsonValue()),
       "\"firstPaymentDate\" must be text"},
      {"a day that does not exist", top("firstPaymentDate", "2027-02-30"),
       "\"firstPaymentDate\" \"2027-02-30\" is not a date written yyyy-mm-dd"},
      {"unknown day count", EditedComparison([](QJsonObject& plan, QJsonObject&) { plan["daysInYear"] = "366"; }),
       "\"daysInYear\" \"366\" is not one of 365.25, 365, 364, 363, 362, 361, 360"},
      {"unknown day count of a table", top("daysInYear", "366"),
       "\"daysInYear\" \"366\" is not one of 365.25, 365, 364, 363, 362, 361, 360"},
      // Whichever of two values a reader took, it would not be the plan its writer saw.
      {"principal named twice", R"({"format": "hallbrook-plan", "version": 1, "plan": "table", "screen": "mortgage",
    "loan": {"principal": "250000", "rate": "5", "term": "25", "compounding": "monthly", "frequency": "monthly",
             "principal": "999999"}})",
       "loan: \"principal\" is named twice (lines 2 and 3)"},
      {"version named twice", R"({"format": "hallbrook-plan", "version": 2, "version": 1, "plan": "table"})",
       "\"version\" is named twice (twice on line 1)"},
      {"a name written once with an escape", R"({"format": "hallbrook-plan", "version": 1,
    "plan": "table", "pl\u0061n": "comparison"})",
       "\"plan\" is named twice (twice on line 2)"},
      {"a row's name named twice", QByteArray(WritePlan(TwelveRowComparison())).replace(
           "\"term\": \"23\"", "\"term\": \"23\", \"term\": \"24\""),
       "row 7: \"term\" is named twice (twice on line 83)"},
      {"an additional payment's year named twice", QByteArray(WritePlan(TwelveRowComparison())).replace(
           "{\"year\": 3, \"amount\": \"1003\"}", "{\"year\": 3, \"year\": 4, \"amount\": \"1003\"}"),
       "row 2: additionalPayments 2: \"year\" is named twice (twice on line 23)"},
      // What is quoted from the file is a short piece of one line.
      {"a name of 100,000 characters", row7(QString(100000, 'n').toLatin1().constData(), "5"),
       "row 7: unknown field \"" + std::string(40, 'n') + "\u2026\""},
      {"a value of 100,000 characters", row7("compounding", QString(100000, 'v')),
       "row 7: \"compounding\" \"" + std::string(40, 'v') +
           "\u2026\" is not one of monthly, bimonthly, quarterly, semiannual, annual"},
      {"a name of many lines", row7("first\nsecond\tthird\u0001", "5"),
       "row 7: unknown field \"first\\nsecond\\tthird\\u0001\""},
      {"a character of two UTF-16 units is never cut in half", row7((std::string(39, 'a') + "\U0001F600bb").c_str(), "5"),
       "row 7: unknown field \"" + std::string(39, 'a') + "\u2026\""},
  };
  // EXPECT and not ASSERT, so one wrong message does not hide the results of the cases after it.
  for (const RefusalCase& refusal : cases) {
    EXPECT_EQ(RefusalOf(refusal.text), refusal.reason) << refusal.name;
  }
}

TEST(PlanReading, ShowDatesNeedsADate) {
  QJsonObject plan = QJsonDocument::fromJson(WritePlan(PersonalLoanPlan())).object();
  // PersonalLoanPlan has showDates set, so taking the date away leaves a plan that contradicts
  // itself.
  plan.remove("firstPaymentDate");
  EXPECT_EQ(RefusalOf(QJsonDocument(plan).toJson()), "\"showDates\" needs a \"firstPaymentDate\"");
  // With the dates switched off the same plan reads, which shows that the date is required by
  // showDates and not by the format.
  plan["showDates"] = false;
  EXPECT_EQ(ReadAs<TablePlan>(QJsonDocument(plan).toJson()).firstPaymentDate, std::nullopt);
}

// Written by hand with only what is required: the rest takes the documented defaults.
TEST(PlanReading, HandWrittenAffordabilityPlanTakesItsDefaults) {
  // The members start with "plan" and end the heading with "format", so this also checks that
  // reading does not depend on the order WritePlan uses.
  const AffordabilityEntries plan = ReadAs<AffordabilityPlan>(R"({
    "plan": "affordability", "version": 1, "format": "hallbrook-plan",
    "income": "85000", "propertyTax": "3600", "heating": "0", "condoFees": "410.5", "debts": "0",
    "rate": ".5", "amortization": "20", "compounding": "semiannual"
  })").entries;
  EXPECT_EQ(plan.yearlyIncome, Whole(85000));
  EXPECT_EQ(plan.monthlyHeating, Money());
  EXPECT_EQ(plan.monthlyCondoFees, Amount(410'5000));
  EXPECT_EQ(plan.contractRatePercent, Amount(5000));
  EXPECT_EQ(plan.amortizationYears, 20);
  EXPECT_EQ(plan.compounding, Compounding::Semiannual);
  // The two amounts left out differ: a missing down payment is an amount of zero, while a missing
  // price is no value at all. A price written as "0" is something else again and is refused.
  EXPECT_EQ(plan.downPayment, Money());
  EXPECT_EQ(plan.price, std::nullopt);
  EXPECT_EQ(plan.province, std::nullopt);
  EXPECT_FALSE(plan.firstTimeBuyer);
  EXPECT_FALSE(plan.newBuild);
}

// The first-time buyer's plan written, one member set to `value` (or removed, for an undefined one).
QByteArray EditedAffordability(const char* key, const QJsonValue& value) {
  QJsonObject plan = QJsonDocument::fromJson(WritePlan(FirstTimeBuyerPlan())).object();
  // Undefined means the member is absent. A JSON null is different: it would be written as a
  // member with the value null, which is how another test gets a date that "must be text".
  if (value.isUndefined()) {
    plan.remove(key);
  } else {
    plan[key] = value;
  }
  return QJsonDocument(plan).toJson();
}

TEST(PlanReading, AffordabilityRefusalsNameTheirMember) {
  const auto set = EditedAffordability;
  // The messages come in two forms. A value that cannot be read as its type is reported with the
  // member's name in quotes, as for "25.5" years. A value that reads well but breaks a rule has
  // the bare name and a colon, as for 31 years. The down payment case is one cent above the plan's
  // price of 480,000.
  const std::vector<RefusalCase> cases{
      {"missing income", set("income", QJsonValue::Undefined), "\"income\" is missing"},
      {"income of 0", set("income", "0"), "income: Wrong entry, yearly income needed."},
      {"negative income", set("income", "-85000"),
       "\"income\" \"-85000\" is not a number (digits and one point)"},
      {"income as a JSON number", set("income", 85000),
       "\"income\" must be written as text, e.g. \"250000\" or \"5.29\""},
      {"missing heating", set("heating", QJsonValue::Undefined), "\"heating\" is missing"},
      {"debts of 5 decimals", set("debts", "1.00001"), "\"debts\" \"1.00001\" has more than 4 decimals"},
      {"rate of 0", set("rate", "0"), "rate: Wrong entry, try again"},
      {"31 years", set("amortization", "31"), "amortization: Wrong entry, 30 Years limit."},
      {"years beyond any int", set("amortization", "99999999999999"),
       "amortization: Wrong entry, 30 Years limit."},
      {"0 years", set("amortization", "0"), "amortization: Wrong entry, try again"},
      {"years in part", set("amortization", "25.5"), "\"amortization\" must be a whole number"},
      {"unknown compounding", set("compounding", "daily"),
       "\"compounding\" \"daily\" is not one of monthly, bimonthly, quarterly, semiannual, annual"},
      {"down payment above the price", set("downPayment", "480000.01"),
       "downPayment: Wrong entry, down payment above the price."},
      {"price under the down payment's minimum", set("price", "1000001"),
       "price: Wrong entry, price too high for the down payment."},
      {"price of 0", set("price", "0"), "price: Wrong entry, price needed."},
      {"30 years insured for neither",
       [] {
         // Both flags must go, as either one alone allows 30 years, and EditedAffordability
         // changes a single member. The lambda is called on the spot to give the text.
         QJsonObject plan = QJsonDocument::fromJson(WritePlan(FirstTimeBuyerPlan())).object();
         plan["firstTimeBuyer"] = false;
         plan["newBuild"] = false;
         return QJsonDocument(plan).toJson();
       }(),
       "amortization: Wrong entry, 30 Years insured only for a first-time buyer or a new home."},
      {"unknown province", set("province", "on"),
       "\"province\" \"on\" is not one of AB, BC, MB, NB, NL, NS, NT, NU, ON, PE, QC, SK, YT"},
      {"a flag as text", set("newBuild", "true"), "\"newBuild\" must be true or false"},
      {"a table's member", set("loan", QJsonObject()), "unknown field \"loan\""},
      {"misspelt member", set("propertyTaxes", "1"), "unknown field \"propertyTaxes\""},
      {"a member named twice",
       QByteArray(WritePlan(FirstTimeBuyerPlan()))
           .replace("\"debts\": \"350\",", "\"debts\": \"350\", \"debts\": \"0\","),
       "\"debts\" is named twice (twice on line 9)"},
  };
  for (const RefusalCase& refusal : cases) {
    EXPECT_EQ(RefusalOf(refusal.text), refusal.reason) << refusal.name;
  }
}

// An older Hallbrook reads the kind as one it does not know, so the version stays; the kinds it knew
// read as before.
TEST(PlanReading, AnUnknownKindNamesTheKnownOnes) {
  EXPECT_EQ(RefusalOf(R"({"format": "hallbrook-plan", "version": 1, "plan": "budget"})"),
            "\"plan\" \"budget\" is not one of table, comparison, affordability");
  const std::string text = WritePlan(FirstTimeBuyerPlan()).toStdString();
  // The version is part of the expected beginning, so raising it for this kind of plan would fail
  // here.
  EXPECT_EQ(
      text.rfind(
          "{\n    \"format\": \"hallbrook-plan\",\n    \"version\": 1,\n    \"plan\": \"affordability\",\n",
          0),
      0u)
      << text;
}

// Reads and writes the file `path` in folder `folder` as a user who may not write there: root may
// write anywhere, so as root the effective user is "nobody" for the write.
std::optional<PlanRefusal> WriteAsOrdinaryUser(const QString& path, const Plan& plan) {
  const bool root = geteuid() == 0;
  // The group goes first: once the effective user is no longer root, the process may not change
  // its group. Only the effective ids change, so root stays the saved user and can be taken back
  // afterwards.
  if (root && (setegid(65534) != 0 || seteuid(65534) != 0)) ADD_FAILURE() << "could not become nobody";
  auto result = WritePlanFile(path, plan);
  // Undone in the opposite order, because root must be back before the group can be set. If that
  // fails the process stops, as every later test would otherwise run as the wrong user.
  if (root && (seteuid(0) != 0 || setegid(0) != 0)) std::abort();
  return result;
}

TEST(PlanFiles, WrittenAndReadWithTheFileNamedInRefusals) {
  QTemporaryDir folder;
  const QString path = folder.filePath("offer.hallbrook");
  // An empty optional means the file was written; a refusal would carry the reason.
  EXPECT_EQ(WritePlanFile(path, TwelveRowComparison()), std::nullopt);
  const auto read = ReadPlanFile(path);
  ASSERT_TRUE(std::holds_alternative<Plan>(read));
  EXPECT_TRUE(std::get<Plan>(read) == Plan(TwelveRowComparison()));

  QFile other(folder.filePath("notes.hallbrook"));
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  other.write("shopping list");
  other.close();
  // Refusals name the file without its folder, which keeps the expected text independent of the
  // temporary folder's random name.
  EXPECT_EQ(std::get<PlanRefusal>(ReadPlanFile(other.fileName())).reason, "notes.hallbrook: not a Hallbrook plan");
  EXPECT_EQ(std::get<PlanRefusal>(ReadPlanFile(folder.filePath("gone.hallbrook"))).reason,
            "gone.hallbrook: no such file");

  // Refused by its size before a byte is read: a sparse file of 2 MiB.
  QFile large(folder.filePath("large.hallbrook"));
  ASSERT_TRUE(large.open(QIODevice::WriteOnly));
  // Growing an empty file with resize gives it the length without writing content. Twice the limit
  // is clearly over it, and the message is the same one ReadPlan gives for a text that is too
  // long.
  ASSERT_TRUE(large.resize(2 * kPlanSizeLimit));
  large.close();
  EXPECT_EQ(std::get<PlanRefusal>(ReadPlanFile(large.fileName())).reason,
            "large.hallbrook: larger than 1 MiB, so not a Hallbrook plan");
}

// Only a regular file is read. A named pipe with no writer would keep a reader waiting for ever: the
// read runs aside, and should it wait, the pipe is given a writer so that the test ends.
TEST(PlanFiles, WhatIsNoFileIsRefusedAtOnce) {
  QTemporaryDir folder;
  const QString pipe = folder.filePath("pipe.hallbrook");
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0) << std::strerror(errno);
  const QString socketPath = folder.filePath("socket.hallbrook");
  // Binding is enough to make the socket appear as an entry in the folder; nothing listens or
  // connects. The descriptor stays open until all cases have run.
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The address was zeroed and at most its size less one is copied, so the path always ends in a
  // null. A path too long for sun_path would be cut and bound under another name, so the temporary
  // folder's path has to be short.
  std::strncpy(address.sun_path, QFile::encodeName(socketPath).constData(), sizeof address.sun_path - 1);
  ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
  ASSERT_TRUE(QDir(folder.path()).mkdir("folder.hallbrook"));

  // The device is /dev/zero because it never reaches an end: a reader that did not look at the
  // type first would go on reading. Its message uses the last part of the path, zero.
  const struct {
    QString path;
    std::string reason;
  } cases[] = {
      {pipe, "pipe.hallbrook: is a named pipe, not a plan"},
      {socketPath, "socket.hallbrook: is a socket, not a plan"},
      {folder.filePath("folder.hallbrook"), "folder.hallbrook: is a folder, not a plan"},
      {"/dev/zero", "zero: is a device, not a plan"},
  };
  for (const auto& c : cases) {
    // launch::async forces a separate thread; a deferred call would run only at get and the time
    // limit would mean nothing. The lambda refers to the loop's `c`, which is still there because
    // get waits for the thread within the same round.
    auto reading = std::async(std::launch::async, [&] { return ReadPlanFile(c.path); });
    if (reading.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
      ADD_FAILURE() << c.reason << ": still reading";
      // Opening the pipe for writing lets a reader blocked on opening it go on, and closing it at
      // the end of this block gives that reader the end of the file. Without this, get below would
      // wait for ever.
      QFile writer(pipe);
      writer.open(QIODevice::WriteOnly);
    }
    const auto read = reading.get();
    ASSERT_TRUE(std::holds_alternative<PlanRefusal>(read)) << c.reason;
    EXPECT_EQ(std::get<PlanRefusal>(read).reason, c.reason);
  }
  close(listener);
}

TEST(PlanFiles, FailedSaveLeavesTheOlderFile) {
  QTemporaryDir folder;
  const QString path = folder.filePath("offer.hallbrook");
  ASSERT_EQ(WritePlanFile(path, PersonalLoanPlan()), std::nullopt);
  const QByteArray old = WritePlan(PersonalLoanPlan());
  // With no write permission on the folder, no file can be created or renamed in it, though the
  // older plan can still be read. The rights for others let the user "nobody" reach the file when
  // the test runs as root.
  ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                       QFile::ExeOther));

  const auto refusal = WriteAsOrdinaryUser(path, TwelveRowComparison());
  // Write permission comes back before the first assertion, so that QTemporaryDir can remove the
  // folder even when the test ends early.
  QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  ASSERT_TRUE(refusal.has_value());
  EXPECT_EQ(refusal->reason.rfind("offer.hallbrook: ", 0), 0u) << refusal->reason;
  // The wording after the file's name may differ between systems, so only its presence is checked.
  EXPECT_GT(refusal->reason.size(), std::string("offer.hallbrook: ").size()) << "the reason is missing";
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().toStdString(), old.toStdString());
  // Hidden files are listed too, so that a half-written temporary file left beside the plan would
  // be noticed even if its name began with a dot.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"offer.hallbrook"});
}

TEST(PlanEntries, TableEntriesHoldTheTypedLoan) {
  const TablePlan plan = PersonalLoanPlan();
  // The 364-day choice, used only for the comparison row below. The table entries must take their
  // day count from the plan instead.
  const DayCount days = kDayCountChoices[2].days;
  const TableEntries entries = TableEntriesOf(plan);
  EXPECT_EQ(entries.settings.kind, LoanKind::PersonalLoan);
  EXPECT_EQ(entries.loan.termYears, Amount(12'5000));  // 150 months
  // The plan's own 360 days, with the periods of that choice.
  EXPECT_EQ(entries.settings.dayCount.DaysInYear, 360.0f);
  // The choices run 365.25, 365, 364, 363, 362, 361, 360, so index 6 is the plan's 360 days.
  EXPECT_EQ(entries.settings.dayCount.WeeklyPeriods, kDayCountChoices[6].days.WeeklyPeriods);
  // Turning the entries back into a plan must lose nothing, including that the term was given as
  // 150 months although the entries hold 12.5 years.
  EXPECT_TRUE(TablePlanOf(entries.loan, entries.settings) == plan);
  EXPECT_EQ(entries.settings.firstPaymentDate, Day(2027, 3, 1));
  EXPECT_EQ(entries.loan.extraPaymentCount, 3);
  // The table of extra payments is addressed by year and not by position: the payment of year 4 is
  // the second in the plan but stands in row 4. The count above is 3 although the highest row in
  // use is 12.
  EXPECT_EQ(entries.loan.extraPayments.at(4, kExtraAmountColumn), Amount(999'9900));
  EXPECT_EQ(entries.loan.extraPayments.at(12, kExtraYearColumn), Whole(12));
  EXPECT_EQ(entries.loan.renewals, plan.loan.renewals);

  // Index 1 is the second row: 8 years, the second compounding choice, and payments in odd years
  // only. So year 7 holds 1007 and year 8 holds zero.
  const ComparisonEntries row = ComparisonEntriesOf(LoanEntriesOf(TwelveRowComparison().rows[1]), days, "$");
  EXPECT_EQ(row.loan.termYears, Whole(8));
  EXPECT_EQ(row.loan.compounding, Compounding::Bimonthly);
  EXPECT_EQ(row.loan.extraPayments.at(7, kExtraAmountColumn), Whole(1007));
  EXPECT_EQ(row.loan.extraPayments.at(8, kExtraAmountColumn), Money());
  EXPECT_EQ(row.currencySymbol, "$");
}


}  // namespace
}  // namespace hallbrook
