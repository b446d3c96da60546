#include "program/loan_options.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/day_counts.h"
#include "engine/engine_error.h"
#include "engine/number_format.h"

namespace hallbrook {
namespace {

// The principal field holds at most 16 characters; the command line holds no more.
constexpr std::size_t kPrincipalLength = 16;
// The report header dialog's box: the header stands from column 2 of an 80-column page.
constexpr std::size_t kHeaderLength = 78;

template <typename Value>
struct Word {
  std::string_view word;
  Value value;
};

// The choices by their plain words; the lists' own spellings ("semi-annual", "2-weeks") are kept too.
constexpr std::array<Word<Compounding>, 7> kCompoundingWords{{
    {"monthly", Compounding::Monthly},
    {"bimonthly", Compounding::Bimonthly},
    {"bi-monthly", Compounding::Bimonthly},
    {"quarterly", Compounding::Quarterly},
    {"semiannual", Compounding::Semiannual},
    {"semi-annual", Compounding::Semiannual},
    {"annual", Compounding::Annual},
}};
constexpr std::array<Word<PaymentFrequency>, 8> kFrequencyWords{{
    {"monthly", PaymentFrequency::Monthly},
    {"semimonthly", PaymentFrequency::Semimonthly},
    {"biweekly", PaymentFrequency::TwoWeeks},
    {"2-weeks", PaymentFrequency::TwoWeeks},
    {"weekly", PaymentFrequency::OneWeek},
    {"1-week", PaymentFrequency::OneWeek},
    {"biweekly-accelerated", PaymentFrequency::BiweeklyAccelerated},
    {"weekly-accelerated", PaymentFrequency::WeeklyAccelerated},
}};
constexpr std::array<Word<TableView>, 2> kViewWords{{
    {"all", TableView::AllPayments},
    {"annual", TableView::Annual},
}};
constexpr std::array<Word<OutputFormat>, 2> kFormatWords{{
    {"text", OutputFormat::Text},
    {"csv", OutputFormat::Csv},
}};
// The day counts by the number a person types: "365" is the "365 Normal" choice.
constexpr std::array<Word<std::size_t>, 7> kDayWords{{
    {"365.25", 0}, {"365", 1}, {"364", 2}, {"363", 3}, {"362", 4}, {"361", 5}, {"360", 6},
}};

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
  return lower;
}

template <typename Value, std::size_t N>
std::optional<Value> FromWord(const std::array<Word<Value>, N>& words, std::string_view text) {
  const std::string lower = Lower(text);
  for (const Word<Value>& word : words) {
    if (word.word == lower) return word.value;
  }
  return std::nullopt;
}

template <typename Value, std::size_t N>
std::string WordList(const std::array<Word<Value>, N>& words) {
  std::string list;
  for (const Word<Value>& word : words) list += (list.empty() ? "" : ", ") + std::string(word.word);
  return list;
}

// Digits with at most one decimal point: what the screen's fields let through, and nothing after it.
bool IsPlainNumber(std::string_view text) {
  bool digit = false;
  bool point = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

std::optional<Date> IsoDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  }
  const auto number = [&](std::size_t first, std::size_t count) {
    int value = 0;
    for (std::size_t i = first; i < first + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
  };
  const std::chrono::year_month_day day{std::chrono::year(number(0, 4)),
                                        std::chrono::month(static_cast<unsigned>(number(5, 2))),
                                        std::chrono::day(static_cast<unsigned>(number(8, 2)))};
  if (!day.ok() || number(0, 4) < 1) return std::nullopt;
  return Date(day);
}

// Walks the arguments: "--name value" or "--name=value".
class Arguments {
 public:
  explicit Arguments(const std::vector<std::string>& arguments) : arguments_(arguments) {}

  bool Done() const { return next_ >= arguments_.size(); }

  // The next option's name, and its value when it was written "--name=value".
  std::string NextName() {
    const std::string& argument = arguments_[next_++];
    const std::size_t equals = argument.find('=');
    inlineValue_.reset();
    if (argument.rfind("--", 0) == 0 && equals != std::string::npos) {
      inlineValue_ = argument.substr(equals + 1);
      return argument.substr(0, equals);
    }
    return argument;
  }

  std::optional<std::string> Value() {
    if (inlineValue_) return *inlineValue_;
    if (Done()) return std::nullopt;
    return arguments_[next_++];
  }

