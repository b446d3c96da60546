/*
 * Turns the arguments of an afford run into checked entries, and its calculated figures into text
 * or CSV. The arguments are walked twice: AffordPlanOption finds the plan's path so that the
 * caller can read that file, then ParseAffordOptions walks them again with the plan's entries at
 * hand. Both passes use Walk and the same name tests, so they agree on which argument is a name
 * and which a value. Values gather in a Typed beside a record of what was given, and reach the
 * request once the required options and the entries' own rules have passed. A refusal comes back
 * as an OptionError, ready to print.
 */
#include "program/afford_options.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/choices.h"
#include "engine/engine_error.h"
#include "engine/language.h"
#include "engine/lending_rules.h"
#include "engine/number_format.h"
#include "engine/table_text.h"
#include "program/cli_text.h"

namespace hallbrook {
namespace {

// Each amount option and the entry it types into; the refusals of the entries name these options.
struct AmountOption {
  std::string_view name;
  Field field;
  // A pointer to member, so one assignment in ReadValue serves every amount in the table.
  Money AffordabilityEntries::*entry;
  // The down payment alone may be left out.
  bool required;
};
// Typed::given runs parallel to this table by position, and missing options are reported in this
// order.
constexpr std::array<AmountOption, 7> kAmountOptions{{
    {"--income", Field::Income, &AffordabilityEntries::yearlyIncome, true},
    {"--property-tax", Field::PropertyTax, &AffordabilityEntries::yearlyPropertyTax, true},
    {"--heating", Field::Heating, &AffordabilityEntries::monthlyHeating, true},
    {"--condo-fees", Field::CondoFees, &AffordabilityEntries::monthlyCondoFees, true},
    {"--debts", Field::Debts, &AffordabilityEntries::monthlyDebts, true},
    {"--rate", Field::Rate, &AffordabilityEntries::contractRatePercent, true},
    {"--down", Field::DownPayment, &AffordabilityEntries::downPayment, false},
}};
// A name added here also needs a branch in ReadValue, or in ParseAffordOptions as --plan and the
// flags have; without one its value is accepted and ignored.
constexpr std::array<std::string_view, 9> kOtherOptions{"--years",    "--compounding", "--price",
                                                        "--province", "--first-time",  "--new-build",
                                                        "--format",   "--plan",        "--save-plan"};

// The pointer is into kAmountOptions itself, which lets ReadValue work out the option's position
// from it.
const AmountOption* AmountOptionNamed(std::string_view name) {
  for (const AmountOption& option : kAmountOptions) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

bool IsAffordOption(std::string_view name) {
  return AmountOptionNamed(name) ||
         std::find(kOtherOptions.begin(), kOtherOptions.end(), name) != kOtherOptions.end();
}

bool IsFlag(std::string_view name) { return name == "--first-time" || name == "--new-build"; }

// The option whose field a refusal names.
std::string_view OptionOfField(Field field) {
  // Term and Price have no row in the amounts table, so they are matched by hand; a field without
  // an option here gives an empty name.
  if (field == Field::Term) return "--years";
  if (field == Field::Price) return "--price";
  for (const AmountOption& option : kAmountOptions) {
    if (option.field == field) return option.name;
  }
  return {};
}

OptionError Refuse(std::string_view option, std::string_view why, Field field = Field::Option) {
  return {field, "hallbrook: " + std::string(option) + ": " + std::string(why)};
}

// "--name value", "--name=value", or a flag alone.
struct Walk {
  // Held by reference: the arguments must outlive the walk.
  const std::vector<std::string>& arguments;
  std::size_t next = 1;  // after "afford"
  std::optional<std::string> inlineValue;

  bool Done() const { return next >= arguments.size(); }
  // Steps past the name and keeps what follows the first equals sign: "--rate=5.29" returns
  // "--rate" and leaves "5.29" for Value. The inline value is cleared first, so that one option's
  // value is never taken for the next one's. Call it only while Done is false.
  std::string Name() {
    const std::string& argument = arguments[next++];
    inlineValue.reset();
    const std::size_t equals = argument.find('=');
    if (argument.starts_with("--") && equals != std::string::npos) {
      inlineValue = argument.substr(equals + 1);
      return argument.substr(0, equals);
    }
    return argument;
  }
  // Without an inline value the next argument is taken whatever it looks like, so "--price
  // --years" makes "--years" the price's value. "--plan=" gives an empty string, which differs
  // from nothing at all.
  std::optional<std::string> Value() {
    if (inlineValue) return inlineValue;
    if (Done()) return std::nullopt;
    return arguments[next++];
  }
};

// An amount as its entry field reads it; a sign is let through so that the entries' own check
// names what is below 0. Nothing beyond what money holds.
std::optional<Money> TypedAmount(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  // The sign is already off, so a second one, as in "--5", is left for this check to judge.
  if (!IsPlainNumber(text)) return std::nullopt;
  try {
    const Money amount = Money::FromDouble(ReadFieldNumber(text));
    return negative ? Money() - amount : amount;
  } catch (const EngineError&) {
    return std::nullopt;
  }
}

// What the options hold while they are read.
struct Typed {
  AffordabilityEntries entries;
  // One flag for each row of kAmountOptions, at the same position.
  std::array<bool, kAmountOptions.size()> given{};
  bool yearsGiven = false;
};

// Stores one value in the entries or the request, or returns the refusal that ends the parse. The
// name must already have passed IsAffordOption; flags and --plan are handled by the caller.
std::optional<OptionError> ReadValue(const std::string& name, const std::string& value, Typed& typed,
                                     AffordRequest& request) {
  if (const AmountOption* option = AmountOptionNamed(name)) {
    const std::optional<Money> amount = TypedAmount(value);
    if (!amount) {
      return Refuse(name, name == "--rate" ? NotARate(value) : NotAnAmount(value), option->field);
    }
    typed.entries.*(option->entry) = *amount;
    // The distance from the start of the table is the row's position: --heating is row 2, so
    // given[2] is set.
    typed.given[static_cast<std::size_t>(option - kAmountOptions.data())] = true;
  } else if (name == "--price") {
    const std::optional<Money> amount = TypedAmount(value);
    if (!amount) return Refuse(name, NotAnAmount(value), Field::Price);
    typed.entries.price = *amount;
  } else if (name == "--years") {
    // At most nine digits, so that std::stoi cannot overflow an int: 999999999 still fits.
    const bool whole =
        !value.empty() && value.size() <= 9 && value.find_first_not_of("0123456789") == std::string::npos;
    if (!whole) {
      return Refuse(name, Filled(Tr("CommandLine", "%1 is not a whole number of years"), {Quoted(value)}),
                    Field::Term);
    }
    // Any count beyond the limit is refused as the limit's own.
    typed.entries.amortizationYears = std::min(std::stoi(value), kLendingRules.LongestAmortizationYears + 1);
    typed.yearsGiven = true;
  } else if (name == "--compounding") {
    const auto found = std::find_if(kCompoundingChoices.begin(), kCompoundingChoices.end(),
                                    [&](const CompoundingChoice& choice) { return choice.word == value; });
    if (found == kCompoundingChoices.end()) {
      std::string words;
      for (const CompoundingChoice& choice : kCompoundingChoices)
        words += (words.empty() ? "" : ", ") + std::string(choice.word);
      return Refuse(name, NotOneOf(value, words), Field::Compounding);
    }
    typed.entries.compounding = found->value;
  } else if (name == "--province") {
    // The capitals go into a copy, so "on" is looked up as "ON" while a refusal still quotes what
    // was typed. Only a to z change, whatever the locale.
    std::string code = value;
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) {
      return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    });
    typed.entries.province = ProvinceFromCode(code);
    if (!typed.entries.province) {
      std::string codes;
      for (const ProvincePremiumTax& tax : kLendingRules.PremiumTaxes)
        codes += (codes.empty() ? "" : ", ") + std::string(tax.Code);
      return Refuse(name, NotOneOf(value, codes));
    }
  } else if (name == "--format") {
    if (value == "text") {
      request.format = OutputFormat::Text;
    } else if (value == "csv") {
      request.format = OutputFormat::Csv;
    } else {
      return Refuse(name, NotOneOf(value, "text, csv"));
    }
  } else if (name == "--save-plan") {
    if (value.empty()) return Refuse(name, NeedsAFileName());
    request.savePlanPath = value;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> AffordPlanOption(const std::vector<std::string>& arguments) {
  std::optional<std::string> plan;
  Walk walk{arguments, 1, std::nullopt};
  while (!walk.Done()) {
    const std::string name = walk.Name();
    if (!IsAffordOption(name)) return plan;  // the reader refuses the line there
    // A flag takes no argument after it; reading one here would put this walk out of step with
    // ParseAffordOptions.
    if (IsFlag(name)) continue;
    const std::optional<std::string> value = walk.Value();
    if (name == "--plan" && value) plan = value;
  }
  return plan;
}

std::variant<AffordRequest, OptionError> ParseAffordOptions(const std::vector<std::string>& arguments,
                                                            const std::optional<AffordabilityEntries>& plan) {
  AffordRequest request;
  Typed typed;
  Walk walk{arguments, 1, std::nullopt};
  while (!walk.Done()) {
    const std::string name = walk.Name();
    // Help ends the parse at once, before anything required is missed; an option refused earlier
    // in the line still wins.
    if (name == "--help" || name == "-h") {
      request.help = true;
      return request;
    }
    if (!IsAffordOption(name)) return UnknownOption(name);
    if (IsFlag(name)) {
      // A flag can only switch its entry on, so a first-time buyer set by an earlier --plan stays
      // set.
      if (walk.inlineValue) return Refuse(name, TakesNoValue());
      (name == "--first-time" ? typed.entries.firstTimeBuyer : typed.entries.newBuild) = true;
      continue;
    }
    const std::optional<std::string> value = walk.Value();
    if (!value) return Refuse(name, NeedsAValue());
    if (name == "--plan") {
      if (!request.planPath.empty()) return Refuse(name, GiveThePlanOnce());
      if (value->empty()) return Refuse(name, NeedsAFileName());
      if (!plan) return Refuse(name, WasNotRead(*value));
      request.planPath = *value;
      // The whole set of entries is replaced, flags included, while --format and --save-plan live
      // in the request and survive. Marking everything as given lets the plan stand in for the
      // required options.
      typed.entries = *plan;
      typed.given.fill(true);
      typed.yearsGiven = true;
      continue;
    }
    if (std::optional<OptionError> refused = ReadValue(name, *value, typed, request)) return *refused;
  }
  // Checked after the walk because options may come in any order; the first one missing in table
  // order is named.
  for (std::size_t i = 0; i < kAmountOptions.size(); ++i) {
    if (kAmountOptions[i].required && !typed.given[i]) {
      return Refuse(kAmountOptions[i].name, IsRequired(), kAmountOptions[i].field);
    }
  }
  if (!typed.yearsGiven) return Refuse("--years", IsRequired(), Field::Term);
  // The entries are judged together only now, since a later option may still have replaced a value
  // from the plan.
  if (std::optional<Refusal> refusal = AffordabilityRefusal(typed.entries)) {
    return Refuse(OptionOfField(refusal->field), refusal->message, refusal->field);
  }
  request.entries = typed.entries;
  return request;
}

// Two passes: the first finds the widest label and figure, the second pads to them. With widths 10
// and 9, a label of 6 and a figure of 5 are joined by 4 + 2 + 4 = 10 spaces. Lines without a
// figure are not printed, yet their labels still count towards the width.
std::string AffordText(const std::vector<AffordabilityLine>& lines) {
  int labelWidth = 0;
  int textWidth = 0;
  for (const AffordabilityLine& line : lines) {
    labelWidth = std::max(labelWidth, TextLength(line.Label));
    textWidth = std::max(textWidth, TextLength(line.Text));
  }
  std::string text;
  for (const AffordabilityLine& line : lines) {
    if (line.Text.empty()) continue;
    text += line.Label + std::string(static_cast<std::size_t>(labelWidth - TextLength(line.Label) + 2), ' ') +
            std::string(static_cast<std::size_t>(textWidth - TextLength(line.Text)), ' ') + line.Text + "\n";
  }
  return text;
}

std::string AffordCsv(const std::vector<AffordabilityLine>& lines) {
  std::string csv;
  for (const AffordabilityLine& line : lines) csv += CsvLine({line.Label, PlainValue(line.Value)});
  return csv;
}

}  // namespace hallbrook
