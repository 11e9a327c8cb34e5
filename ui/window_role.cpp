/*
 * Keeps a set of widget class names and installs, once, an accessibility factory that gives
 * widgets of those classes the role of a window.
 */
#include "ui/window_role.h"

#include <QAccessibleWidget>
#include <QSet>
#include <QWidget>

namespace vantile::ui {

namespace {

QSet<QString>& window_classes() {
    static QSet<QString> classes;
    return classes;
}

// Asked for each class of an object, the most derived first.
QAccessibleInterface* window_interface(const QString& class_name, QObject* object) {
    // Returning null for other objects or classes leaves their interface to Qt's other factories
    // and its defaults.
    if (!object->isWidgetType() || !window_classes().contains(class_name)) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

}  // namespace

void announce_as_window(QWidget* window) {
    // The set is empty only before the first call, so the factory is installed once.
    if (window_classes().isEmpty()) QAccessible::installFactory(window_interface);
    window_classes().insert(QString::fromLatin1(window->metaObject()->className()));
}

}  // namespace vantile::ui
