#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

namespace vantile::ui {

// Makes a window the active one and waits until the window manager has done so. A click on
// another window of the program reaches the window manager too, which may give that window the
// activation after the request has been handled; the request is therefore repeated until the
// window is active and has stayed so for a few checks, for at most a second.
class ActivationWait : public QObject {
  public:
    explicit ActivationWait(QWidget* window);

    void activate();

  private:
    void check();

    QWidget* window_;
    QTimer timer_;
    int checks_left_ = 0;
    int active_checks_ = 0;
};

}  // namespace vantile::ui
