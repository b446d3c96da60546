// The settings file Personal.Mtg: the bytes written, the reading rules, hostile files and failed
// writes. Each test works in its own temporary directory.
#include "app/settings_file.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

#include "app/app_globals.h"
#include "tests/support/shell_guard.h"
#include "tests/support/test_programs.h"

using namespace hallbrook;

namespace {

// The members stand in the order of the fields in the file. The tests fill them by position, as in
// {1, "Ann", "$", 2}, so reordering them would silently change what those tests store.
struct StoredSettings {
  int font = 0;
  QString name;
  QString symbol;
  int compounding = 0;
};

// The texts go in as UTF-8, which is what toStdString gives. Turning them into the file's one-byte
// characters is therefore left to the code under test. Settings not named here keep the defaults
// of AppGlobals.
AppGlobals WithSettings(const StoredSettings& settings) {
  AppGlobals globals;
  globals.PrinterFontChoice = static_cast<std::int16_t>(settings.font);
  globals.UserName = settings.name.toStdString();
  globals.CurrencySymbol = settings.symbol.toStdString();
  globals.DefaultCompounding = static_cast<std::int16_t>(settings.compounding);
  return globals;
}

// The file is opened without text translation, so CR LF, NUL and bytes above 127 arrive as given.
// A failed check returns from this helper only: the failure is recorded, but the calling test runs
// on.
void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  // The marker keeps a file that cannot be opened apart from an empty one, so a comparison with
  // expected bytes fails visibly.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Makes every write of this process fail from the first byte, as a full disk would (root ignores
// permissions, so nothing else makes a write fail here).
class NoRoomToWrite {
 public:
  NoRoomToWrite() {
    // Writing past the size limit raises SIGXFSZ, which ends the process by default. It has to be
    // ignored before the limit drops; the write then just returns an error.
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &limit_);
    rlimit none = limit_;
    // Only the soft limit is lowered. The hard limit stays as it was, so the destructor can raise
    // the soft one again without special rights.
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~NoRoomToWrite() {
    // Undone in reverse order: the limit goes back up before the signal gets its former handling
    // again.
    setrlimit(RLIMIT_FSIZE, &limit_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit limit_{};

  void (*previous_)(int) = nullptr;
};

// Runs as a user who may not write the program's folder, as an installed copy under /usr is run. Root
// may write anywhere, so as root the effective user becomes "nobody" until the end of the scope.
class OrdinaryUser {
 public:
  OrdinaryUser() : wasRoot_(geteuid() == 0) {
    // The group changes first, because once the effective user is no longer root the process may
    // not change its group. For an ordinary user neither call is made.
    if (wasRoot_) QVERIFY(setegid(kNoGroup) == 0 && seteuid(kNobody) == 0);
  }
  ~OrdinaryUser() {
    // Here the user comes first, since only root may take group 0 back. A failure ends the whole
    // run, as the tests that follow would otherwise go on as the wrong user.
    if (wasRoot_ && (seteuid(0) != 0 || setegid(0) != 0)) qFatal("could not become root again");
  }

 private:
  static constexpr uid_t kNobody = 65534;
  static constexpr gid_t kNoGroup = 65534;
  bool wasRoot_;
};

// Points the user's configuration folder and the application's name at a test's own places.
class ConfigurationFolder {
 public:
  // Both old values are saved in the initializer list, before the body replaces them. The
  // application name matters because it becomes a folder in the path: home/hallbrook/Personal.Mtg.
  explicit ConfigurationFolder(const QString& home)
      : home_(qgetenv("XDG_CONFIG_HOME")), name_(QCoreApplication::applicationName()) {
    qputenv("XDG_CONFIG_HOME", home.toLocal8Bit());
    QCoreApplication::setApplicationName("hallbrook");
  }
  ~ConfigurationFolder() {
    // qgetenv gives an empty array for an unset variable, so that case is restored by unsetting
    // it. Setting it to an empty text would leave a variable that was not there before.
    if (home_.isEmpty()) {
      qunsetenv("XDG_CONFIG_HOME");
    } else {
      qputenv("XDG_CONFIG_HOME", home_);
    }
    QCoreApplication::setApplicationName(name_);
  }

 private:
  QByteArray home_;
  QString name_;
};

}  // namespace

class SettingsFileTest : public QObject {
  Q_OBJECT

