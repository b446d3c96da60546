#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "engine/money.h"
#include "screen_parts/working_entries.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace hallbrook {

// The unit the term field is typed in: years (40 at most) or months (480 at most; the loan still
// holds years).
enum class TermUnit { Years, Months };

// One screen's entry fields and what the screen does when an entry changes. The loan, mortgage and
// comparison screens share the behaviour; only their controls and reset step differ.
struct EntryFieldControls {
  QLineEdit* principal = nullptr;
  QComboBox* rate = nullptr;
  QComboBox* term = nullptr;
  QComboBox* compounding = nullptr;
  QComboBox* frequency = nullptr;
  QPlainTextEdit* helpText = nullptr;  // the Quick Help text box
  QWidget* afterFrequency = nullptr;   // where Enter in the frequency list sends the focus
  TermUnit termUnit = TermUnit::Years;
  std::function<void()> reset;       // the screen's reset step: clears its results
  std::function<void()> termChosen;  // an item chosen from the term list (at least the reset)
};

// The display forms the fields are rewritten in once read: "   $250,000.00", "          5.290%"; in
// French the signs follow the figure, "   250 000,00 $", "         5,290 %".
std::string PrincipalDisplay(Money principal, const std::string& currencySymbol);
std::string RateDisplay(Money ratePercent);
std::string TermDisplay(Money termYears, TermUnit unit);

// Puts a display form in its field (a QLineEdit or an editable QComboBox). A form longer than the
// field's 16 characters shows from its start, the currency symbol and leading digits; its end alone
// would read as a smaller amount.
void ShowDisplayForm(QWidget* field, const std::string& form);

// Key rules of the numeric fields: the code passes (backspace, delete character, a digit and, for
// FilterNumberKey, the decimal point) or is swallowed with a beep (0).
int FilterDigitKey(int code);
int FilterNumberKey(int code);

// Gives the controls the shared behaviour: key filtering with beeps, Enter moving the focus, the
// first keystroke starting a new entry, Delete and list choices resetting the results, and the
// lost-focus checks that store each field in the screen's loan and rewrite it in its display
// form. A pasted number goes in through the same key rules, whole or not at all (see OnTypedNumber):
// the principal's form has the currency symbol, the rate's the percent sign, the term takes whole
// numbers. Lives as long as the principal field's window.
class EntryFields : public QObject {
  Q_OBJECT

 public:
  // `entries` are the screen's: the fields and the lists' choices are stored in its loan.
  EntryFields(EntryFieldControls controls, std::shared_ptr<WorkingEntries> entries);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool NumericFieldCharacter(QWidget* field, int character);
  bool ChoiceListCharacter(QWidget* list, int character);
  bool HelpTextCharacter(int character);
  void OnListChoice(QComboBox* list, std::function<void()> chosen);

  void LeavePrincipal();
  void LeaveRate();
  void LeaveTerm();
  // The number `field` holds: a freshly typed entry as typed, anything else as its display form.
  double ReadEntry(QWidget* field) const;
  // Stores `number` as the loan's `entry` and shows its display form; a number beyond the money
  // range is refused and the field shows the stored value again.
  void StoreField(QWidget* field, Money LoanEntries::*entry, double number);
  std::string DisplayForm(Money LoanEntries::*entry) const;

  EntryFieldControls controls_;
  std::shared_ptr<WorkingEntries> entries_;
  // The fields emptied by their first keystroke and typed since: no display form is left in them.
  QSet<const QWidget*> typedEntries_;
};

}  // namespace hallbrook
