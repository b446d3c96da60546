#include "screen_parts/entry_fields.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/app_globals.h"
#include "engine/choices.h"
#include "engine/engine_error.h"
#include "engine/entry_limits.h"
#include "engine/language.h"
#include "engine/number_format.h"
#include "widgets/focus_rules.h"
#include "widgets/keys.h"
#include "widgets/message_box.h"
#include "widgets/seams.h"

namespace hallbrook {
namespace {

constexpr int kFieldWidth = 16;  // characters of a display form that fits its field

QString FieldText(QWidget* field) {
  if (auto* box = qobject_cast<QLineEdit*>(field)) return box->text();
  if (auto* list = qobject_cast<QComboBox*>(field)) return list->currentText();
  return {};
}

void SetFieldText(QWidget* field, const QString& text) {
  if (auto* box = qobject_cast<QLineEdit*>(field)) box->setText(text);
  if (auto* list = qobject_cast<QComboBox*>(field)) list->setEditText(text);
}

}  // namespace

void ShowDisplayForm(QWidget* field, const std::string& form) {
  const QString text = QString::fromStdString(form);
  SetFieldText(field, text);
  if (TextLength(form) <= kFieldWidth) return;
  auto* box = qobject_cast<QLineEdit*>(field);
  if (auto* list = qobject_cast<QComboBox*>(field)) box = list->lineEdit();
  if (box) box->setCursorPosition(0);
}

std::string PrincipalDisplay(Money principal, const std::string& currencySymbol) {
  const std::string number = FormatNumber(principal, "####,,###.00");
  if (CurrentLanguage() == Language::English) return FieldForm(currencySymbol, number, kFieldWidth);
  // The symbol follows the figure: the figure is aligned (and cut) in the room the symbol leaves.
  const std::string symbol = MoneyText(currencySymbol, "");
  return FieldForm("", number, kFieldWidth - TextLength(symbol)) + symbol;
}

std::string RateDisplay(Money ratePercent) {
  return PercentText(
      FieldForm("", FormatNumber(ratePercent, "###.000"), kFieldWidth - TextLength(PercentText(""))));
}

std::string TermDisplay(Money termYears, TermUnit unit) {
  // The loan field shows 12 × the stored years, so a fractional month count comes back whole.
  const Money shown = unit == TermUnit::Months ? MonthsOfStoredYears(termYears) : termYears;
  return FieldForm("", FormatNumber(shown, "###"), kFieldWidth);
}

int FilterDigitKey(int code) {
  if (code == kBackspaceCharacter || code == kDeleteCharacter || (code >= '0' && code <= '9')) return code;
  Beep();
  return 0;
}

int FilterNumberKey(int code) {
  if (code == kDecimalPoint) return code;
  return FilterDigitKey(code);
}

EntryFields::EntryFields(EntryFieldControls controls, std::shared_ptr<WorkingEntries> entries)
    : QObject(controls.principal), controls_(std::move(controls)), entries_(std::move(entries)) {
  if (!controls_.termChosen) controls_.termChosen = controls_.reset;
  const std::pair<QWidget*, std::function<NumberForm()>> numberFields[] = {
      {controls_.principal, [] { return AmountForm(QString::fromStdString(Globals().CurrencySymbol)); }},
      {controls_.rate, [] { return PercentForm(); }},
      {controls_.term, [] { return WholeNumberForm(); }}};
  for (const auto& numberField : numberFields) {
    QWidget* field = numberField.first;
    field->installEventFilter(this);
    OnTypedNumber(field, numberField.second,
                  [this, field](int character) { return NumericFieldCharacter(field, character); });
  }
  for (QWidget* list : std::initializer_list<QWidget*>{controls_.compounding, controls_.frequency}) {
    OnTypedCharacter(list, [this, list](int character) { return ChoiceListCharacter(list, character); });
  }
  OnTypedCharacter(controls_.helpText, [this](int character) { return HelpTextCharacter(character); });
  OnLostFocus(controls_.principal, [this] { LeavePrincipal(); });
  OnLostFocus(controls_.rate, [this] { LeaveRate(); });
  OnLostFocus(controls_.term, [this] { LeaveTerm(); });

  const auto reset = [this] { controls_.reset(); };
  OnListChoice(controls_.rate, reset);
  OnListChoice(controls_.term, [this] { controls_.termChosen(); });
  connect(controls_.compounding, &QComboBox::activated, this, reset);
  connect(controls_.frequency, &QComboBox::activated, this, reset);
  // The loan holds the lists' choices as they change, whether chosen, loaded or shown from a plan.
  connect(controls_.compounding, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (entries_->Loan && index >= 0) {
      entries_->Loan->compounding = kCompoundingChoices[static_cast<std::size_t>(index)].value;
    }
  });
  connect(controls_.frequency, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (entries_->Loan && index >= 0) {
      entries_->Loan->frequency = kFrequencyChoices[static_cast<std::size_t>(index)].value;
    }
  });
}

