/*
 * Asks one of four questions about a loan and works out the answer again whenever the question or
 * its target changes. The option buttons and both text fields signal Answer, which runs the
 * engine's Solve and keeps the result, an answer or a refusal, in `outcome_`. Enter, the Use
 * command and the loan handed back all read that one outcome, so they agree with the line on show.
 * The loan passed in stays as it is; a changed copy is returned only when Use accepts.
 */
#include "screen_parts/solve_dialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <optional>
#include <variant>

#include "app/app_globals.h"
#include "engine/entry_limits.h"
#include "engine/number_format.h"
#include "engine/solve.h"
#include "engine/solve_texts.h"
#include "screen_parts/fixed_dialog.h"
#include "screen_parts/summary_label.h"
#include "widgets/accessible.h"
#include "widgets/keys.h"
#include "widgets/look.h"
#include "widgets/pasted_number.h"
#include "widgets/seams.h"
#include "widgets/twips.h"

namespace hallbrook {
namespace {

// Ties a question to its option button's object name and to its caption, which is kept in English
// and translated when the button is made.
struct Question {
  SolveFor kind;
  const char* name;
  const char* caption;
};

// The order here is the order of the buttons from top to bottom and the index into `options_`; the
// first question is the one chosen when the dialog opens.
constexpr std::array<Question, 4> kQuestions{{
    {SolveFor::Principal, "SolvePrincipal", QT_TRANSLATE_NOOP("Solve", "&Principal for a payment")},
    {SolveFor::LumpSum, "SolveLumpSum", QT_TRANSLATE_NOOP("Solve", "&Lump sum to pay off by a year")},
    {SolveFor::Raise, "SolveRaise", QT_TRANSLATE_NOOP("Solve", "&Raise to pay off by a year")},
    {SolveFor::Rate, "SolveRate", QT_TRANSLATE_NOOP("Solve", "Ra&te for a payment")},
}};

// Decides which of the two fields is the target: the payment for the principal and the rate, the
// year for the lump sum and the raise.
bool ByPayment(SolveFor kind) { return kind == SolveFor::Principal || kind == SolveFor::Rate; }

bool IsDigit(int character) { return character >= '0' && character <= '9'; }
bool IsEditingCharacter(int character) {
  return character == kBackspaceCharacter || character == kDeleteCharacter || IsDigit(character);
}

class SolveDialog : public FixedDialog {
  Q_DECLARE_TR_FUNCTIONS(Solve)

 public:
  SolveDialog(QWidget* parent, const LoanEntries& loan, const TableSettings& settings)
      : FixedDialog(parent, "Solve", tr("Solve"), 2400, 1200, 5460, 3960), loan_(loan), settings_(settings) {
    KeepFrameSilent(MakeLabel(this, "Label1", QString(), 0, 3540, 5460, 420, {.background = colour::kGrey}));
    MakeLabel(this, "QuestionCaption", tr(" Answer the loan backwards for:"), 120, 90, 5220, 300);
    for (std::size_t i = 0; i < kQuestions.size(); ++i) {
      auto* option = new QRadioButton(tr(kQuestions[i].caption), this);
      option->setObjectName(kQuestions[i].name);
      option->setFont(SansFont(8.25));
      // The four buttons stand at 450, 750, 1050 and 1350, so the last ends at 1620, above the
      // payment row at 1740.
      PlaceTwips(option, 240, 450 + static_cast<int>(i) * 300, 5100, 270);
      // Choosing another question toggles two buttons, one off and one on; heeding only the one
      // switched on works the answer out once.
      connect(option, &QRadioButton::toggled, this, [this](bool on) {
        if (on) Answer();
      });
      options_[i] = option;
    }

    MakeLabel(this, "PaymentCaption", tr(" Payment:"), 120, 1740, 2400, 330);
    payment_ = MakeTextBox(this, "InSolvePayment", tr("Payment:"), 2580, 1740, 1500, 330,
                           static_cast<int>(kPaymentLength));
    payment_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    MakeLabel(this, "YearCaption", tr(" Paid off by year:"), 120, 2160, 2400, 330);
    year_ = MakeTextBox(this, "InSolveYear", tr("Paid off by year:"), 2580, 2160, 600, 330,
                        static_cast<int>(kYearLength));
    year_->setAlignment(Qt::AlignCenter);

    LabelStyle answerStyle;
    answerStyle.background = colour::kWhite;
    answerStyle.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    answer_ = MakeLabel(this, "SolveAnswer", QString(), 120, 2640, 5220, 780, answerStyle);
    answer_->setWordWrap(true);
    answer_->setAccessibleDescription(tr("Answer"));

    use_ = MakeButton(this, "UseAnswer", tr("&Use Answer"), 90, 3600, 1500, 315);
    use_->setToolTip(tr("Put the answer in the screen and calculate"));
    auto* close = MakeButton(this, "CloseSolve", tr("&Close"), 1680, 3600, 900, 315);

    OnTypedNumber(
        payment_, [] { return AmountForm(QString::fromStdString(Globals().CurrencySymbol)); },
        [this](int c) { return Typed(c, IsEditingCharacter(c) || c == kDecimalPoint); });
    OnTypedNumber(year_, WholeNumberForm, [this](int c) { return Typed(c, IsEditingCharacter(c)); });
    // Tied to the text and not to the keys, so a paste or a deletion renews the answer too.
    connect(payment_, &QLineEdit::textChanged, this, [this] { Answer(); });
    connect(year_, &QLineEdit::textChanged, this, [this] { Answer(); });
    OnCommand(use_, [this] { Use(); });
    OnCommand(close, [this] { done(QDialog::Rejected); });

    // Checking the option fires its toggled signal and so runs Answer, which uses both fields, the
    // answer label and the Use button; this must stay after they have all been made.
    options_[0]->setChecked(true);
    options_[0]->setFocus(Qt::OtherFocusReason);
  }

