#pragma once

#include <QLocale>
#include <QPageSize>
#include <QString>

namespace hallbrook {

// The paper a printout takes when no printer says which: Letter where the locale's territory uses
// Letter (Canada, the United States, Mexico and the others of the Unicode CLDR's list), A4
// everywhere else, the C locale included.
QPageSize PaperOfTerritory(QLocale::Territory territory);

// The locale that names the paper, as the C library chooses it: LC_ALL, then LC_PAPER, then LANG
// (QLocale::system() follows the messages' locale instead, which need not be the country's).
QLocale PaperLocale();

// PaperOfTerritory of PaperLocale's territory.
QPageSize LocalPaperSize();

}  // namespace hallbrook
