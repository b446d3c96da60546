/*
 * Turns the arguments of a loan command into one LoanRequest, or into a single refusal that names
 * the option at fault. ParseLoanOptions reads the command, then walks the options from left to
 * right: values that stand alone go straight into the request, while figures, extras and renewals
 * wait in TypedLoan and the questions of solve and penalty in TypedQuestion. After the last option
 * these are checked against each other and the amortization, since a later option may change what
 * an earlier one is measured by. Each reading step returns an empty OptionCheck when it succeeds,
 * and the first refusal ends the run. The word tables serve the reader, its refusals and the usage
 * text alike. PlanOption finds the plan's path without parsing the rest, because the parser
 * expects the plan's contents in its defaults.
 */
#include "program/loan_options.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/day_counts.h"
#include "engine/engine_error.h"
#include "engine/entry_limits.h"
#include "engine/language.h"
#include "engine/lending_rules.h"
#include "engine/number_format.h"
#include "engine/table_text.h"
#include "program/cli_text.h"

namespace hallbrook {
namespace {

// Pairs a spelling accepted on the command line with the value it selects. FromWord lowers the
// typed text but not the table's, so an entry has to be in lower case to be matched.
template <typename Value>
struct Word {
  // A view that does not own its characters: it has to point at text that outlives the table, as a
  // string literal does.
  std::string_view word;
  Value value;
};

// A choice by the plain word its table gives it.
template <typename Value>
constexpr Word<Value> Plain(Value value) {
  // The tables are constexpr, so this lookup runs while compiling. The spelling comes from the
  // choice's own table and need not be kept in step by hand.
  return {ChoiceOf(value).word, value};
}

// The choices by their plain words; the lists' own spellings ("semi-annual", "2-weeks") are kept too.
constexpr std::array<Word<Compounding>, 7> kCompoundingWords{{
    Plain(Compounding::Monthly),
    Plain(Compounding::Bimonthly),
    {"bi-monthly", Compounding::Bimonthly},
    Plain(Compounding::Quarterly),
    Plain(Compounding::Semiannual),
    {"semi-annual", Compounding::Semiannual},
    Plain(Compounding::Annual),
}};
// A value may stand here twice, as TwoWeeks does: both spellings read as the same value, and
// WordList prints both, so the usage text and a refusal offer either one.
constexpr std::array<Word<PaymentFrequency>, 8> kFrequencyWords{{
    Plain(PaymentFrequency::Monthly),
    Plain(PaymentFrequency::Semimonthly),
    Plain(PaymentFrequency::TwoWeeks),
    {"2-weeks", PaymentFrequency::TwoWeeks},
    Plain(PaymentFrequency::OneWeek),
    {"1-week", PaymentFrequency::OneWeek},
    Plain(PaymentFrequency::BiweeklyAccelerated),
    Plain(PaymentFrequency::WeeklyAccelerated),
}};
// The words of this table and of the format, paper and solve tables are also written out in the
// synopsis lines of UsageText, so a new word has to be added there by hand.
constexpr std::array<Word<TableView>, 2> kViewWords{{
    {"all", TableView::AllPayments},
    {"annual", TableView::Annual},
}};
constexpr std::array<Word<OutputFormat>, 2> kFormatWords{{
    {"text", OutputFormat::Text},
    {"csv", OutputFormat::Csv},
}};
// Paper::Local has no word and so cannot be typed. CheckCompleteness relies on that: it takes
// Local to mean that --paper was not given.
constexpr std::array<Word<Paper>, 2> kPaperWords{{
    {"letter", Paper::Letter},
    {"a4", Paper::A4},
}};
// The kinds fall into two pairs: principal and rate are answered from --payment, lump-sum and
// raise from --pay-off-in. CheckQuestion and OptionRefusal both depend on this split, so a fifth
// kind has to be placed in one of the pairs in each.
constexpr std::array<Word<SolveFor>, 4> kSolveWords{{
    {"principal", SolveFor::Principal},
    {"lump-sum", SolveFor::LumpSum},
    {"raise", SolveFor::Raise},
    {"rate", SolveFor::Rate},
}};
// The day counts by the number a person types: "365" is the "365 Normal" choice.
constexpr std::array<Word<std::int16_t>, kDayCountChoices.size()> kDayWords = [] {
  // The value kept beside each word is the position in kDayCountChoices, not the number of days;
  // ReadChoice passes it to DayCountChoiceAt to get the days. Building the table from the choices
  // keeps the accepted words and the positions in step when a choice is added.
  std::array<Word<std::int16_t>, kDayCountChoices.size()> words{};
  for (std::size_t i = 0; i < words.size(); ++i)
    words[i] = {kDayCountChoices[i].number, static_cast<std::int16_t>(i)};
  return words;
}();

// Lowers the letters A to Z and leaves every other byte as it is, so the result does not depend on
// the locale and the bytes of a multi-byte UTF-8 character pass through unchanged. For 'S' the sum
// is 83 - 65 + 97 = 115, which is 's'.
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
  return lower;
}

// Finds the whole word without regard to the case of ASCII letters: "Semi-Annual" is lowered to
// "semi-annual" and gives Compounding::Semiannual. An abbreviation or an empty text matches no
// entry and gives nothing, which ReadWord turns into a refusal.
template <typename Value, std::size_t N>
std::optional<Value> FromWord(const std::array<Word<Value>, N>& words, std::string_view text) {
  const std::string lower = Lower(text);
  for (const Word<Value>& word : words) {
    if (word.word == lower) return word.value;
  }
  return std::nullopt;
}

// Joins the words in table order for messages and the usage text. The separator goes before each
// word but the first, so kFormatWords gives "text, csv".
template <typename Value, std::size_t N>
std::string WordList(const std::array<Word<Value>, N>& words) {
  std::string list;
  for (const Word<Value>& word : words) list += (list.empty() ? "" : ", ") + std::string(word.word);
  return list;
}

// Walks the arguments: "--name value" or "--name=value".
class Arguments {
 public:
  explicit Arguments(const std::vector<std::string>& arguments) : arguments_(arguments) {}

  bool Done() const { return next_ >= arguments_.size(); }

