/*
 * Shows, in a modal dialog, what breaking a loan's term costs, worked out again at each change of
 * an entry. The payment and comparison rate boxes and the rate kind feed one refresh step, which
 * turns the payment into a number, asks the engine for the outcome and fills the rows of figures
 * or puts the refusal in the note. That last outcome is kept, and the Enter key reads it to decide
 * where the focus goes. The widgets must all exist before the signals are connected, because the
 * refresh writes to every row and to the note.
 */
#include "screen_parts/break_term_dialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <optional>
#include <variant>
#include <vector>

#include "app/app_globals.h"
#include "engine/number_format.h"
#include "engine/solve_texts.h"
#include "engine/term_penalty.h"
#include "screen_parts/fixed_dialog.h"
#include "widgets/accessible.h"
#include "widgets/date_text.h"
#include "widgets/keys.h"
#include "widgets/look.h"
#include "widgets/pasted_number.h"
#include "widgets/seams.h"
#include "widgets/twips.h"

namespace hallbrook {
namespace {

// One row a figure, in the order the figures' texts come in.
constexpr int kFigureRows = static_cast<int>(PenaltyFigure::Penalty) + 1;
// The rows start below the rate options, which end at 930 + 270 = 1200. The note follows 60 under
// the last row and is 540 high, so with the strip at 4980 there is room for ten rows: 1320 + 10 ×
// 285 + 60 + 540 = 4770. An eleventh would reach 5055 and run into the strip.
constexpr int kFiguresTop = 1320;
constexpr int kFigureHeight = 285;

QString LenderNote() {
  return QCoreApplication::translate("BreakTerm",
                                     " A lender's own figure may differ: ask for it before you decide.");
}

bool IsDigit(int character) { return character >= '0' && character <= '9'; }
// Backspace and Delete count as characters here, so a rule that let only digits through would
// refuse corrections with a beep.
bool IsEditingCharacter(int character) {
  return character == kBackspaceCharacter || character == kDeleteCharacter || IsDigit(character);
}

// The colon after a caption: French puts a no-break space before it.
QString Colon() { return QCoreApplication::translate("BreakTerm", ":", "after a caption"); }

// The translation context is "BreakTerm", not the class name, so that tr() here and the free
// functions above look their texts up in the same place.
class BreakTermDialog : public FixedDialog {
  Q_DECLARE_TR_FUNCTIONS(BreakTerm)

