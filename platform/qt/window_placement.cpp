#include "platform/qt/window_placement.h"

#include <QWidget>

namespace vantile::platform {

void place_window(QWidget* window, bool topmost, QRect rect) {
    // Changing a window flag hides a shown window; the show() below brings it back.
    window->setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    window->move(rect.topLeft());
    window->resize(rect.size());
    const bool was_without_activating = window->testAttribute(Qt::WA_ShowWithoutActivating);
    window->setAttribute(Qt::WA_ShowWithoutActivating, true);
    window->show();
    window->setAttribute(Qt::WA_ShowWithoutActivating, was_without_activating);
}

}  // namespace vantile::platform
