#include "plans/plan.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QSaveFile>
#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <deque>
#include <set>
#include <string_view>
#include <unordered_map>

#include "engine/comparison.h"  // the row limit
#include "engine/day_counts.h"
#include "engine/engine_error.h"
#include "engine/entry_limits.h"
#include "engine/number_format.h"
#include "engine/refusal.h"
#include "engine/renewals.h"
#include "engine/tables.h"

namespace hallbrook {
namespace {

// The refusals' sentences, in the language in force; the file's own words (member names, plan words,
// the values quoted) stay as the file has them.
class PlanReaderText {
  Q_DECLARE_TR_FUNCTIONS(PlanReaderText)
};

std::string Say(const QString& sentence) { return sentence.toStdString(); }

// `sentence` with its %1, %2... filled at once, so a part's own "%2" stays as it is.
template <typename... Parts>
std::string Say(const QString& sentence, const Parts&... parts) {
  return sentence.arg(QString::fromStdString(std::string(parts))...).toStdString();
}

// A place the refusal is about, before what is said of it: "row 2: ".
std::string Place(const std::string& place) {
  return Say(QCoreApplication::translate("PlanReaderText", "%1: "), place);
}
std::string RowPlace(std::size_t row) {
  return Place(Say(QCoreApplication::translate("PlanReaderText", "row %1"), std::to_string(row)));
}

// Amounts are written with the decimals Money keeps, and no more.
constexpr int kMoneyDecimals = 4;

// A choice by the plain word its table gives it.
template <typename Choice, std::size_t N>
std::string_view WordOf(const std::array<Choice, N>& choices, decltype(Choice::value) value) {
  for (const Choice& choice : choices) {
    if (choice.value == value) return choice.word;
  }
  return choices.front().word;
}

template <typename Choice, std::size_t N>
std::string WordList(const std::array<Choice, N>& choices) {
  std::string list;
  for (const Choice& choice : choices) list += (list.empty() ? "" : ", ") + std::string(choice.word);
  return list;
}

// ---------------------------------------------------------------- writing

// The exact decimal text of an amount: no trailing zeros, no point for a whole amount.
std::string DecimalText(Money amount) {
  const std::int64_t units = amount.Units();
  const bool negative = units < 0;
  // Units() of the lowest value has no positive counterpart: work on the unsigned magnitude.
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
  std::string text = std::to_string(magnitude / Money::kScale);
  std::string decimals = std::to_string(magnitude % Money::kScale);
  decimals.insert(0, kMoneyDecimals - decimals.size(), '0');
  while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
  if (!decimals.empty()) text += "." + decimals;
  return negative ? "-" + text : text;
}

// QJsonObject keeps its keys in alphabetical order, and a plan's reader (a person, or another
// program) wants "format" and "version" first: each object is written from its members in order,
// every single value through QJsonDocument. Small entries (a year and an amount) take one line each.
class OrderedObject {
 public:
  OrderedObject& Add(const char* key, const QJsonValue& value) {
    members_.emplace_back(key, ValueText(value));
    return *this;
  }
  OrderedObject& Add(const char* key, const OrderedObject& object) {
    members_.emplace_back(key, object.Text());
    return *this;
  }
  // Entries of a year and a value, one line each; or whole loans, one block each.
  OrderedObject& Add(const char* key, const std::vector<OrderedObject>& objects, bool oneLineEach) {
    QByteArray text = "[";
    for (std::size_t i = 0; i < objects.size(); ++i) {
      if (oneLineEach) {
        text += (i ? ",\n    " : "\n    ") + objects[i].Line();
      } else {
        text += (i ? ",\n    " : "\n    ") + Shifted(objects[i].Text());
      }
    }
    members_.emplace_back(key, text + (objects.empty() ? "]" : "\n]"));
    return *this;
  }

  // Four blanks a level, as QJsonDocument indents; nested text is shifted by its parent.
  QByteArray Text() const {
    QByteArray text = "{";
    for (std::size_t i = 0; i < members_.size(); ++i) {
      text += (i ? ",\n    \"" : "\n    \"") + members_[i].first + "\": " + Shifted(members_[i].second);
    }
    return text + (members_.empty() ? "}" : "\n}");
  }

  QByteArray Line() const {
    QByteArray text = "{";
    for (std::size_t i = 0; i < members_.size(); ++i) {
      text += (i ? ", \"" : "\"") + members_[i].first + "\": " + members_[i].second;
    }
    return text + "}";
  }

 private:
  static QByteArray ValueText(const QJsonValue& value) {
    // A one-element array is the smallest document that holds any value.
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return text.mid(1, text.size() - 2);
  }
  static QByteArray Shifted(QByteArray text) { return text.replace("\n", "\n    "); }

