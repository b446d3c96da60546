// A kill during a save loses nothing: a child writes the settings file over and over, alternating
// two settings, and is killed (SIGKILL) among its saves. Each kill comes after a random number of
// finished saves, as the child reports them, and lands at once: the child goes straight on into its
// next save, so the kills land inside saves on a fast disk and a slow one, in any build, with no
// waiting on the clock; the parity of that number varies which settings the file should hold. After
// every kill the file holds the settings of the last save the child finished (or of the one it
// finished just before the kill, unreported), byte for byte, start-up's reader reads them, and at
// most that kill's temporary file is left beside them.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <random>

#include "app/settings_file.h"
#include "tests/reliability/two_settings.h"
#include "tests/support/test_programs.h"
#include "tests/support/waiting.h"

namespace hallbrook::testing {
namespace {

bool SameSettings(const AppGlobals& a, const AppGlobals& b) {
  return a.PrinterFontChoice == b.PrinterFontChoice && a.UserName == b.UserName &&
         a.CurrencySymbol == b.CurrencySymbol && a.DefaultCompounding == b.DefaultCompounding;
}

// The child's lines: "writing" once, then "saved MICROSECONDS" after each finished save.
struct ChildProgress {
  int saves = 0;
  long long microseconds = 0;  // of all those saves

  // Takes one line; false for a line the child never writes.
  bool Take(const QByteArray& line) {
    if (!line.startsWith("saved ")) return false;
    bool ok = false;
    const long long took = line.mid(6).trimmed().toLongLong(&ok);
    if (!ok || took < 0) return false;
    ++saves;
    microseconds += took;
    return true;
  }
};

// Waits for the child's next line, however slow the machine.
QByteArray NextLine(QProcess& child) {
  while (!child.canReadLine()) {
    if (!child.waitForReadyRead(kEventWaitMs)) return {};
  }
  return child.readLine();
}

QStringList Leftovers(const QString& folder) {
  return QDir(folder).entryList({QString(kSettingsFileName) + ".*"}, QDir::Files | QDir::Hidden);
}

}  // namespace

class KillDuringSaveTest : public QObject {
  Q_OBJECT

 private slots:
  void EveryKillLeavesTheOldOrTheNewSettings_data() {
    QTest::addColumn<QString>("parent");
    QTest::newRow("temporary folder") << QDir::tempPath();
    QTest::newRow("working folder") << QDir::currentPath();  // the build folder: an ordinary disk
    QTest::newRow("tmpfs") << QString("/dev/shm");
  }

  void EveryKillLeavesTheOldOrTheNewSettings() {
    QFETCH(QString, parent);
    if (!QFileInfo(parent).isDir() || !QFileInfo(parent).isWritable()) QSKIP("no such writable folder here");
    constexpr int kKills = 200;
    QTemporaryDir directory(parent + "/hallbrook-kill-XXXXXX");
    QVERIFY(directory.isValid());
    const QString path = directory.filePath(kSettingsFileName);
    const AppGlobals settings[2] = {FirstSettings(), SecondSettings()};
    const QByteArray lines[2] = {SettingsLine(settings[0]), SettingsLine(settings[1])};
    QVERIFY(lines[0] != lines[1]);
    QVERIFY(WriteSettingsFile(path, settings[0]));

    std::mt19937 random(1);  // fixed seed: the same choices on every run
    std::uniform_int_distribution<int> savesBeforeKill(0, 3);
    ChildProgress measured;  // every save of this run, for the report
    int inFile = 0;          // which settings the file holds
    int found[2] = {0, 0};
    int killedInTheAimedSave = 0;
    for (int kill = 0; kill < kKills; ++kill) {
      QProcess writer;
      writer.start(HALLBROOK_SETTINGS_WRITER, {path});
      QVERIFY2(writer.waitForStarted(kEventWaitMs), qPrintable(writer.errorString()));
      QCOMPARE(NextLine(writer).trimmed(), QByteArray("writing"));
      const int aimedSaves = savesBeforeKill(random);
      ChildProgress child;
      while (child.saves < aimedSaves) QVERIFY(child.Take(NextLine(writer)));
      QCOMPARE(::kill(static_cast<pid_t>(writer.processId()), SIGKILL), 0);
      QVERIFY(writer.waitForFinished(kEventWaitMs));
      QCOMPARE(writer.exitStatus(), QProcess::CrashExit);  // killed, not ended by a failed write
      // The saves it finished before the kill landed, reported or not yet read.
      for (const QByteArray& line : writer.readAllStandardOutput().split('\n')) {
        if (!line.isEmpty()) QVERIFY2(child.Take(line), line.constData());
      }
      if (child.saves == aimedSaves) ++killedInTheAimedSave;
      measured.saves += child.saves;
      measured.microseconds += child.microseconds;

      QFile file(path);
      QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(QString("kill %1: no settings file").arg(kill)));
      const QByteArray bytes = file.read(64 * 1024);
      const int which = bytes == lines[0] ? 0 : bytes == lines[1] ? 1 : -1;
      QVERIFY2(which >= 0,
               qPrintable(QString("kill %1 left [%2]").arg(kill).arg(QString::fromLatin1(bytes))));
      // Save n (from 0) writes settings n % 2; the kill may come after a rename but before its line.
      const int lastReported = child.saves == 0 ? inFile : (child.saves - 1) % 2;
      const int unreported = child.saves % 2;
      QVERIFY2(which == lastReported || which == unreported,
               qPrintable(
                   QString("kill %1 after %2 saves left settings %3").arg(kill).arg(child.saves).arg(which)));
      ++found[which];
      inFile = which;

      AppGlobals started;  // what start-up reads from that file
      ReadSettingsFields(bytes, started);
      QVERIFY2(SameSettings(started, settings[which]), qPrintable(QString("kill %1").arg(kill)));

      // The kill may leave its own temporary file; the next save clears it.
      const QStringList leftovers = Leftovers(directory.path());
      QVERIFY2(leftovers.size() <= 1, qPrintable(leftovers.join(' ')));
    }
    qInfo(
        "%d kills in %s: the first settings %d times, the second %d times; %d in the save aimed at; "
        "a save took %lld us on average; %lld temporary files left behind",
        kKills, qPrintable(parent), found[0], found[1], killedInTheAimedSave,
        measured.saves > 0 ? measured.microseconds / measured.saves : 0LL,
        static_cast<long long>(Leftovers(directory.path()).size()));
    // The kills land at both kinds of moment, or the test proves little.
    QVERIFY(found[0] > 0);
    QVERIFY(found[1] > 0);
  }
};

}  // namespace hallbrook::testing

HALLBROOK_TEST_GUILESS_MAIN(hallbrook::testing::KillDuringSaveTest)
#include "kill_during_save_test.moc"
