#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "notes/notes_windows.h"

namespace vantile::test_support {

// Records the windows the notes commands open, as "Form7", "Form10", "message: TEXT",
// "question: TEXT [YES|NO]", "discard? TEXT [SAVE|DISCARD|BACK]", "busy", "idle" and "Form7 done".
// The dialogs run `user` while they are open (the user's part), the yes/no questions get
// `answers` in order and then `answer`, and the question before discarding `discard_answer`.
class RecordingWindows : public notes::NotesWindows {
  public:
    void show_open_dialog() override { open("Form7"); }
    void show_save_dialog() override { open("Form8"); }
    void show_error_window() override { shown.emplace_back("Form10"); }
    void show_message(const std::string& text) override { shown.push_back("message: " + text); }
    bool ask_yes_no(const notes::YesNoQuestion& question) override {
        shown.push_back("question: " + question.text + " [" + question.yes + "|" + question.no +
                        "]");
        if (answers.empty()) return answer;
        const bool next = answers.front();
        answers.pop_front();
        return next;
    }
    notes::DiscardAnswer ask_before_discarding(const notes::DiscardQuestion& question) override {
        shown.push_back("discard? " + question.text + " [" + question.save + "|" +
                        question.discard + "|" + question.back + "]");
        return discard_answer;
    }
    void set_busy_cursor(bool busy) override { shown.emplace_back(busy ? "busy" : "idle"); }
    void open_dialog_done() override { shown.emplace_back("Form7 done"); }
    void run_beside_windows(const std::function<void()>& work) override { work(); }

    std::vector<std::string> shown;
    std::deque<bool> answers;
    bool answer = false;
    notes::DiscardAnswer discard_answer = notes::DiscardAnswer::back;
    std::function<void()> user;

  private:
    void open(const char* dialog) {
        shown.emplace_back(dialog);
        if (user) user();
    }
};

}  // namespace vantile::test_support
