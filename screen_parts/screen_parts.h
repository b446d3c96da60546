#pragma once

#include <QFont>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "screen_parts/working_entries.h"

class QCloseEvent;
class QComboBox;
class QPushButton;
class QLabel;
class QPlainTextEdit;

namespace hallbrook {

// A working screen (the table screens, the comparison screen): it is left only through its own exit
// command, which calls Leave once the screen has discarded what it owns.
class WorkingScreen : public QWidget {
 public:
  explicit WorkingScreen(std::function<void()> onExit);

 protected:
  // Shared, so its entry fields never hold a record that has gone with the screen.
  const std::shared_ptr<WorkingEntries>& SharedEntries() const { return entries_; }
  WorkingEntries& Working() { return *entries_; }
  const WorkingEntries& Working() const { return *entries_; }

  // Closes and deletes the screen, then calls the exit function given at creation (it shows the menu).
  void Leave();
  void closeEvent(QCloseEvent* event) override;

 private:
  std::function<void()> onExit_;
  bool leaving_ = false;
  std::shared_ptr<WorkingEntries> entries_ = std::make_shared<WorkingEntries>();
};

// The face at its full size. Captions place their line breaks with runs of blanks, and the Quick Help
// text sets each note level with its field with empty lines; both need the full line and blank widths.
QFont FullSizeFont(double points);

// The hourglass for the length of a command; restored however the command ends.
class BusyCursor {
 public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
  // Restores the pointer early, before a message box.
  void Restore();

 private:
  bool active_ = true;
};

// A cyan caption label at the face's full size.
QLabel* MakeCaption(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                    int width, int height);

// A white result label, filled by a calculation. A screen reader hears the figure it shows, then
// `caption`'s text as its description.
QLabel* MakeResultLabel(QWidget* parent, const QString& name, const QLabel* caption, int left, int top,
                        int width, int height, const QFont& font);

// A yellow list, named for a screen reader by its caption. A typed list is editable (rate, term):
// what is typed is never added to the list.
QComboBox* MakeEntryList(QWidget* parent, const QString& name, const QLabel* caption, int left, int top,
                         int width, int height, bool typed, const QFont& font);

// An engine table's English heading (a literal marked for the engine's catalog under `context`) in the
// language in force.
QString ShownText(const char* context, std::string_view english);

// The compounding and payment-frequency lists' items, from the choice table. The compounding list opens
// on `defaultCompounding` (1 to 4), otherwise on Monthly; the frequency list on Monthly.
void FillChoiceLists(QComboBox* compounding, QComboBox* frequency, int defaultCompounding);

// The Quick Help box: cyan, read-only, hidden until asked for.
QPlainTextEdit* MakeQuickHelpBox(QWidget* parent, const QString& name, int left, int top, int width,
                                 int height, bool scrollBar);

// The captions of a screen's Quick Help button while the help is closed and while it shows, in the
// language in force.
QString QuickHelpCaption();
QString CloseHelpCaption();

// A screen's Quick Help: the box that covers its grids, and the buttons that change with it.
struct QuickHelp {
  QPushButton* button = nullptr;   // "Quick &Help" / "Close &Help"
  QPushButton* printer = nullptr;  // disabled while the help shows
  QPushButton* graphs = nullptr;   // disabled while the help shows
  QPlainTextEdit* text = nullptr;
  std::vector<QWidget*> covered;  // hidden while the help shows

  bool Showing() const;
  // Shows `helpText` over the covered controls and gives it the focus.
  void Show(const QString& helpText);
  // Hides the help and shows the covered controls again; false when it was not showing.
  bool Close();
};

// Lines joined with CR LF, as the Quick Help texts are written.
QString JoinLines(const std::vector<QString>& lines, bool endLastLine);
// The lines (marked for the catalog under `context`) in the language in force, joined as JoinLines
// does; an empty line stays empty.
QString JoinTranslatedLines(const char* context, const std::vector<const char*>& lines, bool endLastLine);

}  // namespace hallbrook
