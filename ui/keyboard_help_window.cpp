/*
 * Builds the keyboard-help window from its model: two buttons and two read-only key lists, each
 * placed, shown and labelled from the model's control of the same object name. Positions and sizes
 * come from the model in twips and become pixels. A button click runs through forward, which calls
 * the model handler and then either rereads the controls or closes the window once the model has
 * unloaded. It then passes on a requested return of activation to the converter window. Closing
 * through the frame unloads a still loaded model.
 */
#include "ui/keyboard_help_window.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "platform/qt/window_placement.h"
#include "ui/accessibility.h"
#include "ui/paste_safe_text_edit.h"
#include "ui/twips_rect.h"
#include "ui/window_role.h"

namespace vantile::ui {

namespace {

using core::KeyboardHelpModel;

// Starting size for the window font and for the fit loop, which tries 8.25, 8.0, 7.75 and so on
// down to 6: at most ten sizes.
constexpr double kFontPointSize = 8.25;
constexpr double kSmallestPointSize = 6;
constexpr double kPointSizeStep = 0.25;
// Margin inside each list's document; fit_key_list subtracts it, with the frame width, on both
// sides.
constexpr int kDocumentMargin = 2;

// The key lists end every line with CR LF; the text box shows them as plain line breaks.
QString shown_text(const std::string& text) {
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QPlainTextEdit* create_key_list(QWidget* parent, const char* name) {
    auto* text = new PasteSafeTextEdit(parent);
    text->setObjectName(QString::fromLatin1(name));
    text->setReadOnly(true);
    // No scroll bars: fit_key_list shrinks the font until every line shows.
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->document()->setDocumentMargin(kDocumentMargin);
    return text;
}

// The designed font is a small bitmap serif; the serif that stands in for it may be larger. The
// list keeps its one line per key and shows every line: the font gets smaller until the lines fit
// the box, and the second column starts right after the longest function name.
void fit_key_list(QPlainTextEdit* text, QSize box) {
    // Empty lines are skipped, so a trailing line break adds no height.
    const QStringList lines = text->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // With a 100-pixel high box, frame width 1 and margin 2, the lines get 100 - 2 × 3 = 94
    // pixels.
    const int room_height = box.height() - 2 * (kDocumentMargin + text->frameWidth());
    const int room_width = box.width() - 2 * (kDocumentMargin + text->frameWidth());
    QFont font = text->font();
    for (double size = kFontPointSize; size >= kSmallestPointSize; size -= kPointSizeStep) {
        font.setPointSizeF(size);
        const QFontMetrics metrics(font);
        int function_width = 0;
        int key_width = 0;
        for (const QString& line : lines) {
            // The text before the first tab is the function name and the rest is the key; the
            // widest of each sets its column.
            function_width = std::max(
                function_width, metrics.horizontalAdvance(line.section(QLatin1Char('\t'), 0, 0)));
            key_width =
                std::max(key_width, metrics.horizontalAdvance(line.section(QLatin1Char('\t'), 1)));
        }
        // The second column starts one space width after the longest function name.
        const int tab_stop = function_width + metrics.horizontalAdvance(QLatin1Char(' '));
        // Font and tab stop are set on each try, so when even 6 points is too large the list keeps
        // the smallest size.
        text->setFont(font);
        text->setTabStopDistance(tab_stop);
        // The first size at which both the total line height and the widest row fit ends the loop.
        if (metrics.lineSpacing() * lines.size() <= room_height &&
            tab_stop + key_width <= room_width)
            return;
    }
}

}  // namespace

Form32::Form32(KeyboardHelpModel& model, const shared::ProgramState& program, QWidget* parent)
    : QWidget(parent), model_(model), program_(program) {
    announce_as_window(this);
    setObjectName(QStringLiteral("Form32"));
    // A fixed single border with a close box and without minimise and maximise buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Qt deletes this widget once it has closed, including the close forward makes after an
    // unload.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(KeyboardHelpModel::kCaption.data(),
                                     static_cast<qsizetype>(KeyboardHelpModel::kCaption.size())));
    QFont serif(QStringLiteral("MS Serif"));
    serif.setStyleHint(QFont::Serif);
    serif.setPointSizeF(kFontPointSize);
    setFont(serif);

    command1_ = new QPushButton(this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command2_ = new QPushButton(this);
    command2_->setObjectName(QStringLiteral("Command2"));
    for (QPushButton* button : {command1_, command2_}) button->setAutoDefault(false);
    text1_ = create_key_list(this, "Text1");
    text2_ = create_key_list(this, "Text2");
    connect(command1_, &QPushButton::clicked, this,
            [this] { forward([this] { model_.click_command1(); }); });
    connect(command2_, &QPushButton::clicked, this,
            [this] { forward([this] { model_.click_command2(); }); });

    // refresh sets each list's geometry first, so fit_key_list measures the size the model gave
    // it.
    refresh();
    for (QPlainTextEdit* text : {text1_, text2_}) {
        // The lists' text is set only here; refresh updates geometry, visibility and button texts
        // but not the lists' contents.
        text->setPlainText(shown_text(model_.control(text->objectName().toStdString()).text));
        fit_key_list(text, text->size());
    }
}

QRect Form32::pixel_rect() const {
    // The width is the model's fixed constant and the height comes from the model, so it can
    // change; refresh applies it through setFixedSize.
    return twips_rect_to_pixels(
        {model_.left(), model_.top(), KeyboardHelpModel::kInnerWidth, model_.inner_height()});
}

void Form32::show_on_top() {
    platform::place_window(this, true, pixel_rect());
}

void Form32::refresh() {
    const QRect rect = pixel_rect();
    setFixedSize(rect.size());
    for (QWidget* widget : std::initializer_list<QWidget*>{command1_, command2_, text1_, text2_}) {
        const std::string name = widget->objectName().toStdString();
        const core::WindowControl& control = model_.control(name);
        widget->setGeometry(twips_rect_to_pixels(control.rect));
        widget->setVisible(control.visible);
        const QString text = QString::fromStdString(control.text);
        // Only buttons show a text.
        if (auto* button = qobject_cast<QPushButton*>(widget)) button->setText(text);
        // Accessible texts are chosen by control name in the program's current language; buttons
        // also pass their shown text, the lists an empty string.
        set_accessible_texts(widget, i18n::kForm32AccessibleTexts, name, program_.lingua,
                             qobject_cast<QPushButton*>(widget) != nullptr ? text : QString());
    }
}

void Form32::forward(const std::function<void()>& handler) {
    handler();
    // When the model has unloaded, close destroys the window; otherwise the controls are reread.
    if (model_.loaded()) {
        refresh();
    } else {
        close();
    }
    if (model_.take_main_activation()) emit main_activation_requested();
}

void Form32::closeEvent(QCloseEvent* event) {
    // After an unload by the model, forward's close arrives here with the model already unloaded,
    // so unload does not run twice.
    if (model_.loaded()) model_.unload();
    QWidget::closeEvent(event);
}

}  // namespace vantile::ui
