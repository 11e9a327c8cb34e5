#pragma once

#include <QtTest>
#include <string_view>
#include <vector>

namespace vantile::test_support {

// A test class of this program: the name that selects it on the command line, and its runner,
// which runs its test functions with QTest::qExec and returns the number of failures.
struct UiSuite {
    std::string_view name;
    int (*run)(int argc, char** argv);
};

// Every test class of the program, as the test files register them.
inline std::vector<UiSuite>& ui_suites() {
    static std::vector<UiSuite> suites;
    return suites;
}

struct UiSuiteRegistration {
    UiSuiteRegistration(std::string_view name, int (*run)(int argc, char** argv)) {
        ui_suites().push_back({name, run});
    }
};

}  // namespace vantile::test_support

// Registers the test class `Class` under `name`: each test file ends with one of these, and the
// program's main and the test list of ctest find it there.
#define VANTILE_UI_SUITE(name, Class)                                               \
    static int run_##name##_tests(int argc, char** argv) {                          \
        Class test;                                                                 \
        return QTest::qExec(&test, argc, argv);                                     \
    }                                                                               \
    static const vantile::test_support::UiSuiteRegistration registration_of_##name( \
        #name, run_##name##_tests)
