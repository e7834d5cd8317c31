// Ends the process as soon as a window has been shown and painted once, so
// that a script can time start-up from outside (scripts/bench-gui.sh).
// The process exits at once, without tearing anything down: start-up is
// what is measured, and both programs timed are treated the same.
#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>

class ExitWhenShown : public QObject {
 public:
  explicit ExitWhenShown(QWidget* window) {
    window->winId();  // makes sure the native window exists to be watched
    window->windowHandle()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
      // Exit after the expose has been handled, i.e. the window painted.
      QTimer::singleShot(0, [] { std::_Exit(0); });
    }
    return false;
  }
};
