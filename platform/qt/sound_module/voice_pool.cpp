/*
 * Keeps a vector of voices per file in files_ and starts one voice per play: a free voice, else a
 * new one while fewer than kVoicesPerFile exist, else the one with the lowest start number.
 */
#include "platform/qt/sound_module/voice_pool.h"

#include <algorithm>
#include <utility>

namespace vantile::platform {

VoicePool::VoicePool(MakeVoice make_voice) : make_voice_(std::move(make_voice)) {}

VoicePool::Slot& VoicePool::slot_for(std::vector<Slot>& slots, const std::string& path) {
    // Failed voices are dropped first, so a file that failed is loaded afresh by a new voice.
    std::erase_if(slots, [](const Slot& slot) { return slot.voice->failed(); });
    const auto free =
        std::ranges::find_if(slots, [](const Slot& slot) { return !slot.voice->busy(); });
    if (free != slots.end()) return *free;
    if (slots.size() < kVoicesPerFile) return slots.emplace_back(Slot{make_voice_(path)});
    return *std::ranges::min_element(slots, {}, &Slot::started);
}

Voice& VoicePool::play(const std::string& path) {
    // The first play of a path adds its empty vector.
    Slot& slot = slot_for(files_[path], path);
    slot.started = ++starts_;
    slot.voice->start();
    return *slot.voice;
}

bool VoicePool::busy(const std::string& path) const {
    const auto file = files_.find(path);
    return file != files_.end() &&
           std::ranges::any_of(file->second, [](const Slot& slot) { return slot.voice->busy(); });
}

}  // namespace vantile::platform
