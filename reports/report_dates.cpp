/*
 * Makes a date formatter that takes the locale and its short format once, when created, then
 * checks each finished text.
 */
#include "reports/report_dates.h"

#include <QLocale>
#include <algorithm>

#include "widgets/date_text.h"

namespace hallbrook {
namespace {

constexpr int kLongestDate = 10;

bool Numeric(const QString& text) {
  return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

}  // namespace

DateFormatter ReportDateFormatter() {
  return [locale = QLocale(), format = ShortDateFormat()](Date date) {
    const QDate day = ToQDate(date);
    QString text = locale.toString(day, format);
    // A form such as 5 Mar 2024 fits in 10 characters but has letters, so it becomes 2024-03-05.
    if (text.size() > kLongestDate || !Numeric(text)) text = day.toString(Qt::ISODate);
    return text.toStdString();
  };
}

}  // namespace hallbrook