  std::vector<std::pair<QByteArray, QByteArray>> members_;
};

QJsonValue Decimal(Money amount) { return QString::fromStdString(DecimalText(amount)); }

OrderedObject LoanObject(const PlanLoan& loan) {
  OrderedObject object;
  object.Add("principal", Decimal(loan.principal))
      .Add("rate", Decimal(loan.ratePercent))
      .Add("term", Decimal(loan.term))
      .Add("compounding", QString::fromUtf8(WordOf(kCompoundingChoices, loan.compounding)))
      .Add("frequency", QString::fromUtf8(WordOf(kFrequencyChoices, loan.frequency)));
  std::vector<OrderedObject> payments;
  for (const auto& [year, amount] : loan.additionalPayments) {
    payments.push_back(OrderedObject().Add("year", year).Add("amount", Decimal(amount)));
  }
  object.Add("additionalPayments", payments, true);
  if (!loan.renewals.Empty()) {
    OrderedObject renewals;
    if (loan.renewals.TermYears != 0) renewals.Add("term", loan.renewals.TermYears);
    std::vector<OrderedObject> changes;
    for (const RateChange& change : loan.renewals.RateChanges) {
      changes.push_back(OrderedObject().Add("year", change.Year).Add("rate", Decimal(change.RatePercent)));
    }
    std::vector<OrderedObject> increases;
    for (const PaymentIncrease& increase : loan.renewals.Increases) {
      increases.push_back(
          OrderedObject().Add("year", increase.Year).Add("percent", Decimal(increase.Percent)));
    }
    renewals.Add("rateChanges", changes, true).Add("increases", increases, true);
    object.Add("renewals", renewals);
  }
  return object;
}

// ---------------------------------------------------------------- reading

// The reader throws its refusals (a Refusal: the field it concerns where there is one, and the reason)
// on their way out; `ReadPlan` turns the reason into a PlanRefusal.

// Anything read from the file, as a refusal quotes it: at most kQuoteLength characters, cut with "…",
// and control characters (which JSON can only hold escaped) shown as the file writes them, so that a
// name of 100,000 characters or one with line breaks still gives one short line.
constexpr qsizetype kQuoteLength = 40;

std::string FileText(const std::string& text) {
  const QString whole = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  QString shown;
  for (qsizetype i = 0; i < whole.size();) {
    const char32_t c =
        whole.at(i).isHighSurrogate() && i + 1 < whole.size() && whole.at(i + 1).isLowSurrogate()
            ? QChar::surrogateToUcs4(whole.at(i), whole.at(i + 1))
            : whole.at(i).unicode();
    const qsizetype units = c > 0xFFFF ? 2 : 1;
    QString piece = whole.mid(i, units);
    if (c == '\n') {
      piece = QStringLiteral("\\n");
    } else if (c == '\t') {
      piece = QStringLiteral("\\t");
    } else if (c == '\r') {
      piece = QStringLiteral("\\r");
    } else if (c < 0x20 || c == 0x7F || c == 0x2028 || c == 0x2029) {
      piece = QStringLiteral("\\u%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'));
    }
    if (shown.size() + piece.size() > kQuoteLength) return (shown + QChar(0x2026)).toStdString();
    shown += piece;
    i += units;
  }
  return shown.toStdString();
}

// A name or value in quotes; every quote of the file's own text goes through FileText.
std::string Quoted(const std::string& text) {
  return std::string(1, '"').append(FileText(text)).append(1, '"');
}

// The members an object may have: another name is a typing error of whoever wrote the file.
void CheckMembers(const QJsonObject& object, std::initializer_list<const char*> known,
                  const std::string& where) {
  for (const QString& key : object.keys()) {
    if (std::none_of(known.begin(), known.end(),
                     [&](const char* name) { return key == QLatin1String(name); })) {
      throw Refusal{Field::None,
                    where + Say(PlanReaderText::tr("unknown field %1"), Quoted(key.toStdString()))};
    }
  }
}

QJsonValue Required(const QJsonObject& object, const char* key, const std::string& where) {
  const QJsonValue value = object.value(QLatin1String(key));
  if (value.isUndefined())
    throw Refusal{Field::None, where + Say(PlanReaderText::tr("%1 is missing"), Quoted(key))};
  return value;
}

std::string Text(const QJsonValue& value, const char* key, const std::string& where) {
  if (!value.isString())
    throw Refusal{Field::None,
                  where + Say(QCoreApplication::translate("PlanReaderText", "%1 must be text"), Quoted(key))};
  return value.toString().toStdString();
}

// An amount as typed: digits with at most one point, read straight into Money's units. More decimals
// than Money keeps, or a value beyond its range, is refused rather than rounded.
Money DecimalValue(const QJsonValue& value, const char* key, const std::string& where,
                   qsizetype longest = 0) {
  if (value.isDouble()) {
    throw Refusal{Field::None,
                  where + Say(PlanReaderText::tr("%1 must be written as text, e.g. \"250000\" or \"5.29\""),
                              Quoted(key))};
  }
  const std::string text = Text(value, key, where);
  const std::string refusal = where + Say(PlanReaderText::tr("%1 %2 is not a number (digits and one point)"),
                                          Quoted(key), Quoted(text));
  std::int64_t whole = 0;
  std::int64_t decimals = 0;
  int decimalCount = 0;
  bool point = false;
  bool digit = false;
  for (const char c : text) {
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      digit = true;
      if (point) {
        if (++decimalCount > kMoneyDecimals) {
          throw Refusal{Field::None, where + Say(PlanReaderText::tr("%1 %2 has more than 4 decimals"),
                                                 Quoted(key), Quoted(text))};
        }
        decimals = decimals * 10 + (c - '0');
      } else if (__builtin_mul_overflow(whole, 10, &whole) ||
                 __builtin_add_overflow(whole, c - '0', &whole)) {
        throw Refusal{Field::None, where + WrongEntryText()};
      }
    } else {
      throw Refusal{Field::None, refusal};
    }
  }
  if (!digit) throw Refusal{Field::None, refusal};
  if (longest > 0 && static_cast<qsizetype>(text.size()) > longest) {
    throw Refusal{Field::None,
                  where + Say(PlanReaderText::tr("%1 %2 is longer than its field (%3 characters)"),
                              Quoted(key), Quoted(text), std::to_string(longest))};
  }
  for (int i = decimalCount; i < kMoneyDecimals; ++i) decimals *= 10;
  std::int64_t units = 0;
  if (__builtin_mul_overflow(whole, Money::kScale, &units) ||
      __builtin_add_overflow(units, decimals, &units)) {
    throw Refusal{Field::None, where + WrongEntryText()};
  }
  return Money::FromUnits(units);
}

// A whole number in JSON: 3, never "3" or 3.5.
int WholeValue(const QJsonValue& value, const char* key, const std::string& where) {
  const double number = value.toDouble(-1.5);
  // The range first: a cast of a number beyond int's range is undefined.
  if (!value.isDouble() || !(number >= -1000 && number <= 1000) || number != std::floor(number)) {
    throw Refusal{Field::None, where + Say(PlanReaderText::tr("%1 must be a whole number"), Quoted(key))};
  }
  return static_cast<int>(number);
}

template <typename Choice, std::size_t N>
auto ChosenValue(const QJsonValue& value, const std::array<Choice, N>& choices, const char* key,
                 const std::string& where) {
  const std::string text = Text(value, key, where);
  for (const Choice& choice : choices) {
    if (text == choice.word) return choice.value;
  }
  throw Refusal{Field::None, where + Say(PlanReaderText::tr("%1 %2 is not one of %3"), Quoted(key),
                                         Quoted(text), WordList(choices))};
}

QJsonArray ArrayValue(const QJsonObject& object, const char* key, const std::string& where) {
  const QJsonValue value = object.value(QLatin1String(key));
  if (value.isUndefined()) return {};
  if (!value.isArray())
    throw Refusal{Field::None, where + Say(PlanReaderText::tr("%1 must be a list"), Quoted(key))};
  return value.toArray();
}

QJsonObject ObjectValue(const QJsonValue& value, const char* key, const std::string& where) {
  if (!value.isObject())
    throw Refusal{Field::None, where + Say(PlanReaderText::tr("%1 must be an object"), Quoted(key))};
  return value.toObject();
}

// The amortization in years, as the entry fields store it: a term in months is kept as months / 12.
Money AmortizationYears(const PlanLoan& loan) {
  return loan.termInMonths ? StoredYears(loan.term) : loan.term;
}

// The term as the term field takes it: a whole number, 1 to the screen's limit.
Money TermValue(const QJsonValue& value, bool months, const std::string& where) {
  const Money term = DecimalValue(value, "term", where);
  if (term > Money::FromWhole(LongestTerm(months)))
    throw Refusal{Field::Term, where + TermLimitText(months)};
  if (term.Units() % Money::kScale != 0)
    throw Refusal{Field::Term, where + Say(PlanReaderText::tr("%1 must be a whole number"), "\"term\"")};
  if (term <= Money()) throw Refusal{Field::Term, where + WrongEntryText()};
  return term;
}

// The additional payments, each checked as the Additional Payments dialog checks its year and amount.
void ReadAdditionalPayments(const QJsonObject& object, PlanLoan& loan, const std::string& where) {
  const int years = ToInt16(AmortizationYears(loan).ToDouble());
  for (const QJsonValue& item : ArrayValue(object, "additionalPayments", where)) {
    const QJsonObject payment = ObjectValue(item, "additionalPayments", where);
    CheckMembers(payment, {"year", "amount"}, where + Place(Say(PlanReaderText::tr("additional payment"))));
    const int year = WholeValue(Required(payment, "year", where), "year", where);
    if (year > years || year < 0)
      throw Refusal{Field::Year, where + Say(PlanReaderText::tr("Year number does not exist."))};
    if (year == 0)
      throw Refusal{Field::Year, where + Say(PlanReaderText::tr("Must have a valid year number."))};
    const std::string inYear =
        where + Place(Say(PlanReaderText::tr("additional payment of year %1"), std::to_string(year)));
    const Money amount = DecimalValue(Required(payment, "amount", inYear), "amount", inYear, kPaymentLength);
    if (amount <= Money())
      throw Refusal{Field::Amount, inYear + Say(PlanReaderText::tr("the amount must be above 0"))};
    const auto same = [year](const auto& entry) { return entry.first == year; };
    if (std::any_of(loan.additionalPayments.begin(), loan.additionalPayments.end(), same)) {
      throw Refusal{Field::Year, where + Say(PlanReaderText::tr("year %1 has two additional payments"),
                                             std::to_string(year))};
    }
    loan.additionalPayments.emplace_back(year, amount);
  }
  std::sort(loan.additionalPayments.begin(), loan.additionalPayments.end());
}

// The term, rate changes and increases, each through the Renewals dialog's own reader.
void ReadRenewals(const QJsonObject& object, PlanLoan& loan, const std::string& where) {
  const QJsonValue value = object.value(QLatin1String("renewals"));
  if (value.isUndefined()) return;
  const QJsonObject renewals = ObjectValue(value, "renewals", where);
  CheckMembers(renewals, {"term", "rateChanges", "increases"}, where + Place("renewals"));
  const Money amortization = AmortizationYears(loan);
  if (renewals.contains(QLatin1String("term"))) {
    const int term = WholeValue(renewals.value(QLatin1String("term")), "term", where + Place("renewals"));
    if (std::optional<Refusal> refusal = TermYearsRefusal(term, amortization)) {
      throw Refusal{refusal->field, where + refusal->message};
    }
    loan.renewals.TermYears = term;
  }
  const auto year = [&](const QJsonObject& entry, const std::string& in) {
    return WholeValue(Required(entry, "year", in), "year", in);
  };
  for (const QJsonValue& item : ArrayValue(renewals, "rateChanges", where)) {
    const QJsonObject entry = ObjectValue(item, "rateChanges", where);
    const std::string in = where + Place(Say(PlanReaderText::tr("rate change")));
    CheckMembers(entry, {"year", "rate"}, in);
    const RateChange change{year(entry, in), DecimalValue(Required(entry, "rate", in), "rate", in)};
    if (std::optional<Refusal> refusal = RateChangeRefusal(loan.renewals, change, amortization)) {
      throw Refusal{refusal->field, where + refusal->message};
    }
    AddRateChange(loan.renewals, change);
  }
  for (const QJsonValue& item : ArrayValue(renewals, "increases", where)) {
    const QJsonObject entry = ObjectValue(item, "increases", where);
    const std::string in = where + Place(Say(PlanReaderText::tr("payment increase")));
    CheckMembers(entry, {"year", "percent"}, in);
    const PaymentIncrease raise{year(entry, in), DecimalValue(Required(entry, "percent", in), "percent", in)};
    if (std::optional<Refusal> refusal = PaymentIncreaseRefusal(loan.renewals, raise, amortization)) {
      throw Refusal{refusal->field, where + refusal->message};
    }
    AddPaymentIncrease(loan.renewals, raise);
  }
}

PlanLoan ReadLoan(const QJsonObject& object, bool termInMonths, const std::string& where) {
  CheckMembers(object,
               {"principal", "rate", "term", "compounding", "frequency", "additionalPayments", "renewals"},
               where);
  PlanLoan loan;
  loan.termInMonths = termInMonths;
  loan.principal = DecimalValue(Required(object, "principal", where), "principal", where, kPrincipalLength);
  loan.ratePercent = DecimalValue(Required(object, "rate", where), "rate", where);
  if (loan.ratePercent <= Money()) throw Refusal{Field::Rate, where + WrongEntryText()};
  loan.term = TermValue(Required(object, "term", where), termInMonths, where);
  loan.compounding =
      ChosenValue(Required(object, "compounding", where), kCompoundingChoices, "compounding", where);
  loan.frequency = ChosenValue(Required(object, "frequency", where), kFrequencyChoices, "frequency", where);
  ReadAdditionalPayments(object, loan, where);
  ReadRenewals(object, loan, where);
  return loan;
}

// The day count a plan was calculated with; a plan without one (every table plan written before they
// kept theirs) was calculated with 365.
float DaysInYear(const QJsonObject& object) {
  const QJsonValue value = object.value(QLatin1String("daysInYear"));
  if (value.isUndefined()) return DayCountChoiceAt(kDefaultDayCountChoice).days.DaysInYear;
  const std::string text = Text(value, "daysInYear", "");
  std::string numbers;
  for (const DayCountChoiceRow& choice : kDayCountChoices) {
    if (text == choice.number) return choice.days.DaysInYear;
    numbers += (numbers.empty() ? "" : ", ") + std::string(choice.number);
  }
  throw Refusal{Field::None,
                Say(PlanReaderText::tr("%1 %2 is not one of %3"), "\"daysInYear\"", Quoted(text), numbers)};
}

TablePlan ReadTablePlan(const QJsonObject& object) {
  CheckMembers(
      object,
      {"format", "version", "plan", "screen", "daysInYear", "loan", "view", "showDates", "firstPaymentDate"},
      "");
  TablePlan plan;
  plan.daysInYear = DaysInYear(object);
  const std::string screen = Text(Required(object, "screen", ""), "screen", "");
  if (screen == "mortgage") {
    plan.kind = LoanKind::Mortgage;
  } else if (screen == "personal-loan") {
    plan.kind = LoanKind::PersonalLoan;
  } else {
    throw Refusal{Field::None, Say(PlanReaderText::tr("%1 %2 is not one of %3"), "\"screen\"", Quoted(screen),
                                   "mortgage, personal-loan")};
  }
  plan.loan = ReadLoan(ObjectValue(Required(object, "loan", ""), "loan", ""),
                       plan.kind == LoanKind::PersonalLoan, "");
  if (object.contains(QLatin1String("view"))) {
    const std::string view = Text(object.value(QLatin1String("view")), "view", "");
    if (view == "annual") {
      plan.view = TableView::Annual;
    } else if (view == "all") {
      plan.view = TableView::AllPayments;
    } else {
      throw Refusal{Field::None, Say(PlanReaderText::tr("%1 %2 is not one of %3"), "\"view\"", Quoted(view),
                                     "annual, all")};
    }
  }
  if (object.contains(QLatin1String("showDates"))) {
    const QJsonValue value = object.value(QLatin1String("showDates"));
    if (!value.isBool())
      throw Refusal{Field::None, Say(PlanReaderText::tr("%1 must be true or false"), "\"showDates\"")};
    plan.showDates = value.toBool();
  }
  if (object.contains(QLatin1String("firstPaymentDate"))) {
    const std::string text = Text(object.value(QLatin1String("firstPaymentDate")), "firstPaymentDate", "");
    plan.firstPaymentDate = ReadIsoDate(text);
    if (!plan.firstPaymentDate)
      throw Refusal{Field::None, Say(PlanReaderText::tr("%1 %2 is not a date written yyyy-mm-dd"),
                                     "\"firstPaymentDate\"", Quoted(text))};
  }
  if (plan.showDates && !plan.firstPaymentDate)
    throw Refusal{Field::None,
                  Say(PlanReaderText::tr("%1 needs a %2"), "\"showDates\"", "\"firstPaymentDate\"")};
  return plan;
}

ComparisonPlan ReadComparisonPlan(const QJsonObject& object) {
  CheckMembers(object, {"format", "version", "plan", "daysInYear", "rows"}, "");
  ComparisonPlan plan;
  plan.daysInYear = DaysInYear(object);
  const QJsonValue rows = Required(object, "rows", "");
  if (!rows.isArray()) throw Refusal{Field::None, Say(PlanReaderText::tr("%1 must be a list"), "\"rows\"")};
  const QJsonArray list = rows.toArray();
  if (list.isEmpty())
    throw Refusal{Field::None, Say(PlanReaderText::tr("a comparison needs at least one row"))};
  if (list.size() > kComparisonRowLimit) throw Refusal{Field::None, Tr("Refusals", kRowLimitMessage)};
  for (qsizetype i = 0; i < list.size(); ++i) {
    const std::string where = RowPlace(i + 1);
    plan.rows.push_back(ReadLoan(ObjectValue(list[i], "rows", where), false, where));
  }
  return plan;
}

// The affordability members, each with the entry whose refusal names it.
constexpr std::array<std::pair<const char*, Field>, 13> kAffordabilityMembers{{
    {"income", Field::Income},
    {"propertyTax", Field::PropertyTax},
    {"heating", Field::Heating},
    {"condoFees", Field::CondoFees},
    {"debts", Field::Debts},
    {"rate", Field::Rate},
    {"amortization", Field::Term},
    {"compounding", Field::Compounding},
    {"downPayment", Field::DownPayment},
    {"price", Field::Price},
    {"province", Field::None},
    {"firstTimeBuyer", Field::None},
    {"newBuild", Field::None},
}};

std::string ProvinceCodes() {
  std::string codes;
  for (const ProvincePremiumTax& tax : kLendingRules.PremiumTaxes)
    codes += (codes.empty() ? "" : ", ") + std::string(tax.Code);
  return codes;
}

bool FlagValue(const QJsonObject& object, const char* key) {
  const QJsonValue value = object.value(QLatin1String(key));
  if (value.isUndefined()) return false;
  if (!value.isBool())
    throw Refusal{Field::None, Say(PlanReaderText::tr("%1 must be true or false"), Quoted(key))};
  return value.toBool();
}

// Each amount read as typed, then the entries checked together as the screen's Calculate checks them;
// a refusal names the member it concerns.
AffordabilityPlan ReadAffordabilityPlan(const QJsonObject& object) {
  CheckMembers(
      object,
      {"format", "version", "plan", "income", "propertyTax", "heating", "condoFees", "debts", "rate",
       "amortization", "compounding", "downPayment", "price", "province", "firstTimeBuyer", "newBuild"},
      "");
  const auto amount = [&](const char* key) { return DecimalValue(Required(object, key, ""), key, ""); };
  AffordabilityPlan plan;
  AffordabilityEntries& entries = plan.entries;
  entries.yearlyIncome = amount("income");
  entries.yearlyPropertyTax = amount("propertyTax");
  entries.monthlyHeating = amount("heating");
  entries.monthlyCondoFees = amount("condoFees");
  entries.monthlyDebts = amount("debts");
  entries.contractRatePercent = amount("rate");
  const Money years = amount("amortization");
  if (years.Units() % Money::kScale != 0)
    throw Refusal{Field::Term, Say(PlanReaderText::tr("%1 must be a whole number"), "\"amortization\"")};
  // Any count beyond the limit is refused as the limit's own; a count beyond int's is never cast.
  const std::int64_t whole = years.Units() / Money::kScale;
  entries.amortizationYears =
      static_cast<int>(std::min<std::int64_t>(whole, kLendingRules.LongestAmortizationYears + 1));
  entries.compounding =
      ChosenValue(Required(object, "compounding", ""), kCompoundingChoices, "compounding", "");
  if (object.contains(QLatin1String("downPayment"))) entries.downPayment = amount("downPayment");
  if (object.contains(QLatin1String("price"))) entries.price = amount("price");
  if (object.contains(QLatin1String("province"))) {
    const std::string code = Text(object.value(QLatin1String("province")), "province", "");
    entries.province = ProvinceFromCode(code);
    if (!entries.province)
      throw Refusal{Field::None, Say(PlanReaderText::tr("%1 %2 is not one of %3"), "\"province\"",
                                     Quoted(code), ProvinceCodes())};
  }
  entries.firstTimeBuyer = FlagValue(object, "firstTimeBuyer");
  entries.newBuild = FlagValue(object, "newBuild");
  if (std::optional<Refusal> refusal = AffordabilityRefusal(entries)) {
    for (const auto& [member, field] : kAffordabilityMembers) {
      if (field == refusal->field && field != Field::None) {
        throw Refusal{field, Place(std::string(member)) + refusal->message};
      }
    }
    throw *std::move(refusal);
  }
  return plan;
}

// QJsonDocument keeps only the last of two members of one name, so the text is walked once more, after
// the parser has found it well formed, to refuse a member named twice in one object: whichever of the
// two a reader took, the plan would not be the one its writer saw.
class MemberNames {
 public:
  explicit MemberNames(const QByteArray& text) : text_(text.constData()), size_(text.size()) {}

