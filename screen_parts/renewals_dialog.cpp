/*
 * Edits a private copy of a loan's renewal entries in a modal dialog and hands that copy back only
 * on OK. The year, rate and raise fields hold one entry as it is typed; Add has the engine read it
 * against the entries already kept, then stores it in `renewals_`. Each change of `renewals_` is
 * followed by ShowList, which rebuilds the list and `lines_` together, so a selected row can be
 * traced to the entry it stands for. The term has no Add step: it is read when the focus leaves
 * its field and again on OK.
 */
#include "screen_parts/renewals_dialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <optional>
#include <string>
#include <variant>

#include "engine/renewals.h"
#include "engine/result_texts.h"
#include "screen_parts/fixed_dialog.h"
#include "widgets/accessible.h"
#include "widgets/keys.h"
#include "widgets/look.h"
#include "widgets/message_box.h"
#include "widgets/pasted_number.h"
#include "widgets/seams.h"
#include "widgets/twips.h"

namespace hallbrook {
namespace {

// Only marked for translation here; Add passes it through tr, whose context "Renewals" must match
// the one given here for the translation to be found.
inline constexpr const char* kNothingToAddMessage =
    QT_TRANSLATE_NOOP("Renewals", "Type a new rate, a payment increase, or both.");

std::string Text(const QLineEdit* field) { return field->text().trimmed().toStdString(); }

bool IsDigit(int character) { return character >= '0' && character <= '9'; }
// Backspace and Delete arrive as characters too, and must pass here or Typed would refuse them and
// the field could not be corrected.
bool IsEditingCharacter(int character) {
  return character == kBackspaceCharacter || character == kDeleteCharacter || IsDigit(character);
}

class RenewalsDialog : public FixedDialog {
  Q_DECLARE_TR_FUNCTIONS(Renewals)

 public:
  RenewalsDialog(QWidget* parent, const Renewals& renewals, Money amortizationYears)
      : FixedDialog(parent, "Renewals", tr("Renewals"), 3675, 675, 4680, 5580),
        renewals_(renewals),
        amortizationYears_(amortizationYears) {
    // The grey strip behind the buttons: 5160 + 420 = 5580, the dialog's full height. It is made
    // before the buttons because later siblings are drawn over earlier ones.
    KeepFrameSilent(MakeLabel(this, "Label1", QString(), 0, 5160, 4680, 420, {.background = colour::kGrey}));
    MakeLabel(this, "TermCaption", tr(" Term in years (renewal after):"), 120, 90, 2850, 300);
    term_ = MakeTextBox(this, "InRenewTerm", tr("Term in years (renewal after):"), 3060, 60, 600, 330,
                        static_cast<int>(kYearLength));
    term_->setAlignment(Qt::AlignCenter);
    // A term of 0 means that none is set, so the field stays empty; CheckTerm reads an empty field
    // back as 0.
    if (renewals_.TermYears > 0) term_->setText(QString::number(renewals_.TermYears));

    MakeLabel(this, "YearCaption", tr(" Year"), 120, 540, 780, 300);
    MakeLabel(this, "RateCaption", tr(" New rate %"), 960, 540, 1200, 300);
    MakeLabel(this, "RaiseCaption", tr(" Raise payment %"), 2220, 540, 1500, 300);
    year_ = MakeTextBox(this, "InRenewYear", tr("Year"), 120, 870, 780, 330, static_cast<int>(kYearLength));
    year_->setAlignment(Qt::AlignCenter);
    rate_ = MakeTextBox(this, "InRenewRate", tr("New rate %"), 960, 870, 1200, 330, 7);
    rate_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    raise_ = MakeTextBox(this, "InRaise", tr("Raise payment %"), 2220, 870, 1500, 330, 6);
    raise_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* add = MakeButton(this, "AddRenewal", tr("A&dd"), 3780, 870, 780, 330);

    list_ = new QListWidget(this);
    list_->setObjectName("RenewalList");
    list_->setAccessibleName(tr("Rate changes and payment increases"));
    list_->setFont(FixedFont(9));
    PlaceTwips(list_, 120, 1320, 4440, 3720);

    auto* ok = MakeButton(this, "UseRenewals", tr("&OK"), 90, 5220, 705, 315);
    auto* cancel = MakeButton(this, "CancelRenewals", tr("Cancel"), 870, 5220, 900, 315);
    auto* eraseOne = MakeButton(this, "EraseRenewal", tr("Erase o&ne"), 1845, 5220, 1275, 315);
    auto* eraseAll = MakeButton(this, "EraseRenewals", tr("&Erase all"), 3195, 5220, 1275, 315);

    // A paste is taken whole, in the field's own form, or refused; typed keys follow the rules below.
    OnTypedNumber(term_, WholeNumberForm, [this](int c) { return Typed(c, IsEditingCharacter(c), year_); });
    // Enter leads from term to year to rate to raise. The two whole-number fields refuse the
    // decimal point, which the two percent fields let through.
    OnTypedNumber(year_, WholeNumberForm, [this](int c) { return Typed(c, IsEditingCharacter(c), rate_); });
    OnTypedNumber(rate_, PercentForm,
                  [this](int c) { return Typed(c, IsEditingCharacter(c) || c == kDecimalPoint, raise_); });
    OnTypedNumber(raise_, PercentForm,
                  [this](int c) { return Typed(c, IsEditingCharacter(c) || c == kDecimalPoint, nullptr); });
    OnFieldLeft(term_, [this] { CheckTerm(true); });
    OnCommand(add, [this] { Add(); });
    OnCommand(ok, [this] { Use(); });
    OnCommand(cancel, [this] { done(QDialog::Rejected); });
    OnCommand(eraseOne, [this] { EraseSelected(); });
    // The term field is cleared along with the entries; text left in it would be read again by
    // CheckTerm on OK and bring the erased term back.
    OnCommand(eraseAll, [this] {
      renewals_ = {};
      term_->clear();
      ShowList();
    });

    ShowList();
    term_->setFocus(Qt::OtherFocusReason);
  }