// An editable list also reports an item as activated when the focus leaves with the typed text equal
// to it: for another field, for another window, or for the list's own popup (the list keeps the
// focus, but the popup is up). That entry was typed and follows the typing rules. A choice is made in
// the list with no popup up: picked from the popup, which closes first, or stepped to by key or wheel.
void EntryFields::OnListChoice(QComboBox* list, std::function<void()> chosen) {
  connect(list, &QComboBox::activated, this, [list, chosen = std::move(chosen)] {
    if (list->hasFocus() && !QApplication::activePopupWidget()) chosen();
  });
}

bool EntryFields::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Delete && !(key->modifiers() & Qt::AltModifier)) controls_.reset();
    return false;  // the key still deletes
  }
  // The wheel over a list without the focus would change its text with no check ever to read it.
  if (event->type() == QEvent::Wheel && watched != controls_.principal) {
    return !static_cast<QWidget*>(watched)->hasFocus();
  }
  return false;
}

bool EntryFields::NumericFieldCharacter(QWidget* field, int character) {
  if (character == kEnterCharacter) {
    QWidget* next = field == controls_.principal ? static_cast<QWidget*>(controls_.rate)
                    : field == controls_.rate    ? static_cast<QWidget*>(controls_.term)
                                                 : static_cast<QWidget*>(controls_.compounding);
    next->setFocus(Qt::OtherFocusReason);
    return true;
  }
  const int passed = field == controls_.term ? FilterDigitKey(character) : FilterNumberKey(character);
  // The first keystroke starts a new entry, even when the key itself is refused.
  if (!Globals().EntryChanged) {
    SetFieldText(field, QString());
    typedEntries_.insert(field);
    controls_.reset();
  }
  return passed == 0;
}

bool EntryFields::ChoiceListCharacter(QWidget* list, int character) {
  if (character == kEnterCharacter) {
    QWidget* next =
        list == controls_.compounding ? static_cast<QWidget*>(controls_.frequency) : controls_.afterFrequency;
    if (next) next->setFocus(Qt::OtherFocusReason);
    return false;
  }
  // Items are chosen from the list, never typed.
  Beep();
  controls_.reset();
  return true;
}

bool EntryFields::HelpTextCharacter(int character) {
  if (character == kEnterCharacter) {
    controls_.principal->setFocus(Qt::OtherFocusReason);
    return true;
  }
  Beep();
  return true;
}

void EntryFields::LeavePrincipal() {
  if (!entries_->Loan || !Globals().EntryChanged) return;
  StoreField(controls_.principal, &LoanEntries::principal, ReadEntry(controls_.principal));
}

void EntryFields::LeaveRate() {
  if (!entries_->Loan || !Globals().EntryChanged) return;
  StoreField(controls_.rate, &LoanEntries::ratePercent, ReadEntry(controls_.rate));
}

void EntryFields::LeaveTerm() {
  if (!entries_->Loan) return;  // the screen has been left
  const bool months = controls_.termUnit == TermUnit::Months;
  const int limit = LongestTerm(months);
  if (ReadEntry(controls_.term) > limit) {
    ShowMessage(controls_.term->window(), QCoreApplication::translate("EntryFields", "Help"),
                QString::fromStdString(TermLimitText(months)));
    SetFieldText(controls_.term, QString::number(limit));
  }
  if (!Globals().EntryChanged) return;
  const double number = ReadEntry(controls_.term);
  StoreField(controls_.term, &LoanEntries::termYears, months ? StoredYears(number) : number);
}

double EntryFields::ReadEntry(QWidget* field) const {
  const std::string text = FieldText(field).toStdString();
  if (typedEntries_.contains(field)) return ReadFieldNumber(text);
  // Only the principal's display form carries the currency symbol, and a typed entry must not lose a
  // leading digit or point to a symbol that is one.
  return ReadDisplayNumber(text, field == controls_.principal ? Globals().CurrencySymbol : std::string());
}

void EntryFields::StoreField(QWidget* field, Money LoanEntries::*entry, double number) {
  AppGlobals& globals = Globals();
  try {
    (*entries_->Loan).*entry = Money::FromDouble(number);
  } catch (const EngineError&) {
    ShowMessage(field->window(), QCoreApplication::translate("EntryFields", "Help"), QString::fromStdString(WrongEntryText()));
  }
  ShowDisplayForm(field, DisplayForm(entry));
  typedEntries_.remove(field);
  globals.EntryChanged = false;
}

std::string EntryFields::DisplayForm(Money LoanEntries::*entry) const {
  const Money value = (*entries_->Loan).*entry;
  if (entry == &LoanEntries::principal) return PrincipalDisplay(value, Globals().CurrencySymbol);
  if (entry == &LoanEntries::ratePercent) return RateDisplay(value);
  return TermDisplay(value, controls_.termUnit);
}

}  // namespace hallbrook
