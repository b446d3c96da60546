#include "widgets/keys.h"

#include <QKeyEvent>

namespace hallbrook {

bool IsEnterKey(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

int TypedCharacter(const QKeyEvent& key) {
  if (IsEnterKey(key)) return 13;
  switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
      return 0;
    default:
      break;
  }
  if (key.modifiers() & (Qt::AltModifier | Qt::MetaModifier)) return 0;
  if (key.key() == Qt::Key_Backspace) return 8;
  const QString text = key.text();
  return text.isEmpty() ? 0 : static_cast<int>(text.front().unicode());
}

}  // namespace hallbrook