  // The next option's name, and its value when it was written "--name=value".
  std::string NextName() {
    // Reads without a bounds check, so Done() must have returned false just before; both loops
    // over the arguments test it.
    const std::string& argument = arguments_[next_++];
    const std::size_t equals = argument.find('=');
    // Clears what the option before left behind. Without this, "--rate=5 --years 25" would hand
    // the 5 to --years as well.
    inlineValue_.reset();
    // Only an argument that begins with two dashes is split, and at its first equals sign:
    // "--extra=3=5000" becomes the name "--extra" and the value "3=5000". "--rate=" gives an empty
    // value, which is not the same as no value.
    if (argument.rfind("--", 0) == 0 && equals != std::string::npos) {
      inlineValue_ = argument.substr(equals + 1);
      return argument.substr(0, equals);
    }
    return argument;
  }

  // Tells a flag written with a value apart from a plain one, without consuming the next argument
  // as Value() would.
  bool HasInlineValue() const { return inlineValue_.has_value(); }

  // Gives the value written after the equals sign, or else takes the next argument and moves past
  // it. That argument is taken as it stands, even when it starts with dashes: "--header --paper"
  // makes "--paper" the header. Nothing is returned when the line ends after the name. Call it at
  // most once for a name, as a second call could consume the option that follows.
  std::optional<std::string> Value() {
    if (inlineValue_) return *inlineValue_;
    if (Done()) return std::nullopt;
    return arguments_[next_++];
  }

