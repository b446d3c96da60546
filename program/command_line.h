#pragma once

namespace hallbrook {

// True when the program was started with a command ("schedule", "report", any other word) or with
// --help or --version, rather than for its windows; Qt's own options (-platform ...) start the windows.
bool WantsCommandLine(int argc, char* argv[]);

// Runs the command line and returns the exit status: 0 when done, 2 for a value that cannot be used
// (a one-line message; nothing written), 1 when the output could not be written.
int RunCommandLine(int argc, char* argv[]);

}  // namespace hallbrook
