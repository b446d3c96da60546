#include "engine/affordability_texts.h"

#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/dates.h"
#include "engine/engine_error.h"
#include "engine/number_format.h"

namespace hallbrook {
namespace {

constexpr std::string_view kMoneyPattern = "###,,###.00";
constexpr std::string_view kPercentPattern = "###.00";

// Wide enough for a yearly cost in units times 10^6 (a GNU extension, so -Wpedantic is told).
__extension__ using Wide = __int128;

// part ÷ whole as a percent, rounded half up to the hundredth (both amounts 0 or more, `whole` above 0).
Money PercentOf(Money part, Money whole) {
  constexpr Wide kHundredthsTwice = 2 * 100 * 100;
  const Wide hundredths = (Wide{part.Units()} * kHundredthsTwice / whole.Units() + 1) / 2;
  constexpr std::int64_t kUnitsPerHundredth = Money::kScale / 100;
  if (hundredths > INT64_MAX / kUnitsPerHundredth) throw EngineError::Arithmetic();
  return Money::FromUnits(static_cast<std::int64_t>(hundredths) * kUnitsPerHundredth);
}

Money PercentOfBasisPoints(BasisPoints rate) { return Money::FromUnits(rate * Money::kScale / 100); }

class Lines {
 public:
  explicit Lines(std::string_view symbol) : symbol_(symbol) {}

  void Amount(AffordabilityFigure figure, const char* label, Money amount) {
    lines_.push_back({figure, label, std::string(symbol_) + FormatNumber(amount, kMoneyPattern), amount});
  }
  void Percent(AffordabilityFigure figure, const char* label, Money percent, std::string_view pattern) {
    lines_.push_back({figure, label, FormatNumber(percent, pattern) + "%", percent});
  }
  void Word(AffordabilityFigure figure, const char* label, std::string word) {
    lines_.push_back({figure, label, word, word});
  }
  void Nothing(AffordabilityFigure figure, const char* label) { lines_.push_back({figure, label, "", {}}); }

  std::vector<AffordabilityLine> Taken() { return std::move(lines_); }

 private:
  std::string_view symbol_;
  std::vector<AffordabilityLine> lines_;
};

std::string BindingWord(BindingRatio binding) {
  switch (binding) {
    case BindingRatio::GrossDebtService:
      return "GDS";
    case BindingRatio::TotalDebtService:
      return "TDS";
    case BindingRatio::Both:
      break;
  }
  return "GDS and TDS";
}

}  // namespace

std::vector<AffordabilityLine> AffordabilityLines(const AffordabilityResult& result,
                                                  std::string_view currencySymbol) {
  using enum AffordabilityFigure;
  Lines lines(currencySymbol);
  lines.Percent(QualifyingRate, "Qualifying rate", result.QualifyingRatePercent, "###.000");
  if (result.MaximumMortgage) {
    lines.Amount(MaximumMortgage, "Maximum mortgage", result.MaximumMortgage->Loan);
    lines.Word(BindingRatio, "Binding ratio", BindingWord(result.Binding));
  } else {
    lines.Word(MaximumMortgage, "Maximum mortgage", "None");
    lines.Nothing(BindingRatio, "Binding ratio");
  }
  if (result.MaximumPrice) {
    lines.Amount(MaximumPrice, "Maximum price", result.MaximumPrice->Price);
  } else {
    lines.Word(MaximumPrice, "Maximum price", "None");
  }

  // The figures of one price: the entered one, or the largest the down payment buys.
  const std::optional<PriceFigures>& figures = result.AtPrice ? result.AtPrice : result.MaximumPrice;
  const DebtService* service = figures                  ? &figures->Service
                               : result.MaximumMortgage ? &*result.MaximumMortgage
                                                        : nullptr;
  if (figures) {
    lines.Amount(Price, "Price", figures->Price);
    lines.Word(Qualifies, "Qualifies", figures->Service.Qualifies() ? "Yes" : "No");
    lines.Amount(MinimumDownPayment, "Minimum down payment", figures->MinimumDownPayment);
    lines.Percent(LoanToValue, "Loan to value", PercentOf(figures->BaseLoan, figures->Price),
                  kPercentPattern);
    lines.Percent(PremiumRate, "Premium rate", PercentOfBasisPoints(figures->PremiumRate), kPercentPattern);
    lines.Amount(Premium, "Premium", figures->Premium);
    lines.Amount(PremiumTax, "Premium's sales tax", figures->PremiumTax);
    lines.Amount(TotalLoan, "Total loan", figures->TotalLoan);
  } else {
    for (const auto& [figure, label] : {std::pair{Price, "Price"},
                                        {Qualifies, "Qualifies"},
                                        {MinimumDownPayment, "Minimum down payment"},
                                        {LoanToValue, "Loan to value"},
                                        {PremiumRate, "Premium rate"},
                                        {Premium, "Premium"},
                                        {PremiumTax, "Premium's sales tax"},
                                        {TotalLoan, "Total loan"}}) {
      lines.Nothing(figure, label);
    }
  }
  if (service) {
    const Money income = result.Entries.yearlyIncome;
    lines.Amount(QualifyingPayment, "Qualifying payment", service->QualifyingPayment);
    lines.Percent(GrossDebtService, "GDS", PercentOf(service->YearlyHousingCosts, income), kPercentPattern);
    lines.Percent(TotalDebtService, "TDS", PercentOf(service->YearlyDebtCosts, income), kPercentPattern);
  } else {
    lines.Nothing(QualifyingPayment, "Qualifying payment");
    lines.Nothing(GrossDebtService, "GDS");
    lines.Nothing(TotalDebtService, "TDS");
  }
  if (figures) {
    lines.Amount(ContractPayment, "Payment at the contract rate", figures->ContractPayment);
  } else {
    lines.Nothing(ContractPayment, "Payment at the contract rate");
  }
  const Date asOf(kLendingRules.AsOf);
  std::vector<AffordabilityLine> taken = lines.Taken();
  taken.push_back({RulesAsOf, "Rules as of", IsoDateText(asOf), asOf});
  return taken;
}

}  // namespace hallbrook