 private:
  // A reference, not a copy: the vector has to outlive the walker. Both users declare their local
  // `rest` before it for that reason.
  const std::vector<std::string>& arguments_;
  std::size_t next_ = 0;
  std::optional<std::string> inlineValue_;
};

// The fields the options type into; the first option of a field is the one a refusal of it names.
constexpr std::array<std::pair<std::string_view, Field>, 15> kFields{{
    {"--principal", Field::Principal},
    {"--rate", Field::Rate},
    {"--years", Field::Term},
    {"--months", Field::Term},
    {"--compounding", Field::Compounding},
    {"--frequency", Field::Frequency},
    {"--first-payment", Field::Date},
    {"--extra", Field::Amount},
    {"--term", Field::RenewalTerm},
    {"--renew", Field::NewRate},
    {"--raise", Field::Increase},
    {"--payment", Field::Target},
    {"--pay-off-in", Field::Target},
    {"--after", Field::PaymentNumber},
    {"--comparison-rate", Field::ComparisonRate},
}};

// The field an option types into; an option of no one field is the option itself.
Field FieldOfOption(std::string_view option) {
  // Options that are not in the table, such as --days, --pdf or --plan, fall out of the loop and
  // count as Field::Option.
  for (const auto& [name, field] : kFields) {
    if (name == option) return field;
  }
  return Field::Option;
}

// A refusal that names the option; `field`, when given, is the one a reader's own refusal named.
OptionError Refuse(std::string_view option, std::string_view why, std::optional<Field> field = std::nullopt) {
  // Puts the program and the option before the reason, so a misplaced target reads "hallbrook:
  // --pay-off-in: belongs to solve --for lump-sum or raise". The caller passes the reason without
  // either prefix.
  return {field.value_or(FieldOfOption(option)),
          "hallbrook: " + std::string(option) + ": " + std::string(why)};
}

// A refusal of the command line, or nothing when the part read was good.
using OptionCheck = std::optional<OptionError>;

// A typed number as the field stores it, or nothing when it is beyond what money holds.
std::optional<Money> AsMoney(double number) {
  // Turns the engine's exception into an empty result, so that a reader can refuse the value under
  // its option's name. Exceptions of other types still pass through.
  try {
    return Money::FromDouble(number);
  } catch (const EngineError&) {
    return std::nullopt;
  }
}

// What the loan options hold while they are read, before they become the entries.
struct TypedLoan {
  // Empty means that neither an option nor a plan has given the figure. CheckCompleteness needs
  // this to tell a missing figure from a zero.
  std::optional<Money> principal;
  std::optional<Money> rate;
  // In years even when --months was typed: ReadLoanFigure converts the months before storing them.
  std::optional<Money> termYears;
  bool termTyped = false;  // --years or --months was given (a plan's term may be overridden once)
  struct Extra {
    // Doubles as the mark of where the payment came from: AssembleEntries quotes it under --extra
    // when it is filled and blames --plan when it is empty.
    std::string typed;  // as --extra gave it; empty for a plan's
    int year;
    Money amount;
  };
  std::vector<Extra> extras;  // a plan's first, so a later --extra for the same year replaces it
  // --term, --renew and --raise as typed: they are checked against the amortization at the end.
  std::optional<std::string> term;
  // Each entry is known to hold an equals sign, because ReadOption refuses one without it. Nothing
  // else about it has been checked before AssembleRenewals reads it.
  std::vector<std::string> renewals;
  std::vector<std::string> raises;
  // A plan's renewals: its term unless --term is given, its changes in the years no option changes.
  Renewals planRenewals;
};

// What solve and penalty are asked, apart from the loan (a plan read after them leaves them alone).
struct TypedQuestion {
  // Decides which of the two targets below is required and which is refused; see CheckQuestion.
  std::optional<SolveFor> solveFor;
  std::optional<Money> payment;
  std::optional<int> payOffYear;
  std::optional<int> afterPayment;
  std::optional<Money> comparisonRate;
};

// Names have to match exactly, case included. A name added here also needs a branch in ReadOption:
// without one it falls through to ReadChoice, which treats whatever it does not recognise as
// --days.
bool IsKnownOption(std::string_view name) {
  static constexpr std::array<std::string_view, 25> kKnown{
      "--principal", "--rate",       "--years",  "--months",          "--compounding",
      "--frequency", "--days",       "--view",   "--format",          "--first-payment",
      "--extra",     "--pdf",        "--header", "--paper",           "--term",
      "--renew",     "--raise",      "--plan",   "--save-plan",       "--for",
      "--payment",   "--pay-off-in", "--after",  "--comparison-rate", "--variable"};
  return std::find(kKnown.begin(), kKnown.end(), name) != kKnown.end();
}

// The first argument: a command, or a request for the usage or the version.
OptionCheck ReadCommand(const std::string& first, LoanRequest& request) {
  // These spellings have to be tested before the branch for a leading dash, which would refuse
  // --help and -h as options out of place.
  if (first == "--help" || first == "-h" || first == "help") {
    request.command = Command::Help;
  } else if (first == "--version") {
    request.command = Command::Version;
  } else if (first == "schedule") {
    request.command = Command::Schedule;
  } else if (first == "report") {
    request.command = Command::Report;
  } else if (first == "compare") {
    request.command = Command::Compare;
  } else if (first == "solve") {
    request.command = Command::Solve;
  } else if (first == "penalty") {
    request.command = Command::Penalty;
  } else if (first.starts_with('-')) {
    // Cuts at an equals sign so that "--rate=5" in first place is recognised as the known option
    // --rate and refused for its position, not as an unknown name. Without an equals sign, find
    // gives npos and the whole argument is kept.
    const std::string name = first.substr(0, first.find('='));
    if (IsKnownOption(name))
      return Refuse(
          name,
          Tr("CommandLine", "comes after the command (hallbrook schedule|report|compare|solve|penalty ...)"));
    return UnknownOption(name);
  } else {
    return OptionError{Field::Option,
                       "hallbrook: " + Filled(Tr("CommandLine", "unknown command %1 (try hallbrook --help)"),
                                              {Quoted(first)})};
  }
  return std::nullopt;
}

// What a loan holds before any option: the settings' compounding, the run's day count and today.
void StartEntries(const LoanDefaults& defaults, LoanRequest& request) {
  // The saved choice is a position in a list, so it is held to 0 to 4 before it is used as an
  // index: a setting of 9 selects entry 4 instead of reading past the list. The list must
  // therefore have at least five entries.
  request.loan.compounding =
      kCompoundingChoices[static_cast<std::size_t>(std::clamp<int>(defaults.compoundingChoice, 0, 4))].value;
  request.settings.dayCount = defaults.dayCount;
  // Sets the date but not showDates, which is turned on by --first-payment or by a plan that shows
  // dates.
  request.settings.firstPaymentDate = defaults.today;
}

// --principal, --rate, --years and --months, refused as the screen's fields refuse them.
OptionCheck ReadLoanFigure(const std::string& name, const std::string& value, TypedLoan& loan,
                           TableSettings& settings) {
  if (name == "--principal") {
    // The length is that of the text as typed, point included. Both tests come before the
    // conversion, so ReadFieldNumber is given plain digits of limited length.
    if (!IsPlainNumber(value) || value.size() > kPrincipalLength) {
      return Refuse(name, Filled(Tr("CommandLine", "%1 is not an amount (digits and one point, at most %2)"),
                                 {Quoted(value), std::to_string(kPrincipalLength)}));
    }
    const std::optional<Money> principal = AsMoney(ReadFieldNumber(value));
    if (!principal) return Refuse(name, WrongEntryText());
    loan.principal = principal;
  } else if (name == "--rate") {
    if (!IsPlainNumber(value)) return Refuse(name, NotARate(value));
    const double rate = ReadFieldNumber(value);
    // Zero is a plain number and passes the test before, so it has to be refused here.
    if (rate <= 0) return Refuse(name, WrongEntryText());
    loan.rate = AsMoney(rate);
    if (!loan.rate) return Refuse(name, WrongEntryText());
  } else {
    // One flag covers both options: "--years 25 --months 12" is refused just like --years given
    // twice. ApplyPlan clears the flag, so a plan's term can still be replaced once by an option
    // after it.
    if (loan.termTyped) return Refuse(name, Tr("CommandLine", "give either --years or --months, once"));
    const bool months = name == "--months";
    if (!IsPlainNumber(value))
      return Refuse(name, Filled(Tr("CommandLine", "%1 is not a number"), {Quoted(value)}));
    const double number = ReadFieldNumber(value);
    // Comes before the test for zero and below because a term that is too long has its own
    // message, worded for years or for months.
    if (number > LongestTerm(months)) return Refuse(name, TermLimitText(months));
    if (number <= 0) return Refuse(name, WrongEntryText());
    // The unit typed also decides the kind of loan, so --months after a mortgage plan makes it a
    // personal loan. OptionRefusal later reads this kind to choose between --months and --years.
    settings.kind = months ? LoanKind::PersonalLoan : LoanKind::Mortgage;
    loan.termYears = AsMoney(months ? StoredYears(number) : number);
    if (!loan.termYears) return Refuse(name, WrongEntryText());
    loan.termTyped = true;
  }
  return std::nullopt;
}

// Shared by the options that take a word from a table. `chosen` is written only on a match, so a
// refusal leaves the request as it was, and the refusal lists the words of the same table.
template <typename Value, std::size_t N>
OptionCheck ReadWord(const std::array<Word<Value>, N>& words, const std::string& name,
                     const std::string& value, Value& chosen) {
  const std::optional<Value> choice = FromWord(words, value);
  if (!choice) return Refuse(name, NotOneOf(value, WordList(words)));
  chosen = *choice;
  return std::nullopt;
}

// --compounding, --frequency, --days, --view and --format: one word from each option's list.
OptionCheck ReadChoice(const std::string& name, const std::string& value, LoanRequest& request) {
  if (name == "--compounding") return ReadWord(kCompoundingWords, name, value, request.loan.compounding);
  if (name == "--frequency") return ReadWord(kFrequencyWords, name, value, request.loan.frequency);
  if (name == "--view") return ReadWord(kViewWords, name, value, request.settings.view);
  if (name == "--format") return ReadWord(kFormatWords, name, value, request.format);
  // Reached for --days, the one name left after the tests above. The word gives a position in the
  // list of choices, which is turned into the days stored in the settings.
  std::int16_t dayChoice = 0;
  if (OptionCheck refused = ReadWord(kDayWords, name, value, dayChoice)) return refused;
  request.settings.dayCount = DayCountChoiceAt(dayChoice).days;
  return std::nullopt;
}

OptionCheck ReadFirstPayment(const std::string& name, const std::string& value, TableSettings& settings) {
  const std::optional<Date> date = ReadIsoDate(value);
  if (!date)
    return Refuse(name, Filled(Tr("CommandLine", "%1 is not a date written yyyy-mm-dd"), {Quoted(value)}));
  settings.firstPaymentDate = *date;
  // Giving a date is what makes the table show dates; there is no separate option for it.
  settings.showDates = true;
  return std::nullopt;
}

// YEAR=AMOUNT; whether the year lies in the term is known only when every option has been read.
OptionCheck ReadExtra(const std::string& name, const std::string& value, TypedLoan& loan) {
  const std::size_t equals = value.find('=');
  // Without an equals sign this is the whole text and the amount is left empty; the test below
  // refuses that case.
  const std::string year = value.substr(0, equals);
  const std::string amount = equals == std::string::npos ? std::string() : value.substr(equals + 1);
  // Limiting the year to one or two digits keeps std::stoi below within range, so it cannot throw.
  // "3=5000" passes as year 3 and amount 5000; "=5000", "123=5000" and "3x=50" are refused.
  if (equals == std::string::npos || year.empty() || year.size() > 2 ||
      year.find_first_not_of("0123456789") != std::string::npos || !IsPlainNumber(amount)) {
    return Refuse(name,
                  Filled(Tr("CommandLine", "%1 is not YEAR=AMOUNT (for example 3=5000)"), {Quoted(value)}));
  }
  const std::optional<Money> money = AsMoney(ReadFieldNumber(amount));
  if (!money) return Refuse(name, Because(value, WrongEntryText()));
  // Entries for the same year are kept side by side in the order read. AssembleEntries writes them
  // in that order, so the last one wins: "--extra 3=5000 --extra 3=2000" leaves 2000 in year 3.
  loan.extras.push_back({value, std::stoi(year), *money});
  return std::nullopt;
}

// --pdf, --header and --paper, which only the report takes (checked once every option has been read).
OptionCheck ReadReportOption(const std::string& name, const std::string& value, LoanRequest& request) {
  if (name == "--paper") return ReadWord(kPaperWords, name, value, request.paper);
  if (name == "--pdf") {
    // An empty name has to be refused here, because CheckCompleteness reads an empty pdfPath as an
    // option that was not given.
    if (value.empty()) return Refuse(name, NeedsAFileName());
    request.pdfPath = value;
  } else {
    if (value.size() > kHeaderLength)
      return Refuse(
          name, Filled(Tr("CommandLine", "is longer than %1 characters"), {std::to_string(kHeaderLength)}));
    // An empty header leaves the request as if --header had been left out.
    request.header = value;
  }
  return std::nullopt;
}

// --plan: the plan's loan replaces what the options before it gave; the options after it override it.
OptionCheck ApplyPlan(const std::string& name, const std::string& value, const LoanDefaults& defaults,
                      LoanRequest& request, TypedLoan& loan) {
  // A path already stored shows that a plan was given before. This works because the next line
  // refuses an empty path.
  if (!request.planPath.empty()) return Refuse(name, GiveThePlanOnce());
  if (value.empty()) return Refuse(name, NeedsAFileName());
  request.planPath = value;
  // Has to come before the test of defaults.plan: compare needs the path alone and goes on even
  // when no table plan was read for it.
  if (request.command == Command::Compare) return std::nullopt;  // the comparison is read by its runner
  // The file is not opened here. The caller has to have read the plan into the defaults before
  // parsing, and an empty one means that it could not.
  if (!defaults.plan) return Refuse(name, WasNotRead(value));
  const LoanEntries& planLoan = defaults.plan->loan;
  const TableSettings& planSettings = defaults.plan->settings;
  TableSettings& settings = request.settings;
  settings.kind = planSettings.kind;
  settings.view = planSettings.view;
  settings.dayCount = planSettings.dayCount;
  // The kind, view and day count are replaced in any case, but a plan without dates leaves alone
  // the date and showDates that an earlier --first-payment set.
  if (planSettings.showDates) {
    settings.showDates = true;
    settings.firstPaymentDate = planSettings.firstPaymentDate;
  }
  request.loan.compounding = planLoan.compounding;
  request.loan.frequency = planLoan.frequency;
  // The figures stay open to the options after the plan, and are checked with them at the end.
  loan = TypedLoan{};
  // The reset just above drops every loan figure, extra, term, renewal and raise typed before the
  // plan: "--rate 5 --plan FILE" runs at the plan's rate, while "--plan FILE --rate 5" runs at 5.
  loan.principal = planLoan.principal;
  loan.rate = planLoan.ratePercent;
  loan.termYears = planLoan.termYears;
  const int years = ToInt16(planLoan.termYears.ToDouble());
  for (int year = 1; year <= years; ++year) {
    const Money amount = planLoan.extraPayments.at(year, kExtraAmountColumn);
    // Years without a payment are left out. Otherwise a shorter --years after the plan would be
    // refused over empty rows beyond the new term.
    if (amount > Money()) loan.extras.push_back({std::string(), year, amount});
  }
  loan.planRenewals = planLoan.renewals;
  return std::nullopt;
}

// --for, --payment and --pay-off-in of solve; --after and --comparison-rate of penalty. Whether a
// target fits the loan is the engine's to say, so only its form is read here.
OptionCheck ReadQuestionOption(const std::string& name, const std::string& value, const LoanRequest& request,
                               TypedQuestion& question) {
  // The five names that reach this method fall into two groups, and each belongs to one command.
  // The command is known by now because it is the first argument, so a misplaced option is refused
  // before its value is looked at.
  const bool solving = name == "--for" || name == "--payment" || name == "--pay-off-in";
  if (solving && request.command != Command::Solve)
    return Refuse(name, Tr("CommandLine", "belongs to the solve command"));
  if (!solving && request.command != Command::Penalty) return Refuse(name, BelongsToPenalty());
  if (name == "--for") {
    SolveFor kind = SolveFor::Principal;
    if (OptionCheck refused = ReadWord(kSolveWords, name, value, kind)) return refused;
    question.solveFor = kind;
  } else if (name == "--payment" || name == "--comparison-rate") {
    const bool payment = name == "--payment";
    // Both options share the length limit of the principal; only the wording of the refusal
    // differs.
    if (!IsPlainNumber(value) || value.size() > kPrincipalLength) {
      return Refuse(name, payment ? NotAnAmount(value) : NotARate(value));
    }
    const std::optional<Money> number = AsMoney(ReadFieldNumber(value));
    if (!number) return Refuse(name, WrongEntryText());
    (payment ? question.payment : question.comparisonRate) = number;
  } else {
    // Up to nine digits, which an int holds; the range is the loan's.
    if (value.empty() || value.size() > 9 || value.find_first_not_of("0123456789") != std::string::npos) {
      return Refuse(name, Filled(name == "--after" ? Tr("CommandLine", "%1 is not a payment number")
                                                   : Tr("CommandLine", "%1 is not a year"),
                                 {Quoted(value)}));
    }
    (name == "--after" ? question.afterPayment : question.payOffYear) = std::stoi(value);
  }
  return std::nullopt;
}

// The compare command runs a comparison plan: it takes nothing but the plan and the output's format.
OptionCheck CheckCompareOption(const std::string& name) {
  // Called before the value is taken, so an option that compare does not accept is refused as such
  // even when its value is missing as well.
  if (name == "--plan" || name == "--format") return std::nullopt;
  return Refuse(name, Tr("CommandLine",
                         "belongs to the schedule and report commands (compare takes --plan and --format)"));
}

// One known option and its value.
OptionCheck ReadOption(const std::string& name, const std::string& value, const LoanDefaults& defaults,
                       LoanRequest& request, TypedLoan& loan, TypedQuestion& question) {
  // Sends each option to the reader of its group. The command, --help and the flag --variable are
  // dealt with before this is called, so each name that arrives here comes with a value, possibly
  // an empty one.
  if (name == "--for" || name == "--payment" || name == "--pay-off-in" || name == "--after" ||
      name == "--comparison-rate") {
    return ReadQuestionOption(name, value, request, question);
  }
  if (name == "--principal" || name == "--rate" || name == "--years" || name == "--months") {
    return ReadLoanFigure(name, value, loan, request.settings);
  }
  if (name == "--first-payment") return ReadFirstPayment(name, value, request.settings);
  if (name == "--extra") return ReadExtra(name, value, loan);
  if (name == "--plan") return ApplyPlan(name, value, defaults, request, loan);
  if (name == "--save-plan") {
    if (value.empty()) return Refuse(name, NeedsAFileName());
    request.savePlanPath = value;
    return std::nullopt;
  }
  if (name == "--term") {
    // A second --term is refused, whereas a repeated --rate or --principal simply replaces the
    // first. A plan clears the term, so one given before --plan does not count against one after
    // it.
    if (loan.term) return Refuse(name, Tr("CommandLine", "give the term once"));
    loan.term = value;
    return std::nullopt;
  }
  if (name == "--renew" || name == "--raise") {
    // The split in AssembleRenewals relies on this test. Without an equals sign its position would
    // be npos, npos + 1 wraps to 0, and the whole text would be taken as both the year and the
    // value.
    if (value.find('=') == std::string::npos) {
      return Refuse(name,
                    Filled(name == "--renew" ? Tr("CommandLine", "%1 is not YEAR=RATE (for example 6=7.25)")
                                             : Tr("CommandLine", "%1 is not YEAR=PERCENT (for example 2=10)"),
                           {Quoted(value)}));
    }
    (name == "--renew" ? loan.renewals : loan.raises).push_back(value);
    return std::nullopt;
  }
  if (name == "--pdf" || name == "--header" || name == "--paper") {
    return ReadReportOption(name, value, request);
  }
  // The last stop for the names not handled above: --compounding, --frequency, --days, --view and
  // --format.
  return ReadChoice(name, value, request);
}

// What solve and penalty need beside the loan: the question, and the target it takes.
OptionCheck CheckQuestion(const TypedQuestion& question, const LoanRequest& request) {
  if (request.command == Command::Penalty) {
    if (!question.afterPayment) return Refuse("--after", IsRequired());
    if (!question.comparisonRate) return Refuse("--comparison-rate", IsRequired());
    return std::nullopt;
  }
  if (!question.solveFor)
    return Refuse("--for", Filled(Tr("CommandLine", "is required (%1)"), {WordList(kSolveWords)}));
  const bool byPayment = *question.solveFor == SolveFor::Principal || *question.solveFor == SolveFor::Rate;
  if (byPayment) {
    // The target that does not belong is refused before the missing one, so "solve --for rate
    // --pay-off-in 10" is told that --pay-off-in is out of place rather than that --payment is
    // required.
    if (question.payOffYear)
      return Refuse("--pay-off-in", Tr("CommandLine", "belongs to solve --for lump-sum or raise"));
    if (!question.payment) return Refuse("--payment", IsRequired());
  } else {
    if (question.payment)
      return Refuse("--payment", Tr("CommandLine", "belongs to solve --for principal or rate"));
    if (!question.payOffYear) return Refuse("--pay-off-in", IsRequired());
  }
  return std::nullopt;
}

// What the command needs and what it cannot take, once every option has been read.
OptionCheck CheckCompleteness(const TypedLoan& loan, const TypedQuestion& question,
                              const LoanRequest& request) {
  // Comes first because a comparison takes no loan figures on the command line, and the tests
  // below would demand them.
  if (request.command == Command::Compare) {
    if (request.planPath.empty()) return Refuse("--plan", IsRequired());
    return std::nullopt;
  }
  if (!request.savePlanPath.empty() && request.command != Command::Schedule) {
    return Refuse("--save-plan", Tr("CommandLine", "belongs to the schedule command"));
  }
  const bool asking = request.command == Command::Solve || request.command == Command::Penalty;
  if (asking) {
    // Has to run before the figures are tested, since it makes sure that solve has a question, and
    // that question decides which figure may be left out.
    if (OptionCheck refused = CheckQuestion(question, request)) return refused;
  }
  // What solve answers needs no value of its own: the answer takes its place.
  const auto answered = [&](SolveFor kind) {
    // An empty solveFor equals no kind, so comparing the optional directly needs no test of its
    // own.
    return request.command == Command::Solve && question.solveFor == kind;
  };
  if (!loan.principal && !answered(SolveFor::Principal)) return Refuse("--principal", IsRequired());
  if (!loan.rate && !answered(SolveFor::Rate)) return Refuse("--rate", IsRequired());
  // Asked for in every case that gets here, since no kind of solve answers the term.
  // AssembleEntries relies on it when it reads termYears without a test.
  if (!loan.termYears) return Refuse("--years", Tr("CommandLine", "(or --months) is required"));
  if (request.command == Command::Report && request.pdfPath.empty()) return Refuse("--pdf", IsRequired());
  // The report options were accepted as they were read and are turned away here for the other
  // commands. An empty path, an empty header and Paper::Local each stand for an option that was
  // not given.
  if (request.command != Command::Report) {
    const std::string reportOnly = Tr("CommandLine", "belongs to the report command");
    if (!request.pdfPath.empty()) return Refuse("--pdf", reportOnly);
    if (!request.header.empty()) return Refuse("--header", reportOnly);
    if (request.paper != Paper::Local) return Refuse("--paper", reportOnly);
  }
  return std::nullopt;
}

// A plan's rate changes and increases in the years the options left alone, checked against the
// amortization in force (which an option after the plan may have changed).
OptionCheck AddPlanChanges(const Renewals& plan, Money amortizationYears, Renewals& renewals) {
  // Works on both lists because their entries each have a Year. The options' changes are already
  // in them when this runs, which is how an option takes precedence over the plan.
  const auto yearTaken = [](const auto& entries, int year) {
    return std::any_of(entries.begin(), entries.end(), [year](const auto& e) { return e.Year == year; });
  };
  for (const RateChange& change : plan.RateChanges) {
    // Skipped before the year is checked: with "--renew 6=7.25" the plan's own change in year 6 is
    // dropped without a message and 7.25 stays.
    if (yearTaken(renewals.RateChanges, change.Year)) continue;
    // The plan's reader has checked its rate; only the amortization may have changed since.
    if (const std::optional<Refusal> refusal = ChangeYearRefusal(change.Year, amortizationYears)) {
      // Blames --plan, as nobody typed this change, but hands on the field that the refusal named;
      // by itself --plan would count as Field::Option.
      return Refuse("--plan",
                    Filled(Tr("CommandLine", "rate change in year %1: %2"),
                           {std::to_string(change.Year), refusal->message}),
                    refusal->field);
    }
    AddRateChange(renewals, change);
  }
  for (const PaymentIncrease& raise : plan.Increases) {
    if (yearTaken(renewals.Increases, raise.Year)) continue;
    if (const std::optional<Refusal> refusal = ChangeYearRefusal(raise.Year, amortizationYears)) {
      return Refuse("--plan",
                    Filled(Tr("CommandLine", "payment increase in year %1: %2"),
                           {std::to_string(raise.Year), refusal->message}),
                    refusal->field);
    }
    AddPaymentIncrease(renewals, raise);
  }
  return std::nullopt;
}

// The term, the rate changes and the increases, each checked as the Renewals dialog checks it.
OptionCheck AssembleRenewals(const TypedLoan& loan, LoanEntries& entries) {
  // Written in place, so entries.termYears has to be set before this method is called; each check
  // below measures against it.
  Renewals& renewals = entries.renewals;
  // A typed term replaces the plan's, which is then not even checked. A plan term of 0 means that
  // the plan has none, and TermYears is left as it was.
  if (loan.term) {
    const auto years = ReadTermYears(*loan.term, entries.termYears);
    if (const auto* refusal = std::get_if<Refusal>(&years))
      return Refuse("--term", Because(*loan.term, refusal->message), refusal->field);
    renewals.TermYears = std::get<int>(years);
  } else if (loan.planRenewals.TermYears != 0) {
    // Checked again: a --years after the plan may have shortened the amortization below its term.
    const int term = loan.planRenewals.TermYears;
    if (const std::optional<Refusal> refusal = TermYearsRefusal(term, entries.termYears)) {
      return Refuse("--plan",
                    Filled(Tr("CommandLine", "term %1: %2"), {std::to_string(term), refusal->message}),
                    refusal->field);
    }
    renewals.TermYears = term;
  }
  // Cuts at the first equals sign: "6=7.25" gives "6" and "7.25". ReadOption has made sure that
  // there is one.
  const auto split = [](const std::string& typed) {
    const std::size_t equals = typed.find('=');
    return std::pair{typed.substr(0, equals), typed.substr(equals + 1)};
  };
  for (const std::string& typed : loan.renewals) {
    const auto [year, rate] = split(typed);
    // The changes accepted so far are passed in, so each one is read with those typed before it in
    // view, and the order of the options is kept.
    const auto change = ReadRateChange(renewals, year, rate, entries.termYears);
    if (const auto* refusal = std::get_if<Refusal>(&change))
      return Refuse("--renew", Because(typed, refusal->message), refusal->field);
    AddRateChange(renewals, std::get<RateChange>(change));
  }
  for (const std::string& typed : loan.raises) {
    const auto [year, percent] = split(typed);
    const auto raise = ReadPaymentIncrease(renewals, year, percent, entries.termYears);
    if (const auto* refusal = std::get_if<Refusal>(&raise))
      return Refuse("--raise", Because(typed, refusal->message), refusal->field);
    AddPaymentIncrease(renewals, std::get<PaymentIncrease>(raise));
  }
  // Comes last so that the years set by options are already taken when the plan's changes are
  // added.
  return AddPlanChanges(loan.planRenewals, entries.termYears, renewals);
}

// The figures as money, and the additional payments in the years the term offers.
OptionCheck AssembleEntries(const TypedLoan& loan, LoanEntries& entries) {
  // Left out only where solve answers it (CheckCompleteness): Solve puts each trial in its place.
  entries.principal = loan.principal.value_or(Money());
  entries.ratePercent = loan.rate.value_or(Money());
  // Dereferenced without a test because CheckCompleteness refuses a loan without a term; it has to
  // have run first.
  entries.termYears = *loan.termYears;

  const std::int16_t years = ToInt16(entries.termYears.ToDouble());
  // The rows are numbered for the final term before any amount goes in, so the numbering and the
  // checks below use the same number of years.
  NumberExtraPaymentYears(entries.extraPayments, years);
  for (const TypedLoan::Extra& extra : loan.extras) {
    // Keeps the index for at() within the term's rows. With --years 10, "--extra 12=5000" is
    // refused wherever it stands on the line, because the term is final by now.
    if (extra.year < 1 || extra.year > years) {
      const std::string last = std::to_string(years);
      if (!extra.typed.empty()) {
        return Refuse("--extra",
                      Filled(Tr("CommandLine", "%1: the year must be 1 to %2"), {Quoted(extra.typed), last}));
      }
      // A plan's payment named as --extra would name it.
      const std::string payment = std::to_string(extra.year) + "=" + PlainValue(CellValue{extra.amount});
      return Refuse("--plan", Filled(Tr("CommandLine", "additional payment %1: the year must be 1 to %2"),
                                     {Quoted(payment), last}));
    }
    // Assigns rather than adds, so a later entry for a year replaces the earlier one, including a
    // plan's.
    entries.extraPayments.at(extra.year, kExtraAmountColumn) = extra.amount;
  }
  // Counted from the filled rows and not from loan.extras, where two entries for one year would
  // count twice although they fill a single row.
  entries.extraPaymentCount = CountExtraPayments(entries.extraPayments, years);
  return AssembleRenewals(loan, entries);
}

}  // namespace

