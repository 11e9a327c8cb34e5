/*
 * Checks the drive listing in two ways: drive_roots gets hand-made bit masks and must give one
 * "X:\" root per set bit, A first, while logical_drive_roots runs against the live system and must
 * include the drive of the temporary folder, compared by letter without regard to case.
 */
#include "platform/windows/drives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

namespace vantile::platform::windows {
namespace {

struct DriveCase {
    const char* name;
    unsigned long mask;
    std::vector<std::string> roots;
};

TEST(DriveRoots, OneRootPerBitInLetterOrder) {
    // Bit 0 gives A and bit 25 gives Z, as the cases show; bits 26 and 31 set on their own must
    // give an empty list.
    const DriveCase cases[] = {
        {"no drive", 0, {}},
        {"A only", 1, {"A:\\"}},
        {"A and C", 0b101, {"A:\\", "C:\\"}},
        {"C, D and Z", (1ul << 2) | (1ul << 3) | (1ul << 25), {"C:\\", "D:\\", "Z:\\"}},
        {"bits above Z are no drives", (1ul << 26) | (1ul << 31), {}},
    };
    for (const DriveCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(drive_roots(c.mask), c.roots);
    }
}

TEST(DriveRoots, TheSystemsDrivesIncludeTheOneOfTheTemporaryFolder) {
    const std::string temporary_drive =
        std::filesystem::temp_directory_path().root_name().string() + "\\";
    const std::vector<std::string> roots = logical_drive_roots();
    const auto same_letter = [&](const std::string& root) {
        return std::toupper(static_cast<unsigned char>(root[0])) ==
               std::toupper(static_cast<unsigned char>(temporary_drive[0]));
    };
    EXPECT_TRUE(std::any_of(roots.begin(), roots.end(), same_letter)) << temporary_drive;
}

}  // namespace
}  // namespace vantile::platform::windows