  // A reference into the dialog, so RunRenewals must copy it before the dialog goes out of scope.
  const Renewals& Edited() const { return renewals_; }

 private:
  // Enter moves on (from the raise it adds the entry); any other key must pass the field's rule.
  bool Typed(int character, bool passes, QLineEdit* next) {
    // The result is true for Enter and for a refused key, both dealt with here, and false for a
    // key that may go into the field. A point typed in the term, for example, beeps and gives
    // true.
    if (character == kEnterCharacter) {
      if (next) {
        next->setFocus(Qt::OtherFocusReason);
      } else {
        Add();
      }
      return true;
    }
    if (!passes) Beep();
    return !passes;
  }

  // `leaving`: the focus is leaving the field, for a command the refusal is to stop.
  bool CheckTerm(bool leaving) {
    // An empty field skips ReadTermYears and counts as 0, so a term can be removed by clearing its
    // text without a refusal.
    int years = 0;
    if (!term_->text().isEmpty()) {
      const auto read = ReadTermYears(Text(term_), amortizationYears_);
      if (const auto* refusal = std::get_if<Refusal>(&read)) {
        ShowMessage(this, tr("Help"), QString::fromStdString(refusal->message));
        if (leaving) {
          RefuseEntry(term_);
        } else {
          term_->setFocus(Qt::OtherFocusReason);
        }
        return false;
      }
      years = std::get<int>(read);
    }
    // Reached only with an accepted or empty term; a refusal has returned above and left the kept
    // term as it was. An unchanged term does not rebuild the list.
    if (years != renewals_.TermYears) {
      renewals_.TermYears = years;
      ShowList();
    }
    return true;
  }

