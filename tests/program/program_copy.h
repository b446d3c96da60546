#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "tests/support/waiting.h"

namespace hallbrook::testing {

// One run of the program: its exit status (-1 when it crashed or never ended) and what it printed.
struct Run {
  int status = -1;
  QString out;
  QString err;
};

// The built program copied into a folder of the test's own, so that no settings file beside the
// built program changes its currency symbol, and run there as a shell runs it, with a configuration
// folder of its own too: no preferences file of the developer's or of another test (a language
// chosen there) changes what it prints. The test target defines HALLBROOK_EXECUTABLE.
class ProgramCopy {
 public:
  // Once, before the first run (initTestCase); false when the copy could not be made.
  bool Make() {
    program_ = folder_.filePath("hallbrook");
    return QFile::copy(HALLBROOK_EXECUTABLE, program_);
  }

  // A file in the program's folder, where a run starts.
  QString FilePath(const QString& name) const { return folder_.filePath(name); }
  QString Folder() const { return folder_.path(); }
  // The user's configuration folder of every run (XDG_CONFIG_HOME), empty until a test writes in it.
  QString ConfigurationFolder() const { return folder_.filePath("configuration"); }

  Run operator()(const QStringList& arguments,
                 const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) const {
    QProcess process;
    process.setWorkingDirectory(folder_.path());
    QProcessEnvironment own = environment;
    own.insert("XDG_CONFIG_HOME", ConfigurationFolder());
    process.setProcessEnvironment(own);
    process.start(program_, arguments);
    Run run;
    if (!process.waitForFinished(kEventWaitMs)) return run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
  }

 private:
  QTemporaryDir folder_;
  QString program_;
};

}  // namespace hallbrook::testing
