#include "platform/calculator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "tests/test_files.h"

namespace vantile::platform {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// `path` taken inside the tree at `root`: "c:/ovlo" is "<root>/c:/ovlo" on Linux and "<root>/ovlo"
// on Windows, where a drive would lead out of the tree.
fs::path inside(const fs::path& root, std::string_view path) {
    return root / fs::path(path).relative_path();
}

// A starter over a directory tree that stands for the whole file system: every path is taken
// inside the tree, the programs on PATH are the files of its folder "bin", and a start succeeds
// when the program is a file. Records each start as "program in working-directory".
class TreeStarter : public ProgramStarter {
  public:
    explicit TreeStarter(fs::path root) : root_(std::move(root)) {}

    bool change_directory(std::string_view directory) override {
        if (!fs::is_directory(inside(root_, directory))) return false;
        working_directory_ = directory;
        return true;
    }
    bool start(std::string_view program) override {
        starts.push_back(std::string(program) + " in " + working_directory_);
        return fs::is_regular_file(inside(root_, program));
    }
    std::optional<std::string> find_on_path(std::string_view name) override {
        const std::string path = "bin/" + std::string(name);
        if (!fs::is_regular_file(inside(root_, path))) return std::nullopt;
        return path;
    }

    Strings starts;

  private:
    fs::path root_;
    std::string working_directory_ = ".";
};

struct Case {
    const char* name;
    Strings directories;
    Strings files;
    std::optional<std::string> started;
    Strings starts;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class CalculatorTest : public ::testing::TestWithParam<Case> {
  protected:
    test_support::TemporaryDirectory tree;
};

TEST_P(CalculatorTest, TriesTheAttemptsInOrderThenTheDesktop) {
    const Case& c = GetParam();
    for (const std::string& directory : c.directories)
        fs::create_directories(inside(tree.path(), directory));
    for (const std::string& file : c.files) {
        fs::create_directories(inside(tree.path(), file).parent_path());
        test_support::write_file(inside(tree.path(), file), "program");
    }
    TreeStarter starter(tree.path());
    EXPECT_EQ(start_calculator(starter), c.started);
    EXPECT_EQ(starter.starts, c.starts);
}

// The desktop calculators after the attempts: on Windows its own calculator, which lives in the
// system folder; elsewhere the first of the list found on PATH.
#ifdef _WIN32
const Case kDesktopCases[] = {
    Case{"DesktopCalculatorAfterTheAttempts",
         {},
         {"bin/calc.exe"},
         "bin/calc.exe",
         {"c:/windows/calc.exe in .", "bin/calc.exe in ."}},
};
#else
const Case kDesktopCases[] = {
    Case{"DesktopCalculatorAfterTheAttempts",
         {},
         {"bin/xcalc"},
         "bin/xcalc",
         {"c:/windows/calc.exe in .", "bin/xcalc in ."}},
    Case{"FirstDesktopCalculatorInListOrder",
         {},
         {"bin/xcalc", "bin/kcalc", "bin/galculator"},
         "bin/kcalc",
         {"c:/windows/calc.exe in .", "bin/kcalc in ."}},
};
#endif

std::vector<Case> all_cases() {
    std::vector<Case> cases{
        Case{"NothingAnywhere", {}, {}, std::nullopt, {"c:/windows/calc.exe in ."}},
        Case{"OnlyTheWindowsCalculator",
             {},
             {"c:/windows/calc.exe"},
             "c:/windows/calc.exe",
             {"c:/windows/calc.exe in ."}},
        Case{"FirstProgramInItsDirectory",
             {"c:/duNax"},
             {"c:/ovlo/ovlo!.exe", "c:/duNax/duNax.exe", "c:/windows/calc.exe"},
             "c:/ovlo/ovlo!.exe",
             {"c:/ovlo/ovlo!.exe in c:/ovlo"}},
        Case{"DirectoryWithoutItsProgramMovesOn",
             {"c:/ovlo"},
             {"c:/duNax/duNax.exe"},
             "c:/duNax/duNax.exe",
             {"c:/ovlo/ovlo!.exe in c:/ovlo", "c:/duNax/duNax.exe in c:/duNax"}},
        // The third attempt has no directory step: it starts where the last change left it.
        Case{"BothDirectoriesEmpty",
             {"c:/ovlo", "c:/duNax"},
             {"c:/windows/calc.exe"},
             "c:/windows/calc.exe",
             {"c:/ovlo/ovlo!.exe in c:/ovlo", "c:/duNax/duNax.exe in c:/duNax",
              "c:/windows/calc.exe in c:/duNax"}}};
    cases.insert(cases.end(), std::begin(kDesktopCases), std::end(kDesktopCases));
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Trees, CalculatorTest, ::testing::ValuesIn(all_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantile::platform
