#pragma once

#include "engine/result_texts.h"

namespace hallbrook {

// How reports write dates: numeric, with a four-digit year, in at most 10 characters, so a date never
// runs into the column after it. The default locale's short form is used when it is numeric and that
// short; otherwise yyyy-MM-dd.
DateFormatter ReportDateFormatter();

}  // namespace hallbrook
