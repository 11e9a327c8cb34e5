#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "core/memory_converter.h"
#include "core/window_events.h"
#include "fuzz/fuzz_input.h"
#include "quantities/catalogue.h"

using vantile::fuzz::require;

// Random sequences of the window's events (core/window_events.h), each with an argument the
// window can produce, and changes of the clipboard in between. After each event the model's
// invariants must hold; the digit table is checked by the library's bounds assertions and the
// sanitizers. Each event takes one byte that picks it, then the bytes of its argument.
namespace {

using vantile::core::ConverterModel;
using vantile::core::EventArgument;
using vantile::core::UnitList;

// A list keeps its 13 empty rows until it is filled the first time, and 23 rows from then on.
// Filling keeps the selected row and the shown text, so the text may name a unit of another
// category; the selected row stays within the list.
class ListCheck {
  public:
    void after_event(const UnitList& list) {
        const auto rows = list.rows.size();
        if (filled_) {
            require(rows == UnitList::kRows, "rows == UnitList::kRows");
        } else {
            require(rows == UnitList::kRows || rows == UnitList::kRowsBeforeFirstFilling,
                    "rows == UnitList::kRows || rows == UnitList::kRowsBeforeFirstFilling");
            filled_ = rows == UnitList::kRows;
        }
        require(list.selected >= -1 && list.selected < static_cast<int>(rows),
                "list.selected >= -1 && list.selected < static_cast<int>(rows)");
    }

  private:
    bool filled_ = false;
};

// A character the window can send: keypad characters, letters, controls or any byte.
int character(vantile::fuzz::FuzzInput& input) {
    static constexpr char kLikely[] = "0123456789.,-+eEsScCaAbBfF\b\r\x1b ";
    const std::uint8_t b = input.byte();
    return b < 128 ? static_cast<unsigned char>(kLikely[b % (sizeof kLikely - 1)]) : b;
}

int argument(EventArgument kind, const ConverterModel& model, vantile::fuzz::FuzzInput& input) {
    if (kind == EventArgument::character_code) return character(input);
    const auto range = vantile::core::argument_range(kind, model);
    return range.lowest + input.choice(range.highest - range.lowest + 1);
}

void replay_one(vantile::core::MemoryConverter& window, vantile::fuzz::FuzzInput& input) {
    const auto events = vantile::core::kWindowEvents;
    const auto chosen = static_cast<std::size_t>(input.choice(static_cast<int>(events.size()) + 1));
    if (chosen == events.size()) {
        window.clipboard.set(input.text(40));
        return;
    }
    const vantile::core::WindowEvent& event = events[chosen];
    event.run(window.model, argument(event.argument, window.model, input));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vantile::fuzz::FuzzInput input(data, size);
    vantile::runtime::Separators separators = input.byte() % 2 == 0
                                                  ? vantile::runtime::Separators{".", ","}
                                                  : vantile::runtime::Separators{",", "."};
    vantile::core::MemoryConverter window(std::move(separators));
    ConverterModel& model = window.model;
    model.activate();
    ListCheck source;
    ListCheck target;
    // Once the window is closed it takes no more events.
    while (!input.empty() && !model.closed()) {
        replay_one(window, input);
        require(model.num_decimali() >= 0 && model.num_decimali() <= 9,
                "model.num_decimali() >= 0 && model.num_decimali() <= 9");
        require(model.focus() == vantile::core::ControlId::calcola,
                "model.focus() == ControlId::calcola");
        require(model.category_number() >= 1 &&
                    model.category_number() <= vantile::quantities::kCategoryCount,
                "model.category_number() >= 1 && model.category_number() <= "
                "vantile::quantities::kCategoryCount");
        source.after_event(model.mis1());
        target.after_event(model.mis2());
    }
    return 0;
}
