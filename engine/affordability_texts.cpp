/*
 * Turns a finished affordability result into labelled display lines, each pairing a formatted text
 * with the plain value behind it. AffordabilityLines walks the figures in the order of the
 * AffordabilityFigure enum and hands each to a Lines collector, which translates the label,
 * formats the number and appends the line. Both branches of every condition append the same
 * figures, so a result yields 17 lines whatever it lacks. Ratios are worked out here from exact
 * amounts, in integers, and the rules' date is added last, after the collector has been emptied.
 */
#include "engine/affordability_texts.h"

#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/dates.h"
#include "engine/engine_error.h"
#include "engine/language.h"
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
  // Working in half hundredths makes the rounding exact: for 1 of 800, 20000 / 800 = 25, and (25 +
  // 1) / 2 = 13, so 0.125% becomes 0.13. For 1 of 3, 6666 becomes 3333, or 33.33.
  const Wide hundredths = (Wide{part.Units()} * kHundredthsTwice / whole.Units() + 1) / 2;
  constexpr std::int64_t kUnitsPerHundredth = Money::kScale / 100;
  // Checked while still wide, because both the narrowing cast and the multiplication below must
  // fit 64 bits.
  if (hundredths > INT64_MAX / kUnitsPerHundredth) throw EngineError::Arithmetic();
  return Money::FromUnits(static_cast<std::int64_t>(hundredths) * kUnitsPerHundredth);
}

// Multiplies before dividing so the fraction survives: 310 basis points give 3.10.
Money PercentOfBasisPoints(BasisPoints rate) { return Money::FromUnits(rate * Money::kScale / 100); }

// Each label is marked for the catalog where it is written and shown translated here.
class Lines {
 public:
  // Keeps only a view of the symbol, so the caller's text must outlive this object.
  explicit Lines(std::string_view symbol) : symbol_(symbol) {}

  void Amount(AffordabilityFigure figure, const char* label, Money amount) {
    lines_.push_back({figure, Shown(label), MoneyText(symbol_, FormatNumber(amount, kMoneyPattern)), amount});
  }
  void Percent(AffordabilityFigure figure, const char* label, Money percent, std::string_view pattern) {
    lines_.push_back({figure, Shown(label), PercentText(FormatNumber(percent, pattern)), percent});
  }
  // The word serves as text and value alike, so a copied or exported value is in the shown
  // language too.
  void Word(AffordabilityFigure figure, const char* label, std::string word) {
    lines_.push_back({figure, Shown(label), word, word});
  }
  void Nothing(AffordabilityFigure figure, const char* label) {
    lines_.push_back({figure, Shown(label), "", {}});
  }

  // Moves the lines out, so call it once, after the last figure is added.
  std::vector<AffordabilityLine> Taken() { return std::move(lines_); }

 private:
  static std::string Shown(const char* label) { return Tr("Affordability", label); }

  std::string_view symbol_;
  std::vector<AffordabilityLine> lines_;
};

std::string BindingWord(BindingRatio binding) {
  switch (binding) {
    case BindingRatio::GrossDebtService:
      return Tr("Affordability", "GDS");
    case BindingRatio::TotalDebtService:
      return Tr("Affordability", "TDS");
    case BindingRatio::Both:
      // Leaves the switch for the return below, which also gives the function a result on every
      // path.
      break;
  }
  return Tr("Affordability", "GDS and TDS");
}

}  // namespace