  void Check() {
    while (at_ < size_) {
      const char c = text_[at_];
      if (c == '{' || c == '[') {
        Level level;
        level.object = c == '{';
        level.awaitingName = level.object;
        open_.push_back(std::move(level));
        ++at_;
      } else if (c == '}' || c == ']') {
        if (!open_.empty()) open_.pop_back();
        ++at_;
      } else if (c == '"') {
        const qsizetype line = line_;
        const std::string_view text = String();
        if (!open_.empty() && open_.back().object && open_.back().awaitingName) Name(text, line);
      } else if (c == ':') {
        if (!open_.empty()) open_.back().awaitingName = false;
        ++at_;
      } else if (c == ',') {
        if (!open_.empty()) {
          open_.back().awaitingName = open_.back().object;
          ++open_.back().items;
        }
        ++at_;
      } else {
        if (c == '\n') ++line_;
        ++at_;
      }
    }
  }

 private:
  struct Level {
    bool object = false;
    bool awaitingName = false;
    int items = 0;              // a list's entries before the one being read
    std::string_view lastName;  // an object's member being read
    // Each name (UTF-8, escapes undone) and its line: a plan's objects have a few, searched in turn;
    // an object of many moves them into a hash.
    std::vector<std::pair<std::string_view, qsizetype>> names;
    std::unordered_map<std::string_view, qsizetype> manyNames;
  };
  static constexpr std::size_t kFewNames = 16;

