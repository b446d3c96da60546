#pragma once

#include <QString>
#include <QStringList>

namespace hallbrook {

// The form a numeric field shows its numbers in, and so the only form a pasted number is read in:
// plain digits 0 to 9, commas between thousands, one decimal point where the field takes one, and the
// field's own sign before or after the number (the currency symbol, the percent sign), with blanks at
// the ends. In French: blanks (no-break or plain) between thousands and one decimal comma
// ("250 000,50 $", "5,29 %").
struct NumberForm {
  bool decimals = true;  // false: whole numbers only
  QString prefix;        // may stand before the number, e.g. the currency symbol; empty for none
  QString suffix;        // may stand after it, e.g. "%"; empty for none
};

// An amount, with the currency symbol before it (after it in French); a rate, with the percent sign
// after it; a count.
NumberForm AmountForm(const QString& currencySymbol);
NumberForm PercentForm();
NumberForm WholeNumberForm();

// What a pasted text says to a numeric field.
struct PastedNumber {
  bool accepted = false;
  QString characters;  // accepted: the number as its keys type it, digits and at most one decimal
                       // separator (the point; the comma in French)
  // Refused: what was not understood, one phrase each, for the message; empty when the text does not
  // look like a number at all (no digit in it), which only beeps.
  QStringList problems;
};

// Reads `text` whole: a number in `form`, or refused with what was not understood. A text is never
// read in part, so a number written in another convention (a decimal comma, blanks or points between
// thousands, an exponent, a sign, digits of another script) is refused rather than turned into
// another number.
PastedNumber ReadPastedNumber(const QString& text, const NumberForm& form);

// The message for a refused paste that looks like a number.
QString PastedNumberMessage(const QString& text, const QStringList& problems);

}  // namespace hallbrook
