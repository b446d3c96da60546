#pragma once

#include <QFont>

namespace hallbrook {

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

}  // namespace hallbrook