  // The open object's place, as the reader's refusals name it: "", "loan: ", "row 2: ",
  // "row 2: renewals: ", and an entry of any other list by its number, "row 2: additionalPayments 3: ".
  // Worked out only for a refusal.
  std::string Where() const {
    std::string where;
    std::string entries;
    for (std::size_t i = 1; i < open_.size(); ++i) {
      const Level& parent = open_[i - 1];
      const std::string number = std::to_string(parent.items + 1);
      const std::string label = parent.object
                                    ? FileText(std::string(parent.lastName))
                                    : Say(QCoreApplication::translate("PlanReaderText", "entry %1"), number);
      std::string place = parent.object ? where + label
                          : entries.empty()
                              ? Say(QCoreApplication::translate("PlanReaderText", "row %1"), number)
                              : entries + number;
      // Deeper than any plan goes, or under long names: the innermost place alone.
      if (QString::fromStdString(place).size() > 2 * kQuoteLength) place = "\u2026 " + label;
      where = Place(place);
      entries = i == 1 && parent.lastName == "rows" ? std::string() : place + " ";
    }
    return where;
  }

  void Name(std::string_view name, qsizetype line) {
    Level& level = open_.back();
    std::optional<qsizetype> before;
    if (level.manyNames.empty()) {
      for (const auto& [known, knownLine] : level.names) {
        if (known == name) before = knownLine;
      }
      if (!before) level.names.emplace_back(name, line);
      if (level.names.size() > kFewNames) level.manyNames.insert(level.names.begin(), level.names.end());
    } else if (const auto found = level.manyNames.find(name); found != level.manyNames.end()) {
      before = found->second;
    } else {
      level.manyNames.emplace(name, line);
    }
    if (before) {
      const std::string lines =
          *before == line
              ? Say(PlanReaderText::tr("twice on line %1"), std::to_string(line))
              : Say(PlanReaderText::tr("lines %1 and %2"), std::to_string(*before), std::to_string(line));
      throw Refusal{Field::None, Where() + Say(PlanReaderText::tr("%1 is named twice (%2)"),
                                               Quoted(std::string(name)), lines)};
    }
    level.lastName = name;
  }

