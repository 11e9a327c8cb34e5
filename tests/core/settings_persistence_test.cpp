#include <gtest/gtest.h>

#include "platform/settings_file.h"
#include "tests/core/converter_fixture.h"
#include "tests/platform/temporary_directory.h"

namespace vantile::core::testing {
namespace {

// Language and sound choices reach the settings file at once and are there at the next start.
TEST(SettingsPersistence, ChoicesSurviveANewModel) {
    const test_support::TemporaryDirectory directory;
    {
        platform::SettingsFile settings(directory.path().string());
        ProgramState program{settings.load_language(), settings.load_sound_mode()};
        ASSERT_EQ(program.lingua, "");
        program.lingua = "it";
        MemoryConverter window({".", ","}, program, &settings);
        window.model.click_lingua("de");
        window.model.click_suono(1);
        EXPECT_EQ(window.model.take_message(), std::nullopt);
    }
    platform::SettingsFile settings(directory.path().string());
    ProgramState program{settings.load_language(), settings.load_sound_mode()};
    EXPECT_EQ(program.lingua, "de");
    EXPECT_EQ(program.suono_modo, 1);
    const MemoryConverter window({".", ","}, program, &settings);
    EXPECT_EQ(window.model.control(ControlId::esci).text, "exit");
    EXPECT_TRUE(window.model.control(ControlId::suo1).checked);
    EXPECT_TRUE(window.model.control(ControlId::lin_de).checked);
}

TEST(SettingsPersistence, AFailedSaveBecomesAMessage) {
    platform::SettingsFile settings("/nonexistent/vantile/settings");
    MemoryConverter window({".", ","}, ProgramState{"it"}, &settings);
    ConverterModel& model = window.model;
    ProgramState& program = window.program;
    model.click_lingua("en");
    EXPECT_EQ(program.lingua, "en");  // the switch itself happens
    EXPECT_NE(model.take_message(), std::nullopt);
    EXPECT_EQ(model.take_message(), std::nullopt);  // shown once
}

}  // namespace
}  // namespace vantile::core::testing
