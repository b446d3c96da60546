// A kill during a save loses nothing: a child writes the settings file over and over, alternating
// two settings, and is killed (SIGKILL) at random moments. After every kill the file holds one of
// the two settings, byte for byte, and start-up's reader reads that one.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "app/settings_file.h"
#include "tests/reliability/two_settings.h"

namespace hallbrook::testing {
namespace {

bool SameSettings(const AppGlobals& a, const AppGlobals& b) {
  return a.PrinterFontChoice == b.PrinterFontChoice && a.UserName == b.UserName &&
         a.CurrencySymbol == b.CurrencySymbol && a.DefaultCompounding == b.DefaultCompounding;
}

}  // namespace

class KillDuringSaveTest : public QObject {
  Q_OBJECT

 private slots:
  void EveryKillLeavesTheOldOrTheNewSettings() {
    constexpr int kKills = 200;
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString path = directory.filePath(kSettingsFileName);
    const AppGlobals settings[2] = {FirstSettings(), SecondSettings()};
    const QByteArray lines[2] = {SettingsLine(settings[0]), SettingsLine(settings[1])};
    QVERIFY(lines[0] != lines[1]);
    QVERIFY(WriteSettingsFile(path, settings[0]));

    std::mt19937 random(1);  // fixed seed: the same kill moments on every run
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
    int found[2] = {0, 0};
    for (int kill = 0; kill < kKills; ++kill) {
      QProcess writer;
      writer.start(HALLBROOK_SETTINGS_WRITER, {path});
      QVERIFY2(writer.waitForStarted(10000), qPrintable(writer.errorString()));
      // Wait until it writes, so the kill lands among saves rather than during start-up.
      QVERIFY(writer.waitForReadyRead(10000));
      QCOMPARE(writer.readLine().trimmed(), QByteArray("writing"));
      std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
      QCOMPARE(::kill(static_cast<pid_t>(writer.processId()), SIGKILL), 0);
      QVERIFY(writer.waitForFinished(10000));
      QCOMPARE(writer.exitStatus(), QProcess::CrashExit);  // killed, not ended by a failed write

      QFile file(path);
      QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(QString("kill %1: no settings file").arg(kill)));
      const QByteArray bytes = file.read(64 * 1024);
      const int which = bytes == lines[0] ? 0 : bytes == lines[1] ? 1 : -1;
      QVERIFY2(which >= 0,
               qPrintable(QString("kill %1 left [%2]").arg(kill).arg(QString::fromLatin1(bytes))));
      ++found[which];

      AppGlobals started;  // what start-up reads from that file
      ReadSettingsFields(bytes, started);
      QVERIFY2(SameSettings(started, settings[which]), qPrintable(QString("kill %1").arg(kill)));
    }
    const QStringList leftovers =
        QDir(directory.path()).entryList(QDir::Files | QDir::Hidden).filter(QString(kSettingsFileName) + ".");
    qInfo("%d kills: the first settings %d times, the second %d times; %lld temporary files left behind",
          kKills, found[0], found[1], static_cast<long long>(leftovers.size()));
    // The kills land at both kinds of moment, or the test proves little.
    QVERIFY(found[0] > 0);
    QVERIFY(found[1] > 0);
  }
};

}  // namespace hallbrook::testing

QTEST_GUILESS_MAIN(hallbrook::testing::KillDuringSaveTest)
#include "kill_during_save_test.moc"
