#include "widgets/date_text.h"

#include <QCalendar>
#include <QLocale>

#include "engine/language.h"

namespace hallbrook {
namespace {

// 1970-01-01, the engine's day zero, as a Julian day.
constexpr qint64 kEpochJulianDay = 2440588;

}  // namespace

QDate ToQDate(Date date) { return QDate::fromJulianDay(date.time_since_epoch().count() + kEpochJulianDay); }

Date FromQDate(const QDate& date) { return Date(std::chrono::days(date.toJulianDay() - kEpochJulianDay)); }

QString ShortDateFormat() {
  // Canadian French writes the numeric date year first, whatever territory the locale names.
  if (CurrentLanguage() == Language::French) return QStringLiteral("yyyy-MM-dd");
  QString format = QLocale().dateFormat(QLocale::ShortFormat);
  if (!format.contains("yyyy")) format.replace("yy", "yyyy");
  return format;
}

QString FormatShortDate(const QDate& date) { return QLocale().toString(date, ShortDateFormat()); }

QString FormatShortDate(Date date) { return FormatShortDate(ToQDate(date)); }

DateFormatter ShortDateFormatter() {
  return [locale = QLocale(), format = ShortDateFormat()](Date date) {
    return locale.toString(ToQDate(date), format).toStdString();
  };
}

std::optional<QDate> ParseDate(const QString& typed) {
  const QString text = typed.trimmed();
  if (text.isEmpty()) return std::nullopt;
  const QLocale locale;
  const QString shortFormat = ShortDateFormat();
  // A two-digit year first (the four-digit form would take it as the year 27). It means 20yy, but Qt
  // reads it as 19yy and checks the date in that year, where 29 February 00 does not exist. In the
  // Julian calendar each 19yy has the leap day of 20yy, so the text is read there for its day, month
  // and year digits, and the date they name in 20yy is the one checked.
  QString twoDigit = shortFormat;
  twoDigit.replace("yyyy", "yy");
  const QCalendar julian(QCalendar::System::Julian);
  if (const QDate read = locale.toDate(text, twoDigit, julian); read.isValid()) {
    const QCalendar::YearMonthDay parts = julian.partsFromDate(read);
    if (QDate date(2000 + parts.year % 100, parts.month, parts.day); date.isValid()) return date;
  }
  for (const QString& format : {shortFormat, QString("yyyy-MM-dd")}) {
    if (QDate date = locale.toDate(text, format); date.isValid()) return date;
  }
  return std::nullopt;
}

}  // namespace hallbrook
