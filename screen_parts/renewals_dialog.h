#pragma once

class QWidget;

namespace hallbrook {

struct WorkingEntries;

// The Renewals dialog: modal; edits the term, the rate changes and the payment increases of the
// calling screen's entries. OK keeps what the list shows; Cancel keeps what was there before. An entry
// the rules refuse is named in a message and nothing of it is stored. Returns whether OK changed them.
bool RunRenewals(QWidget* parent, WorkingEntries& entries);

}  // namespace hallbrook
