#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/language.h"

namespace hallbrook {

// How often interest is compounded. "Quarterly" is three periods a year, not four.
enum class Compounding { Monthly, Bimonthly, Quarterly, Semiannual, Annual };

// How often, and how, payments are made.
enum class PaymentFrequency { Monthly, Semimonthly, TwoWeeks, OneWeek, BiweeklyAccelerated, WeeklyAccelerated };

// One compounding choice, its texts in English (ShownItem, ShownLetter and ShownCaption give them in
// the language in force): its list item text (with its leading blanks, exactly as the lists show
// it), the letter the comparison row shows, the periods a year, the caption of its Personalize
// option, and the plain word a plan file and the command line name it by.
struct CompoundingChoice {
  Compounding value;
  std::string_view item;
  char letter;  // CompoundLetter
  std::int16_t periods;
  std::string_view settingsCaption;
  std::string_view word;
};

// One payment-frequency choice, its texts in English (ShownItem and ShownCode give them in the
// language in force): its list item text, the code the comparison row shows and the payments a year,
// and the plain word a plan file and the command line name it by.
struct FrequencyChoice {
  PaymentFrequency value;
  std::string_view item;
  std::string_view code;  // FrequencyCode
  std::int16_t paymentsPerYear;
  std::string_view word;
};

// The choice tables, in list order: a choice's index is its list position.
inline constexpr std::array<CompoundingChoice, 5> kCompoundingChoices{{
    {Compounding::Monthly, HB_TR_NOOP("Compounding", "      Monthly"), 'M', 12,
     HB_TR_NOOP("Compounding", "Monthly"), "monthly"},
    {Compounding::Bimonthly, HB_TR_NOOP("Compounding", "    Bimonthly"), 'B', 6,
     HB_TR_NOOP("Compounding", "Bi-Monthly"), "bimonthly"},
    {Compounding::Quarterly, HB_TR_NOOP("Compounding", "    Quarterly"), 'Q', 3,
     HB_TR_NOOP("Compounding", "Quarterly"), "quarterly"},
    {Compounding::Semiannual, HB_TR_NOOP("Compounding", "   Semiannual"), 'S', 2,
     HB_TR_NOOP("Compounding", "Semi-Annual"), "semiannual"},
    {Compounding::Annual, HB_TR_NOOP("Compounding", "       Annual"), 'A', 1,
     HB_TR_NOOP("Compounding", "Annual"), "annual"},
}};

inline constexpr std::array<FrequencyChoice, 6> kFrequencyChoices{{
    {PaymentFrequency::Monthly, HB_TR_NOOP("Frequency", "      Monthly"), HB_TR_NOOP("Frequency", "1m  "), 12,
     "monthly"},
    {PaymentFrequency::Semimonthly, HB_TR_NOOP("Frequency", "  Semimonthly"), HB_TR_NOOP("Frequency", "sm  "),
     24, "semimonthly"},
    {PaymentFrequency::TwoWeeks, HB_TR_NOOP("Frequency", "      2 Weeks"), HB_TR_NOOP("Frequency", "2wk "),
     26, "biweekly"},
    {PaymentFrequency::OneWeek, HB_TR_NOOP("Frequency", "      1 Week"), HB_TR_NOOP("Frequency", "1wk "), 52,
     "weekly"},
    {PaymentFrequency::BiweeklyAccelerated, HB_TR_NOOP("Frequency", " Biweekly(Acc)"),
     HB_TR_NOOP("Frequency", "b(a)"), 26, "biweekly-accelerated"},
    {PaymentFrequency::WeeklyAccelerated, HB_TR_NOOP("Frequency", "   Weekly(Acc)"),
     HB_TR_NOOP("Frequency", "w(a)"), 52, "weekly-accelerated"},
}};

constexpr const CompoundingChoice& ChoiceOf(Compounding value) {
  return kCompoundingChoices[static_cast<std::size_t>(value)];
}
constexpr const FrequencyChoice& ChoiceOf(PaymentFrequency value) {
  return kFrequencyChoices[static_cast<std::size_t>(value)];
}

// A choice's list item as the lists show it in the language in force: the French items keep the
// leading blanks that right-align them as the English ones are. The plain word never changes.
inline std::string ShownItem(const CompoundingChoice& choice) {
  return Tr("Compounding", choice.item.data());
}
inline std::string ShownItem(const FrequencyChoice& choice) { return Tr("Frequency", choice.item.data()); }
// The letter and the code a comparison row shows, in the language in force: the letter is the shown
// item's first ("T" for the French quarterly, Trimestrielle).
inline std::string ShownLetter(const CompoundingChoice& choice) {
  const std::string item = ShownItem(choice);
  const std::size_t first = item.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  std::size_t end = first + 1;
  while (end < item.size() && (static_cast<unsigned char>(item[end]) & 0xC0) == 0x80) ++end;
  return item.substr(first, end - first);
}
inline std::string ShownCode(const FrequencyChoice& choice) { return Tr("Frequency", choice.code.data()); }
// The caption of a compounding's Personalize option, in the language in force.
inline std::string ShownCaption(const CompoundingChoice& choice) {
  return Tr("Compounding", choice.settingsCaption.data());
}

// The choice whose shown item (ShownItem) is exactly `item` (blanks included), or nothing: a text
// that matches no item makes a calculation fail with "Wrong entry, try again".
inline std::optional<Compounding> CompoundingFromItem(std::string_view item) {
  for (const CompoundingChoice& choice : kCompoundingChoices) {
    if (ShownItem(choice) == item) return choice.value;
  }
  return std::nullopt;
}
inline std::optional<PaymentFrequency> FrequencyFromItem(std::string_view item) {
  for (const FrequencyChoice& choice : kFrequencyChoices) {
    if (ShownItem(choice) == item) return choice.value;
  }
  return std::nullopt;
}

}  // namespace hallbrook
