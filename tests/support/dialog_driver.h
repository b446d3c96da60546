#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

#include "tests/support/waiting.h"

namespace hallbrook::testing {

// Calls `open`, which shows a modal dialog and waits in it, and runs `steps` on that dialog once
// it is active. Whatever `steps` leave open is closed afterwards, so a failed check cannot hang the
// test. Returns true when the dialog was still open after `steps`.
inline bool DriveDialog(const std::function<void()>& open, const std::function<void(QDialog*)>& steps) {
  bool leftOpen = false;
  QTimer::singleShot(0, [&] {
    QPointer<QDialog> dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      QTest::qFail("no modal dialog opened", __FILE__, __LINE__);
      return;
    }
    if (WaitForWindowActive(dialog)) {
      steps(dialog);
    } else {
      QTest::qFail("the dialog never became active", __FILE__, __LINE__);
    }
    leftOpen = dialog && dialog->isVisible();
    if (leftOpen) dialog->done(QDialog::Rejected);
  });
  open();
  return leftOpen;
}

}  // namespace hallbrook::testing
