/*
 * Tests wav_length on RIFF files built byte by byte and written into a temporary directory, and
 * also on a missing path and on a shipped sound. The helpers build a file from pieces: le32 writes
 * little-endian sizes, chunk pads odd bodies, format writes a PCM format body with a chosen byte
 * rate, and riff_wave wraps the chunks in the RIFF/WAVE header. Each case pairs its bytes with the
 * expected milliseconds, or with nullopt where the file must be rejected.
 */
#include "platform/qt/sound_module/wav_length.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "tests/test_files.h"

namespace vantile::platform {
namespace {

// Low byte first: 0x01020304 becomes the bytes 04 03 02 01.
std::string le32(std::uint32_t value) {
    std::string bytes;
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xff);
    return bytes;
}

// The size field counts the body without its pad. A body of odd size, such as the three-byte
// "abc", is followed by one zero byte, so the next chunk starts at an even offset.
std::string chunk(const std::string& id, const std::string& body) {
    return id + le32(static_cast<std::uint32_t>(body.size())) + body +
           (body.size() % 2 != 0 ? std::string(1, '\0') : "");
}

// A "fmt " body of PCM with the given bytes per second (the other fields do not matter here).
std::string format(std::uint32_t byte_rate) {
    // Only the byte rate, the third 32-bit field, varies between cases; the second field is set to
    // half of it.
    return le32(0x0001'0001) + le32(byte_rate / 2) + le32(byte_rate) + le32(0x0010'0002);
}

std::string riff_wave(const std::string& chunks) {
    // The RIFF size counts the four bytes of "WAVE" plus all chunks, hence the + 4.
    return "RIFF" + le32(static_cast<std::uint32_t>(chunks.size() + 4)) + "WAVE" + chunks;
}

struct WavCase {
    const char* name;
    std::string bytes;
    std::optional<long> milliseconds;
};

void PrintTo(const WavCase& wav, std::ostream* out) {
    *out << wav.name;
}

class WavLengthTest : public ::testing::TestWithParam<WavCase> {};

// Known versus unknown must match before any value is compared, so a wrong nullopt fails here
// rather than dereferencing.
TEST_P(WavLengthTest, IsTheDataOverTheBytesPerSecond) {
    test_support::TemporaryDirectory directory;
    const std::string path = (directory.path() / "sound.wav").string();
    test_support::write_file(path, GetParam().bytes);
    const auto length = wav_length(path);
    ASSERT_EQ(length.has_value(), GetParam().milliseconds.has_value());
    if (length) {
        EXPECT_EQ(length->count(), *GetParam().milliseconds);
    }
}

// 44100 data bytes at 44100 bytes/s give 1000 ms. 4001 bytes at 8000 bytes/s are 500.125 ms and
// are expected as 501, so any fraction rounds up. 250 bytes at 1000 bytes/s give 250 ms after the
// padded LIST and fact chunks are skipped. DataBeforeFormat shows that chunk order does not
// matter. The rejected cases cover a wrong magic, a wrong form type, a truncated header, a missing
// data chunk, a missing format chunk, a format body too short to hold the rate, a byte rate of
// zero and an empty file.
INSTANTIATE_TEST_SUITE_P(
    WavLength, WavLengthTest,
    ::testing::Values(
        WavCase{"OneSecond",
                riff_wave(chunk("fmt ", format(44100)) + chunk("data", std::string(44100, '\1'))),
                1000},
        WavCase{"RoundedUp",
                riff_wave(chunk("fmt ", format(8000)) + chunk("data", std::string(4001, '\1'))),
                501},
        WavCase{"OtherChunksOfOddSizeSkipped",
                riff_wave(chunk("LIST", "abc") + chunk("fmt ", format(1000)) +
                          chunk("fact", "12345") + chunk("data", std::string(250, '\1'))),
                250},
        WavCase{"DataBeforeFormat",
                riff_wave(chunk("data", std::string(500, '\1')) + chunk("fmt ", format(1000))),
                500},
        WavCase{"NotRiff", "RIFX" + le32(4) + "WAVE", std::nullopt},
        WavCase{"RiffButNotWave", riff_wave("").replace(8, 4, "AVI "), std::nullopt},
        WavCase{"CutInItsHeader", "RIFF" + le32(100), std::nullopt},
        WavCase{"NoDataChunk", riff_wave(chunk("fmt ", format(44100))), std::nullopt},
        WavCase{"NoFormatChunk", riff_wave(chunk("data", std::string(10, '\1'))), std::nullopt},
        WavCase{"FormatTooShort", riff_wave(chunk("fmt ", le32(1)) + chunk("data", "ab")),
                std::nullopt},
        WavCase{"NoBytesPerSecond",
                riff_wave(chunk("fmt ", format(0)) + chunk("data", std::string(10, '\1'))),
                std::nullopt},
        WavCase{"Empty", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// A path that cannot be opened yields no length rather than an error.
TEST(WavLength, OfAMissingFileIsUnknown) {
    EXPECT_FALSE(wav_length("/nonexistent/yes.wav").has_value());
}

TEST(WavLength, OfTheShippedConfirmationSoundCoversItsSilentEnd) {
    // The audible part, 0.1 to 0.2 s, between 20 ms and 200 ms of silence.
    const auto length = wav_length(VANTILE_SOURCE_DATA_DIR "/sounds/yes.wav");
    // The bounds of 320 to 500 ms require the length to reach past the audible part into the
    // trailing silence.
    ASSERT_TRUE(length.has_value());
    EXPECT_GE(length->count(), 320);
    EXPECT_LE(length->count(), 500);
}

}  // namespace
}  // namespace vantile::platform
