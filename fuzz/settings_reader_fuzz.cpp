// Any bytes as the settings file, up to and beyond the 64 KiB start-up reads: the reader leaves
// every setting inside its range and its box length, and what it read is written back and read again
// unchanged (no setting is lost by a save), unless a text holds what the file cannot: a double quote,
// or one of the five bytes Windows-1252 leaves undefined.
#include <QByteArray>
#include <QList>
#include <QString>

#include "app/app_globals.h"
#include "app/settings_file.h"
#include "fuzz/fuzz_check.h"

namespace {

using hallbrook::AppGlobals;

// Values that a read must replace or keep, but never leave half-changed.
AppGlobals Before() {
  AppGlobals globals;
  globals.PrinterFontChoice = 1;
  globals.UserName = "Before";
  globals.CurrencySymbol = "$";
  globals.DefaultCompounding = 3;
  return globals;
}

int Characters(const std::string& text) {
  return static_cast<int>(QString::fromStdString(text).toUcs4().size());
}

bool Writable(const std::string& text) {
  for (const char32_t code : QString::fromStdString(text).toUcs4()) {
    if (code == U'"' || code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90 || code == 0x9D) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  AppGlobals globals = Before();
  hallbrook::ReadSettingsFields(bytes, globals);

  FUZZ_CHECK(globals.PrinterFontChoice >= 0 && globals.PrinterFontChoice <= 1, "PrinterFontChoice %d",
             globals.PrinterFontChoice);
  FUZZ_CHECK(globals.DefaultCompounding >= 0 && globals.DefaultCompounding <= 4, "DefaultCompounding %d",
             globals.DefaultCompounding);
  FUZZ_CHECK(Characters(globals.UserName) <= hallbrook::kUserNameLength, "a name of %d characters",
             Characters(globals.UserName));
  FUZZ_CHECK(Characters(globals.CurrencySymbol) <= hallbrook::kCurrencySymbolLength,
             "a symbol of %d characters", Characters(globals.CurrencySymbol));
  // The texts are kept as UTF-8: they survive a trip through QString unchanged.
  FUZZ_CHECK(QString::fromStdString(globals.UserName).toStdString() == globals.UserName, "name not UTF-8");
  FUZZ_CHECK(QString::fromStdString(globals.CurrencySymbol).toStdString() == globals.CurrencySymbol,
             "symbol not UTF-8");

  if (Writable(globals.UserName) && Writable(globals.CurrencySymbol)) {
    const QByteArray line = hallbrook::SettingsLine(globals);
    AppGlobals again;
    again.PrinterFontChoice = 7;  // out of range: shows a field that was not read
    again.DefaultCompounding = 7;
    hallbrook::ReadSettingsFields(line, again);
    FUZZ_CHECK(again.PrinterFontChoice == globals.PrinterFontChoice, "font %d written, %d read back",
               globals.PrinterFontChoice, again.PrinterFontChoice);
    FUZZ_CHECK(again.UserName == globals.UserName, "name [%s] written, [%s] read back",
               globals.UserName.c_str(), again.UserName.c_str());
    FUZZ_CHECK(again.CurrencySymbol == globals.CurrencySymbol, "symbol [%s] written, [%s] read back",
               globals.CurrencySymbol.c_str(), again.CurrencySymbol.c_str());
    FUZZ_CHECK(again.DefaultCompounding == globals.DefaultCompounding, "compounding %d written, %d read back",
               globals.DefaultCompounding, again.DefaultCompounding);
  }
  return 0;
}
