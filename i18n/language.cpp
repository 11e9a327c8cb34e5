#include "i18n/language.h"

namespace vantile::i18n {
namespace {

// Every language file holds each key once, and the keys of the first language and no other: a
// key that one language lacks does not compile where it is used, and one that only some
// languages have would be a text that no window shows.
consteval bool every_language_has_the_same_keys() {
    const std::span<const Translation> first = kLanguages[0].texts;
    for (const LanguageRow& row : kLanguages) {
        if (row.texts.size() != first.size()) return false;
        for (std::size_t i = 0; i < row.texts.size(); ++i) {
            for (std::size_t j = i + 1; j < row.texts.size(); ++j) {
                if (row.texts[i].key == row.texts[j].key) return false;
            }
            if (language_detail::text_in(kLanguages[0], row.texts[i].key).data() == nullptr) {
                return false;
            }
        }
    }
    return true;
}
static_assert(every_language_has_the_same_keys(),
              "every language file has the same keys, each once");

}  // namespace
}  // namespace vantile::i18n
