#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/converter_model.h"
#include "fuzz/fuzz_input.h"
#include "platform/memory_ports.h"
#include "quantities/catalogue.h"

using vantile::fuzz::require;

// Random sequences of the events the converter window forwards to its model, with the
// arguments the window can produce. After each event the model's invariants must hold; the
// digit table is checked by the library's bounds assertions and the sanitizers.
namespace {

using vantile::core::ConverterModel;
using vantile::core::UnitList;

struct Window {
    vantile::core::ProgramState program{"it"};
    vantile::platform::MemoryClipboard clipboard;
    vantile::platform::RecordingSound sound;
    vantile::platform::RecordingLauncher launcher;
    ConverterModel model;

    explicit Window(vantile::runtime::Separators separators)
        : model(program, clipboard, sound, launcher, std::move(separators)) {}
};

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

void replay_one(Window& w, vantile::fuzz::FuzzInput& input) {
    ConverterModel& m = w.model;
    switch (input.choice(24)) {
        case 0:
            m.click_calcola();
            break;
        case 1:
            m.click_option3(input.choice(vantile::quantities::kCategoryCount));
            break;
        case 2:
            m.click_tipo();
            break;
        case 3:
            m.dropdown_mis1();
            break;
        case 4:
            m.dropdown_mis2();
            break;
        case 5:
            m.click_mis1(input.choice(static_cast<int>(m.mis1().rows.size())));
            break;
        case 6:
            m.click_mis2(input.choice(static_cast<int>(m.mis2().rows.size())));
            break;
        case 7:
        case 8:
            m.click_command1(input.choice(ConverterModel::kKeypadKeys));
            break;
        case 9:
            m.click_chs();
            break;
        case 10:
            m.click_cancuno();
            break;
        case 11:
            m.click_clx();
            break;
        case 12:
            m.click_x_y();
            break;
        case 13:
            m.click_dec();
            break;
        case 14:
        case 15:
            m.keypress_calcola(character(input));
            break;
        case 16:
            m.keydown_calcola(input.byte());
            break;
        case 17:
            m.keydown_mis1(input.byte());
            break;
        case 18:
            m.keydown_mis2(input.byte());
            break;
        case 19:
            m.keypress_mis1(character(input));
            break;
        case 20:
            m.keypress_mis2(character(input));
            break;
        case 21:
            m.click_copia();
            break;
        case 22:
            w.clipboard.set(input.text(40));
            m.click_incolla();
            break;
        case 23: {
            static constexpr const char* kLanguages[] = {"it", "en", "de"};
            if (input.byte() % 2 == 0) {
                m.click_lingua(kLanguages[input.choice(3)]);
            } else {
                m.click_suono(static_cast<std::int16_t>(input.choice(3)));
            }
            break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vantile::fuzz::FuzzInput input(data, size);
    auto window = input.byte() % 2 == 0
                      ? std::make_unique<Window>(vantile::runtime::Separators{".", ","})
                      : std::make_unique<Window>(vantile::runtime::Separators{",", "."});
    ConverterModel& model = window->model;
    model.load();
    model.activate();
    ListCheck source;
    ListCheck target;
    while (!input.empty()) {
        replay_one(*window, input);
        require(model.num_decimali() >= 0 && model.num_decimali() <= 9,
                "model.num_decimali() >= 0 && model.num_decimali() <= 9");
        require(model.focus() == "calcola", "model.focus() == \"calcola\"");
        require(model.category_number() >= 1 &&
                    model.category_number() <= vantile::quantities::kCategoryCount,
                "model.category_number() >= 1 && model.category_number() <= "
                "vantile::quantities::kCategoryCount");
        source.after_event(model.mis1());
        target.after_event(model.mis2());
    }
    return 0;
}
