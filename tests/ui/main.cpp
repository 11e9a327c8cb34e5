#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <string>

#include "tests/ui/test_suites.h"

using vantile::test_support::ui_suites;
using vantile::test_support::UiSuite;

// `ui_tests SUITE [Qt Test options]` runs one test class (`ui_tests SUITE FUNCTION` one of its
// functions, as each ctest entry does); `ui_tests --suites` lists the classes; without a suite
// name every class runs.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    std::sort(ui_suites().begin(), ui_suites().end(),
              [](const UiSuite& a, const UiSuite& b) { return a.name < b.name; });
    if (argc > 1 && std::string(argv[1]) == "--suites") {
        for (const UiSuite& suite : ui_suites()) {
            std::printf("%.*s\n", static_cast<int>(suite.name.size()), suite.name.data());
        }
        return 0;
    }
    if (argc > 1 && argv[1][0] != '-') {
        for (const UiSuite& suite : ui_suites()) {
            if (suite.name != argv[1]) continue;
            argv[1] = argv[0];  // Qt Test reads the options after the program name
            return suite.run(argc - 1, argv + 1) == 0 ? 0 : 1;
        }
        std::fprintf(stderr, "no test suite %s\n", argv[1]);
        return 2;
    }
    int failures = 0;
    for (const UiSuite& suite : ui_suites()) failures += suite.run(argc, argv);
    return failures == 0 ? 0 : 1;
}
