#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "engine/dates.h"
#include "engine/result_texts.h"

namespace hallbrook {

QDate ToQDate(Date date);
Date FromQDate(const QDate& date);

// The default locale's short date form, always with a four-digit year (a two-digit year would
// read back in the wrong century). In French: yyyy-MM-dd, the Canadian form ("2027-01-04").
QString ShortDateFormat();
QString FormatShortDate(const QDate& date);
QString FormatShortDate(Date date);
// The same for the result texts: how the table screens write a payment date.
DateFormatter ShortDateFormatter();

// Reads a date typed in the short form shown or as yyyy-MM-dd; a two-digit year means 20yy.
std::optional<QDate> ParseDate(const QString& text);

}  // namespace hallbrook