// Expects the arguments without the program's name: the first is the command. The result is either
// a request that passed the checks of its command or the first refusal met; a request half filled
// when an option fails is dropped.
std::variant<LoanRequest, OptionError> ParseLoanOptions(const std::vector<std::string>& arguments,
                                                        const LoanDefaults& defaults) {
  LoanRequest request;
  if (arguments.empty()) return request;
  if (OptionCheck refused = ReadCommand(arguments.front(), request)) return *refused;
  // Nothing after the command is read in these two cases, so a wrong option behind --version goes
  // unnoticed.
  if (request.command == Command::Help || request.command == Command::Version) return request;

  // Has to come before the options are read, since the plan and the options overwrite these
  // starting values.
  StartEntries(defaults, request);
  TypedLoan loan;
  TypedQuestion question;
  const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
  Arguments walk(rest);
  while (!walk.Done()) {
    const std::string name = walk.NextName();
    // Asking for help in place of an option ends the reading at once, whatever is still missing. A
    // refusal met further left has already returned, and a "--help" taken as another option's
    // value does not come through here.
    if (name == "--help" || name == "-h") {
      request.command = Command::Help;
      return request;
    }
    // Tested before a value is taken, because for an unknown name there is no telling whether the
    // next argument belongs to it.
    if (!IsKnownOption(name)) return UnknownOption(name);
    if (request.command == Command::Compare) {
      if (OptionCheck refused = CheckCompareOption(name)) return *refused;
    }
    // The one option without a value. It has to be handled before walk.Value(), which would
    // consume the option after it.
    if (name == "--variable") {
      if (walk.HasInlineValue()) return Refuse(name, TakesNoValue());
      if (request.command != Command::Penalty) return Refuse(name, BelongsToPenalty());
      request.breakTerm.rateKind = TermRateKind::Variable;
      continue;
    }
    const std::optional<std::string> value = walk.Value();
    if (!value) return Refuse(name, NeedsAValue());
    if (OptionCheck refused = ReadOption(name, *value, defaults, request, loan, question)) return *refused;
  }

  // Has to come before AssembleEntries and the dereferences below, which rely on the values it has
  // found present.
  if (OptionCheck refused = CheckCompleteness(loan, question, request)) return *refused;
  // The loan still holds its starting values here; a comparison takes its loans from the plan.
  if (request.command == Command::Compare) return request;
  if (OptionCheck refused = AssembleEntries(loan, request.loan)) return *refused;
  if (request.command == Command::Solve) {
    // The question needs one of the two targets, and the other is passed as zero. CheckQuestion
    // has made sure that solveFor and the target it needs are set.
    request.question = {*question.solveFor, question.payment.value_or(Money()),
                        question.payOffYear.value_or(0)};
  } else if (request.command == Command::Penalty) {
    // A plan's term serves as well as --term.
    if (request.loan.renewals.TermYears == 0)
      return Refuse("--term", Tr("CommandLine", "is required (the term to break)"));
    // Both values were required by CheckQuestion. The term is tested just above and not there,
    // because it may have come from the plan and is settled only when the renewals are assembled.
    request.breakTerm.paymentNumber = *question.afterPayment;
    request.breakTerm.comparisonRatePercent = *question.comparisonRate;
  }
  return request;
}