  // The string starting at the quote under `at_`, as UTF-8 with its escapes undone: the bytes of the
  // text itself when it has no escape, as most have.
  std::string_view String() {
    const qsizetype start = ++at_;
    bool escaped = false;
    while (at_ < size_ && text_[at_] != '"') {
      if (text_[at_] == '\\') {
        escaped = true;
        ++at_;
      } else if (text_[at_] == '\n') {
        ++line_;
      }
      ++at_;
    }
    const qsizetype end = std::min(at_, size_);
    ++at_;
    const std::string_view raw(text_ + start, static_cast<std::size_t>(end - start));
    if (!escaped) return raw;
    // The parser's own reading of it, as a one-element list.
    const QByteArray list = "[\"" + QByteArray(raw.data(), static_cast<qsizetype>(raw.size())) + "\"]";
    return decoded_.emplace_back(QJsonDocument::fromJson(list).array().at(0).toString().toStdString());
  }

  const char* text_;
  qsizetype size_;
  qsizetype at_ = 0;
  qsizetype line_ = 1;
  std::vector<Level> open_;
  std::deque<std::string> decoded_;  // the names with escapes, where their views point
};

Plan ReadPlanObject(const QJsonObject& object) {
  if (object.value(QLatin1String("format")) != QLatin1String(kPlanFormat))
    throw Refusal{Field::None, Say(PlanReaderText::tr("not a Hallbrook plan"))};
  const QJsonValue version = object.value(QLatin1String("version"));
  const double number = version.toDouble(0);
  if (!version.isDouble() || !(number >= 1) || number != std::floor(number)) {
    throw Refusal{Field::None, Say(PlanReaderText::tr("%1 must be a whole number from 1"), "\"version\"")};
  }
  if (number > kPlanVersion) {
    throw Refusal{Field::None, Say(PlanReaderText::tr("written by a newer Hallbrook (version %1)"),
                                   QString::number(number, 'g', 16).toStdString())};
  }
  const std::string kind = Text(Required(object, "plan", ""), "plan", "");
  if (kind == "table") return ReadTablePlan(object);
  if (kind == "comparison") return ReadComparisonPlan(object);
  if (kind == "affordability") return ReadAffordabilityPlan(object);
  throw Refusal{Field::None, Say(PlanReaderText::tr("%1 %2 is not one of %3"), "\"plan\"", Quoted(kind),
                                 "table, comparison, affordability")};
}

}  // namespace

QByteArray WritePlan(const Plan& plan) {
  OrderedObject object;
  object.Add("format", kPlanFormat).Add("version", kPlanVersion);
  if (const auto* table = std::get_if<TablePlan>(&plan)) {
    object.Add("plan", "table")
        .Add("screen", table->kind == LoanKind::PersonalLoan ? "personal-loan" : "mortgage")
        .Add("daysInYear", QString::fromUtf8(DayCountChoiceWith(table->daysInYear).number))
        .Add("loan", LoanObject(table->loan))
        .Add("view", table->view == TableView::AllPayments ? "all" : "annual")
        .Add("showDates", table->showDates);
    if (table->firstPaymentDate)
      object.Add("firstPaymentDate", QString::fromStdString(IsoDateText(*table->firstPaymentDate)));
  } else if (const auto* comparison = std::get_if<ComparisonPlan>(&plan)) {
    std::vector<OrderedObject> rows;
    for (const PlanLoan& row : comparison->rows) rows.push_back(LoanObject(row));
    object.Add("plan", "comparison")
        .Add("daysInYear", QString::fromUtf8(DayCountChoiceWith(comparison->daysInYear).number))
        .Add("rows", rows, false);
  } else {
    const AffordabilityEntries& afford = std::get<AffordabilityPlan>(plan).entries;
    object.Add("plan", "affordability")
        .Add("income", Decimal(afford.yearlyIncome))
        .Add("propertyTax", Decimal(afford.yearlyPropertyTax))
        .Add("heating", Decimal(afford.monthlyHeating))
        .Add("condoFees", Decimal(afford.monthlyCondoFees))
        .Add("debts", Decimal(afford.monthlyDebts))
        .Add("rate", Decimal(afford.contractRatePercent))
        .Add("amortization", Decimal(Money::FromWhole(afford.amortizationYears)))
        .Add("compounding", QString::fromUtf8(WordOf(kCompoundingChoices, afford.compounding)))
        .Add("downPayment", Decimal(afford.downPayment));
    if (afford.price) object.Add("price", Decimal(*afford.price));
    if (afford.province) object.Add("province", QString::fromUtf8(PremiumTaxOf(*afford.province).Code));
    object.Add("firstTimeBuyer", afford.firstTimeBuyer).Add("newBuild", afford.newBuild);
  }
  return object.Text() + "\n";
}

std::variant<Plan, PlanRefusal> ReadPlan(const QByteArray& bytes) {
  if (bytes.size() > kPlanSizeLimit)
    return PlanRefusal{Say(PlanReaderText::tr("larger than 1 MiB, so not a Hallbrook plan"))};
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject())
    return PlanRefusal{Say(PlanReaderText::tr("not a Hallbrook plan"))};
  try {
    MemberNames(bytes).Check();
    return ReadPlanObject(document.object());
  } catch (const Refusal& refused) {
    return PlanRefusal{refused.message};
  } catch (const EngineError&) {
    return PlanRefusal{WrongEntryText()};
  }
}

