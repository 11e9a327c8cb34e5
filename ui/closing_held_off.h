#pragma once

#include <QObject>

namespace vantile::ui {

// While it lives, the program's windows refuse the window manager's requests to close them: a
// command that keeps the windows drawn while it works (a file being loaded) is not cut short by a
// window that goes, or by the program ending, half-way. The user can close the window again
// once the command is done.
class ClosingHeldOff : public QObject {
  public:
    ClosingHeldOff();
    ~ClosingHeldOff() override;
    ClosingHeldOff(const ClosingHeldOff&) = delete;
    ClosingHeldOff& operator=(const ClosingHeldOff&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace vantile::ui