// Finds the value of --plan by stepping over names and values just as the parser does, so a
// "--plan" that is really another option's value, as in "--header --plan", is not mistaken for the
// option. It refuses nothing itself: on a faulty line it gives what it found up to there. Fewer
// than two arguments leave no room for an option after the command.
std::optional<std::string> PlanOption(const std::vector<std::string>& arguments) {
  if (arguments.size() < 2) return std::nullopt;
  const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
  Arguments walk(rest);
  std::optional<std::string> plan;
  while (!walk.Done()) {
    const std::string name = walk.NextName();
    if (!IsKnownOption(name)) return plan;  // the reader refuses the line there
    if (name == "--variable") continue;     // a flag: the next argument is an option of its own
    // Taken for every option, not just --plan, to keep the walk in step: a value left behind would
    // be read as the next name.
    const std::optional<std::string> value = walk.Value();
    // When --plan is given twice the later path is returned, and the parser refuses the line in
    // any case. A --plan at the very end has no value and changes nothing.
    if (name == "--plan" && value) plan = value;
  }
  return plan;
}

namespace {

// The date of the lending rules, yyyy-mm-dd.
std::string RulesDate() { return IsoDateText(Date(kLendingRules.AsOf)); }

// Lists the codes in the order of the premium tax table, so a province added to the rules appears
// in the usage text without a change here.
std::string ProvinceCodes() {
  std::string codes;
  for (const ProvincePremiumTax& tax : kLendingRules.PremiumTaxes)
    codes += (codes.empty() ? "" : ", ") + std::string(tax.Code);
  return codes;
}

}  // namespace