namespace {

// Why the opened file is no plan to read: anything but a regular file of at most kPlanSizeLimit. A
// regular one is made blocking again, as reading a file from a disk is.
std::optional<std::string> RegularFileRefusal(int descriptor) {
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) return std::strerror(errno);
  if (S_ISDIR(status.st_mode)) return Say(PlanReaderText::tr("is a folder, not a plan"));
  if (S_ISFIFO(status.st_mode)) return Say(PlanReaderText::tr("is a named pipe, not a plan"));
  if (S_ISSOCK(status.st_mode)) return Say(PlanReaderText::tr("is a socket, not a plan"));
  if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
    return Say(PlanReaderText::tr("is a device, not a plan"));
  if (!S_ISREG(status.st_mode)) return Say(PlanReaderText::tr("is not a file, so not a plan"));
  if (status.st_size > kPlanSizeLimit)
    return Say(PlanReaderText::tr("larger than 1 MiB, so not a Hallbrook plan"));
  const int flags = ::fcntl(descriptor, F_GETFL);
  if (flags < 0 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) return std::strerror(errno);
  return std::nullopt;
}

}  // namespace

std::variant<Plan, PlanRefusal> ReadPlanFile(const QString& path) {
  const std::string name = Place(QFileInfo(path).fileName().toStdString());
  const QByteArray local = QFile::encodeName(path);
  // Opened without waiting, and asked what it is once open: a named pipe would otherwise hold the
  // program until something wrote into it, and a name checked before opening may be another file by then.
  const int descriptor = ::open(local.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) {
    const int error = errno;
    struct stat status {};
    // A socket cannot be opened at all; say what it is rather than "No such device or address".
    if (error == ENXIO && ::stat(local.constData(), &status) == 0 && S_ISSOCK(status.st_mode)) {
      return PlanRefusal{name + Say(PlanReaderText::tr("is a socket, not a plan"))};
    }
    if (error == ENOENT) return PlanRefusal{name + Say(PlanReaderText::tr("no such file"))};
    return PlanRefusal{name + std::strerror(error)};
  }
  std::optional<std::string> refusal = RegularFileRefusal(descriptor);
  // Read one byte past the limit: a file that grew since its size was asked is still refused.
  QByteArray bytes(refusal ? 0 : kPlanSizeLimit + 1, '\0');
  qsizetype length = 0;
  while (!refusal && length < bytes.size()) {
    const ssize_t got =
        ::read(descriptor, bytes.data() + length, static_cast<std::size_t>(bytes.size() - length));
    if (got == 0) break;
    if (got > 0) {
      length += got;
    } else if (errno != EINTR) {
      refusal = std::strerror(errno);
    }
  }
  ::close(descriptor);
  if (refusal) return PlanRefusal{name + *refusal};
  bytes.truncate(length);
  auto result = ReadPlan(bytes);
  if (auto* refused = std::get_if<PlanRefusal>(&result)) refused->reason.insert(0, name);
  return result;
}

