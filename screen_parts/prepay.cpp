/*
 * Lets the user give each year of a loan's term one additional payment and returns the edited
 * loan. The dialog works on its own copy: leaving the year field records the year, and leaving the
 * amount field writes the amount to that year in both the grid and the copy, then empties the two
 * fields for the next pair. OK counts the payments and Erase all zeroes them; both close the
 * dialog.
 */
#include "screen_parts/prepay.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "app/app_globals.h"
#include "engine/entry_limits.h"
#include "engine/language.h"
#include "engine/loan_entries.h"
#include "engine/number_format.h"
#include "engine/tables.h"
#include "screen_parts/fixed_dialog.h"
#include "widgets/accessible.h"
#include "widgets/grid.h"
#include "widgets/keys.h"
#include "widgets/look.h"
#include "widgets/message_box.h"
#include "widgets/seams.h"
#include "widgets/twips.h"

namespace hallbrook {
namespace {

double ReadNumber(const QLineEdit* field) { return ReadFieldNumber(field->text().toStdString()); }

// A digit, or a key that takes one out.
bool IsEditingCharacter(int character) {
  return character == kBackspaceCharacter || character == kDeleteCharacter ||
         (character >= '0' && character <= '9');
}

class PrePayDialog : public FixedDialog {
  Q_DECLARE_TR_FUNCTIONS(PrePay)

 public:
  PrePayDialog(QWidget* parent, const LoanEntries& loan)
      : FixedDialog(parent, "PrePay", tr("Additional Payments"), 3675, 675, 2295, 5580),
        loan_(loan),
        years_(ToInt16(loan.termYears.ToDouble())) {
    // The bordered strip lies behind the buttons.
    KeepFrameSilent(MakeLabel(this, "Label1", QString(), 0, 5160, 2295, 420, {.background = colour::kGrey}));
    year_ = MakeTextBox(this, "InYear", tr("Year Number"), 120, 30, 780, 330, static_cast<int>(kYearLength));
    year_->setAlignment(Qt::AlignCenter);
    payment_ = MakeTextBox(this, "InPayment", tr("Amount of Payment"), 900, 30, 1035, 330,
                           static_cast<int>(kPaymentLength));
    payment_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid_ = new Grid(this, "Grid2", tr("Additional payments"));
    PlaceTwips(grid_, 120, 330, 2085, 4815);
    auto* ok = MakeButton(this, "UsePrePay", tr("&OK"), 90, 5220, 705, 315);
    // "Tout effacer" is wider than "Erase all": in French the button takes some of the gap to its left.
    const int eraseLeft = CurrentLanguage() == Language::French ? 930 : 1110;
    // The right edge stays at 2235 whatever the language: 1110 + 1125 in English, 930 + 1305 in
    // French.
    auto* erase = MakeButton(this, "DoNotUse", tr("&Erase all"), eraseLeft, 5220, 2235 - eraseLeft, 315);

    OnTypedNumber(
        year_, [] { return WholeNumberForm(); }, [this](int character) { return YearKeyPress(character); });
    OnTypedNumber(
        payment_, [] { return AmountForm(QString::fromStdString(Globals().CurrencySymbol)); },
        [this](int character) { return PaymentKeyPress(character); });
    OnFieldLeft(year_, [this] { CheckYear(); });
    OnFieldLeft(payment_, [this] { CheckPayment(); });
    OnCommand(ok, [this] { UsePayments(); });
    OnCommand(erase, [this] { EraseAll(); });

    Load();
    year_->setFocus(Qt::OtherFocusReason);
  }

  const LoanEntries& Edited() const { return loan_; }

 private:
  void Load() {
    SetUpExtraGrid();
    ExtraPayments& extra = loan_.extraPayments;
    NumberExtraPaymentYears(extra, years_);
    grid_->BeginBatch();
    // Row 0 holds the headings, so a year's row number is the year itself; CheckPayment relies on
    // this when it writes an amount back.
    for (int year = 1; year <= years_; ++year) {
      grid_->SetCell(year, 0, QString::number(year), std::int64_t{year});
      const Money amount = extra.at(year, kExtraAmountColumn);
      grid_->SetCell(year, 1, QString::fromStdString(FormatNumber(amount, "###,###.00")), amount);
    }
    grid_->EndBatch();
  }

