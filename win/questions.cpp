/*
 * Shows the notes' questions as task dialogs. Each public function lists its buttons with their
 * ids, and ask turns the title, text and labels into wide strings and runs TaskDialogIndirect. The
 * chosen id is then mapped back to the question's answer.
 */
#include "win/questions.h"

// commctrl.h needs the types of windows.h.
#include <commctrl.h>

#include <array>
#include <span>

#include "platform/windows/system_names.h"

namespace vantile::win {
namespace {

using platform::windows::wide_name;

struct Button {
    int id;
    std::string label;
};

// Asks with the buttons in their order, the first the default; the id of the button chosen, or
// IDCANCEL for Escape, the close box or a task dialog that could not be shown.
int ask(HWND owner, const std::string& title, const std::string& text,
        std::span<const Button> buttons) {
    const std::wstring wide_title = wide_name(title);
    const std::wstring wide_text = wide_name(text);
    // The wide labels stay in this array so that the pointers copied into task_buttons remain
    // valid until the dialog returns. At most three buttons are copied.
    std::array<std::wstring, 3> labels;
    std::array<TASKDIALOG_BUTTON, 3> task_buttons{};
    for (std::size_t i = 0; i < buttons.size() && i < labels.size(); ++i) {
        labels[i] = wide_name(buttons[i].label);
        task_buttons[i] = {buttons[i].id, labels[i].c_str()};
    }
    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof(config);
    config.hwndParent = owner;
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW;
    config.pszWindowTitle = wide_title.c_str();
    config.pszContent = wide_text.c_str();
    config.cButtons = static_cast<UINT>(buttons.size());
    config.pButtons = task_buttons.data();
    // The span must not be empty, because the first button's id is the default.
    config.nDefaultButton = buttons.front().id;
    int chosen = IDCANCEL;
    // When the dialog cannot be shown, chosen is not used and the answer is IDCANCEL, the same as
    // Escape.
    if (FAILED(TaskDialogIndirect(&config, &chosen, nullptr, nullptr))) return IDCANCEL;
    return chosen;
}

}  // namespace

bool ask_yes_no(HWND owner, const std::string& title, const notes::YesNoQuestion& question) {
    // kNoId is IDCANCEL, so Escape, the close box and a dialog that failed all answer false.
    const Button buttons[] = {{kYesId, question.yes}, {kNoId, question.no}};
    return ask(owner, title, question.text, buttons) == kYesId;
}

notes::DiscardAnswer ask_before_discarding(HWND owner, const std::string& title,
                                           const notes::DiscardQuestion& question) {
    const Button buttons[] = {
        {kSaveId, question.save}, {kDiscardId, question.discard}, {kBackId, question.back}};
    // Any other id, including IDCANCEL from Escape, the close box or a failed dialog, becomes
    // back.
    switch (ask(owner, title, question.text, buttons)) {
        case kSaveId:
            return notes::DiscardAnswer::save;
        case kDiscardId:
            return notes::DiscardAnswer::discard;
        default:
            return notes::DiscardAnswer::back;
    }
}

}  // namespace vantile::win
