#include "cli/line_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace vantile::cli::testing {
namespace {

using Status = LineReader::Status;

struct Read {
    Status status;
    std::size_t number;
    std::string line;
    bool operator==(const Read&) const = default;
};

void PrintTo(const Read& read, std::ostream* out) {
    *out << "line " << read.number << " '" << read.line << "' status "
         << static_cast<int>(read.status);
}

// Every line of `input` as the reader gives it, with lines of at most `longest` bytes.
std::vector<Read> read_all(const std::string& input, std::size_t longest) {
    std::istringstream in(input);
    LineReader reader(in, longest);
    std::vector<Read> reads;
    std::string line;
    for (auto status = reader.next(line); status != Status::end; status = reader.next(line)) {
        reads.push_back({status, reader.number(), line});
    }
    return reads;
}

TEST(LineReader, EndsLinesAtLineFeedsAndDropsACarriageReturnBeforeThem) {
    EXPECT_EQ(read_all("a\r\n\nb\rc\nlast", 100), (std::vector<Read>{{Status::line, 1, "a"},
                                                                     {Status::line, 2, ""},
                                                                     {Status::line, 3, "b\rc"},
                                                                     {Status::line, 4, "last"}}));
}

TEST(LineReader, NoInputAndAFinalLineFeedGiveNoExtraLine) {
    EXPECT_TRUE(read_all("", 100).empty());
    EXPECT_EQ(read_all("x\n", 100), (std::vector<Read>{{Status::line, 1, "x"}}));
}

TEST(LineReader, KeepsNulBytes) {
    EXPECT_EQ(read_all(std::string("a\0b\n", 4), 100),
              (std::vector<Read>{{Status::line, 1, std::string("a\0b", 3)}}));
}

TEST(LineReader, ALongLineKeepsOnlyItsStartAndTheNextLineFollows) {
    EXPECT_EQ(read_all("abcd\nabcde\nabcdefgh\nok", 4),
              (std::vector<Read>{{Status::line, 1, "abcd"},
                                 {Status::too_long, 2, "abcd"},
                                 {Status::too_long, 3, "abcd"},
                                 {Status::line, 4, "ok"}}));
}

}  // namespace
}  // namespace vantile::cli::testing