 private slots:
  void writtenLine_data();
  void writtenLine();
  void loadedSettings_data();
  void loadedSettings();
  void failedFieldLeavesLaterFieldsAlone();
  void roundTrip_data();
  void roundTrip();
  void unwritableLocation();
  void failedReplaceKeepsOldFile();
  void leftoverTemporaryFilesAreRemoved();
  void pipeIsNotRead();
  void readOnlyProgramFolder();
};

void SettingsFileTest::writtenLine_data() {
  QTest::addColumn<int>("font");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("symbol");
  QTest::addColumn<int>("compounding");
  QTest::addColumn<QByteArray>("bytes");
  // Worked example: A. Reader, standard printer font, the dollar sign, quarterly compounding.
  QTest::newRow("A. Reader, 19 characters and CR LF")
      << 0 << "A. Reader"
      << "$" << 2 << QByteArray("0,\"A. Reader\",\"$\",2\r\n");
  QTest::newRow("empty name is two quotes") << 1 << ""
                                            << "$" << 4 << QByteArray("1,\"\",\"$\",4\r\n");
  // Byte 128 is the euro in Windows-1252 but not in Latin-1, so this row tells the two encodings
  // apart; the accented letters in the next row have the same bytes in both.
  QTest::newRow("euro is byte 128") << 0 << ""
                                    << "€" << 0 << QByteArray("0,\"\",\"\x80\",0\r\n");
  QTest::newRow("Western letters are one byte each")
      << 0 << "Zoë Ørsted"
      << "£" << 0 << QByteArray("0,\"Zo\xEB \xD8rsted\",\"\xA3\",0\r\n");
  // Each character gives one question mark, not one per code unit: the emoji takes two QChars in a
  // QString and still becomes a single "?".
  QTest::newRow("characters outside the code page become ?")
      << 0 << "Li 李 🙂"
      << "₹" << 0 << QByteArray("0,\"Li ? ?\",\"?\",0\r\n");
  // The quote marks the ends of a text, so one inside it would end the field early. A symbol that
  // is only a quote is written as an empty text, which reads back as the dollar sign.
  QTest::newRow("a double quote is left out") << 0 << "Say \"hi\""
                                              << "\"" << 3 << QByteArray("0,\"Say hi\",\"\",3\r\n");
  // Writing does not check the range: -1 and -2 go out unchanged. It is reading that turns choices
  // out of range into 0.
  QTest::newRow("negative numbers keep their minus") << -1 << "x"
                                                     << "$" << -2 << QByteArray("-1,\"x\",\"$\",-2\r\n");
}

void SettingsFileTest::writtenLine() {
  QFETCH(int, font);
  QFETCH(QString, name);
  QFETCH(QString, symbol);
  QFETCH(int, compounding);
  QFETCH(QByteArray, bytes);
  QCOMPARE(SettingsLine(WithSettings({font, name, symbol, compounding})), bytes);
}

// Bytes with NULs in them: the length comes from the array, not from the first NUL.
constexpr char kBinaryLine[] = "\0\xff\x01\x02,\"\0\",\"$\",1";

void SettingsFileTest::loadedSettings_data() {
  QTest::addColumn<QByteArray>("file");  // "<none>": no file at all
  QTest::addColumn<int>("font");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("symbol");
  QTest::addColumn<int>("compounding");

  // Files the program writes.
  QTest::newRow("no file: the defaults") << QByteArray("<none>") << 0 << ""
                                         << "$" << 0;
  QTest::newRow("four fields") << QByteArray("1,\"A. Reader\",\"\x80\",2\r\n") << 1 << "A. Reader"
                               << "€" << 2;
  QTest::newRow("a name with commas") << QByteArray("0,\"Lee, Ann, Dr.\",\"$\",1\r\n") << 0 << "Lee, Ann, Dr."
                                      << "$" << 1;
  QTest::newRow("empty symbol reads as $") << QByteArray("0,\"Ann\",\"\",3\r\n") << 0 << "Ann"
                                           << "$" << 3;
  // Files from elsewhere.
  QTest::newRow("only the first two fields") << QByteArray("1,\"Ann\"\r\n") << 1 << "Ann"
                                             << "$" << 0;
  // Reading ends after the fourth field, so neither the rest of the first line nor Bob's line
  // replaces anything.
  QTest::newRow("more fields and lines are ignored")
      << QByteArray("0,\"Ann\",\"\xA3\",4,\"x\",9\r\n7,\"Bob\",\"$\",1\r\n") << 0 << "Ann"
      << "£" << 4;
  QTest::newRow("no line end") << QByteArray("1,\"Ann\",\"$\",3") << 1 << "Ann"
                               << "$" << 3;
  // A line end separates fields just as a comma does, so the four values are found on four lines.
  QTest::newRow("fields on separate lines") << QByteArray("1\n\"Ann\"\n\"$\"\n2\n") << 1 << "Ann"
                                            << "$" << 2;
  QTest::newRow("blanks around fields") << QByteArray("  1 ,  \"Ann\" ,  \"Fr\" , 2 \r\n") << 1 << "Ann"
                                        << "Fr" << 2;
  // After the closing quote everything up to the next comma is dropped: " Lee" does not join the
  // name, and the "x" does not join the symbol.
  QTest::newRow("text after a closing quote is skipped")
      << QByteArray("0,\"Ann\" Lee,\"$\"x,1\r\n") << 0 << "Ann"
      << "$" << 1;
  QTest::newRow("unquoted texts end at a comma") << QByteArray("0,Ann Lee  ,kr,1\r\n") << 0 << "Ann Lee"
                                                 << "kr" << 1;
  // A number out of range is not a failed field. The 7 becomes 0 and reading goes on, so the name
  // is still taken, and then -3 becomes 0 as well.
  QTest::newRow("choices out of range count as 0") << QByteArray("7,\"Ann\",\"$\",-3\r\n") << 0 << "Ann"
                                                   << "$" << 0;
  // The name is cut from 300 characters to 97 and the symbol from four to two. The cut-off part is
  // skipped, so the compounding after it is still read as 1.
  QTest::newRow("a text longer than its box is cut")
      << QByteArray("0,\"" + QByteArray(300, 'n') + "\",\"ABCD\",1\r\n") << 0 << QString(97, 'n') << "AB"
      << 1;
  // Hostile files: reading stops at the first field that fails.
  QTest::newRow("empty file") << QByteArray("") << 0 << ""
                              << "$" << 0;
  QTest::newRow("garbage") << QByteArray("garbage, \"Ann\",\"$\",1\r\n") << 0 << ""
                           << "$" << 0;
  // 70000 is above 32767, the largest 16-bit value, so the field fails instead of counting as 0.
  // The difference shows in the name: it stays empty here, while after a 7 it is read.
  QTest::newRow("font too big for 16 bits") << QByteArray("70000,\"Ann\",\"$\",1\r\n") << 0 << ""
                                            << "$" << 0;
  QTest::newRow("compounding not a number") << QByteArray("1,\"Ann\",\"\x80\",two\r\n") << 1 << "Ann"
                                            << "€" << 0;
  // The 2.5 is not shortened to 2. The field fails and compounding keeps its default, while the
  // three fields before it stand.
  QTest::newRow("compounding with decimals") << QByteArray("1,\"Ann\",\"$\",2.5\r\n") << 1 << "Ann"
                                             << "$" << 0;
  // The name runs to the next quote, the one meant to open the symbol, and so takes in the comma:
  // "Ann,". No further field follows on the line, so the symbol and the compounding are the
  // defaults.
  QTest::newRow("unclosed quote") << QByteArray("1,\"Ann,\"$\r\n") << 1 << "Ann,"
                                  << "$" << 0;
  // Without a closing quote the name fails as a whole: it stays empty and does not become "Ann".
  // The font read before it is kept.
  QTest::newRow("name quote never closed") << QByteArray("1,\"Ann") << 1 << ""
                                           << "$" << 0;
  // The 1 taken off leaves out the NUL that ends the literal, which is not part of the file.
  QTest::newRow("binary bytes") << QByteArray(kBinaryLine, sizeof kBinaryLine - 1) << 0 << ""
                                << "$" << 0;
  QTest::newRow("control bytes inside quotes")
      << QByteArray("1,\"A\x01\x7f\",\"$\",1\r\n") << 1 << QString("A\x01\x7f") << "$" << 1;
  QTest::newRow("a huge line") << QByteArray(5 * 1024 * 1024, '9') << 0 << ""
                               << "$" << 0;
  QTest::newRow("a huge name never closed") << QByteArray("1,\"" + QByteArray(200 * 1024, 'n')) << 1 << ""
                                            << "$" << 0;
}

void SettingsFileTest::loadedSettings() {
  QFETCH(QByteArray, file);
  QFETCH(int, font);
  QFETCH(QString, name);
  QFETCH(QString, symbol);
  QFETCH(int, compounding);
  testing::ShellGuard guard;
  QTemporaryDir directory;
  // LoadSettings takes no path. It finds the file through the current directory, so the test's own
  // folder must be made current before the call.
  QVERIFY(QDir::setCurrent(directory.path()));
  if (file != "<none>") WriteBytes(directory.filePath(kSettingsFileName), file);

  LoadSettings();

  const AppGlobals& globals = Globals();
  QCOMPARE(globals.PrinterFontChoice, font);
  QCOMPARE(QString::fromStdString(globals.UserName), name);
  QCOMPARE(QString::fromStdString(globals.CurrencySymbol), symbol);
  QCOMPARE(globals.DefaultCompounding, compounding);
}

// The loading tests start from the defaults, so they cannot show whether a missing field is left
// alone or reset. Here the old symbol and compounding differ from the defaults, and both must
// survive a line that has only two fields.
void SettingsFileTest::failedFieldLeavesLaterFieldsAlone() {
  AppGlobals globals = WithSettings({0, "Old", "¥", 3});
  ReadSettingsFields("1,\"New\"", globals);
  QCOMPARE(globals.PrinterFontChoice, 1);
  QCOMPARE(QString::fromStdString(globals.UserName), QString("New"));
  QCOMPARE(QString::fromStdString(globals.CurrencySymbol), QString("¥"));
  QCOMPARE(globals.DefaultCompounding, 3);
}

void SettingsFileTest::roundTrip_data() {
  QTest::addColumn<int>("font");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("symbol");
  QTest::addColumn<int>("compounding");
  QTest::newRow("a name with commas") << 1 << "Reader, A., Jr."
                                      << "$" << 2;
  QTest::newRow("accents and the euro") << 0 << "Renée Åström-Müller"
                                        << "€" << 4;
  // Blanks inside the quotes belong to the text. Only blanks outside quotes, or around an unquoted
  // text, are dropped on reading.
  QTest::newRow("blanks kept as typed") << 0 << "  Ann  Lee "
                                        << "Fr" << 1;
  // 97 letters of this kind take 194 bytes as UTF-8 in UserName but 97 in the file. The row fails
  // if the limit is counted in UTF-8 bytes instead of characters.
  QTest::newRow("longest name") << 1 << QString(97, QChar(0xE9)) << "kr" << 3;
}

void SettingsFileTest::roundTrip() {
  QFETCH(int, font);
  QFETCH(QString, name);
  QFETCH(QString, symbol);
  QFETCH(int, compounding);
  testing::ShellGuard guard;
  QTemporaryDir directory;
  QVERIFY(QDir::setCurrent(directory.path()));
  QVERIFY(WriteSettingsFile(directory.filePath(kSettingsFileName),
                            WithSettings({font, name, symbol, compounding})));

  LoadSettings();

  QCOMPARE(Globals().PrinterFontChoice, font);
  QCOMPARE(QString::fromStdString(Globals().UserName), name);
  QCOMPARE(QString::fromStdString(Globals().CurrencySymbol), symbol);
  QCOMPARE(Globals().DefaultCompounding, compounding);
}

void SettingsFileTest::unwritableLocation() {
  QTemporaryDir directory;
  WriteBytes(directory.filePath("plain-file"), "not a directory");
  // The path uses a plain file as if it were a folder, so nothing can be created there, not even
  // by root, whom folder permissions would not stop.
  const QString path = directory.filePath("plain-file/Personal.Mtg");

  QVERIFY(!WriteSettingsFile(path, WithSettings({1, "Ann", "$", 2})));
  QCOMPARE(ReadBytes(directory.filePath("plain-file")), QByteArray("not a directory"));
}

void SettingsFileTest::failedReplaceKeepsOldFile() {
  QTemporaryDir directory;
  const QString path = directory.filePath(kSettingsFileName);
  const QByteArray old("1,\"Old Name\",\"$\",2\r\n");
  WriteBytes(path, old);

  // Starts as true, so only a false returned by the write can pass the check below.
  bool written = true;
  {
    // The limit holds for the whole process, so the scope ends before the checks: reporting to a
    // log file would fail under it too.
    NoRoomToWrite full;
    written = WriteSettingsFile(path, WithSettings({0, "A much longer new name", "€", 4}));
  }

  QVERIFY(!written);
  QCOMPARE(ReadBytes(path), old);
  // Hidden files are listed as well, so a temporary file left behind by the failed write would
  // show up here.
  QCOMPARE(QDir(directory.path()).entryList(QDir::Files | QDir::Hidden), QStringList{kSettingsFileName});
}

// A save killed mid-way leaves its temporary file; the next save removes those older than its
// process, of QSaveFile's naming only, and never a newer one (another copy may be saving now).
void SettingsFileTest::leftoverTemporaryFilesAreRemoved() {
  QTemporaryDir directory;
  const QString path = directory.filePath(kSettingsFileName);
  // An hour back is meant to lie before the start of this test process, which is the age a
  // leftover must have to be removed.
  const QDateTime anHourAgo = QDateTime::currentDateTime().addSecs(-3600);
  const auto place = [&](const QString& name, bool old) {
    QFile file(directory.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write("1,\"Half"), 7);
    QVERIFY(file.flush());  // a later flush would make it new again
    if (old) QVERIFY(file.setFileTime(anHourAgo, QFileDevice::FileModificationTime));
  };
  // These two are removed: they are old, and the settings file's name is followed by a dot and
  // exactly six letters or digits.
  place("Personal.Mtg.Ab12Cd", true);
  place("Personal.Mtg.zzzzzz", true);
  // Each name misses one condition: "bak" is too short, "Ab12Cd7" has seven characters, "Ab-2Cd"
  // has a hyphen, "Other.Mtg" belongs to another file and "Ab12C" has five characters. "Yx98Wv"
  // has the right form but is new.
  const QStringList kept = {"Personal.Mtg.bak",     "Personal.Mtg.Ab12Cd7", "Personal.Mtg.Ab-2Cd",
                            "Other.Mtg.Ab12Cd",     "Personal.Mtg.Ab12C",   "Personal.Mtg.Yx98Wv"};
  for (const QString& name : kept) place(name, name != "Personal.Mtg.Yx98Wv");

  QVERIFY(WriteSettingsFile(path, WithSettings({0, "Ann", "$", 1})));

  QStringList expected = kept;
  expected << kSettingsFileName;
  // The folder is listed by name, so the expected list has to be in that order too.
  expected.sort();
  QCOMPARE(QDir(directory.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
  QCOMPARE(ReadBytes(path), QByteArray("0,\"Ann\",\"$\",1\r\n"));
}

void SettingsFileTest::pipeIsNotRead() {
  testing::ShellGuard guard;
  QTemporaryDir directory;
  QVERIFY(QDir::setCurrent(directory.path()));
  // The pipe bears the settings file's own name. Opening a pipe for reading normally waits until
  // someone opens it for writing, and nobody does here, so a plain open would hang the test. The
  // defaults are expected, as with no file.
  QCOMPARE(mkfifo(kSettingsFileName, 0600), 0);

  LoadSettings();  // must not wait for a writer

  QCOMPARE(QString::fromStdString(Globals().CurrencySymbol), QString("$"));
  QCOMPARE(Globals().PrinterFontChoice, 0);
}

// Under /usr the program's folder is read-only and the settings used to be lost on every save; they
// now go to the user's configuration folder, the same bytes a portable copy writes beside itself.
void SettingsFileTest::readOnlyProgramFolder() {
  testing::ShellGuard guard;
  QTemporaryDir program;
  QTemporaryDir home;
  ConfigurationFolder configuration(home.path());
  QVERIFY(QDir::setCurrent(program.path()));
  // The write permission is missing for the owner too, so the folder is read-only even when the
  // tests do not run as root. Others may read and enter it because "nobody" is not the owner of
  // the temporary folder.
  QFile::setPermissions(program.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
  // Others may write here, so that "nobody" can create the hallbrook folder and the file in it.
  QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                         QFile::WriteOther | QFile::ExeOther);
  const QString configured = home.path() + "/hallbrook/Personal.Mtg";
  Globals().UserName = "Ann Lee";
  Globals().PrinterFontChoice = 1;
  {
    OrdinaryUser user;
    QCOMPARE(SettingsFilePath(), configured);
    // The blanks around the symbol are dropped before it is stored: the file below holds the
    // single byte 128 between the quotes.
    QVERIFY(SaveSettings(" € "));
    // Both values are wiped after saving, so the name and the font compared below can only have
    // come from the file.
    Globals().UserName.clear();
    Globals().PrinterFontChoice = 0;
    LoadSettings();
  }
  QCOMPARE(QString::fromStdString(Globals().UserName), QString("Ann Lee"));
  QCOMPARE(Globals().PrinterFontChoice, 1);
  QCOMPARE(ReadBytes(configured), QByteArray("1,\"Ann Lee\",\"\x80\",0\r\n"));
  QVERIFY(!QFile::exists(program.filePath(kSettingsFileName)));

  // A portable copy in a folder it may write keeps its settings beside itself.
  QFile::setPermissions(program.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // The current folder is the same as before and only its permissions have changed, so the path
  // has to be worked out anew on each call and not remembered from the first one.
  QCOMPARE(SettingsFilePath(), QDir(program.path()).absoluteFilePath(kSettingsFileName));
  QVERIFY(SaveSettings("€"));
  // The globals still hold what was loaded above, Ann Lee with font 1, so both places must contain
  // the same bytes.
  QCOMPARE(ReadBytes(program.filePath(kSettingsFileName)), ReadBytes(configured));
}

HALLBROOK_TEST_MAIN(SettingsFileTest)
#include "settings_file_test.moc"
