#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace vantile::platform {

// The playing time of a WAV file: the size of its "data" chunk over the bytes per second of its
// "fmt " chunk, rounded up to whole milliseconds. Nothing when the file cannot be read, is not a
// RIFF WAVE file, lacks either chunk or gives no bytes per second.
std::optional<std::chrono::milliseconds> wav_length(const std::string& path);

}  // namespace vantile::platform