 private:
  const std::vector<std::string>& arguments_;
  std::size_t next_ = 0;
  std::optional<std::string> inlineValue_;
};

OptionError Refuse(std::string_view option, std::string_view why) {
  return {"hallbrook: " + std::string(option) + ": " + std::string(why)};
}

// Appended rather than `"\"" + text`, which g++ 12 at -O3 wrongly warns about (-Wrestrict).
std::string Quoted(std::string_view text) { return std::string(1, '"').append(text).append(1, '"'); }

}  // namespace

std::variant<LoanRequest, OptionError> ParseLoanOptions(const std::vector<std::string>& arguments,
                                                        const LoanDefaults& defaults) {
  LoanRequest request;
  TableEntries& entries = request.entries;
  if (arguments.empty()) return request;
  const std::string& first = arguments.front();
  if (first == "--help" || first == "-h" || first == "help") return request;
  if (first == "--version") {
    request.command = Command::Version;
    return request;
  }
  if (first == "schedule") {
    request.command = Command::Schedule;
  } else if (first == "report") {
    request.command = Command::Report;
  } else {
    return OptionError{"hallbrook: unknown command " + Quoted(first) + " (try hallbrook --help)"};
  }

  entries.compounding = kCompoundingChoices[static_cast<std::size_t>(
                                                std::clamp<int>(defaults.compoundingChoice, 0, 4))]
                            .value;
  entries.dayCount = defaults.dayCount;
  entries.firstPaymentDate = defaults.today;
  std::optional<double> principal;
  std::optional<double> rate;
  std::optional<double> termYears;
  struct Extra {
    std::string typed;
    int year;
    double amount;
  };
  std::vector<Extra> extras;

  const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
  Arguments walk(rest);
  while (!walk.Done()) {
    const std::string name = walk.NextName();
    if (name == "--help" || name == "-h") {
      request.command = Command::Help;
      return request;
    }
    static constexpr std::array<std::string_view, 13> kKnown{
        "--principal", "--rate",   "--years", "--months", "--compounding", "--frequency", "--days",
        "--view",      "--format", "--first-payment",     "--extra",       "--pdf",       "--header"};
    if (std::find(kKnown.begin(), kKnown.end(), name) == kKnown.end()) {
      return OptionError{"hallbrook: unknown option " + Quoted(name) + " (try hallbrook --help)"};
    }
    const std::optional<std::string> value = walk.Value();
    if (!value) return Refuse(name, "needs a value");

    if (name == "--principal") {
      if (!IsPlainNumber(*value) || value->size() > kPrincipalLength) {
        return Refuse(name, Quoted(*value) + " is not an amount (digits and one point, at most 16)");
      }
      principal = ReadFieldNumber(*value);
    } else if (name == "--rate") {
      if (!IsPlainNumber(*value)) return Refuse(name, Quoted(*value) + " is not a rate in percent");
      rate = ReadFieldNumber(*value);
      if (*rate <= 0) return Refuse(name, kWrongEntryMessage);
    } else if (name == "--years" || name == "--months") {
      if (termYears) return Refuse(name, "give either --years or --months, once");
      const bool months = name == "--months";
      if (!IsPlainNumber(*value)) return Refuse(name, Quoted(*value) + " is not a number");
      const double number = ReadFieldNumber(*value);
      if (number > (months ? kLongestTermMonths : kLongestTermYears)) {
        return Refuse(name, months ? kMonthLimitMessage : kTermLimitMessage);
      }
      if (number <= 0) return Refuse(name, kWrongEntryMessage);
      entries.kind = months ? LoanKind::PersonalLoan : LoanKind::Mortgage;
      termYears = months ? number / 12 : number;
    } else if (name == "--compounding") {
      const auto choice = FromWord(kCompoundingWords, *value);
      if (!choice) return Refuse(name, Quoted(*value) + " is not one of " + WordList(kCompoundingWords));
      entries.compounding = *choice;
    } else if (name == "--frequency") {
      const auto choice = FromWord(kFrequencyWords, *value);
      if (!choice) return Refuse(name, Quoted(*value) + " is not one of " + WordList(kFrequencyWords));
      entries.frequency = *choice;
    } else if (name == "--days") {
      const auto choice = FromWord(kDayWords, *value);
      if (!choice) return Refuse(name, Quoted(*value) + " is not one of " + WordList(kDayWords));
      entries.dayCount = kDayCountChoices[*choice].days;
    } else if (name == "--view") {
      const auto choice = FromWord(kViewWords, *value);
      if (!choice) return Refuse(name, Quoted(*value) + " is not one of " + WordList(kViewWords));
      entries.view = *choice;
    } else if (name == "--format") {
      const auto choice = FromWord(kFormatWords, *value);
      if (!choice) return Refuse(name, Quoted(*value) + " is not one of " + WordList(kFormatWords));
      request.format = *choice;
    } else if (name == "--first-payment") {
      const std::optional<Date> date = IsoDate(*value);
      if (!date) return Refuse(name, Quoted(*value) + " is not a date written yyyy-mm-dd");
      entries.firstPaymentDate = *date;
      entries.showDates = true;
    } else if (name == "--extra") {
      const std::size_t equals = value->find('=');
      const std::string year = value->substr(0, equals);
      const std::string amount = equals == std::string::npos ? std::string() : value->substr(equals + 1);
      if (equals == std::string::npos || year.empty() || year.size() > 2 ||
          year.find_first_not_of("0123456789") != std::string::npos || !IsPlainNumber(amount)) {
        return Refuse(name, Quoted(*value) + " is not YEAR=AMOUNT (for example 3=5000)");
      }
      extras.push_back({*value, std::stoi(year), ReadFieldNumber(amount)});
    } else if (name == "--pdf") {
      if (value->empty()) return Refuse(name, "needs a file name");
      request.pdfPath = *value;
    } else if (name == "--header") {
      if (value->size() > kHeaderLength) return Refuse(name, "is longer than 78 characters");
      request.header = *value;
    }
  }

  if (!principal) return Refuse("--principal", "is required");
  if (!rate) return Refuse("--rate", "is required");
  if (!termYears) return Refuse("--years", "(or --months) is required");
  if (request.command == Command::Report && request.pdfPath.empty()) return Refuse("--pdf", "is required");
  if (request.command != Command::Report && (!request.pdfPath.empty() || !request.header.empty())) {
    return Refuse(request.pdfPath.empty() ? "--header" : "--pdf", "belongs to the report command");
  }
  try {
    entries.principal = Money::FromDouble(*principal);
    entries.ratePercent = Money::FromDouble(*rate);
    entries.termYears = Money::FromDouble(*termYears);
  } catch (const EngineError&) {
    return Refuse("--principal", kWrongEntryMessage);
  }

  // The Additional Payments dialog offers the years of the term, numbered from 1.
  const std::int16_t years = ToInt16(entries.termYears.ToDouble());
  for (int year = 1; year <= years; ++year) entries.extraPayments.at(year, 1) = Money::FromWhole(year);
  for (const Extra& extra : extras) {
    if (extra.year < 1 || extra.year > years) {
      return Refuse("--extra", Quoted(extra.typed) + ": the year must be 1 to " + std::to_string(years));
    }
    try {
      entries.extraPayments.at(extra.year, 2) = Money::FromDouble(extra.amount);
    } catch (const EngineError&) {
      return Refuse("--extra", Quoted(extra.typed) + ": " + kWrongEntryMessage);
    }
  }
  for (int year = 1; year <= years; ++year) {
    if (entries.extraPayments.at(year, 2) > Money()) ++entries.extraPaymentCount;
  }
  return request;
}

