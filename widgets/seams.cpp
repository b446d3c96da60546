/*
 * Sends the beep, the help viewer and today's date through replaceable functions. Each is held in
 * one program-wide slot that its setter overwrites and the public call tests first; an empty slot
 * selects the real Qt behaviour.
 */
#include "widgets/seams.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace hallbrook {
namespace {

// Returned by reference, so the setter assigns to the very object Beep tests.
std::function<void()>& BeepHandler() {
  static std::function<void()> handler;
  return handler;
}

std::function<bool(const QString&)>& HelpLauncher() {
  static std::function<bool(const QString&)> launcher;
  return launcher;
}

std::function<QDate()>& TodaySource() {
  static std::function<QDate()> source;
  return source;
}

}  // namespace

void Beep() {
  if (BeepHandler()) {
    BeepHandler()();
  } else {
    QApplication::beep();
  }
}

void SetBeepHandler(std::function<void()> handler) { BeepHandler() = std::move(handler); }

bool LaunchHelp(const QString& filePath) {
  if (HelpLauncher()) return HelpLauncher()(filePath);
  // Only the real viewer needs the file to exist; a replacement launcher gets the path unchecked.
  if (!QFileInfo::exists(filePath)) return false;
  // QDesktopServices hands the file to xdg-open, a separate process the program does not wait for.
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(filePath).absoluteFilePath()));
}

void SetHelpLauncher(std::function<bool(const QString&)> launcher) {
  HelpLauncher() = std::move(launcher);
}

QDate Today() { return TodaySource() ? TodaySource()() : QDate::currentDate(); }

void SetToday(std::function<QDate()> today) { TodaySource() = std::move(today); }

}  // namespace hallbrook