// Names the option behind a refusal that knows only its field, for refusals that arise once the
// request has been parsed. It needs that parsed request because two fields are shared by options
// that the field alone cannot tell apart.
OptionError OptionRefusal(const Refusal& refusal, const LoanRequest& request) {
  std::string_view option;
  // Target belongs to both --payment and --pay-off-in. The table below would give --payment each
  // time, as it is listed first, so the kind of question has to decide.
  if (refusal.field == Field::Target) {
    const SolveFor kind = request.question.kind;
    option = kind == SolveFor::LumpSum || kind == SolveFor::Raise ? "--pay-off-in" : "--payment";
  } else if (refusal.field == Field::Term && request.settings.kind == LoanKind::PersonalLoan) {
    // The table lists --years first for the term, which would name an option the user of a
    // personal loan may not have typed.
    option = "--months";
  } else {
    for (const auto& [name, field] : kFields) {
      if (field == refusal.field) {
        option = name;
        // Stops at the first match, which makes the order of kFields matter: the option to be
        // named for a field has to stand before its others.
        break;
      }
    }
  }
  // A field that no option types into gives the message without an option's name.
  if (option.empty()) return {refusal.field, "hallbrook: " + refusal.message};
  return {refusal.field, "hallbrook: " + std::string(option) + ": " + refusal.message};
}