std::optional<PlanRefusal> WritePlanText(const QString& path, const QByteArray& text) {
  const std::string name = Place(QFileInfo(path).fileName().toStdString());
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return PlanRefusal{name + file.errorString().toStdString()};
  if (file.write(text) != text.size()) {
    const std::string reason = file.errorString().toStdString();
    file.cancelWriting();
    return PlanRefusal{name + reason};
  }
  if (!file.commit()) return PlanRefusal{name + file.errorString().toStdString()};
  return std::nullopt;
}

std::optional<PlanRefusal> WritePlanFile(const QString& path, const Plan& plan) {
  return WritePlanText(path, WritePlan(plan));
}

std::variant<QByteArray, PlanRefusal> CheckedPlanText(const Plan& plan) {
  QByteArray text = WritePlan(plan);
  std::variant<Plan, PlanRefusal> reread = ReadPlan(text);
  if (auto* refusal = std::get_if<PlanRefusal>(&reread)) return std::move(*refusal);
  return text;
}

PlanLoan PlanLoanOf(const LoanEntries& loan, bool termInMonths) {
  PlanLoan plan;
  plan.principal = loan.principal;
  plan.ratePercent = loan.ratePercent;
  plan.termInMonths = termInMonths;
  // The months field stores months / 12 in years; 12 times that is the whole count it shows.
  plan.term = termInMonths ? Money::FromWhole(TypedMonths(loan.termYears)) : loan.termYears;
  plan.compounding = loan.compounding;
  plan.frequency = loan.frequency;
  const int years =
      std::min<int>(ToInt16(loan.termYears.ToDouble()), static_cast<int>(ExtraPayments::kRows) - 1);
  for (int year = 1; year <= years; ++year) {
    const Money amount = loan.extraPayments.at(static_cast<std::size_t>(year), kExtraAmountColumn);
    if (amount > Money()) plan.additionalPayments.emplace_back(year, amount);
  }
  plan.renewals = loan.renewals;
  return plan;
}

