#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace hallbrook {

// True when the program was started with a command ("schedule", "report", any other word) or with
// --help or --version, rather than for its windows; Qt's own options (-platform ...) and a plan's
// file name (see PlanFileArgument) start the windows.
bool WantsCommandLine(int argc, char* argv[]);

// The plan a plain file argument names ("hallbrook offer.hallbrook", as a file manager's Open runs
// it): the file's absolute path, for the windows to open once they are up. Nothing when the arguments
// (QCoreApplication::arguments(), the program first, Qt's own options taken out) are anything else.
std::optional<QString> PlanFileArgument(const QStringList& arguments);

// Runs the command line and returns the exit status: 0 when done, 2 for a value that cannot be used
// (a one-line message; nothing written), 1 when the output could not be written.
int RunCommandLine(int argc, char* argv[]);

}  // namespace hallbrook
