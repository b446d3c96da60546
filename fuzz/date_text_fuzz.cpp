// Any text typed as the first payment date, in any of several locales: it reads as a real date or
// is refused, and a date read shows in the short form and reads back as the same date. Dates built
// from day, month and year numbers read as exactly that date when the calendar has it, and are refused
// otherwise ("31/2" is no date); a two-digit year means 20yy.
#include <fuzzer/FuzzedDataProvider.h>

#include <QDate>
#include <QLocale>
#include <QString>
#include <array>
#include <optional>

#include "fuzz/fuzz_check.h"
#include "widgets/date_text.h"

namespace {

std::string Text(const QString& text) { return text.toStdString(); }

std::string Text(const std::optional<QDate>& date) {
  return date ? date->toString(Qt::ISODate).toStdString() : std::string("refused");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::array<QLocale, 6> locales{QLocale::c(),     QLocale("en_US"), QLocale("en_GB"),
                                              QLocale("de_DE"), QLocale("fr_FR"), QLocale("ja_JP")};
  FuzzedDataProvider input(data, size);
  const QLocale& locale = locales[input.ConsumeIntegralInRange<std::size_t>(0, locales.size() - 1)];
  QLocale::setDefault(locale);

  if (input.ConsumeBool()) {
    // A date as numbers: yyyy-MM-dd in every locale, M/d/yy in the American one.
    const int year = input.ConsumeIntegralInRange(0, 10000);
    const int month = input.ConsumeIntegralInRange(0, 13);
    const int day = input.ConsumeIntegralInRange(0, 32);
    const bool american = locale.name() == "en_US" && input.ConsumeBool();
    const QString text = american ? QString("%1/%2/%3").arg(month).arg(day).arg(year % 100, 2, 10, QChar('0'))
                                  : QString("%1-%2-%3")
                                        .arg(year, 4, 10, QChar('0'))
                                        .arg(month, 2, 10, QChar('0'))
                                        .arg(day, 2, 10, QChar('0'));
    const int meantYear = american ? 2000 + year % 100 : year;
    const std::optional<QDate> read = hallbrook::ParseDate(text);
    const bool real = QDate::isValid(meantYear, month, day) && meantYear >= 1 && meantYear <= 9999;
    const std::optional<QDate> expected = real ? std::optional(QDate(meantYear, month, day)) : std::nullopt;
    FUZZ_CHECK(read == expected, "[%s] in %s reads as %s, expected %s", Text(text).c_str(),
               Text(locale.name()).c_str(), Text(read).c_str(), Text(expected).c_str());
    return 0;
  }

  const QString typed = QString::fromUtf8(input.ConsumeRemainingBytesAsString());
  const std::optional<QDate> read = hallbrook::ParseDate(typed);
  if (!read) return 0;
  FUZZ_CHECK(read->isValid(), "[%s] reads as an invalid date", Text(typed).c_str());
  const QString shown = hallbrook::FormatShortDate(*read);
  const std::optional<QDate> again = hallbrook::ParseDate(shown);
  FUZZ_CHECK(again == read, "[%s] in %s reads as %s, shown as [%s], which reads as %s", Text(typed).c_str(),
             Text(locale.name()).c_str(), Text(read).c_str(), Text(shown).c_str(), Text(again).c_str());
  return 0;
}