  // The year's rate change and increase are both checked before either is stored.
  void Add() {
    // Either half may be left empty. The year is not tested here, as both readers receive its text
    // and can refuse it.
    const bool rate = !rate_->text().isEmpty();
    const bool raise = !raise_->text().isEmpty();
    if (!rate && !raise) return Refuse(tr(kNothingToAddMessage).toStdString(), rate_);
    std::optional<RateChange> change;
    std::optional<PaymentIncrease> increase;
    if (rate) {
      auto read = ReadRateChange(renewals_, Text(year_), Text(rate_), amortizationYears_);
      if (auto* refusal = std::get_if<Refusal>(&read)) return Refuse(refusal->message, FieldOf(*refusal));
      change = std::get<RateChange>(read);
    }
    // A refusal here also drops the rate change read above, which so far exists only in `change`.
    // The typed text stays in the fields to be corrected.
    if (raise) {
      auto read = ReadPaymentIncrease(renewals_, Text(year_), Text(raise_), amortizationYears_);
      if (auto* refusal = std::get_if<Refusal>(&read)) return Refuse(refusal->message, FieldOf(*refusal));
      increase = std::get<PaymentIncrease>(read);
    }
    if (change) AddRateChange(renewals_, *change);
    if (increase) AddPaymentIncrease(renewals_, *increase);
    // Cleared only once everything is stored, then the focus returns to the year, ready for the
    // next entry.
    year_->clear();
    rate_->clear();
    raise_->clear();
    ShowList();
    year_->setFocus(Qt::OtherFocusReason);
  }

  // The field a refusal names, for the person to correct.
  QLineEdit* FieldOf(const Refusal& refusal) const {
    // Fields without a case of their own lead to the rate, so the result is never null and Refuse
    // can set the focus without a test.
    switch (refusal.field) {
      case Field::Year:
        return year_;
      case Field::Increase:
        return raise_;
      case Field::RenewalTerm:
        return term_;
      default:
        return rate_;
    }
  }

  // A refusal of the Add command: the person corrects the field and adds again.
  void Refuse(const std::string& message, QLineEdit* field) {
    ShowMessage(this, tr("Help"), QString::fromStdString(message));
    field->setFocus(Qt::OtherFocusReason);
  }

  void EraseSelected() {
    const int row = list_->currentRow();
    // The current row is -1 when nothing is selected.
    if (row < 0 || row >= static_cast<int>(lines_.size())) return;
    // Refers into `lines_`, which ShowList replaces, so ShowList must come after the last use of
    // `line`.
    const RenewalLine& line = lines_[static_cast<std::size_t>(row)];
    // The index counts within the entry's own vector, not within the list: the row of the second
    // increase has index 1 wherever it is shown.
    const auto at = static_cast<std::ptrdiff_t>(line.index);
    switch (line.kind) {
      case RenewalLine::Kind::Term:
        // The kept term and its field are cleared together, for the reason given at Erase all.
        renewals_.TermYears = 0;
        term_->clear();
        break;
      case RenewalLine::Kind::RateChange:
        renewals_.RateChanges.erase(renewals_.RateChanges.begin() + at);
        break;
      case RenewalLine::Kind::Increase:
        renewals_.Increases.erase(renewals_.Increases.begin() + at);
        break;
    }
    ShowList();
  }

  // The term is read once more so that what is returned agrees with its field; a refused term
  // keeps the dialog open. Text in the year, rate and raise fields that was never added is not
  // part of the result.
  void Use() {
    if (!CheckTerm(false)) return;
    accept();
  }

  // The list shows the lines a report prints, each standing for its entry.
  void ShowList() {
    // Remembered first, because clearing the list also loses its current row.
    const int current = list_->currentRow();
    list_->clear();
    lines_ = RenewalLinesOf(renewals_);
    for (const RenewalLine& line : lines_) list_->addItem(QString::fromStdString(line.text));
    // Keeps a row selected so that entries can be erased one after another. Erasing the last of
    // four rows gives min(3, 2) = 2, the new last row; an emptied list gives -1, no selection.
    if (current >= 0) list_->setCurrentRow(std::min(current, list_->count() - 1));
  }

  Renewals renewals_;
  const Money amortizationYears_;
  QLineEdit* term_;
  QLineEdit* year_;
  QLineEdit* rate_;
  QLineEdit* raise_;
  QListWidget* list_;
  std::vector<RenewalLine> lines_;  // what the list's rows stand for
};

}  // namespace

// The caller's `renewals` is never changed, and an ending other than OK gives nullopt, which
// differs from an accepted but empty set of renewals.
std::optional<Renewals> RunRenewals(QWidget* parent, const Renewals& renewals, Money amortizationYears) {
  RenewalsDialog dialog(parent, renewals, amortizationYears);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Edited();
}

}  // namespace hallbrook
