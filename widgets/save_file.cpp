/*
 * Turns a save command into a file on disk: a path and filter are chosen, the format is worked out
 * from them, the caller makes the bytes for that format, and the bytes replace the target in one
 * step. The path comes from Qt's dialog or from a replacement function held in one static for the
 * whole program, so a replacement stays in force until it is set again. Cancelling ends before any
 * bytes are made, while empty bytes and a failed write end in the same message.
 */
#include "widgets/save_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QWidget>
#include <utility>

#include "widgets/message_box.h"
#include "widgets/seams.h"

namespace hallbrook {
namespace {

class SaveText {
  Q_DECLARE_TR_FUNCTIONS(SaveText)
};

using SavePathChooser = std::function<SaveChoice(const QString&, const QStringList&)>;

SavePathChooser& SavePathSeam() {
  static SavePathChooser choose;
  return choose;
}

QString SuggestedPath(const SaveRequest& request) {
  const QString suffix = request.filters.isEmpty() ? QString() : FilterSuffix(request.filters.first());
  QString name = request.documentName + " " + Today().toString("yyyy-MM-dd");
  if (!suffix.isEmpty()) name += "." + suffix;
  return QDir(DocumentsFolder()).filePath(name);
}

SaveChoice AskSavePath(QWidget* parent, const SaveRequest& request) {
  const QString suggested = SuggestedPath(request);
  if (SavePathSeam()) return SavePathSeam()(suggested, request.filters);
  SaveChoice choice;
  // Passed by address below: it preselects the first filter and comes back as the one the user
  // left selected.
  choice.filter = request.filters.isEmpty() ? QString() : request.filters.first();
  choice.path = QFileDialog::getSaveFileName(parent, request.caption, suggested, request.filters.join(";;"),
                                             &choice.filter, kFileDialogOptions);
  GiveBackActivation(parent);
  return choice;
}

QString WindowTitle(QWidget* parent) {
  const QString title = parent ? parent->window()->windowTitle() : QString();
  return title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
}

}  // namespace

// Only the first pattern counts, so "(*.jpg *.jpeg)" gives "jpg"; a filter such as "(*)" has none
// and gives an empty string.
QString FilterSuffix(const QString& filter) {
  static const QRegularExpression pattern(R"(\*\.(\w+))");
  const QRegularExpressionMatch match = pattern.match(filter);
  return match.hasMatch() ? match.captured(1).toLower() : QString();
}

bool SaveToFile(QWidget* parent, const SaveRequest& request,
                const std::function<QByteArray(const QString& format)>& contents) {
  const SaveChoice choice = AskSavePath(parent, request);
  if (choice.path.isEmpty()) return false;

  QString path = choice.path;
  const QString suffix = QFileInfo(path).suffix();
  QString format = FilterSuffix(choice.filter);
  bool known = false;
  for (const QString& filter : request.filters) known = known || FilterSuffix(filter) == suffix.toLower();
  // With PNG selected and SVG also offered, "plot.SVG" is written as svg under that name, "plot"
  // becomes "plot.png", and "plot.v2" keeps its name but holds png.
  if (known) {
    format = suffix.toLower();
  } else if (suffix.isEmpty() && !format.isEmpty()) {
    path += "." + format;
  }

  const QByteArray bytes = contents(format);
  // Empty bytes stop here, before the write could replace an older file with an empty one.
  if (!bytes.isEmpty() && WriteWholeFile(path, bytes)) return true;
  ShowMessage(parent, WindowTitle(parent),
              SaveText::tr("The %1 could not be saved: the file\n%2\ncould not be written.")
                  .arg(request.what, QDir::toNativeSeparators(path)));
  return false;
}

void SetSavePathSeam(
    std::function<SaveChoice(const QString& suggestedPath, const QStringList& filters)> choose) {
  SavePathSeam() = std::move(choose);
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes) {
  // Unbuffered, so a failing write is seen before commit renames the temporary file over the old one.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  // Left uncommitted, the temporary file is removed and the old file stays.
  if (file.write(bytes) != bytes.size()) return false;
  return file.commit();
}

QString DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // Qt can name a documents folder that does not exist, so it is checked on disk.
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

}  // namespace hallbrook