std::vector<AffordabilityLine> AffordabilityLines(const AffordabilityResult& result,
                                                  std::string_view currencySymbol) {
  using enum AffordabilityFigure;
  Lines lines(currencySymbol);
  // This rate alone is shown to three decimals; the other percentages use kPercentPattern.
  lines.Percent(QualifyingRate, HB_TR_NOOP("Affordability", "Qualifying rate"), result.QualifyingRatePercent,
                "###.000");
  if (result.MaximumMortgage) {
    lines.Amount(MaximumMortgage, HB_TR_NOOP("Affordability", "Maximum mortgage"),
                 result.MaximumMortgage->Loan);
    lines.Word(BindingRatio, HB_TR_NOOP("Affordability", "Binding ratio"), BindingWord(result.Binding));
  } else {
    lines.Word(MaximumMortgage, HB_TR_NOOP("Affordability", "Maximum mortgage"), Tr("Affordability", "None"));
    // Binding holds a default even when no mortgage qualifies, so it is left blank here rather
    // than shown as a limit.
    lines.Nothing(BindingRatio, HB_TR_NOOP("Affordability", "Binding ratio"));
  }
  if (result.MaximumPrice) {
    lines.Amount(MaximumPrice, HB_TR_NOOP("Affordability", "Maximum price"), result.MaximumPrice->Price);
  } else {
    lines.Word(MaximumPrice, HB_TR_NOOP("Affordability", "Maximum price"), Tr("Affordability", "None"));
  }

  // The figures of one price: the entered one, or the largest the down payment buys.
  const std::optional<PriceFigures>& figures = result.AtPrice ? result.AtPrice : result.MaximumPrice;
  // Points into `result` without copying. It is null only when there is neither a price to show
  // nor a maximum mortgage.
  const DebtService* service = figures                  ? &figures->Service
                               : result.MaximumMortgage ? &*result.MaximumMortgage
                                                        : nullptr;
  if (figures) {
    lines.Amount(Price, HB_TR_NOOP("Affordability", "Price"), figures->Price);
    lines.Word(Qualifies, HB_TR_NOOP("Affordability", "Qualifies"),
               figures->Service.Qualifies() ? Tr("Affordability", "Yes") : Tr("Affordability", "No"));
    lines.Amount(MinimumDownPayment, HB_TR_NOOP("Affordability", "Minimum down payment"),
                 figures->MinimumDownPayment);
    // The premium is left out of this ratio: 25,000 down on 500,000 gives 475,000 ÷ 500,000, or
    // 95.00%, whatever the premium adds to the loan.
    lines.Percent(LoanToValue, HB_TR_NOOP("Affordability", "Loan to value"),
                  PercentOf(figures->BaseLoan, figures->Price), kPercentPattern);
    lines.Percent(PremiumRate, HB_TR_NOOP("Affordability", "Premium rate"),
                  PercentOfBasisPoints(figures->PremiumRate), kPercentPattern);
    lines.Amount(Premium, HB_TR_NOOP("Affordability", "Premium"), figures->Premium);
    lines.Amount(PremiumTax, HB_TR_NOOP("Affordability", "Premium's sales tax"), figures->PremiumTax);
    lines.Amount(TotalLoan, HB_TR_NOOP("Affordability", "Total loan"), figures->TotalLoan);
  } else {
    // Same figures, labels and order as the branch above; a figure added to one must be added to
    // the other.
    for (const auto& [figure, label] :
         {std::pair{Price, HB_TR_NOOP("Affordability", "Price")},
          {Qualifies, HB_TR_NOOP("Affordability", "Qualifies")},
          {MinimumDownPayment, HB_TR_NOOP("Affordability", "Minimum down payment")},
          {LoanToValue, HB_TR_NOOP("Affordability", "Loan to value")},
          {PremiumRate, HB_TR_NOOP("Affordability", "Premium rate")},
          {Premium, HB_TR_NOOP("Affordability", "Premium")},
          {PremiumTax, HB_TR_NOOP("Affordability", "Premium's sales tax")},
          {TotalLoan, HB_TR_NOOP("Affordability", "Total loan")}}) {
      lines.Nothing(figure, label);
    }
  }
  if (service) {
    // PercentOf divides by this income, so it must be above 0 whenever there is a service to show.
    const Money income = result.Entries.yearlyIncome;
    lines.Amount(QualifyingPayment, HB_TR_NOOP("Affordability", "Qualifying payment"),
                 service->QualifyingPayment);
    lines.Percent(GrossDebtService, HB_TR_NOOP("Affordability", "GDS"),
                  PercentOf(service->YearlyHousingCosts, income), kPercentPattern);
    lines.Percent(TotalDebtService, HB_TR_NOOP("Affordability", "TDS"),
                  PercentOf(service->YearlyDebtCosts, income), kPercentPattern);
  } else {
    lines.Nothing(QualifyingPayment, HB_TR_NOOP("Affordability", "Qualifying payment"));
    lines.Nothing(GrossDebtService, HB_TR_NOOP("Affordability", "GDS"));
    lines.Nothing(TotalDebtService, HB_TR_NOOP("Affordability", "TDS"));
  }
  // Tests `figures`, not `service`: a maximum mortgage without a price has a qualifying payment
  // and ratios but carries no contract payment.
  if (figures) {
    lines.Amount(ContractPayment, HB_TR_NOOP("Affordability", "Payment at the contract rate"),
                 figures->ContractPayment);
  } else {
    lines.Nothing(ContractPayment, HB_TR_NOOP("Affordability", "Payment at the contract rate"));
  }
  const Date asOf(kLendingRules.AsOf);
  std::vector<AffordabilityLine> taken = lines.Taken();
  // Appended directly because Lines has no method for dates; the value stays a Date while the text
  // is its ISO form.
  taken.push_back({RulesAsOf, Tr("Affordability", "Rules as of"), IsoDateText(asOf), asOf});
  return taken;
}

}  // namespace hallbrook
