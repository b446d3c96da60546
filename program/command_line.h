#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace hallbrook {

// True when the program was started with anything but its windows in mind: a command ("schedule",
// "report", "compare", "afford", "solve", "penalty"), --help or --version, or an argument it does not know,
// which the command line refuses. Qt's own options (-platform NAME, -style=NAME, -reverse ...) are set aside
// first: with nothing else, or with one plan file (see PlanFileArgument), the windows start.
bool WantsCommandLine(int argc, char* argv[]);

// The plan a plain file argument names ("hallbrook offer.hallbrook", as a file manager's Open runs it,
// or any existing file): its absolute path, for the windows to open once they are up and to refuse
// with its reason when it is no plan. Nothing when the arguments (the program first, read before Qt
// takes its own options out) hold anything else besides Qt's options.
std::optional<QString> PlanFileArgument(const QStringList& arguments);

// Runs the command line and returns the exit status: 0 when done, 2 for a value that cannot be used
// (a one-line message; nothing written), 1 when the output could not be written.
int RunCommandLine(int argc, char* argv[]);

}  // namespace hallbrook
