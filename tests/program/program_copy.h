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
// built program changes its currency symbol, and run there as a shell runs it. The test target
// defines HALLBROOK_EXECUTABLE.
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

  Run operator()(const QStringList& arguments,
                 const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) const {
    QProcess process;
    process.setWorkingDirectory(folder_.path());
    process.setProcessEnvironment(environment);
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
