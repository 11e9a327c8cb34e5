#include "platform/qt/qt_window_placement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

#include "platform/qt/window_placement.h"

namespace vantile::platform {

namespace {

QWidget* loaded_window(std::string_view name) {
    const QString object_name = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == object_name) return window;
    }
    return nullptr;
}

}  // namespace

void QtWindowPlacement::place(std::string_view name, bool topmost) {
    QWidget* window = loaded_window(name);
    if (window == nullptr) return;
    const bool was_active = window->isActiveWindow();
    place_window(window, topmost, QRect(window->pos(), window->size()));
    // Only a window that lost the activation asks for it again: a change of band makes a new
    // native window, which is not active. The notes and about windows place themselves on each
    // activation; when an active window asked again, two such windows took the activation from
    // each other for ever.
    if (was_active && !window->isActiveWindow()) window->activateWindow();
}

bool QtWindowPlacement::can_keep_on_top() const {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace vantile::platform
