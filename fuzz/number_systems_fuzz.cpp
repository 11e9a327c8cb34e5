#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/converter_model.h"
#include "fuzz/fuzz_input.h"
#include "numbers/number_systems.h"
#include "platform/memory_ports.h"

using vantile::fuzz::require;

// A pasted text in the number-systems category: read in base 16 and 2, written back, converted
// between every pair of systems, and pasted into the converter window with every pair of
// systems, followed by a compute cycle.
namespace {

using vantile::numbers::NumberSystem;

// Whole numbers that a double holds exactly are written and read back unchanged.
void check_round_trip(double value, int base) {
    const auto written = vantile::numbers::write_in_base(value, base);
    if (!written) return;
    const double whole = std::floor(value);
    if (whole >= 1 && whole < 9007199254740992.0) {
        require(vantile::numbers::read_in_base(*written, base) == whole,
                "vantile::numbers::read_in_base(*written, base) == whole");
    }
}

// A binary result never has more than 33 digits, and one between two systems reads back as
// the whole part of the value converted.
void check_conversions(const std::string& text, double decimal) {
    using Outcome = vantile::numbers::NumberConversion::Outcome;
    for (const auto from :
         {NumberSystem::decimal, NumberSystem::hexadecimal, NumberSystem::binary}) {
        for (const auto to :
             {NumberSystem::decimal, NumberSystem::hexadecimal, NumberSystem::binary}) {
            const auto result = vantile::numbers::convert_number(decimal, text, from, to);
            if (from == to || result.outcome != Outcome::digits) continue;
            const int base = to == NumberSystem::hexadecimal ? 16 : 2;
            require(to == NumberSystem::hexadecimal || result.digits.size() <= 33,
                    "a binary result has at most 33 digits");
            require(vantile::numbers::read_in_base(result.digits, base) == std::floor(result.value),
                    "read_in_base(result.digits, base) == floor(result.value)");
        }
    }
}

void paste_into_window(const std::string& text, int source, int target, int keys) {
    vantile::shared::ProgramState program{"it"};
    vantile::platform::MemoryClipboard clipboard;
    vantile::platform::RecordingSound sound;
    vantile::platform::RecordingLauncher launcher;
    auto model = std::make_unique<vantile::core::ConverterModel>(
        program, clipboard, sound, launcher, vantile::runtime::Separators{".", ","});
    model->load();
    model->activate();
    model->click_option3(
        vantile::quantities::index_of(vantile::quantities::CategoryId::number_systems));
    model->dropdown_mis1();
    model->click_mis1(source);
    model->dropdown_mis2();
    model->click_mis2(target);
    clipboard.set(text);
    model->click_incolla();
    model->click_calcola();
    // A few keypad keys after the paste, then the systems swapped and computed again.
    for (int i = 0; i < keys; ++i)
        model->click_command1(i % vantile::core::ConverterModel::kKeypadKeys);
    model->click_x_y();
    model->click_calcola();
    require(model->num_decimali() >= 0 && model->num_decimali() <= 9,
            "model->num_decimali() >= 0 && model->num_decimali() <= 9");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vantile::fuzz::FuzzInput input(data, size);
    const int source = input.choice(3);
    const int target = input.choice(3);
    const int keys = input.choice(4);
    const std::string text(input.rest());

    for (const int base : {16, 2}) {
        const double value = vantile::numbers::read_in_base(text, base);
        require(!std::isnan(value) && value >= 0, "!std::isnan(value) && value >= 0");
        check_round_trip(value, base);
        check_conversions(text, value);
    }
    paste_into_window(text, source, target, keys);
    return 0;
}
