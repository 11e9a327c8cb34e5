#include "ui/accessibility.h"

#include <QComboBox>
#include <QLabel>
#include <QWidget>

#include "platform/qt/qt_text.h"

namespace vantile::ui {

using platform::to_qstring;

namespace {

// A single "&" marks the access key; "&&" shows one "&".
QString without_access_key(QString caption) {
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return caption;
}

// On Linux a combo box gives its chosen row as its accessible name; what the list is for is read
// from the labels whose buddy it is. A hidden label next to it carries that name, created once.
QLabel* reader_label_of(QComboBox* list) {
    const QString name = list->objectName() + QStringLiteral("_label");
    auto* label = list->parentWidget()->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
    if (label == nullptr) {
        label = new QLabel(list->parentWidget());
        label->setObjectName(name);
        label->setBuddy(list);
        label->hide();
    }
    return label;
}

}  // namespace

void set_accessible_texts(QWidget* widget, std::span<const i18n::AccessibleText> table,
                          std::string_view control, std::string_view lingua, const QString& shown) {
    const std::size_t language =
        i18n::index_of(i18n::language_of(lingua).value_or(i18n::Language::italian));
    const i18n::AccessibleText* text = i18n::find_accessible_text(table, control);
    QString name;
    if (text != nullptr && !text->name[language].empty()) {
        name = to_qstring(text->name[language]);
        if (text->with_text && !shown.isEmpty()) name += QStringLiteral(": ") + shown;
    } else {
        name = shown.isEmpty() ? to_qstring(control) : without_access_key(shown);
    }
    widget->setAccessibleName(name);
    if (auto* list = qobject_cast<QComboBox*>(widget))
        reader_label_of(list)->setAccessibleName(name);
    widget->setAccessibleDescription(text != nullptr ? to_qstring(text->description[language])
                                                     : QString());
}

}  // namespace vantile::ui
