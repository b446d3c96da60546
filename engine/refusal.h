#pragma once

#include <string>

namespace hallbrook {

// The entry a refusal concerns, so that a screen, a dialog or the command line can point at it
// without reading the message's words.
enum class Field {
  None,  // no one entry: a calculation that failed on its arithmetic, or a plan file's own form
  Principal,
  Rate,
  Term,  // the loan's term, in years or months
  Compounding,
  Frequency,
  Year,         // the year of an additional payment, a rate change or an increase
  Amount,       // an additional payment's amount
  RenewalTerm,  // the term after which a mortgage is renewed
  NewRate,      // a rate change's rate
  Increase,     // a payment increase's percent
  Date,         // the first payment's date
  Rows,         // the comparison's rows
  Option,       // a command-line option of no one field (a command, a file, a format)
  // The affordability entries (beside Rate and Term, which they share).
  Income,
  PropertyTax,
  Heating,
  CondoFees,
  Debts,
  DownPayment,
  Price,
  // What a loan is answered backwards for, and breaking its term.
  Target,          // the payment, or the year to be paid off by
  PaymentNumber,   // the payment after which the term is broken
  ComparisonRate,  // the rate the penalty of breaking the term is compared with
};

// Why an entry, an option or a calculation was refused: the field it concerns and the message a
// person sees, word for word.
struct Refusal {
  Field field = Field::None;
  std::string message;
  friend bool operator==(const Refusal&, const Refusal&) = default;
};

}  // namespace hallbrook
