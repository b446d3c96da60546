#include "widgets/date_text.h"

#include <QLocale>

namespace hallbrook {
namespace {

// 1970-01-01, the engine's day zero, as a Julian day.
constexpr qint64 kEpochJulianDay = 2440588;

}  // namespace

QDate ToQDate(Date date) { return QDate::fromJulianDay(date.time_since_epoch().count() + kEpochJulianDay); }

Date FromQDate(const QDate& date) { return Date(std::chrono::days(date.toJulianDay() - kEpochJulianDay)); }

QString ShortDateFormat() {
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
  // A two-digit year first: Qt reads it as 19yy, and it means 20yy. (The four-digit form would
  // take it as the year 27.)
  QString twoDigit = shortFormat;
  twoDigit.replace("yyyy", "yy");
  if (QDate date = locale.toDate(text, twoDigit); date.isValid()) {
    return date.year() < 2000 ? date.addYears(100) : date;
  }
  for (const QString& format : {shortFormat, QString("yyyy-MM-dd")}) {
    if (QDate date = locale.toDate(text, format); date.isValid()) return date;
  }
  return std::nullopt;
}

}  // namespace hallbrook
