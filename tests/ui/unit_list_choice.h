#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QString>
#include <QTest>

namespace vantile::ui::testing {

// Opens the list as the user does (which fills it) and picks the row named `name` with the
// keyboard in the popup. False when the opened list has no such row.
inline bool choose(QComboBox* list, const QString& name) {
    list->showPopup();
    // Let the window system deliver the popup's activation while the popup is open.
    QCoreApplication::processEvents();
    const int row = list->findText(name, Qt::MatchExactly);
    if (row < 0) {
        list->hidePopup();
        return false;
    }
    list->view()->setCurrentIndex(list->model()->index(row, 0));
    QTest::keyClick(list->view(), Qt::Key_Return);
    QCoreApplication::processEvents();
    return true;
}

}  // namespace vantile::ui::testing
