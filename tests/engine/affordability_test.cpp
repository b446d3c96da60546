#include "engine/affordability.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

#include "amounts.h"
#include "engine/money.h"
#include "engine/number_format.h"
#include "engine/rate_model.h"
#include "engine/result_texts.h"
#include "refusal_printer.h"

namespace hallbrook {
namespace {

Money Dollars(double amount) { return Money::FromDouble(amount); }

// The figures of entries the calculation must take; a refusal fails the test where it is called.
AffordabilityResult Calculate(const AffordabilityEntries& entries) {
  AffordabilityOutcome outcome = CalculateAffordability(entries);
  if (const Refusal* refusal = std::get_if<Refusal>(&outcome)) {
    ADD_FAILURE() << "refused: " << refusal->message;
    return {};
  }
  return std::get<AffordabilityResult>(std::move(outcome));
}

// The household most cases start from: $120,000 a year ($10,000 a month), $3,600 of property tax
// ($300 a month), the $150 of heating a lender assumes, no condo fees or debts, 4.00 % for 25 years
// compounded semi-annually. Qualifying rate: the greater of 5.25 % and 4.00 + 2 = 6.00 %.
// GDS leaves 39 % × 10,000 − 300 − 150 = $3,450 for the payment; TDS 44 % × 10,000 − 450 = $3,950
// less the debts.
AffordabilityEntries Household() {
  AffordabilityEntries entries;
  entries.yearlyIncome = Dollars(120000);
  entries.yearlyPropertyTax = Dollars(3600);
  entries.contractRatePercent = Dollars(4.00);
  entries.amortizationYears = 25;
  entries.compounding = Compounding::Semiannual;
  return entries;
}

// At 6.00 % semi-annual over 25 years a month's rate is 1.03^(1/6) − 1 = 0.00493862, and the
// payment of a dollar 0.00493862 ÷ (1 − 1.00493862^−300) = 0.00639807.
struct MortgageCase {
  const char* name;
  double debts;
  double condoFees;
  double contractRate;
  double qualifyingRate;
  std::optional<double> maximum;
  double payment;
  BindingRatio binding;
};

TEST(Affordability, MaximumMortgageAndTheRatioThatBinds) {
  const MortgageCase cases[] = {
      // 3,450 ÷ 0.00639807 = 539,225.4; 539,226 pays 3,450.0037 → 3,450.00, 539,227 pays 3,450.0101.
      {"GDS binds: $400 of debts leave TDS $3,550", 400, 0, 4.00, 6.00, 539226, 3450.00,
       BindingRatio::GrossDebtService},
      {"both bind: $500 of debts leave TDS the same $3,450", 500, 0, 4.00, 6.00, 539226, 3450.00,
       BindingRatio::Both},
      // 3,350 ÷ 0.00639807 = 523,595.7; 523,596 pays 3,350.0019 → 3,350.00.
      {"TDS binds: $600 of debts leave it $3,350", 600, 0, 4.00, 6.00, 523596, 3350.00,
       BindingRatio::TotalDebtService},
      // Half of $300 counts: GDS leaves 3,450 − 150 = 3,300; 3,300 ÷ 0.00639807 = 515,780.8.
      {"half the condo fees count", 0, 300, 4.00, 6.00, 515781, 3300.00, BindingRatio::GrossDebtService},
      // 2.50 + 2 = 4.50 is under the floor, so 5.25 %: 1.02625^(1/6) − 1 = 0.00433169, a dollar pays
      // 0.005959169; 3,450 ÷ 0.005959169 = 578,939.8; 578,939 pays 3,450.0018 → 3,450.00.
      {"the floor of 5.25 % over a low contract rate", 0, 0, 2.50, 5.25, 578939, 3450.00,
       BindingRatio::GrossDebtService},
      // TDS: 44 % × 10,000 − 450 − 4,000 = −50: not even a loan of $0 qualifies.
      {"debts alone pass TDS", 4000, 0, 4.00, 6.00, std::nullopt, 0, BindingRatio::TotalDebtService},
  };
  for (const MortgageCase& c : cases) {
    SCOPED_TRACE(c.name);
    AffordabilityEntries entries = Household();
    entries.monthlyDebts = Dollars(c.debts);
    entries.monthlyCondoFees = Dollars(c.condoFees);
    entries.contractRatePercent = Dollars(c.contractRate);
    const AffordabilityResult result = Calculate(entries);
    EXPECT_EQ(result.QualifyingRatePercent, Dollars(c.qualifyingRate));
    EXPECT_EQ(result.Binding, c.binding);
    ASSERT_EQ(result.MaximumMortgage.has_value(), c.maximum.has_value());
    if (!c.maximum) continue;
    EXPECT_EQ(result.MaximumMortgage->Loan, Dollars(*c.maximum));
    EXPECT_EQ(result.MaximumMortgage->QualifyingPayment, Dollars(c.payment));
    EXPECT_TRUE(result.MaximumMortgage->Qualifies());

    // The next dollar, judged as an uninsured loan on a price, no longer qualifies.
    entries.downPayment = Dollars(1000000);
    entries.price = Dollars(1000000 + *c.maximum);
    EXPECT_TRUE(Calculate(entries).AtPrice->Service.Qualifies());
    entries.price = Dollars(1000000 + *c.maximum + 1);
    EXPECT_FALSE(Calculate(entries).AtPrice->Service.Qualifies());
  }
}

// The qualifying payment is the one Mortgage Tables shows for the loan. At 6.79 % compounded monthly
// the 32-bit monthly rate Calculate keeps (0.0056583285, not 0.0056583333) moves the largest loan:
// $95,000 a year, $2,400 of tax, $120 of heating and $250 of debts leave GDS 3,087.50 − 200 − 120 =
// $2,767.50; over 30 years that is $424,943 (which pays 2,767.50; exact rates would allow $424,946).
TEST(Affordability, QualifyingPaymentIsCalculatesMonthlyPayment) {
  AffordabilityEntries entries;
  entries.yearlyIncome = Dollars(95000);
  entries.yearlyPropertyTax = Dollars(2400);
  entries.monthlyHeating = Dollars(120);
  entries.monthlyDebts = Dollars(250);
  entries.contractRatePercent = Dollars(4.79);
  entries.amortizationYears = 30;
  entries.compounding = Compounding::Monthly;
  const AffordabilityResult result = Calculate(entries);
  ASSERT_TRUE(result.MaximumMortgage);
  EXPECT_EQ(result.MaximumMortgage->Loan, Dollars(424943));
  EXPECT_EQ(result.MaximumMortgage->QualifyingPayment, Dollars(2767.50));

  const RateTerms tables = ComputeRateTerms(Dollars(424943), Dollars(6.79), Dollars(30), Compounding::Monthly,
                                            PaymentFrequency::Monthly, DayCount{});
  EXPECT_EQ(RateSummary(tables, 365.0f, "$").Payment, "   $2,767.50");
}

// A price judged with a down payment: premium = base loan × the band's rate, to the cent, half away
// from zero; the tax on it is the province's share, to the cent.
struct PriceCase {
  const char* name;
  double price;
  double down;
  int years;
  bool firstTimeBuyer;
  bool newBuild;
  std::optional<Province> province;
  double minimumDown;
  BasisPoints premiumRate;
  double premium;
  double premiumTax;
  double totalLoan;
};

TEST(Affordability, PriceFiguresAtEachEdge) {
  constexpr std::optional<Province> kNone;
  const PriceCase cases[] = {
      // 400,000 ÷ 500,000 = 80 % exactly: a 20 % down payment needs no insurance.
      {"80 % exactly: uninsured", 500000, 100000, 25, false, false, kNone, 25000, 0, 0, 0, 400000},
      // 400,001 × 2.80 % = 11,200.028.
      {"a dollar over 80 %: 2.80 %", 500000, 99999, 25, false, false, kNone, 25000, 280, 11200.03, 0,
       411201.03},
      // 340,000 ÷ 400,000 = 85 %: 340,000 × 2.80 % = 9,520.
      {"85 % exactly: 2.80 %", 400000, 60000, 25, false, false, kNone, 20000, 280, 9520, 0, 349520},
      // 340,001 × 3.10 % = 10,540.031; Ontario's 8 % of 10,540.03 = 843.2024.
      {"a dollar over 85 %: 3.10 %, with Ontario's tax", 400000, 59999, 25, false, false, Province::Ontario,
       20000, 310, 10540.03, 843.20, 350541.03},
      // 360,000 × 3.10 % = 11,160.
      {"90 % exactly: 3.10 %", 400000, 40000, 25, false, false, kNone, 20000, 310, 11160, 0, 371160},
      // 360,001 × 4.00 % = 14,400.04.
      {"a dollar over 90 %: 4.00 %", 400000, 39999, 25, false, false, kNone, 20000, 400, 14400.04, 0,
       374401.04},
      // Published figure (a guide to Canadian mortgage loan insurance, toastvideo.com, "CMHC/Sagen/CG
      // Loan Insurance"): 5 % down on $400,000 is a $380,000 loan at 95 %, premium $15,200, Quebec's 9 %
      // $1,368 paid at closing, total loan $395,200.
      {"95 % exactly: 4.00 %, with Quebec's tax", 400000, 20000, 25, false, false, Province::Quebec, 20000,
       400, 15200, 1368, 395200},
      // Published figure (howtobuyahome.ca, Canada Guaranty's premium): $500,000 with $50,000 down,
      // 3.1 % of $450,000 = $13,950, a total mortgage of $463,950. Ontario's 8 %: 1,116.
      {"published: $500,000 with 10 % down, in Ontario", 500000, 50000, 25, false, false, Province::Ontario,
       25000, 310, 13950, 1116, 463950},
      // 350,005 × 3.10 % = 10,850.155, half a cent: away from zero.
      {"a premium on a half cent rounds up", 400000, 49995, 25, false, false, kNone, 20000, 310, 10850.16, 0,
       360855.16},
      // 350,016 × 3.10 % = 10,850.496; Quebec's 9 % of 10,850.50 = 976.545, half a cent: up.
      {"Quebec's tax on a half cent rounds up", 400000, 49984, 25, false, false, Province::Quebec, 20000, 310,
       10850.50, 976.55, 360866.50},
      {"Saskatchewan's 6 %", 400000, 40000, 25, false, false, Province::Saskatchewan, 20000, 310, 11160,
       669.60, 371160},
      {"no tax in Alberta", 400000, 40000, 25, false, false, Province::Alberta, 20000, 310, 11160, 0, 371160},
      // Over 25 years: 3.10 + 0.20 = 3.30 %; 360,000 × 3.30 % = 11,880.
      {"26 years: the surcharge", 400000, 40000, 26, false, false, kNone, 20000, 330, 11880, 0, 371880},
      {"30 years for a first-time buyer", 400000, 40000, 30, true, false, kNone, 20000, 330, 11880, 0,
       371880},
      {"30 years for a new build", 400000, 40000, 30, false, true, kNone, 20000, 330, 11880, 0, 371880},
      {"30 years with 20 % down: uninsured", 400000, 80000, 30, false, false, kNone, 20000, 0, 0, 0, 320000},
      // 5 % of 500,000; then 10 % of the part over it; at $1,500,000, 20 % of the whole price.
      {"$500,000: 5 %", 500000, 25000, 25, false, false, kNone, 25000, 400, 19000, 0, 494000},
      {"$500,001: 10 % of the last dollar", 500001, 25000.10, 25, false, false, kNone, 25000.10, 400,
       19000.04, 0, 494000.94},
      // 1,499,999 − 124,999.90 = 1,374,999.10, 91.7 % of the price: 4.00 % = 54,999.964.
      {"$1,499,999: still insured", 1499999, 124999.90, 25, false, false, kNone, 124999.90, 400, 54999.96, 0,
       1429999.06},
      {"$1,500,000: 20 %", 1500000, 300000, 25, false, false, kNone, 300000, 0, 0, 0, 1200000},
  };
  for (const PriceCase& c : cases) {
    SCOPED_TRACE(c.name);
    AffordabilityEntries entries = Household();
    entries.yearlyIncome = Dollars(1000000);  // every price qualifies; the figures are the point
    entries.price = Dollars(c.price);
    entries.downPayment = Dollars(c.down);
    entries.amortizationYears = c.years;
    entries.firstTimeBuyer = c.firstTimeBuyer;
    entries.newBuild = c.newBuild;
    entries.province = c.province;
    const AffordabilityResult result = Calculate(entries);
    ASSERT_TRUE(result.AtPrice);
    const PriceFigures& figures = *result.AtPrice;
    EXPECT_EQ(figures.MinimumDownPayment, Dollars(c.minimumDown));
    EXPECT_EQ(figures.BaseLoan, Dollars(c.price - c.down));
    EXPECT_EQ(figures.PremiumRate, c.premiumRate);
    EXPECT_EQ(figures.Premium, Dollars(c.premium));
    EXPECT_EQ(figures.PremiumTax, Dollars(c.premiumTax));
    EXPECT_EQ(figures.TotalLoan, Dollars(c.totalLoan));
    EXPECT_TRUE(figures.Service.Qualifies());
  }
}

// Every figure of one price for the household: the published $500,000 with $50,000 down (total
// loan 463,950). At 6.00 %: 463,950 × 0.00639807 = 2,968.38 a month; housing costs a year
// 12 × 2,968.38 + 3,600 + 1,800 = 41,020.56, 34.2 % of 120,000. At the contract 4.00 %:
// 1.02^(1/6) − 1 = 0.00330589, a dollar pays 0.005260207, so 2,440.47.
TEST(Affordability, EveryFigureOfAGivenPrice) {
  AffordabilityEntries entries = Household();
  entries.price = Dollars(500000);
  entries.downPayment = Dollars(50000);
  const PriceFigures figures = *Calculate(entries).AtPrice;
  EXPECT_EQ(figures.TotalLoan, Dollars(463950));
  EXPECT_EQ(figures.Service.Loan, Dollars(463950));
  EXPECT_EQ(figures.Service.QualifyingPayment, Dollars(2968.38));
  EXPECT_EQ(figures.Service.YearlyHousingCosts, Dollars(41020.56));
  EXPECT_EQ(figures.Service.YearlyDebtCosts, Dollars(41020.56));
  EXPECT_TRUE(figures.Service.WithinGrossDebtService);
  EXPECT_TRUE(figures.Service.WithinTotalDebtService);
  EXPECT_EQ(figures.ContractPayment, Dollars(2440.47));
}

// A ratio exactly at its limit qualifies; a cent more of yearly cost does not. Income $120,000:
// GDS allows 46,800 a year. A $400,000 uninsured loan pays 400,000 × 0.00639807 = 2,559.23, so
// 12 × 2,559.23 + 1,800 of heating leaves 46,800 − 30,710.76 − 1,800 = 14,289.24 of property tax.
TEST(Affordability, RatiosAtTheirLimitAreComparedExactly) {
  AffordabilityEntries entries = Household();
  entries.price = Dollars(500000);
  entries.downPayment = Dollars(100000);
  entries.yearlyPropertyTax = Dollars(14289.24);
  const PriceFigures atLimit = *Calculate(entries).AtPrice;
  EXPECT_EQ(atLimit.Service.QualifyingPayment, Dollars(2559.23));
  EXPECT_EQ(atLimit.Service.YearlyHousingCosts, Dollars(46800));
  EXPECT_TRUE(atLimit.Service.WithinGrossDebtService);
  entries.yearlyPropertyTax = Dollars(14289.25);
  EXPECT_FALSE(Calculate(entries).AtPrice->Service.WithinGrossDebtService);
}

struct MaximumPriceCase {
  const char* name;
  double income;
  double down;
  int years;
  bool firstTimeBuyer;
  std::optional<double> maximumPrice;
  BasisPoints premiumRate;
  double totalLoan;
};

TEST(Affordability, MaximumPriceForADownPayment) {
  const MaximumPriceCase cases[] = {
      // The household's largest loan is 539,226 (above). In the 2.80 % band the total loan is
      // base × 1.028: 524,539 × 1.028 = 539,226.09, which pays 3,450.0042 → 3,450.00; 524,540 gives
      // 539,227.12, which pays 3,450.01. 624,539 is 84.0 % financed, inside the band.
      {"inside the 85 % band", 120000, 100000, 25, false, 624539, 280, 539226.09},
      // 4 × 134,000 = 536,000 qualifies uninsured at 80 % of 670,000; a dollar more adds 2.80 %:
      // 536,001 × 1.028 = 551,009 is past the largest loan, and so is every dearer price.
      {"at the 80 % edge", 120000, 134000, 25, false, 670000, 0, 536000},
      // $300,000 a year qualifies far more than the down payment allows: 30,000 is the minimum of
      // 25,000 + 10 % of 50,000 = $550,000; 520,000 × 4.00 % = 20,800.
      {"the minimum down payment's limit", 300000, 30000, 25, false, 550000, 400, 540800},
      // $300,000 is 20 % of $1,500,000; the next dollar needs 300,000.20.
      {"$1,500,000 with 20 %", 600000, 300000, 25, false, 1500000, 0, 1200000},
      // $299,999 stops under $1,500,000; 1,200,000 ÷ 1,499,999 is just over 80 %: 2.80 % = 33,600.
      {"a dollar short of 20 % of $1,500,000", 600000, 299999, 25, false, 1499999, 280, 1233600},
      // Without a first-time buyer or a new build, 30 years is uninsured only: 5 × 100,000.
      {"30 years, not a first-time buyer", 120000, 100000, 30, false, 500000, 0, 400000},
      // Over 30 years a dollar pays 0.005948203 at 6.00 %, so the largest loan is 580,005; with the
      // 2.80 + 0.20 = 3.00 % premium 563,111 × 1.03 = 580,004.33 qualifies, 563,112 gives 580,005.36,
      // which does not. 84.9 % financed.
      {"30 years for a first-time buyer", 120000, 100000, 30, true, 663111, 300, 580004.33},
      {"no down payment buys nothing", 120000, 0, 25, false, std::nullopt, 0, 0},
  };
  for (const MaximumPriceCase& c : cases) {
    SCOPED_TRACE(c.name);
    AffordabilityEntries entries = Household();
    entries.yearlyIncome = Dollars(c.income);
    entries.downPayment = Dollars(c.down);
    entries.amortizationYears = c.years;
    entries.firstTimeBuyer = c.firstTimeBuyer;
    const AffordabilityResult result = Calculate(entries);
    ASSERT_EQ(result.MaximumPrice.has_value(), c.maximumPrice.has_value());
    if (!c.maximumPrice) continue;
    EXPECT_EQ(result.MaximumPrice->Price, Dollars(*c.maximumPrice));
    EXPECT_EQ(result.MaximumPrice->PremiumRate, c.premiumRate);
    EXPECT_EQ(result.MaximumPrice->TotalLoan, Dollars(c.totalLoan));
    EXPECT_TRUE(result.MaximumPrice->Service.Qualifies());

    // The next dollar is refused or does not qualify.
    entries.price = Dollars(*c.maximumPrice + 1);
    const AffordabilityOutcome next = CalculateAffordability(entries);
    if (const Refusal* refusal = std::get_if<Refusal>(&next)) {
      EXPECT_TRUE(refusal->field == Field::Price || refusal->field == Field::Term) << refusal->message;
    } else {
      EXPECT_FALSE(std::get<AffordabilityResult>(next).AtPrice->Service.Qualifies());
    }
  }
}

struct RefusalCase {
  const char* name;
  void (*change)(AffordabilityEntries&);
  Refusal refusal;
};

TEST(Affordability, RefusesNamingTheField) {
  const RefusalCase cases[] = {
      {"no income",
       [](AffordabilityEntries& e) { e.yearlyIncome = Money(); },
       {Field::Income, "Wrong entry, yearly income needed."}},
      {"a negative income",
       [](AffordabilityEntries& e) { e.yearlyIncome = Dollars(-1); },
       {Field::Income, "Wrong entry, yearly income needed."}},
      {"negative property tax",
       [](AffordabilityEntries& e) { e.yearlyPropertyTax = Dollars(-0.01); },
       {Field::PropertyTax, "Wrong entry, property tax below 0."}},
      {"negative heating",
       [](AffordabilityEntries& e) { e.monthlyHeating = Dollars(-1); },
       {Field::Heating, "Wrong entry, heating below 0."}},
      {"negative condo fees",
       [](AffordabilityEntries& e) { e.monthlyCondoFees = Dollars(-1); },
       {Field::CondoFees, "Wrong entry, condo fees below 0."}},
      {"negative debts",
       [](AffordabilityEntries& e) { e.monthlyDebts = Dollars(-1); },
       {Field::Debts, "Wrong entry, debt payments below 0."}},
      {"a rate of 0",
       [](AffordabilityEntries& e) { e.contractRatePercent = Money(); },
       {Field::Rate, "Wrong entry, try again"}},
      {"an amortization of 0",
       [](AffordabilityEntries& e) { e.amortizationYears = 0; },
       {Field::Term, "Wrong entry, try again"}},
      {"31 years",
       [](AffordabilityEntries& e) { e.amortizationYears = 31; },
       {Field::Term, "Wrong entry, 30 Years limit."}},
      {"31 years for a first-time buyer",
       [](AffordabilityEntries& e) {
         e.amortizationYears = 31;
         e.firstTimeBuyer = true;
       },
       {Field::Term, "Wrong entry, 30 Years limit."}},
      {"30 years insured, not a first-time buyer",
       [](AffordabilityEntries& e) {
         e.amortizationYears = 30;
         e.price = Dollars(400000);
         e.downPayment = Dollars(79999.99);
       },
       {Field::Term, "Wrong entry, 30 Years insured only for a first-time buyer or a new home."}},
      {"a negative down payment",
       [](AffordabilityEntries& e) { e.downPayment = Dollars(-1); },
       {Field::DownPayment, "Wrong entry, down payment below 0."}},
      {"a down payment above the price",
       [](AffordabilityEntries& e) {
         e.price = Dollars(400000);
         e.downPayment = Dollars(400000.01);
       },
       {Field::DownPayment, "Wrong entry, down payment above the price."}},
      {"a price of 0",
       [](AffordabilityEntries& e) { e.price = Money(); },
       {Field::Price, "Wrong entry, price needed."}},
      {"$500,001 with 5 % of $500,000",
       [](AffordabilityEntries& e) {
         e.price = Dollars(500001);
         e.downPayment = Dollars(25000.09);
       },
       {Field::Price, "Wrong entry, price too high for the down payment."}},
      {"$1,500,000 with a cent under 20 %",
       [](AffordabilityEntries& e) {
         e.price = Dollars(1500000);
         e.downPayment = Dollars(299999.99);
       },
       {Field::Price, "Wrong entry, price too high for the down payment."}},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    AffordabilityEntries entries = Household();
    c.change(entries);
    EXPECT_EQ(AffordabilityRefusal(entries), c.refusal);
    const AffordabilityOutcome outcome = CalculateAffordability(entries);
    ASSERT_TRUE(std::holds_alternative<Refusal>(outcome));
    EXPECT_EQ(std::get<Refusal>(outcome), c.refusal);
  }
}

TEST(Affordability, FiguresBeyondTheMoneyRangeAreRefused) {
  AffordabilityEntries entries = Household();
  entries.yearlyIncome = Money::FromUnits(std::numeric_limits<std::int64_t>::max());
  const AffordabilityOutcome outcome = CalculateAffordability(entries);
  ASSERT_TRUE(std::holds_alternative<Refusal>(outcome));
  EXPECT_EQ(std::get<Refusal>(outcome), (Refusal{Field::None, "Wrong entry, try again"}));
}

TEST(Affordability, MinimumDownPaymentRoundsUpToTheCent) {
  // 5 % of $100,000.01 is 5,000.0005: a down payment of 5,000.00 would fall short of it.
  EXPECT_EQ(MinimumDownPayment(Dollars(100000.01)), Dollars(5000.01));
  EXPECT_EQ(MinimumDownPayment(Dollars(100000.20)), Dollars(5000.01));
}

TEST(Affordability, ProvincesByTheirCodes) {
  EXPECT_EQ(ProvinceFromCode("ON"), Province::Ontario);
  EXPECT_EQ(ProvinceFromCode("QC"), Province::Quebec);
  EXPECT_EQ(ProvinceFromCode("YT"), Province::Yukon);
  EXPECT_EQ(ProvinceFromCode("on"), std::nullopt);
  EXPECT_EQ(ProvinceFromCode("XX"), std::nullopt);
}

}  // namespace
}  // namespace hallbrook
