/*
 * Ties a working screen to the plan file it holds. Keep stores a copy of the plan with its path,
 * and HasChanges compares that copy with what the screen reports now, so no edit has to announce
 * itself. Opening another plan and the end of the session go through MayLeave, which asks only
 * when the two differ and may call Save. A successful Save calls Keep again, making the written
 * plan the new point of comparison.
 */
#include "screen_parts/plan_keeper.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSessionManager>
#include <QShortcut>
#include <QWidget>

#include "app/main_menu.h"
#include "app/plan_files.h"
#include "app/preferences.h"
#include "widgets/accessible.h"
#include "widgets/look.h"
#include "widgets/message_box.h"

namespace hallbrook {
namespace {

QString NoPlanText() {
  return QCoreApplication::translate(
      "PlanKeeper", " Keep this screen in a file (Ctrl+S), or open one kept before (Ctrl+O).");
}

}  // namespace

PlanKeeper::PlanKeeper(QWidget* screen, QString caption, int stripTop,
                       std::function<std::optional<Plan>()> current, std::function<void()> leave)
    : QObject(screen),
      screen_(screen),
      caption_(std::move(caption)),
      current_(std::move(current)),
      leave_(std::move(leave)) {
  LabelStyle strip;
  strip.background = screen->palette().color(QPalette::Window);
  QLabel* planStrip = MakeLabel(screen, "PlanStrip", QString(), 0, stripTop, 9480, kPlanStripHeight, strip);
  planStrip->setAutoFillBackground(false);
  KeepFrameSilent(planStrip);
  save_ = MakeButton(screen, "SavePlan", QCoreApplication::translate("PlanKeeper", "Sav&e Plan..."), 225,
                     stripTop + 45, 1545, 325);
  open_ = MakeButton(screen, "OpenPlan", QCoreApplication::translate("PlanKeeper", "&Open Plan..."), 2205,
                     stripTop + 45, 1545, 325);
  save_->setToolTip(QCoreApplication::translate(
      "PlanKeeper", "Save what this screen holds as a plan (Ctrl+S saves to the plan's own file)"));
  open_->setToolTip(QCoreApplication::translate("PlanKeeper", "Open a saved loan or comparison (Ctrl+O)"));
  // Reached by their accelerators, Ctrl+S and Ctrl+O or the mouse: the Tab key keeps the screen's
  // own round of controls.
  save_->setFocusPolicy(Qt::ClickFocus);
  open_->setFocusPolicy(Qt::ClickFocus);
  LabelStyle place;
  place.background = colour::kWhite;
  place.alignment = Qt::AlignLeft | Qt::AlignVCenter;
  place.font = SansFont(8.25, false);
  place_ = MakeLabel(screen, "PlanFile", NoPlanText(), 3990, stripTop + 45, 5295, 325, place);
  place_->setWordWrap(false);

  connect(save_, &QPushButton::clicked, this, [this] { Save(true); });
  connect(open_, &QPushButton::clicked, this, [this] { Open(); });
  auto* saveKey = new QShortcut(QKeySequence::Save, screen);
  connect(saveKey, &QShortcut::activated, this, [this] {
    // A shortcut leaves the focus where it is, so a number still being typed is not stored yet.
    // The focus must move before Save reads the screen, or the file would get the value from
    // before the typing.
    LeaveTypedField(save_);
    Save(false);
  });
  auto* openKey = new QShortcut(QKeySequence::Open, screen);
  connect(openKey, &QShortcut::activated, this, [this] {
    LeaveTypedField(open_);
    Open();
  });
  // The session ending (a log-out) asks too, while the person can still answer.
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    // HasChanges comes first so that interaction is requested only when there is a question to
    // put. It must be granted before a dialog shows, and release hands it back so that other
    // programs can ask theirs; cancel stops the log-out.
    connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
      if (!HasChanges() || !manager.allowsInteraction()) return;
      if (!MayLeave()) manager.cancel();
      manager.release();
    });
  }
}

void PlanKeeper::Keep(const Plan& plan, const QString& path) {
  kept_ = plan;
  // Made absolute so that a later change of working directory cannot make it point to another
  // file.
  path_ = QFileInfo(path).absoluteFilePath();
  screen_->setWindowTitle(PlanWindowTitle(caption_, path_));
  ShowPlace();
}

void PlanKeeper::ShowPlace() {
  const QString text = path_.isEmpty() ? NoPlanText()
                                       : QCoreApplication::translate("PlanKeeper", " Plan: ") +
                                             QDir::toNativeSeparators(path_);
  // Cutting in the middle keeps the file name at the end in view; the tooltip and the accessible
  // name carry the whole path.
  place_->setText(place_->fontMetrics().elidedText(text, Qt::ElideMiddle, place_->width() - 8));
  place_->setToolTip(path_.isEmpty() ? QString() : QDir::toNativeSeparators(path_));
  place_->setAccessibleName(text.trimmed());
}

// Only the copy goes: path_ stays, and HasChanges is false until the next Keep.
void PlanKeeper::Release() { kept_.reset(); }

// An empty result from current_ differs from a kept plan, so a screen that no longer holds a plan
// to save counts as changed.
bool PlanKeeper::HasChanges() const { return kept_ && current_() != kept_; }

bool PlanKeeper::MayLeave() {
  if (!HasChanges()) return true;
  switch (AskAboutUnsavedChanges(screen_, caption_, path_)) {
    case UnsavedChanges::Save:
      // A save that fails or is called off returns false, which keeps the screen open with its
      // changes.
      return Save(false);
    case UnsavedChanges::Discard:
      return true;
    case UnsavedChanges::Cancel:
      break;
  }
  return false;
}

bool PlanKeeper::Save(bool askPath) {
  const std::optional<Plan> plan = current_();
  if (!plan) {
    ShowMessage(screen_, QCoreApplication::translate("PlanKeeper", "Advisory"),
                QCoreApplication::translate("PlanKeeper", "No Data to work with. Calculate."));
    return false;
  }
  QString path = path_;
  if (askPath || path.isEmpty()) {
    path = AskPlanPath(screen_, PlanDialog::Save, path_.isEmpty() ? SuggestedPlanPath(caption_) : path_);
  }
  if (path.isEmpty() || !SavePlan(screen_, caption_, path, *plan)) return false;
  // Reached only once the file is written: after a failure the old path and copy stand, and the
  // changes still count as unsaved.
  Keep(*plan, path);
  return true;
}

void PlanKeeper::Open() {
  const QStringList recent = UserPreferences().RecentPlans();
  const QString folder = !path_.isEmpty()    ? path_
                         : !recent.isEmpty() ? recent.first()
                                             : SuggestedPlanPath(caption_);
  const QString path = AskPlanPath(screen_, PlanDialog::Open, folder);
  if (path.isEmpty()) return;
  // Returning false stays on this screen. leave_ asks nothing itself, so it runs only after
  // MayLeave has agreed.
  OpenPlanFile(screen_, caption_, path, [this] {
    if (!MayLeave()) return false;
    leave_();
    return true;
  });
}

void PlanKeeper::LeaveTypedField(QPushButton* button) {
  if (button->isVisible() && !button->hasFocus()) button->setFocus(Qt::ShortcutFocusReason);
}

}  // namespace hallbrook
