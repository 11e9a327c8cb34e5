#include <gtest/gtest.h>

#include "platform/settings_file.h"
#include "tests/core/converter_fixture.h"
#include "tests/platform/temporary_directory.h"

namespace vantile::core::testing {
namespace {

// Language and sound choices reach the settings file at once and are there at the next start.
TEST(SettingsPersistence, ChoicesSurviveANewModel) {
    const test_support::TemporaryDirectory directory;
    platform::MemoryClipboard clipboard;
    platform::RecordingSound sound;
    platform::RecordingLauncher launcher;
    {
        platform::SettingsFile settings(directory.path().string());
        ProgramState program{settings.load_language(), settings.load_sound_mode()};
        ASSERT_EQ(program.lingua, "");
        program.lingua = "it";
        ConverterModel model(program, clipboard, sound, launcher, {".", ","});
        model.set_settings_store(&settings);
        model.load();
        model.click_lingua("de");
        model.click_suono(1);
        EXPECT_EQ(model.take_message(), std::nullopt);
    }
    platform::SettingsFile settings(directory.path().string());
    ProgramState program{settings.load_language(), settings.load_sound_mode()};
    EXPECT_EQ(program.lingua, "de");
    EXPECT_EQ(program.suono_modo, 1);
    ConverterModel model(program, clipboard, sound, launcher, {".", ","});
    model.set_settings_store(&settings);
    model.load();
    EXPECT_EQ(control_of(model, "esci").text, "exit");
    EXPECT_TRUE(control_of(model, "suo1").checked);
    EXPECT_TRUE(control_of(model, "lin_de").checked);
}

TEST(SettingsPersistence, AFailedSaveBecomesAMessage) {
    platform::SettingsFile settings("/nonexistent/vantile/settings");
    ProgramState program{"it"};
    platform::MemoryClipboard clipboard;
    platform::RecordingSound sound;
    platform::RecordingLauncher launcher;
    ConverterModel model(program, clipboard, sound, launcher, {".", ","});
    model.set_settings_store(&settings);
    model.load();
    model.click_lingua("en");
    EXPECT_EQ(program.lingua, "en");  // the switch itself happens
    EXPECT_NE(model.take_message(), std::nullopt);
    EXPECT_EQ(model.take_message(), std::nullopt);  // shown once
}

}  // namespace
}  // namespace vantile::core::testing