  // The loan with the answer in its place, while an answer stands.
  std::optional<LoanEntries> Answered() const {
    // An empty outcome is tested before it is dereferenced, and a refusal makes get_if return
    // null; both give nullopt.
    const auto* answer = outcome_ ? std::get_if<SolveAnswer>(&*outcome_) : nullptr;
    if (!answer) return std::nullopt;
    return answer->loan;
  }

 private:
  // Radio buttons with one parent exclude each other, so at most one is checked. The fallback
  // matters only while none is.
  SolveFor Kind() const {
    for (std::size_t i = 0; i < kQuestions.size(); ++i) {
      if (options_[i]->isChecked()) return kQuestions[i].kind;
    }
    return SolveFor::Principal;
  }

  QLineEdit* Target() const { return ByPayment(Kind()) ? payment_ : year_; }

  // Enter goes on to the answer's command, or back to the field the refusal names; any other key
  // must pass the field's rule.
  bool Typed(int character, bool passes) {
    if (character == kEnterCharacter) {
      // With an empty target there is no outcome and the focus stays put. A refusal about the
      // loan's own entries names no field of this dialog, so Enter goes on to the Use button.
      if (QWidget* field = RefusedField()) {
        field->setFocus(Qt::OtherFocusReason);
      } else if (outcome_) {
        use_->setFocus(Qt::OtherFocusReason);
      }
      return true;
    }
    if (!passes) Beep();
    return !passes;
  }

  // The answer follows the question and its target as they are typed.
  void Answer() {
    const SolveFor kind = Kind();
    // Only the target can be typed in. The other field keeps its text, so returning to its
    // question answers it again at once.
    payment_->setEnabled(ByPayment(kind));
    year_->setEnabled(!ByPayment(kind));
    // Dropped before anything else, so that emptying the target cannot leave an earlier answer for
    // Use to accept.
    outcome_.reset();
    QString shown;
    if (!Target()->text().trimmed().isEmpty()) {
      const SolveQuestion question{kind, Money::FromDouble(ReadFieldNumber(payment_->text().toStdString())),
                                   static_cast<int>(ReadFieldNumber(year_->text().toStdString()))};
      outcome_ = Solve(loan_, settings_, question);
      if (const auto* answer = std::get_if<SolveAnswer>(&*outcome_)) {
        shown = QString::fromStdString(AnswerLine(question, *answer, Globals().CurrencySymbol).Line);
      } else {
        shown = QString::fromStdString(std::get<Refusal>(*outcome_).message);
      }
    }
    // The leading blank sets the text in from the label's edge; with nothing to show the label is
    // left truly empty.
    ShowSummary(answer_, shown.isEmpty() ? QString() : " " + shown);
    // Heard again on the command that uses it.
    use_->setAccessibleDescription(shown);
  }

  // The dialog's field a standing refusal names: the target, for the person to correct. The loan's
  // own entries are the screen's fields, corrected there.
  QWidget* RefusedField() const {
    if (!outcome_) return nullptr;
    const auto* refusal = std::get_if<Refusal>(&*outcome_);
    // Null also when an answer stands, so callers can take a non-null result as the place to send
    // the focus.
    return refusal && refusal->field == Field::Target ? Target() : nullptr;
  }

  // Without an answer the dialog stays open and the focus goes to the field to fill in or correct.
  // Target() serves as the fallback when nothing is typed or the refusal concerns the loan itself.
  void Use() {
    if (outcome_ && std::holds_alternative<SolveAnswer>(*outcome_)) {
      accept();
      return;
    }
    QWidget* field = RefusedField();
    (field ? field : Target())->setFocus(Qt::OtherFocusReason);
  }

  const LoanEntries loan_;
  const TableSettings settings_;
  std::array<QRadioButton*, kQuestions.size()> options_{};
  QLineEdit* payment_;
  QLineEdit* year_;
  QLabel* answer_;
  QPushButton* use_;
  std::optional<SolveOutcome> outcome_;  // of the target typed; none while it is empty
};

}  // namespace

// Answered is read after exec has returned but while the dialog still exists, and gives the caller
// its own copy of the loan.
std::optional<LoanEntries> RunSolve(QWidget* parent, const LoanEntries& loan, const TableSettings& settings) {
  SolveDialog dialog(parent, loan, settings);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Answered();
}

}  // namespace hallbrook