 public:
  BreakTermDialog(QWidget* parent, const LoanEntries& loan, const TableSettings& settings)
      : FixedDialog(parent, "BreakTerm", tr("Break the Term"), 2400, 600, 5460, 5400),
        loan_(loan),
        settings_(settings) {
    constexpr int kStripTop = 4980;
    KeepFrameSilent(
        MakeLabel(this, "Label1", QString(), 0, kStripTop, 5460, 420, {.background = colour::kGrey}));
    const QString paymentCaption =
        settings_.showDates ? tr("Date of the last payment made") : tr("Payments made");
    MakeLabel(this, "PaymentCaption", " " + paymentCaption + Colon(), 120, 90, 3360, 330);
    payment_ = MakeTextBox(this, "InBreakPayment", paymentCaption + Colon(), 3540, 90, 1800, 330,
                           settings_.showDates ? 0 : 4);
    payment_->setAlignment(settings_.showDates ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
    MakeLabel(this, "ComparisonCaption", tr(" Comparison rate %:"), 120, 510, 3360, 330);
    comparisonRate_ =
        MakeTextBox(this, "InComparisonRate", tr("Comparison rate %:"), 3540, 510, 1800, 330, 7);
    comparisonRate_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Both options have the dialog as parent, which makes them exclude each other: checking one
    // clears the other.
    fixed_ = new QRadioButton(tr("&Fixed rate"), this);
    fixed_->setObjectName("FixedRate");
    variable_ = new QRadioButton(tr("&Variable rate"), this);
    variable_->setObjectName("VariableRate");
    for (QRadioButton* option : {fixed_, variable_}) option->setFont(SansFont(8.25));
    PlaceTwips(fixed_, 240, 930, 2400, 270);
    PlaceTwips(variable_, 2700, 930, 2400, 270);
    fixed_->setChecked(true);

    LabelStyle figureStyle;
    figureStyle.background = colour::kWhite;
    figureStyle.alignment = Qt::AlignRight | Qt::AlignVCenter;
    for (int row = 0; row < kFigureRows; ++row) {
      const int top = kFiguresTop + row * kFigureHeight;
      captions_[row] =
          MakeLabel(this, QString("FigureCaption%1").arg(row), QString(), 120, top, 3360, kFigureHeight);
      figures_[row] = MakeLabel(this, QString("Figure%1").arg(row), QString(), 3540, top, 1800, kFigureHeight,
                                figureStyle);
    }
    LabelStyle noteStyle;
    noteStyle.background = colour::kWhite;
    noteStyle.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    note_ = MakeLabel(this, "BreakNote", LenderNote(), 120, kFiguresTop + kFigureRows * kFigureHeight + 60,
                      5220, 540, noteStyle);
    note_->setWordWrap(true);
    auto* close = MakeButton(this, "CloseBreakTerm", tr("&Close"), 90, kStripTop + 60, 900, 315);

    if (settings_.showDates) {
      // A date is let through character by character without a test; it is judged as a whole when
      // the figures are worked out.
      OnTypedCharacter(payment_, [this](int c) { return Typed(c, true, comparisonRate_); });
    } else {
      OnTypedNumber(payment_, WholeNumberForm,
                    [this](int c) { return Typed(c, IsEditingCharacter(c), comparisonRate_); });
    }
    // The checked option is looked up at the key press, so Enter lands on the choice in force
    // then, not on the one set at the start.
    OnTypedNumber(comparisonRate_, PercentForm, [this](int c) {
      return Typed(c, IsEditingCharacter(c) || c == kDecimalPoint, fixed_->isChecked() ? fixed_ : variable_);
    });
    // textChanged also reports pasted text and changes made by code, so the figures never lag
    // behind the box.
    connect(payment_, &QLineEdit::textChanged, this, [this] { ShowFigures(); });
    connect(comparisonRate_, &QLineEdit::textChanged, this, [this] { ShowFigures(); });
    // One option's signal is enough: choosing either one toggles the fixed option.
    connect(fixed_, &QRadioButton::toggled, this, [this] { ShowFigures(); });
    OnCommand(close, [this] { done(QDialog::Accepted); });

    // Both boxes are still empty, so this first call hides the rows and sets the note.
    ShowFigures();
    payment_->setFocus(Qt::OtherFocusReason);
  }

 private:
  // Enter goes on to `next`, or to the field a standing refusal names; any other key must pass the
  // field's rule.
  bool Typed(int character, bool passes, QWidget* next) {
    // Returns true when the key is dealt with here, that is for Enter and for a refused character,
    // and false for one the box may take.
    if (character == kEnterCharacter) {
      QWidget* refused = RefusedField();
      (refused ? refused : next)->setFocus(Qt::OtherFocusReason);
      return true;
    }
    if (!passes) Beep();
    return !passes;
  }

  // The payment typed, or the payments made by the date typed.
  std::variant<int, Refusal> PaymentNumber() const {
    const QString text = payment_->text().trimmed();
    // The cast drops any fraction. The number's range is not tested here.
    if (!settings_.showDates) return static_cast<int>(ReadFieldNumber(text.toStdString()));
    const std::optional<QDate> date = ParseDate(text);
    if (!date) return Refusal{Field::PaymentNumber, tr("Not a valid date, try again.").toStdString()};
    return TermPaymentOn(loan_, settings_, FromQDate(*date));
  }

  // The figures follow the entries as they are typed; until both are typed, nothing is shown.
  void ShowFigures() {
    // Cleared first, so that emptying a box also drops an old refusal and Enter moves on again.
    outcome_.reset();
    std::vector<PenaltyLine> lines;
    QString refusal;
    if (!payment_->text().trimmed().isEmpty() && !comparisonRate_->text().trimmed().isEmpty()) {
      const std::variant<int, Refusal> payment = PaymentNumber();
      if (const auto* refused = std::get_if<Refusal>(&payment)) {
        // A refused payment ends the work here: the comparison rate is not read, and the payment's
        // message is the one shown.
        outcome_ = *refused;
      } else {
        const BreakTermEntries entries{
            std::get<int>(payment), Money::FromDouble(ReadFieldNumber(comparisonRate_->text().toStdString())),
            fixed_->isChecked() ? TermRateKind::Fixed : TermRateKind::Variable};
        outcome_ = BreakTheTerm(loan_, settings_, entries);
      }
      // Both branches above have set the outcome, so it can be read without a test.
      if (const auto* figures = std::get_if<PenaltyFigures>(&*outcome_)) {
        lines = PenaltyLines(*figures, Globals().CurrencySymbol);
      } else {
        refusal = QString::fromStdString(std::get<Refusal>(*outcome_).message);
      }
    }
    // Every row is written each time, not just those with a figure. If seven lines are followed by
    // none, rows 0 to 6 are emptied and hidden.
    for (int row = 0; row < kFigureRows; ++row) {
      const bool shown = row < static_cast<int>(lines.size());
      const QString caption = shown ? QString::fromStdString(lines[row].Label) : QString();
      captions_[row]->setText(shown ? " " + caption + Colon() : QString());
      figures_[row]->setText(shown ? QString::fromStdString(lines[row].Text) + " " : QString());
      figures_[row]->setAccessibleDescription(caption);
      // An empty row is not heard.
      captions_[row]->setVisible(shown);
      figures_[row]->setVisible(shown);
    }
    note_->setText(refusal.isEmpty() ? LenderNote() : " " + refusal);
  }

  // The dialog's field a standing refusal names, for the person to correct.
  QWidget* RefusedField() const {
    if (!outcome_) return nullptr;
    const auto* refusal = std::get_if<Refusal>(&*outcome_);
    if (!refusal) return nullptr;
    switch (refusal->field) {
      case Field::PaymentNumber:
        return payment_;
      case Field::ComparisonRate:
        return comparisonRate_;
      // A refusal about anything else still shows its message in the note, but does not hold Enter
      // back.
      default:
        return nullptr;
    }
  }

  // Copies, so the dialog does not depend on the caller's objects while it is open.
  const LoanEntries loan_;
  const TableSettings settings_;
  QLineEdit* payment_;
  QLineEdit* comparisonRate_;
  QRadioButton* fixed_;
  QRadioButton* variable_;
  std::array<QLabel*, kFigureRows> captions_{};
  std::array<QLabel*, kFigureRows> figures_{};
  QLabel* note_;
  std::optional<std::variant<PenaltyFigures, Refusal>> outcome_;  // none until both entries are typed
};

}  // namespace

void RunBreakTheTerm(QWidget* parent, const LoanEntries& loan, const TableSettings& settings) {
  BreakTermDialog dialog(parent, loan, settings);
  // Blocks until the dialog is closed. The result code is not read, since nothing was edited.
  dialog.exec();
}

}  // namespace hallbrook
