/*
 * Chooses between Letter and A4 by territory, which it takes from the locale named in the
 * environment.
 */
#include "widgets/paper.h"

#include <algorithm>
#include <array>

namespace hallbrook {

QPageSize PaperOfTerritory(QLocale::Territory territory) {
  // The territories of the CLDR's US-Letter paper size (supplemental data, measurementData).
  static constexpr std::array<QLocale::Territory, 14> kLetter{
      QLocale::Belize,       QLocale::Canada,      QLocale::Chile,      QLocale::Colombia,
      QLocale::CostaRica,    QLocale::Guatemala,   QLocale::Mexico,     QLocale::Nicaragua,
      QLocale::Panama,       QLocale::Philippines, QLocale::PuertoRico, QLocale::ElSalvador,
      QLocale::UnitedStates, QLocale::Venezuela};
  const bool letter = std::find(kLetter.begin(), kLetter.end(), territory) != kLetter.end();
  return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

QLocale PaperLocale() {
  for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
    const QString name = qEnvironmentVariable(variable);
    // The first variable that is not empty decides alone: with LC_ALL empty, LC_PAPER=en_US.UTF-8
    // and LANG=de_DE.UTF-8, the territory is the United States and the paper Letter.
    if (!name.isEmpty()) return QLocale(name);
  }
  return QLocale::c();
}

QPageSize LocalPaperSize() { return PaperOfTerritory(PaperLocale().territory()); }

}  // namespace hallbrook
