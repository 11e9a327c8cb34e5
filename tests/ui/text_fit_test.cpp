#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <string>

#include "core/memory_converter.h"
#include "tests/ui/test_suites.h"
#include "ui/converter_window.h"

namespace {

using vantile::shared::ProgramState;
using vantile::ui::Form28;

// The room a control leaves for its text beside its frame, indicator and margins.
int text_room(const QWidget* widget) {
    const QStyle* style = widget->style();
    if (const auto* option = qobject_cast<const QRadioButton*>(widget)) {
        return option->width() - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) -
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    }
    if (qobject_cast<const QPushButton*>(widget) != nullptr) {
        return widget->width() - 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth);
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->contentsRect().width() - std::max(0, label->indent());
    }
    // A frame's title sits on its top edge, after a small indent.
    return widget->width() - 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth);
}

// A visible sibling that paints its background, stacked above the control and overlapping it,
// or nothing. (The option buttons overlap in the design but paint no background.)
const QWidget* sibling_above(const QWidget* widget) {
    if (widget->isWindow()) return nullptr;
    const QObjectList& siblings = widget->parentWidget()->children();
    for (qsizetype i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i) {
        const auto* sibling = qobject_cast<const QWidget*>(siblings.at(i));
        if (sibling != nullptr && !sibling->isWindow() && sibling->isVisible() &&
            sibling->autoFillBackground() && sibling->geometry().intersects(widget->geometry()))
            return sibling;
    }
    return nullptr;
}

QString text_of(const QWidget* widget) {
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) text = label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) text = button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) text = frame->title();
    text.remove(QLatin1Char('&'));
    return text;
}

// Each visible text of a window (and of the windows it owns) that is wider than the room its
// control gives it or taller than the control, counting only the part of the control that its
// parent shows, and each control that a sibling covers: "window/name 'text' needs N px, has M",
// separated by "; ".
QString texts_cut(const QWidget* window) {
    QStringList cut;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        const QString text = text_of(widget);
        if (text.isEmpty() || !widget->isVisible() ||
            widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QString where = widget->window()->objectName() + QLatin1Char('/') +
                              widget->objectName() + QStringLiteral(" '") + text +
                              QStringLiteral("' ");
        // The part of the control that its parent shows.
        const QRect shown = widget->isWindow()
                                ? widget->rect()
                                : widget->geometry().intersected(widget->parentWidget()->rect());
        const int room = text_room(widget) - (widget->width() - shown.width());
        const QFontMetrics metrics(widget->font());
        const int width = metrics.horizontalAdvance(text);
        if (width > room)
            cut.append(where + QStringLiteral("needs %1 px, has %2").arg(width).arg(room));
        if (const QWidget* above = sibling_above(widget))
            cut.append(where + QStringLiteral("is covered by ") + above->objectName());
        if (qobject_cast<const QGroupBox*>(widget) == nullptr &&
            metrics.height() > shown.height()) {
            cut.append(
                where +
                QStringLiteral("is %1 px high, has %2").arg(metrics.height()).arg(shown.height()));
        }
    }
    return cut.join(QStringLiteral("; "));
}

// The converter window in a language with its keyboard-help and about windows open.
class Program : public vantile::core::MemoryConverter {
  public:
    explicit Program(const std::string& language)
        : MemoryConverter({",", "."}, ProgramState{language}) {
        form = std::make_unique<Form28>(model);
        form->show();
        for (const char* entry : {"tastiera", "vant"})
            form->findChild<QAction*>(QString::fromLatin1(entry))->trigger();
    }

    std::unique_ptr<Form28> form;
};

}  // namespace

// Every caption, button text, option text, label and menu title fits its designed rectangle in
// each language, and the menu bar shows all its entries.
class TextFitTest : public QObject {
    Q_OBJECT

  private slots:
    void every_text_fits_its_control_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("Italian") << "it";
        QTest::newRow("English") << "en";
        QTest::newRow("German") << "de";
    }
    void every_text_fits_its_control() {
        QFETCH(QString, language);
        Program program(language.toStdString());
        QVERIFY(QTest::qWaitForWindowExposed(program.form.get()));
        QCOMPARE(texts_cut(program.form.get()), QString());
    }

    void the_menu_bar_shows_every_entry_data() { every_text_fits_its_control_data(); }
    void the_menu_bar_shows_every_entry() {
        QFETCH(QString, language);
        Program program(language.toStdString());
        QVERIFY(QTest::qWaitForWindowExposed(program.form.get()));
        const auto* extension = program.form->menuBar()->findChild<QToolButton*>(
            QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(extension != nullptr);
        QVERIFY2(!extension->isVisible(), "the menu bar hides entries behind its extension");
    }
};

VANTILE_UI_SUITE(text_fit, TextFitTest);

#include "text_fit_test.moc"