std::string UsageText() {
  return "Usage:\n"
         "  hallbrook                      start the calculator's windows\n"
         "  hallbrook schedule LOAN [--view all|annual] [--first-payment yyyy-mm-dd]\n"
         "                      [--extra YEAR=AMOUNT ...] [--format text|csv]\n"
         "  hallbrook report LOAN [the schedule options] --pdf FILE [--header TEXT]\n"
         "  hallbrook --help | --version\n"
         "\n"
         "LOAN:\n"
         "  --principal AMOUNT             e.g. 250000 (digits and one point)\n"
         "  --rate PERCENT                 annual interest rate, e.g. 5.29\n"
         "  --years N | --months N         a mortgage in years (up to 40), or a personal loan in months\n"
         "                                 (up to 480)\n"
         "  --compounding WORD             " + WordList(kCompoundingWords) + "\n"
         "                                 (default: the one chosen in Personalize)\n"
         "  --frequency WORD               " + WordList(kFrequencyWords) + "\n"
         "                                 (default: monthly)\n"
         "  --days N                       days in the year for weekly payments: " + WordList(kDayWords) + "\n"
         "                                 (default: 365)\n"
         "\n"
         "The schedule prints the summary and the table as the Tables screens show them; with\n"
         "--format csv it prints the table as comma-separated values (plain numbers, dates yyyy-mm-dd).\n"
         "The report writes the printed table report to a PDF file.\n"
         "A value that cannot be used ends the run with a message and exit status 2; nothing is written.\n";
}

}  // namespace hallbrook