  void SetUpExtraGrid() {
    // One row for the headings and one for each year, but at least 20 in all: a term of 25 years
    // gives 26 rows, a term of 5 gives 20 with the last ones blank.
    grid_->SetRows(std::max(years_ + 1, 20));
    grid_->SetCols(2);
    grid_->SetHeadingHeight(460);
    grid_->SetColWidth(0, grid_->ColWidth(0) + 200);
    grid_->SetColWidth(1, grid_->ColWidth(1) + 460);
    grid_->SetColAlignment(0, Qt::AlignHCenter);
    grid_->SetColAlignment(1, Qt::AlignRight);
    grid_->SetFixedAlignment(0, Qt::AlignHCenter);
    grid_->SetFixedAlignment(1, Qt::AlignHCenter);
    grid_->SetText(0, 0, tr("Year Number"));
    grid_->SetText(0, 1, tr("Amount of Payment"));
    grid_->SetSelectionEnd(1, 1);
  }

  // True means the key is used up and types nothing. Enter only moves the focus; the move itself
  // sets off CheckYear.
  bool YearKeyPress(int character) {
    if (character == kEnterCharacter) {
      payment_->setFocus(Qt::OtherFocusReason);
      return true;
    }
    return Refused(IsEditingCharacter(character));
  }

  bool PaymentKeyPress(int character) {
    if (character == kEnterCharacter) {
      // Leaving the field this way runs CheckPayment, so Enter stores the amount and the user can
      // go on with the next year.
      year_->setFocus(Qt::OtherFocusReason);
      return true;
    }
    return Refused(IsEditingCharacter(character) || character == kDecimalPoint);
  }

  // Turns "may pass" into the key handlers' answer, where true swallows the key.
  static bool Refused(bool passes) {
    if (!passes) Beep();
    return !passes;
  }

  void CheckYear() {
    const double year = ReadNumber(year_);
    // With a term of 25 years, 26 is refused and 0 to 25 pass. Zero is turned down later, by
    // CheckPayment, once an amount goes with it. A refused year leaves selectedYear_ as it was.
    if (year > years_ || year < 0) {
      ShowMessage(this, tr("Help"), tr(" Year number does not exist."));
      RefuseEntry(year_);
      return;
    }
    selectedYear_ = static_cast<float>(year);
  }

  void CheckPayment() {
    // An empty amount is no entry: the user can pass through the field or press a button, and the
    // stored payments stay as they are. Typing 0 is what sets a year back to zero.
    if (payment_->text().isEmpty()) return;
    if (ReadNumber(year_) <= 0) {
      ShowMessage(this, tr("Help"), tr(" Must have a valid year number."));
      payment_->clear();
      RefuseEntry(year_);
      return;
    }
    const double amount = ReadNumber(payment_);
    // The target row is the year CheckYear accepted when the focus left the year field, not a
    // fresh reading of the text.
    const auto year = static_cast<int>(selectedYear_);
    const Money stored = Money::FromDouble(amount);
    grid_->SetCell(year, 1, QString::fromStdString(FormatNumber(amount, "##,,###.00")), stored);
    loan_.extraPayments.at(year, kExtraAmountColumn) = stored;
    // With the amount emptied, the next time the field is left the check returns at once instead
    // of storing the same payment again.
    year_->clear();
    payment_->clear();
  }

  void UsePayments() {
    // The count is not kept up to date while amounts are entered, so it has to be taken here
    // before the dialog closes.
    loan_.extraPaymentCount = CountExtraPayments(loan_.extraPayments, years_);
    accept();
  }

  void EraseAll() {
    // Only the years of the term are zeroed; entries beyond years_ are not touched. The grid needs
    // no refresh, as the dialog closes right after.
    for (int year = 1; year <= years_; ++year) loan_.extraPayments.at(year, kExtraAmountColumn) = Money();
    loan_.extraPaymentCount = 0;
    accept();
  }

  // The dialog's own copy: the caller's loan does not change until it takes the one RunPrePay
  // returns.
  LoanEntries loan_;
  const std::int16_t years_;  // the years of the term, which the dialog offers
  QLineEdit* year_;
  QLineEdit* payment_;
  Grid* grid_;
  float selectedYear_ = 0;  // SelectedYear: the year accepted when the year field was last left
};

}  // namespace

LoanEntries RunPrePay(QWidget* parent, const LoanEntries& loan) {
  PrePayDialog dialog(parent, loan);
  // The result code is ignored because both buttons accept and reject does nothing, so there is no
  // cancelled outcome to tell apart. The loan is returned by value, copied out before the dialog
  // is destroyed.
  dialog.exec();
  return dialog.Edited();
}

}  // namespace hallbrook
