#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "plans/plan.h"

class QLabel;
class QPushButton;
class QWidget;

namespace hallbrook {

// The strip of plans under a working screen's commands: the window grows by it, and nothing above it
// moves.
inline constexpr int kPlanStripHeight = 420;

// What a working screen does with plans: its strip ("Sav&e Plan...", "&Open Plan..." and the file the
// screen holds), Ctrl+S and Ctrl+O, the window's title while a plan is kept, and the question before
// its changes would be lost. The screen says what it holds (`current`: nothing when it holds no plan
// to save, as a comparison without rows) and how it is left for another screen (`leave`, without
// asking: the keeper has asked).
class PlanKeeper : public QObject {
 public:
  PlanKeeper(QWidget* screen, QString caption, int stripTop, std::function<std::optional<Plan>()> current,
             std::function<void()> leave);

  // The screen shows `plan`, as read from or written to `path`: the title and the strip name the file.
  void Keep(const Plan& plan, const QString& path);
  // The screen is being left with nothing to keep: no question comes after this.
  void Release();
  // A plan is kept and the screen no longer holds it as it was opened or saved.
  bool HasChanges() const;
  // Before the screen is left: with changes, asks Save / Discard / Cancel. True when it may go.
  bool MayLeave();
  // Writes what the screen holds: Ctrl+S to the kept file (the dialog when none), the button through
  // the dialog, on the kept file or a new name. True when written.
  bool Save(bool askPath);
  // Ctrl+O and the button: the open dialog, then the plan's screen in place of this one.
  void Open();

 private:
  // A field typed into and not yet left is checked and stored, as a click on the strip would.
  void LeaveTypedField(QPushButton* button);
  void ShowPlace();

  QWidget* screen_;
  QString caption_;
  std::function<std::optional<Plan>()> current_;
  std::function<void()> leave_;
  std::optional<Plan> kept_;
  QString path_;
  QPushButton* save_ = nullptr;
  QPushButton* open_ = nullptr;
  QLabel* place_ = nullptr;
};

}  // namespace hallbrook
