#include "app/settings_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace hallbrook {
namespace {

// Windows-1252 bytes 0x80..0x9F; 0 marks the five bytes the code page leaves undefined, which read
// back as the control characters of the same number. Every other byte is its Latin-1 character.
constexpr std::array<char16_t, 32> kHighControls{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// A valid line is about a hundred bytes; reading stops well past that, so a huge file costs nothing.
constexpr qint64 kLongestRead = 64 * 1024;

char EncodeCharacter(char32_t code) {
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<char>(code);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] != 0 && kHighControls[i] == code) return static_cast<char>(0x80 + i);
  }
  return '?';
}

QByteArray QuotedText(const std::string& text) {
  QString plain = QString::fromStdString(text);
  plain.remove(QLatin1Char('"'));
  return '"' + ToWindows1252(plain) + '"';
}

QString CutTo(const QString& text, int length) { return text.size() > length ? text.left(length) : text; }

// Reads the fields of the settings line: fields end at a comma or a line end, blanks before a field
// are skipped, a quoted text ends at the next quote.
class FieldReader {
 public:
  explicit FieldReader(const QByteArray& bytes) : bytes_(bytes) {}

  std::optional<std::int16_t> Integer() {
    if (!StartField()) return std::nullopt;
    const QByteArray field = UpToSeparator().trimmed();
    SkipSeparator();
    const char* first = field.constData();
    const char* last = first + field.size();
    if (first != last && *first == '+') ++first;
    std::int16_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (first == last || error != std::errc() || end != last) return std::nullopt;
    return value;
  }

  std::optional<QString> Text() {
    if (!StartField()) return std::nullopt;
    QByteArray field;
    if (bytes_[position_] == '"') {
      const qsizetype close = bytes_.indexOf('"', position_ + 1);
      if (close < 0) return std::nullopt;
      field = bytes_.mid(position_ + 1, close - position_ - 1);
      position_ = close + 1;
      UpToSeparator();  // whatever follows the closing quote is not part of the text
    } else {
      field = UpToSeparator();
      while (field.endsWith(' ') || field.endsWith('\t')) field.chop(1);
    }
    SkipSeparator();
    return FromWindows1252(field);
  }

 private:
  bool StartField() {
    while (position_ < bytes_.size() && (bytes_[position_] == ' ' || bytes_[position_] == '\t')) {
      ++position_;
    }
    return position_ < bytes_.size();
  }

  static bool IsSeparator(char c) { return c == ',' || c == '\r' || c == '\n'; }

  QByteArray UpToSeparator() {
    const qsizetype start = position_;
    while (position_ < bytes_.size() && !IsSeparator(bytes_[position_])) ++position_;
    return bytes_.mid(start, position_ - start);
  }

  void SkipSeparator() {
    if (position_ >= bytes_.size()) return;
    const char c = bytes_[position_++];
    if (c == '\r' && position_ < bytes_.size() && bytes_[position_] == '\n') ++position_;
  }

  const QByteArray& bytes_;
  qsizetype position_ = 0;
};

std::int16_t InRange(std::int16_t value, std::int16_t highest) {
  return value >= 0 && value <= highest ? value : 0;
}

}  // namespace

QByteArray ToWindows1252(const QString& text) {
  QByteArray bytes;
  for (const char32_t code : text.toUcs4()) bytes += EncodeCharacter(code);
  return bytes;
}

QString FromWindows1252(const QByteArray& bytes) {
  QString text;
  text.reserve(bytes.size());
  for (const char byte : bytes) {
    const auto code = static_cast<unsigned char>(byte);
    const bool high = code >= 0x80 && code < 0xA0 && kHighControls[code - 0x80] != 0;
    text += high ? QChar(kHighControls[code - 0x80]) : QChar(code);
  }
  return text;
}

QByteArray SettingsLine(const AppGlobals& globals) {
  return QByteArray::number(globals.PrinterFontChoice) + ',' + QuotedText(globals.UserName) + ',' +
         QuotedText(globals.CurrencySymbol) + ',' + QByteArray::number(globals.DefaultCompounding) + "\r\n";
}

