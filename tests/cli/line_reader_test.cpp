#include "cli/line_reader.h"

#include <gtest/gtest.h>

#include <ios>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "cli/cli_error.h"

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

// An input whose read fails as a file's does, with `error`.
class FailingInput : public std::streambuf {
  public:
    explicit FailingInput(std::errc error) : error_(error) {}

  protected:
    int_type underflow() override {
        throw std::ios_base::failure("basic_filebuf::underflow", std::make_error_code(error_));
    }

  private:
    std::errc error_;
};

struct ReadError {
    const char* case_name;
    std::errc error;
    std::string_view message;
};

void PrintTo(const ReadError& read_error, std::ostream* out) {
    *out << read_error.case_name;
}

class LineReaderErrorTest : public ::testing::TestWithParam<ReadError> {};

TEST_P(LineReaderErrorTest, NamesTheProblemInItsOwnWords) {
    FailingInput buffer(GetParam().error);
    std::istream in(&buffer);
    LineReader reader(in);
    std::string line;
    try {
        reader.next(line);
        ADD_FAILURE() << "no error";
    } catch (const StreamError& error) {
        EXPECT_EQ(std::string_view(error.what()).substr(0, GetParam().message.size()),
                  GetParam().message);
        EXPECT_EQ(std::string_view(error.what()).find("basic_filebuf"), std::string_view::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Errors, LineReaderErrorTest,
    ::testing::Values(ReadError{"ClosedInput", std::errc::bad_file_descriptor, "stdin is closed"},
                      ReadError{"Directory", std::errc::is_a_directory, "stdin is a directory"},
                      ReadError{"OtherReason", std::errc::io_error, "stdin could not be read: "}),
    [](const auto& info) { return std::string(info.param.case_name); });

}  // namespace
}  // namespace vantile::cli::testing
