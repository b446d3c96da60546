#pragma once

#include <QByteArray>
#include <QFileDialog>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace hallbrook {

// What the user chose in the save dialog: the file and the filter that was selected ("PNG image
// (*.png)"). An empty path is a cancel.
struct SaveChoice {
  QString path;
  QString filter;
};

// One "save to a file" command: the dialog's caption ("Save as CSV"), the name the suggested file
// starts with ("Hallbrook payment table"), the dialog's filters, the first one selected, and what the
// failure message calls the thing saved ("table").
struct SaveRequest {
  QString caption;
  QString documentName;
  QStringList filters;
  QString what;
};

// Asks where to save through the system's save dialog, which opens on "<documentName> <yyyy-MM-dd>"
// in the user's documents folder, then writes what `contents` makes for the chosen format (the
// suffix of one of the filters, e.g. "png"; no bytes count as a failure). The format is the file name's
// suffix when one of the filters has it, otherwise the selected filter's; a name without a suffix gets the
// format's. The file is replaced only once it is written whole, so a failure leaves an older file as it was.
// A failure is shown in a message box titled as the parent's window. Returns true when the file was written;
// a cancel returns false and says nothing.
bool SaveToFile(QWidget* parent, const SaveRequest& request,
                const std::function<QByteArray(const QString& format)>& contents);

// Tests replace the dialog: `choose` receives the suggested path and the filters and returns the
// choice (an empty path cancels). An empty function restores the dialog.
void SetSavePathSeam(
    std::function<SaveChoice(const QString& suggestedPath, const QStringList& filters)> choose);

// The program's file dialogs are Qt's own, which take the scale of the window that opens them; a
// desktop's would not.
inline constexpr QFileDialog::Options kFileDialogOptions = QFileDialog::DontUseNativeDialog;

// The user's documents folder, or the home folder when there is none: where saved files and printed
// PDFs are suggested.
QString DocumentsFolder();

// The suffix a filter stands for, lower case: "SVG image (*.svg)" gives "svg".
QString FilterSuffix(const QString& filter);

// Writes `bytes` to `path` through a temporary file that replaces it only when everything was
// written; false on any failure, which leaves an existing file untouched.
bool WriteWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace hallbrook