void ReadSettingsFields(const QByteArray& bytes, AppGlobals& globals) {
  FieldReader reader(bytes);
  const auto font = reader.Integer();
  if (!font) return;
  globals.PrinterFontChoice = InRange(*font, 1);
  const auto name = reader.Text();
  if (!name) return;
  globals.UserName = CutTo(*name, kUserNameLength).toStdString();
  const auto symbol = reader.Text();
  if (!symbol) return;
  globals.CurrencySymbol = CutTo(*symbol, kCurrencySymbolLength).toStdString();
  const auto compounding = reader.Integer();
  if (!compounding) return;
  globals.DefaultCompounding = InRange(*compounding, 4);
}

namespace {

bool ProgramDirectoryWritable() {
  // The effective user decides, as it does for the write itself.
  return faccessat(AT_FDCWD, QFile::encodeName(QDir::currentPath()).constData(), W_OK | X_OK, AT_EACCESS) ==
         0;
}

// When this process started: a temporary file of our naming older than that was left by a process
// that died mid-save (a crash, a kill); one of ours, or of another copy saving right now, is newer.
const QDateTime kProcessStart = QDateTime::currentDateTimeUtc();

// QSaveFile names its temporary file after the target, a dot and six random letters or digits.
bool IsSaveFileTemporary(const QString& name, const QString& target) {
  if (name.size() != target.size() + 7 || !name.startsWith(target + QLatin1Char('.'))) return false;
  return std::all_of(name.begin() + target.size() + 1, name.end(), [](QChar c) {
    return c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
  });
}

// Removes the temporary files that saves of `path` left behind when their process died.
void RemoveLeftoverTemporaries(const QString& path) {
  const QFileInfo target(path);
  const QFileInfoList candidates = target.absoluteDir().entryInfoList(
      {target.fileName() + ".??????"}, QDir::Files | QDir::Hidden | QDir::System);
  for (const QFileInfo& file : candidates) {
    if (file.isSymLink() || !IsSaveFileTemporary(file.fileName(), target.fileName())) continue;
    if (file.lastModified() < kProcessStart) QFile::remove(file.absoluteFilePath());
  }
}

QString ConfigurationFilePath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
      .filePath(kSettingsFileName);
}

}  // namespace

QString SettingsFilePath() {
  return ProgramDirectoryWritable() ? QDir::current().absoluteFilePath(kSettingsFileName)
                                    : ConfigurationFilePath();
}

void LoadSettings() {
  AppGlobals& globals = Globals();
  QString path = SettingsFilePath();
  if (!QFileInfo::exists(path)) path = QDir::current().absoluteFilePath(kSettingsFileName);
  // Only a regular file is read: opening a pipe of that name would wait for a writer forever.
  if (QFileInfo(path).isFile()) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) ReadSettingsFields(file.read(kLongestRead), globals);
  }
  if (globals.CurrencySymbol.empty()) globals.CurrencySymbol.assign(1, '$');
}

bool WriteSettingsFile(const QString& path, const AppGlobals& globals) {
  RemoveLeftoverTemporaries(path);
  QSaveFile file(path);
  // Unbuffered: a buffered write that fails only when the file is committed (a full disk) is not
  // noticed by QSaveFile, which would then rename an empty file over the settings.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  const QByteArray line = SettingsLine(globals);
  if (file.write(line) != line.size()) {
    file.cancelWriting();
    file.commit();
    return false;
  }
  return file.commit();
}

bool SaveSettings(const QString& symbolBoxText) {
  QString symbol = symbolBoxText;
  while (symbol.startsWith(QLatin1Char(' '))) symbol.remove(0, 1);
  while (symbol.endsWith(QLatin1Char(' '))) symbol.chop(1);
  Globals().CurrencySymbol = symbol.toStdString();
  const QString path = SettingsFilePath();
  if (!QDir().mkpath(QFileInfo(path).path())) return false;
  return WriteSettingsFile(path, Globals());
}

}  // namespace hallbrook
