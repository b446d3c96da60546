#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace hallbrook {

// How often interest is compounded. "Quarterly" is three periods a year, not four.
enum class Compounding { Monthly, Bimonthly, Quarterly, Semiannual, Annual };

// How often, and how, payments are made.
enum class PaymentFrequency { Monthly, Semimonthly, TwoWeeks, OneWeek, BiweeklyAccelerated, WeeklyAccelerated };

// One compounding choice: its list item text (with its leading blanks, exactly as the lists show it),
// the letter the comparison row shows, the periods a year, the caption of its Personalize option, and
// the plain word a plan file and the command line name it by.
struct CompoundingChoice {
  Compounding value;
  std::string_view item;
  char letter;  // CompoundLetter
  std::int16_t periods;
  std::string_view settingsCaption;
  std::string_view word;
};

// One payment-frequency choice: its list item text, the code the comparison row shows and the
// payments a year, and the plain word a plan file and the command line name it by.
struct FrequencyChoice {
  PaymentFrequency value;
  std::string_view item;
  std::string_view code;  // FrequencyCode
  std::int16_t paymentsPerYear;
  std::string_view word;
};

// The choice tables, in list order: a choice's index is its list position.
inline constexpr std::array<CompoundingChoice, 5> kCompoundingChoices{{
    {Compounding::Monthly, "      Monthly", 'M', 12, "Monthly", "monthly"},
    {Compounding::Bimonthly, "    Bimonthly", 'B', 6, "Bi-Monthly", "bimonthly"},
    {Compounding::Quarterly, "    Quarterly", 'Q', 3, "Quarterly", "quarterly"},
    {Compounding::Semiannual, "   Semiannual", 'S', 2, "Semi-Annual", "semiannual"},
    {Compounding::Annual, "       Annual", 'A', 1, "Annual", "annual"},
}};

inline constexpr std::array<FrequencyChoice, 6> kFrequencyChoices{{
    {PaymentFrequency::Monthly, "      Monthly", "1m  ", 12, "monthly"},
    {PaymentFrequency::Semimonthly, "  Semimonthly", "sm  ", 24, "semimonthly"},
    {PaymentFrequency::TwoWeeks, "      2 Weeks", "2wk ", 26, "biweekly"},
    {PaymentFrequency::OneWeek, "      1 Week", "1wk ", 52, "weekly"},
    {PaymentFrequency::BiweeklyAccelerated, " Biweekly(Acc)", "b(a)", 26, "biweekly-accelerated"},
    {PaymentFrequency::WeeklyAccelerated, "   Weekly(Acc)", "w(a)", 52, "weekly-accelerated"},
}};

constexpr const CompoundingChoice& ChoiceOf(Compounding value) {
  return kCompoundingChoices[static_cast<std::size_t>(value)];
}
constexpr const FrequencyChoice& ChoiceOf(PaymentFrequency value) {
  return kFrequencyChoices[static_cast<std::size_t>(value)];
}

// The choice whose item text is exactly `item` (blanks included), or nothing: a text that matches no
// item makes a calculation fail with "Wrong entry, try again".
constexpr std::optional<Compounding> CompoundingFromItem(std::string_view item) {
  for (const CompoundingChoice& choice : kCompoundingChoices) {
    if (choice.item == item) return choice.value;
  }
  return std::nullopt;
}
constexpr std::optional<PaymentFrequency> FrequencyFromItem(std::string_view item) {
  for (const FrequencyChoice& choice : kFrequencyChoices) {
    if (choice.item == item) return choice.value;
  }
  return std::nullopt;
}

}  // namespace hallbrook
