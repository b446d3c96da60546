#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <memory>

#include "tests/support/waiting.h"

namespace hallbrook::testing {

// What a message box showed before the test answered it; all empty while no box has come.
struct SeenMessageBox {
  bool seen = false;
  QString title;
  QString text;
  int buttons = 0;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Arms an answer for the next message box: as soon as one is the active modal window (after `delayMs`
// more, for a late answer), its title, text, buttons and icon are recorded and its `answer` button
// clicked (OK unless told; a box without that button has its OK, or its first button, clicked).
// Arm it before the action that opens the box and compare what was seen after that action. The
// answer stays armed while the returned record is held (kEventWaitMs at the most): a record that goes out of
// scope unanswered cannot answer a box meant for a later check.
inline std::shared_ptr<const SeenMessageBox> AnswerNextMessageBox(
    int delayMs = 0, QMessageBox::StandardButton answer = QMessageBox::Ok) {
  auto seen = std::make_shared<SeenMessageBox>();
  std::weak_ptr<SeenMessageBox> record = seen;
  auto* poll = new QTimer;
  poll->setInterval(5);
  auto waited = std::make_shared<int>(0);
  QObject::connect(poll, &QTimer::timeout, [record, poll, waited, delayMs, answer] {
    *waited += poll->interval();
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box && !record.expired() && *waited < kEventWaitMs) return;
    poll->stop();
    poll->deleteLater();
    if (!box || record.expired()) return;
    QPointer<QMessageBox> shown(box);
    QTimer::singleShot(delayMs, [record, shown, answer] {
      const std::shared_ptr<SeenMessageBox> seen = record.lock();
      if (!seen || !shown) return;
      seen->seen = true;
      seen->title = shown->windowTitle();
      seen->text = shown->text();
      seen->buttons = static_cast<int>(shown->buttons().size());
      seen->icon = shown->icon();
      QAbstractButton* button = shown->button(answer);
      if (!button) button = shown->button(QMessageBox::Ok);
      QTest::mouseClick(button ? button : shown->buttons().first(), Qt::LeftButton);
    });
  });
  poll->start();
  return seen;
}

// Answers the next Yes/No questions in turn with the given buttons and records what they asked.
class QuestionAnswerer {
 public:
  explicit QuestionAnswerer(QList<QMessageBox::StandardButton> answers) : answers_(std::move(answers)) {
    QObject::connect(&poll_, &QTimer::timeout, [this] { Answer(); });
    poll_.start(5);
  }

  QStringList asked;  // "title: text" of each box

 private:
  void Answer() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || box == answered_ || answers_.isEmpty()) return;
    answered_ = box;
    asked << box->windowTitle() + ": " + box->text();
    QAbstractButton* button = box->button(answers_.takeFirst());
    if (button) {
      QTest::mouseClick(button, Qt::LeftButton);
    } else {
      box->reject();
    }
  }

  QList<QMessageBox::StandardButton> answers_;
  QPointer<QMessageBox> answered_;
  QTimer poll_;
};

}  // namespace hallbrook::testing
