#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

// Splits a fuzzer's byte string into the values a target needs. Running out of bytes gives
// zeros and empty texts, so every input is a valid sequence of choices.
namespace vantile::fuzz {

// Stops the run with a message when an invariant does not hold; libFuzzer keeps the input.
inline void require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

class FuzzInput {
  public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return position_ >= size_; }

    std::uint8_t byte() { return empty() ? 0 : data_[position_++]; }

    // A whole number in [0, count).
    int choice(int count) { return count <= 1 ? 0 : byte() % count; }

    double raw_double() {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits = bits << 8 | byte();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    // A text of up to `longest` bytes; its length comes first.
    std::string text(std::size_t longest) {
        const std::size_t length = std::min<std::size_t>(byte(), longest);
        const std::size_t available = empty() ? 0 : size_ - position_;
        const std::size_t taken = std::min(length, available);
        std::string result(reinterpret_cast<const char*>(data_ + position_), taken);
        position_ += taken;
        return result;
    }

    // Everything not consumed yet.
    std::string_view rest() {
        if (empty()) return {};
        const std::string_view result(reinterpret_cast<const char*>(data_ + position_),
                                      size_ - position_);
        position_ = size_;
        return result;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

}  // namespace vantile::fuzz