// Each part one sentence of the catalog, so that a language lays out its own lines; the word lists,
// the rules' date and the provinces' codes are filled in, the same in every language.
std::string UsageText() {
  // The words of --view, --format, --paper and --for are spelled out in these lines and not filled
  // in from their tables.
  std::string text =
      Tr("Usage",
         "Usage:\n"
         "  hallbrook                      start the calculator's windows\n"
         "  hallbrook FILE.hallbrook       start the windows with that plan open\n"
         "  hallbrook schedule LOAN [--view all|annual] [--first-payment yyyy-mm-dd]\n"
         "                      [--extra YEAR=AMOUNT ...] [--term YEARS] [--renew YEAR=RATE ...]\n"
         "                      [--raise YEAR=PERCENT ...] [--format text|csv] [--save-plan FILE]\n"
         "  hallbrook report LOAN [the schedule options] --pdf FILE [--header TEXT]\n"
         "                      [--paper letter|a4]\n"
         "  hallbrook compare --plan FILE [--format text|csv]\n"
         "  hallbrook solve LOAN --for principal|rate --payment AMOUNT [the schedule options]\n"
         "  hallbrook solve LOAN --for lump-sum|raise --pay-off-in YEAR [the schedule options]\n"
         "  hallbrook penalty LOAN --term YEARS --after N --comparison-rate PERCENT [--variable]\n"
         "                      [the schedule options]\n"
         "  hallbrook afford --income N --property-tax N --heating N --condo-fees N --debts N\n"
         "                      --rate R --years Y [--compounding C] [--down N] [--price N]\n"
         "                      [--province XX] [--first-time|--new-build] [--format text|csv]\n"
         "                      [--plan FILE] [--save-plan FILE]\n"
         "  hallbrook --help | --version\n"
         "\n");
  // The numbered places are filled from the tables the reader uses, so an added word shows up here
  // by itself. The limits of 40 years and 480 months (40 times 12) are written in the text,
  // whereas ReadLoanFigure takes its limits from LongestTerm; a change to one needs a change to
  // the other.
  text += Filled(
      Tr("Usage",
         "LOAN:\n"
         "  --plan FILE                    a table plan (.hallbrook) saved by the windows or --save-plan;\n"
         "                                 the options after it override its values\n"
         "  --principal AMOUNT             e.g. 250000 (digits and one point)\n"
         "  --rate PERCENT                 annual interest rate, e.g. 5.29\n"
         "  --years N | --months N         a mortgage in years (up to 40), or a personal loan in months\n"
         "                                 (up to 480)\n"
         "  --compounding WORD             %1\n"
         "                                 (default: the one chosen in Personalize)\n"
         "  --frequency WORD               %2\n"
         "                                 (default: monthly)\n"
         "  --days N                       days in the year for weekly payments: %3\n"
         "                                 (default: 365)\n"
         "\n"),
      {WordList(kCompoundingWords), WordList(kFrequencyWords), WordList(kDayWords)});
  text +=
      Tr("Usage",
         "RENEWALS (as the Renewals dialog takes them):\n"
         "  --term YEARS                   the years the rate is fixed for, 1 to the amortization; the\n"
         "                                 summary then gives the figures at the end of the term\n"
         "  --renew YEAR=RATE              from the first payment of YEAR (2 to 40) the loan runs at RATE,\n"
         "                                 its payment recalculated over the years left\n"
         "  --raise YEAR=PERCENT           from the first payment of YEAR the payment is raised by PERCENT\n"
         "                                 (0.01 to 100)\n"
         "\n");
  // Describes the same pairing that CheckQuestion enforces, a payment for principal and rate and a
  // year for the other two, so the two have to be changed together.
  text +=
      Tr("Usage",
         "SOLVE (the loan answered backwards; LOAN needs no value for what is asked):\n"
         "  --for WORD                     principal: the largest principal, to the cent, whose payment\n"
         "                                 is at most --payment; rate: the highest rate, to 0.001, whose\n"
         "                                 payment is; lump-sum: the smallest additional payment of each\n"
         "                                 year from 1 to --pay-off-in that pays the loan off by then;\n"
         "                                 raise: the smallest payment increase, to 0.01 percent, of\n"
         "                                 each year from 2 on that does\n"
         "  --payment AMOUNT               the payment as the summary shows it, e.g. 1800\n"
         "  --pay-off-in YEAR              the year the last payment falls in at the latest\n"
         "\n");
  text += Tr("Usage",
             "PENALTY (breaking the term; --term is required):\n"
             "  --after N                      the payment of the term after which it is broken\n"
             "  --comparison-rate PERCENT      the lender's rate today for a term like the one left, less\n"
             "                                 any discount received\n"
             "  --variable                     a variable rate: three months' interest (a fixed rate pays\n"
             "                                 the greater of that and the interest-rate differential)\n"
             "\n");
  // The date, the longest amortization and the province codes come from kLendingRules, in the
  // order %1, %2, %3; new rules therefore update these places. The other figures in the section
  // are fixed text.
  text +=
      Filled(Tr("Usage",
                "AFFORD (how much a household can borrow, by the lenders' rules as of %1):\n"
                "  --income N                     gross yearly household income\n"
                "  --property-tax N               yearly property tax\n"
                "  --heating N                    monthly heating\n"
                "  --condo-fees N                 monthly condominium fees (half of them count)\n"
                "  --debts N                      other monthly debt payments (cars, cards, loans)\n"
                "  --rate R                       the contract rate in percent (the loan qualifies at the\n"
                "                                 federal minimum qualifying rate)\n"
                "  --years Y                      amortization, 1 to %2 years\n"
                "  --compounding C                as above (default: semiannual)\n"
                "  --down N                       the down payment (default: 0)\n"
                "  --price N                      a price to judge; the figures are then of that price\n"
                "  --province XX                  %3\n"
                "                                 (for the provincial sales tax on the insurance premium)\n"
                "  --first-time, --new-build      a first-time buyer, a newly built home (the longest\n"
                "                                 amortization is insured only for these)\n"
                "  --plan FILE, --save-plan FILE  an affordability plan to start from, or to write\n"
                "\n"),
             {RulesDate(), std::to_string(kLendingRules.LongestAmortizationYears), ProvinceCodes()});
  // The exit status in the closing sentence is the one RunCommandLine promises for a value that
  // cannot be used, so it has to change if that does.
  text += Tr("Usage",
             "The schedule prints the summary and the table as the Tables screens show them; with\n"
             "--format csv it prints the table as comma-separated values (plain numbers, dates yyyy-mm-dd).\n"
             "The report writes the printed table report to a PDF file, on Letter paper where the locale's\n"
             "country uses Letter (LC_ALL, LC_PAPER or LANG: Canada, the United States, Mexico, ...) and A4\n"
             "elsewhere, unless --paper names one. --save-plan also writes the loan as a plan file. The\n"
             "compare command calculates a comparison plan's rows in order and prints the Mortgage\n"
             "Comparisons grid, the additional payments the rows applied and each row's term figures.\n"
             "afford prints the qualifying rate, the maximum mortgage and the ratio that binds it, the\n"
             "maximum price, and the figures of the price entered (or else of the maximum price), one a\n"
             "line; --format csv gives label,value lines with plain numbers.\n"
             "solve prints the answer on its first line, then the summary of the loan with the answer\n"
             "applied as schedule prints it; with --format csv the question and the plain answer, then\n"
             "the table as schedule --format csv prints it. penalty prints the balance after the payment,\n"
             "three months' interest, the interest-rate differential and which one applies; --format csv\n"
             "gives label,value lines with plain numbers.\n"
             "An argument, value or plan that cannot be used ends the run with a message and exit status 2;\n"
             "nothing is written.\n");
  return text;
}

}  // namespace hallbrook
