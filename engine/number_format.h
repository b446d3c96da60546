#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/money.h"

namespace hallbrook {

// The one formatter for the number patterns the system uses:
//   "####,,###.00" "###,,###.00" "##,,###.00" "###,###.00"  thousands, two decimals
//   "###.000" "###.00"                                       three or two decimals
//   "###.##"                                                 up to two decimals
//   "###" "####"                                             whole number, empty for 0
//   "#.########" "0.########"                                up to eight decimals
//   "00"                                                     two digits at least
// No digit stands before the point below 1 (".50"), except with "0.########". Rounding is half away
// from zero on the decimal value: Money from its exact integer, a double from its 15 significant
// digits, a float from its 7. Any other pattern is a programming error (std::invalid_argument).
// The separators are the language's (CurrentLanguage): "250,000.50" in English, "250 000,50" in
// French (a no-break space between thousands, a decimal comma: ",50"); nothing else changes. A text
// written for a program to read (an export, a plan) never comes from here.
std::string FormatNumber(double value, std::string_view pattern);
std::string FormatNumber(float value, std::string_view pattern);
std::string FormatNumber(Money value, std::string_view pattern);
// The figure FormatNumber(value, pattern) shows, as Money: `value` rounded exactly as its text is, so a
// cell's value is the number a person reads. For patterns of up to four decimals; a figure beyond
// Money's range (or not a number) raises EngineError.
Money ShownAmount(double value, std::string_view pattern);
Money ShownAmount(float value, std::string_view pattern);

// Exactly `width` characters: blanks with the text at their right end; a longer text is cut to its
// first `width` characters. Characters are counted as code points of the UTF-8 text.
std::string RightAlign(std::string_view text, int width);

// The decimal separator FormatNumber writes: '.' in English, ',' in French.
char DecimalSeparator();

// An entry field's display form: `prefix` then `number` (as FormatNumber wrote it), right-aligned in
// `width` characters by RightAlign while the cut drops nothing but the decimal separator and
// decimals. A form whose cut would drop a digit before the separator is kept whole, so that a field
// never shows another amount than the one it holds.
std::string FieldForm(std::string_view prefix, std::string_view number, int width);

// Number of characters (UTF-8 code points) of a text.
int TextLength(std::string_view text);

// The number at the start of a field's text: leading blanks skipped, digits with at most one
// decimal separator, stopping at the first character that cannot continue the number; 0 without one.
// The decimal separator is the point, and in French the comma as well (the French keyboard's key;
// the keypad still gives the point).
double ReadFieldNumber(std::string_view text);

// Whether the text is digits with at most one decimal separator (as ReadFieldNumber reads it) and
// nothing else: a number as a numeric field takes it typed (at least one digit).
bool IsPlainNumber(std::string_view text);

// The number a field shows in the display form the program wrote ("   $100,000.00",
// "         10.125%"; in French "    100 000,00 $", "        10,125 %"): leading blanks and then,
// in English, the currency symbol are skipped, the language's thousands separators ignored, and
// reading stops at the first other character. Only for that form: a symbol may be a
// digit or a point, which a freshly typed entry (read with ReadFieldNumber) must keep.
double ReadDisplayNumber(std::string_view text, std::string_view currencySymbol);

// A double as the two-decimal patterns show it (half away from zero on its 15 significant digits),
// as money: the figure a person reads is the figure the next step works with. Beyond the money range
// raises EngineError.
Money RoundToCents(double value);

// x through "#.########" and read back: the engine's one rounding to eight decimals.
double Round8(double x);

// Nearest 16-bit integer, halves to even; out of range (or not a number) raises EngineError.
std::int16_t ToInt16(double x);

}  // namespace hallbrook
