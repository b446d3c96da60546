#include "screen_parts/date_input.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/app_globals.h"
#include "screen_parts/fixed_dialog.h"
#include "widgets/date_text.h"
#include "widgets/keys.h"
#include "widgets/look.h"
#include "widgets/message_box.h"

namespace hallbrook {
namespace {

class DateInputDialog : public FixedDialog {
  Q_DECLARE_TR_FUNCTIONS(DateInput)

 public:
  explicit DateInputDialog(QWidget* parent)
      : FixedDialog(parent, "DateInput", tr("Input Date"), 3825, 3015, 2535, 1440) {
    MakeLabel(this, "Label1", tr(" Type in the date of  the first payment."), 390, 60, 1785, 465);
    date_ = MakeTextBox(this, "InDate", tr("Type in the date of the first payment."), 690, 600, 1245, 285);
    ok_ = MakeButton(this, "OkExit", tr("&OK"), 840, 1050, 1005, 345);

    OnTypedCharacter(date_, [this](int character) { return DateKeyPress(character); });
    OnFieldLeft(date_, [this] { CheckDate(); });
    OnCommand(ok_, [this] { accept(); });

    Globals().EntryChanged = false;
    date_->setText(FormatShortDate(Globals().FirstPaymentDate));
    date_->setFocus(Qt::OtherFocusReason);
  }

 private:
  bool DateKeyPress(int character) {
    if (character == kEnterCharacter) {
      ok_->setFocus(Qt::OtherFocusReason);
      return true;
    }
    // The first keystroke starts a new date; nothing is filtered, the validation reads the result.
    // Escape and the Ctrl chords (copy, select all) come as control characters that type nothing:
    // blanking the field for them would leave a date to check that the user never changed.
    const bool types =
        character == kBackspaceCharacter || (character >= ' ' && character != kDeleteCharacter);
    if (types && !Globals().EntryChanged) {
      date_->clear();
      Globals().EntryChanged = true;
    }
    return false;
  }

  void CheckDate() {
    AppGlobals& globals = Globals();
    if (const std::optional<QDate> date = ParseDate(date_->text())) {
      date_->setText(FormatShortDate(*date));
      globals.FirstPaymentDate = FromQDate(*date);
    } else {
      ShowMessage(this, tr("Entry error"), tr("Not a valid date, try again. "));
      date_->setText(FormatShortDate(globals.FirstPaymentDate));
      RefuseEntry(date_);
    }
    globals.EntryChanged = false;
  }

  QLineEdit* date_;
  QPushButton* ok_;
};

}  // namespace

void RunDateInput(QWidget* parent) {
  DateInputDialog dialog(parent);
  dialog.exec();
}

}  // namespace hallbrook