LoanEntries LoanEntriesOf(const PlanLoan& plan) {
  LoanEntries loan;
  loan.principal = plan.principal;
  loan.ratePercent = plan.ratePercent;
  loan.termYears = AmortizationYears(plan);
  loan.compounding = plan.compounding;
  loan.frequency = plan.frequency;
  const std::int16_t years = ToInt16(loan.termYears.ToDouble());
  NumberExtraPaymentYears(loan.extraPayments, years);
  for (const auto& [year, amount] : plan.additionalPayments) {
    if (year >= 1 && year <= years) {
      loan.extraPayments.at(static_cast<std::size_t>(year), kExtraAmountColumn) = amount;
    }
  }
  loan.extraPaymentCount = CountExtraPayments(loan.extraPayments, years);
  loan.renewals = plan.renewals;
  return loan;
}

TableSettings TableSettingsOf(const TablePlan& plan) {
  TableSettings settings;
  settings.kind = plan.kind;
  settings.dayCount = DayCountOf(plan.daysInYear);
  settings.view = plan.view;
  settings.showDates = plan.showDates;
  if (plan.firstPaymentDate) settings.firstPaymentDate = *plan.firstPaymentDate;
  return settings;
}

TableEntries TableEntriesOf(const TablePlan& plan) {
  return TableEntriesOf(LoanEntriesOf(plan.loan), TableSettingsOf(plan));
}

TablePlan TablePlanOf(const LoanEntries& loan, const TableSettings& settings) {
  TablePlan plan;
  plan.kind = settings.kind;
  plan.loan = PlanLoanOf(loan, settings.kind == LoanKind::PersonalLoan);
  plan.view = settings.view == TableView::AllPayments ? TableView::AllPayments : TableView::Annual;
  plan.showDates = settings.showDates;
  if (settings.showDates) plan.firstPaymentDate = settings.firstPaymentDate;
  plan.daysInYear = settings.dayCount.DaysInYear;
  return plan;
}

}  // namespace hallbrook
