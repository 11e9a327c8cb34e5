#include <QApplication>

#include "tests/ui/test_suites.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    int failures = 0;
    failures += run_form28_tests(argc, argv);
    failures += run_languages_tests(argc, argv);
    failures += run_notes_windows_tests(argc, argv);
    failures += run_paste_guard_tests(argc, argv);
    failures += run_qt_ports_tests(argc, argv);
    failures += run_tool_windows_tests(argc, argv);
    return failures == 0 ? 0 : 1;
}
