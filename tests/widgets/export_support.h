#pragma once

// What the export tests share: a reader of CSV as a spreadsheet reads it, the file dialog answered
// with a chosen path, and the context menus opened as a right click opens them.

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <vector>

#include "tests/support/waiting.h"
#include "widgets/save_file.h"

namespace hallbrook::testing {

// RFC 4180, strictly: CR LF ends a record, a quoted field may hold commas, quotes (doubled) and line
// breaks. A stray quote in an unquoted field, a lone LF or a missing final CR LF fails the test.
inline std::vector<QStringList> ReadCsv(const QByteArray& bytes) {
  std::vector<QStringList> records;
  const QString text = QString::fromUtf8(bytes);
  QStringList record;
  QString field;
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n) {
    if (text[i] == '"' && field.isEmpty()) {
      ++i;
      while (true) {
        if (i >= n) {
          QTest::qFail("unterminated quoted field", __FILE__, __LINE__);
          return {};
        }
        if (text[i] == '"') {
          if (i + 1 < n && text[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field += text[i++];
      }
      if (i < n && text[i] != ',' && text[i] != '\r') {
        QTest::qFail("text after a closing quote", __FILE__, __LINE__);
        return {};
      }
      continue;
    }
    if (text[i] == ',') {
      record << field;
      field.clear();
      ++i;
    } else if (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') {
      record << field;
      field.clear();
      records.push_back(record);
      record.clear();
      i += 2;
    } else if (text[i] == '"' || text[i] == '\n' || text[i] == '\r') {
      QTest::qFail("a quote or line break in an unquoted field", __FILE__, __LINE__);
      return {};
    } else {
      field += text[i++];
    }
  }
  if (!field.isEmpty() || !record.isEmpty()) QTest::qFail("the last record has no CR LF", __FILE__, __LINE__);
  return records;
}

inline QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers every save dialog with `path` (and `filter`, or the first one offered) while it lives, and
// keeps what the dialog would have suggested.
class SaveDialogAnswer {
 public:
  explicit SaveDialogAnswer(const QString& path, const QString& filter = {}) {
    SetSavePathSeam([this, path, filter](const QString& suggestedPath, const QStringList& filters) {
      ++asked;
      suggested = suggestedPath;
      offered = filters;
      return SaveChoice{path, filter.isEmpty() ? filters.value(0) : filter};
    });
  }
  ~SaveDialogAnswer() { SetSavePathSeam({}); }
  SaveDialogAnswer(const SaveDialogAnswer&) = delete;
  SaveDialogAnswer& operator=(const SaveDialogAnswer&) = delete;

  int asked = 0;
  QString suggested;
  QStringList offered;
};

// Asks `widget` for its context menu at `where`, as a right click there does (a test's mouse click
// does not make the request itself), and returns the menu that came up (or null).
inline QMenu* OpenContextMenu(QWidget* widget, QPoint where) {
  QContextMenuEvent request(QContextMenuEvent::Mouse, where, widget->mapToGlobal(where));
  QApplication::sendEvent(widget, &request);
  QMenu* menu = nullptr;
  const bool shown = WaitFor(
      [&menu] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; });
  return shown ? menu : nullptr;
}

inline QStringList ActionTexts(const QMenu* menu) {
  QStringList texts;
  for (const QAction* action : menu->actions()) texts << action->text();
  return texts;
}

// Chooses the item of an open context menu named `text`, as a click on it does (the menu closes
// first); false when the menu has no such item.
inline bool ChooseFromMenu(QMenu* menu, const QString& text) {
  for (QAction* action : menu->actions()) {
    if (action->text() != text) continue;
    menu->close();
    action->trigger();
    return true;
  }
  menu->close();
  return false;
}

}  // namespace hallbrook::testing
