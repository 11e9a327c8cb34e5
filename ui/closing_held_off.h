#pragma once

#include <QObject>

namespace vantile::ui {

// While it lives, the program's windows refuse the requests to close them that come from
// outside: a command that keeps the windows drawn while it works (a file being loaded) is not cut
// short by a window that goes, or by the program ending, half-way. On X11 such a request is held
// back with the user's input and arrives once the command is done; a platform that delivers it
// at once has it refused, and the user closes the window again.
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
