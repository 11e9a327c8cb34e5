/*
 * Tests LineReader, which fills a std::string, and BlockLineReader, which fills a
 * std::string_view, through their next and number calls. read_all and read_all_in_blocks drain a
 * reader into Read records. This lets the block reader be compared with the plain one on random
 * inputs cut into blocks of several sizes. Two hand-written streambufs drive the readers: one
 * hands out its text in pieces and counts them, and one throws on every read so the StreamError
 * message can be checked.
 */
#include "cli/line_reader.h"

#include <gtest/gtest.h>

#include <ios>
#include <ostream>
#include <random>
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

// One result of next(): its status, the number the reader reports after it, and the text. The
// defaulted == lets EXPECT_EQ compare whole vectors of them.
struct Read {
    Status status;
    std::size_t number;
    std::string line;
    bool operator==(const Read&) const = default;
};

// gtest uses this to show a Read in failure output; the status is printed as its integer value.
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
    // Every status but end is recorded, too_long included, so a long line's kept start and its
    // number are compared too.
    for (auto status = reader.next(line); status != Status::end; status = reader.next(line)) {
        reads.push_back({status, reader.number(), line});
    }
    return reads;
}

// The same with the block reader, reading `block` bytes at a time.
std::vector<Read> read_all_in_blocks(const std::string& input, std::size_t longest,
                                     std::size_t block) {
    std::istringstream in(input);
    BlockLineReader reader(in, longest, block);
    std::vector<Read> reads;
    std::string_view line;
    for (auto status = reader.next(line); status != Status::end; status = reader.next(line)) {
        reads.push_back({status, reader.number(), std::string(line)});
    }
    return reads;
}

// Lines of every kind: empty, CRLF, a lone CR, NUL bytes, longer than `longest`, a last line
// with and without its line feed.
std::string mixed_lines(unsigned seed, std::size_t longest) {
    // A fixed seed gives the same input on every run, so a failure can be repeated.
    std::mt19937 random(seed);
    std::string input;
    for (int i = 0; i < 2000; ++i) {
        // One line in four may reach 3 * longest - 1 bytes, which is 119 for a longest of 40, so
        // many are too long. The rest have fewer than 12 bytes.
        const std::size_t length = random() % 4 == 0 ? random() % (3 * longest) : random() % 12;
        // The literal has six characters before its terminator, NUL included, so indexes 0 to 5
        // pick a, b, tab, CR, NUL or x. A CR drawn last forms a CRLF with the line feed that
        // follows.
        for (std::size_t c = 0; c < length; ++c) input += "ab\t\r\0x"[random() % 6];
        input += random() % 5 == 0 ? "\r\n" : "\n";
    }
    // Odd seeds end with a line that has no line feed.
    if (seed % 2 == 1) input += "last";
    return input;
}

// Block boundaries anywhere, even inside a CRLF or a line too long: the same lines.
TEST(BlockLineReader, GivesTheLinesTheLineReaderGives) {
    constexpr std::size_t kLongest = 40;
    for (unsigned seed = 1; seed <= 4; ++seed) {
        const std::string input = mixed_lines(seed, kLongest);
        const auto expected = read_all(input, kLongest);
        // A block of 1 puts a boundary between every two bytes, so also inside each CRLF. A block
        // of 41 is one byte more than kLongest.
        for (const std::size_t block : {1, 2, 7, 41, 4096}) {
            EXPECT_EQ(read_all_in_blocks(input, kLongest, block), expected)
                << "seed " << seed << ", blocks of " << block;
        }
    }
    EXPECT_TRUE(read_all_in_blocks("", 10, 4).empty());
    // With a longest of 4 and blocks of 3, this covers a line of exactly 4 bytes, one of 5 ending
    // in CRLF and one of 4 ending in CRLF.
    EXPECT_EQ(read_all_in_blocks("abcd\nabcde\r\nabcd\r\n", 4, 3),
              read_all("abcd\nabcde\r\nabcd\r\n", 4));
}

// An input that hands out its text in pieces, as a terminal or a pipe does, and counts how many
// it gave.
class PiecewiseInput : public std::streambuf {
  public:
    explicit PiecewiseInput(std::vector<std::string> pieces) : pieces_(std::move(pieces)) {}
    std::size_t given() const { return given_; }

  protected:
    // Each call hands out the next piece whole as the get area and returns its first byte without
    // consuming it. After the last piece it reports end of file.
    int_type underflow() override {
        if (given_ == pieces_.size()) return traits_type::eof();
        std::string& piece = pieces_[given_++];
        setg(piece.data(), piece.data(), piece.data() + piece.size());
        return traits_type::to_int_type(piece[0]);
    }

  private:
    std::vector<std::string> pieces_;
    std::size_t given_ = 0;
};

// A line is handed out as soon as it is there: a terminal's next line is not waited for.
TEST(BlockLineReader, TakesOnlyWhatTheInputHoldsNow) {
    PiecewiseInput pieces({"1\t1\tm\tcm\n", "2\n"});
    std::istream in(&pieces);
    BlockLineReader reader(in);
    std::string_view line;
    ASSERT_EQ(reader.next(line), Status::line);
    EXPECT_EQ(line, "1\t1\tm\tcm");
    // given() of 1 shows the first line came back without the reader asking for the second piece.
    EXPECT_EQ(pieces.given(), 1u);
    ASSERT_EQ(reader.next(line), Status::line);
    EXPECT_EQ(line, "2");
    EXPECT_EQ(reader.next(line), Status::end);
}

// In order: a CR before a line feed is dropped, an empty line still counts, a lone CR stays in the
// text, and a last line without a line feed is still given.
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

// With a longest of 4, a line of exactly 4 bytes is still a line. Lines of 5 or 8 bytes give
// too_long with their first 4 bytes, and the numbering goes on.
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
        // Throws on every read, with a library function's name as the message and the error code
        // made from `error`.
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
        // Only the start of the message is compared, so anything after the expected words may
        // differ.
        EXPECT_EQ(std::string_view(error.what()).substr(0, GetParam().message.size()),
                  GetParam().message);
        // The library's own message must not show through.
        EXPECT_EQ(std::string_view(error.what()).find("basic_filebuf"), std::string_view::npos);
    }
}

TEST_P(LineReaderErrorTest, NamesTheProblemInItsOwnWordsAlsoInBlocks) {
    FailingInput buffer(GetParam().error);
    std::istream in(&buffer);
    BlockLineReader reader(in);
    std::string_view line;
    try {
        reader.next(line);
        ADD_FAILURE() << "no error";
    } catch (const StreamError& error) {
        EXPECT_EQ(std::string_view(error.what()).substr(0, GetParam().message.size()),
                  GetParam().message);
    }
}

// A closed input and a directory each get their own message. io_error gets a general one, and only
// its start is compared.
INSTANTIATE_TEST_SUITE_P(
    Errors, LineReaderErrorTest,
    ::testing::Values(ReadError{"ClosedInput", std::errc::bad_file_descriptor, "stdin is closed"},
                      ReadError{"Directory", std::errc::is_a_directory, "stdin is a directory"},
                      ReadError{"OtherReason", std::errc::io_error, "stdin could not be read: "}),
    [](const auto& info) { return std::string(info.param.case_name); });

}  // namespace
}  // namespace vantile::cli::testing
