#include "ui/closing_held_off.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace vantile::ui {

ClosingHeldOff::ClosingHeldOff() {
    QCoreApplication::instance()->installEventFilter(this);
}

ClosingHeldOff::~ClosingHeldOff() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool ClosingHeldOff::eventFilter(QObject* watched, QEvent* event) {
    // Only requests from outside: the program's own closing of a window goes on.
    if (event->type() == QEvent::Close && event->spontaneous()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vantile::ui
