#include <QApplication>
#include <cstdio>
#include <string_view>

#include "tests/ui/test_suites.h"

namespace {

struct Suite {
    std::string_view name;
    int (*run)(int argc, char** argv);
};

constexpr Suite kSuites[] = {
    {"colours", run_colours_tests},
    {"converter_window", run_converter_window_tests},
    {"help_documents", run_help_documents_tests},
    {"languages", run_languages_tests},
    {"notes_windows", run_notes_windows_tests},
    {"paste_guard", run_paste_guard_tests},
    {"qt_ports", run_qt_ports_tests},
    {"styles", run_styles_tests},
    {"text_fit", run_text_fit_tests},
    {"tool_windows", run_tool_windows_tests},
};

}  // namespace

// `ui_tests SUITE [Qt Test options]` runs one test class, as each ctest entry does; without a
// suite name every class runs.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc > 1 && argv[1][0] != '-') {
        for (const Suite& suite : kSuites) {
            if (suite.name != argv[1]) continue;
            argv[1] = argv[0];  // Qt Test reads the options after the program name
            return suite.run(argc - 1, argv + 1) == 0 ? 0 : 1;
        }
        std::fprintf(stderr, "no test suite %s\n", argv[1]);
        return 2;
    }
    int failures = 0;
    for (const Suite& suite : kSuites) failures += suite.run(argc, argv);
    return failures == 0 ? 0 : 1;
}
