#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/money.h"

namespace hallbrook {

// Hundredths of a percent: 39 % is 3900. Every share and rate of the lending rules is a whole number
// of these, so comparing a ratio with one is exact integer arithmetic.
using BasisPoints = std::int64_t;
inline constexpr BasisPoints kWholeInBasisPoints = 10000;

enum class Province {
  Alberta,
  BritishColumbia,
  Manitoba,
  NewBrunswick,
  NewfoundlandAndLabrador,
  NovaScotia,
  NorthwestTerritories,
  Nunavut,
  Ontario,
  PrinceEdwardIsland,
  Quebec,
  Saskatchewan,
  Yukon,
};

// One band of the insurance premium: loan-to-value ratios above the previous band's limit (above the
// uninsured limit for the first band) up to and including `LoanToValueUpTo`.
struct PremiumBand {
  BasisPoints LoanToValueUpTo;
  BasisPoints Rate;  // of the loan before the premium
};

struct ProvincePremiumTax {
  Province Where;
  std::string_view Code;  // the postal abbreviation
  BasisPoints Rate;       // sales tax on the premium, paid at closing and not lent
};

// The lending rules of one date. Nothing else in the code holds any of these numbers.
struct LendingRules {
  std::chrono::year_month_day AsOf;

  // The federal minimum qualifying rate for uninsured and insured mortgages (OSFI guideline B-20,
  // and the Department of Finance's rule for insured ones): the greater of the floor and the contract
  // rate plus the margin.
  Money QualifyingRateFloorPercent;
  Money QualifyingRateMarginPercent;

  // The debt service limits of the Canada Mortgage and Housing Corporation's underwriting (which the
  // private insurers and the lenders follow): housing costs over gross income (GDS), and housing
  // costs with other debt payments (TDS). Half of the condominium fees count as a housing cost.
  BasisPoints GrossDebtServiceLimit;
  BasisPoints TotalDebtServiceLimit;
  BasisPoints CondoFeesCounted;
  // The heating cost a lender assumes when none is known, a month.
  Money DefaultMonthlyHeating;

  // The federal minimum down payment rules (Department of Finance), which the Canada Mortgage and
  // Housing Corporation applies: a share of the first portion of the price and a larger share of the
  // rest; from the insured price limit up no mortgage may be insured, so the down payment is the
  // uninsured share of the whole price.
  Money FirstPortionUpTo;
  BasisPoints FirstPortionShare;
  Money InsuredPriceBelow;
  BasisPoints SecondPortionShare;
  // A down payment of at least this share of the price needs no insurance (the Bank Act's limit of
  // an uninsured loan, 80 % of the value).
  BasisPoints UninsuredDownShare;

  // The mortgage insurers' published premium schedule (CMHC, Sagen, Canada Guaranty), with the
  // surcharge on amortizations longer than the standard.
  std::array<PremiumBand, 3> PremiumBands;
  int StandardAmortizationYears;
  BasisPoints LongAmortizationSurcharge;

  // The longest amortization taken, and the insured amortization the federal rules keep for a
  // first-time buyer or a newly built home (from 2024-12-15).
  int LongestAmortizationYears;
  int FirstTimeOrNewBuildYears;

  // The provinces' retail sales tax on insurance premiums (Ontario's RST, Quebec's tax on insurance
  // premiums, Saskatchewan's PST); none elsewhere.
  std::array<ProvincePremiumTax, 13> PremiumTaxes;
};

inline constexpr LendingRules kLendingRules{
    .AsOf = std::chrono::year{2024} / 12 / 15,
    .QualifyingRateFloorPercent = Money::FromUnits(525 * Money::kScale / 100),   // 5.25 %
    .QualifyingRateMarginPercent = Money::FromUnits(200 * Money::kScale / 100),  // 2 points
    .GrossDebtServiceLimit = 3900,
    .TotalDebtServiceLimit = 4400,
    .CondoFeesCounted = 5000,
    .DefaultMonthlyHeating = Money::FromUnits(150 * Money::kScale),
    .FirstPortionUpTo = Money::FromUnits(500'000 * Money::kScale),
    .FirstPortionShare = 500,
    .InsuredPriceBelow = Money::FromUnits(1'500'000 * Money::kScale),
    .SecondPortionShare = 1000,
    .UninsuredDownShare = 2000,
    .PremiumBands = {{{8500, 280}, {9000, 310}, {9500, 400}}},
    .StandardAmortizationYears = 25,
    .LongAmortizationSurcharge = 20,
    .LongestAmortizationYears = 30,
    .FirstTimeOrNewBuildYears = 30,
    .PremiumTaxes = {{
        {Province::Alberta, "AB", 0},
        {Province::BritishColumbia, "BC", 0},
        {Province::Manitoba, "MB", 0},
        {Province::NewBrunswick, "NB", 0},
        {Province::NewfoundlandAndLabrador, "NL", 0},
        {Province::NovaScotia, "NS", 0},
        {Province::NorthwestTerritories, "NT", 0},
        {Province::Nunavut, "NU", 0},
        {Province::Ontario, "ON", 800},
        {Province::PrinceEdwardIsland, "PE", 0},
        {Province::Quebec, "QC", 900},
        {Province::Saskatchewan, "SK", 600},
        {Province::Yukon, "YT", 0},
    }},
};

// The provinces are listed in the order of the enum, so a province's row is found by its value.
static_assert([] {
  for (std::size_t i = 0; i < kLendingRules.PremiumTaxes.size(); ++i) {
    if (static_cast<std::size_t>(kLendingRules.PremiumTaxes[i].Where) != i) return false;
  }
  return true;
}());

constexpr const ProvincePremiumTax& PremiumTaxOf(Province where) {
  return kLendingRules.PremiumTaxes[static_cast<std::size_t>(where)];
}

// The province whose postal abbreviation is exactly `code`, or nothing.
constexpr std::optional<Province> ProvinceFromCode(std::string_view code) {
  for (const ProvincePremiumTax& tax : kLendingRules.PremiumTaxes) {
    if (tax.Code == code) return tax.Where;
  }
  return std::nullopt;
}

}  // namespace hallbrook
