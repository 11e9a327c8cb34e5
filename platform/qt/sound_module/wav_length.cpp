/*
 * Reads a WAV file's chunk headers in order, takes the byte rate from "fmt " and the size from
 * "data", and divides the size by the rate, rounding up.
 */
#include "platform/qt/sound_module/wav_length.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <string_view>

namespace vantile::platform {

namespace {

std::uint32_t le32(const char* bytes) {
    std::uint32_t value = 0;
    // Little-endian: the bytes 10 27 00 00 (hex) give 0x2710, that is 10000.
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

// The fmt chunk's bytes per second, after format, channels and sample rate.
constexpr std::streamoff kByteRateOffset = 8;

}  // namespace

std::optional<std::chrono::milliseconds> wav_length(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::array<char, 12> riff{};
    if (!file.read(riff.data(), riff.size()) || std::string_view(riff.data(), 4) != "RIFF" ||
        std::string_view(riff.data() + 8, 4) != "WAVE") {
        return std::nullopt;
    }
    std::optional<std::uint32_t> byte_rate;
    std::optional<std::uint32_t> data_size;
    std::array<char, 8> header{};
    while ((!byte_rate || !data_size) && file.read(header.data(), header.size())) {
        const std::string_view id(header.data(), 4);
        const std::uint32_t size = le32(header.data() + 4);
        // tellg is now at the chunk's first byte. An odd size is followed by one pad byte, so a
        // 5-byte chunk is skipped as 6.
        const std::streamoff next = file.tellg() + static_cast<std::streamoff>(size + (size & 1));
        if (id == "fmt ") {
            std::array<char, 4> rate{};
            if (size < kByteRateOffset + rate.size()) return std::nullopt;
            // Skips the 2-byte format, the 2-byte channel count and the 4-byte sample rate.
            file.seekg(kByteRateOffset, std::ios::cur);
            if (!file.read(rate.data(), rate.size())) return std::nullopt;
            byte_rate = le32(rate.data());
        } else if (id == "data") {
            data_size = size;
        }
        file.seekg(next);
    }
    if (!byte_rate || !data_size || *byte_rate == 0) return std::nullopt;
    // Rounds up: 100 bytes at 3000 bytes per second is 33.3 ms and gives 34.
    const std::uint64_t milliseconds =
        (std::uint64_t{*data_size} * 1000 + *byte_rate - 1) / *byte_rate;
    return std::chrono::milliseconds(milliseconds);
}

}  // namespace vantile::platform
