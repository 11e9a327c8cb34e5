/*
 * Checks that platform::SettingsFile stores the language and sound choices made through the model,
 * and what the model does when that file cannot be written or read. A window gets the settings
 * object at construction. Its click_lingua and click_suono save at once, and a failed save or read
 * becomes a single message fetched through take_message. The state loaded at start decides the
 * captions and check marks of the next window.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

#include "platform/settings_file.h"
#include "tests/core/converter_fixture.h"
#include "tests/test_files.h"

namespace vantile::core::testing {
namespace {

// Language and sound choices reach the settings file at once and are there at the next start.
TEST(SettingsPersistence, ChoicesSurviveANewModel) {
    // A fresh directory has no settings file, so the first load gives an empty language.
    const test_support::TemporaryDirectory directory;
    {
        platform::SettingsFile settings(directory.path().string());
        shared::ProgramState program{settings.load_language(), settings.load_sound_mode()};
        ASSERT_EQ(program.lingua, "");
        // The empty language is replaced before the window is built, so the window starts from
        // Italian.
        program.lingua = "it";
        MemoryConverter window({".", ","}, program, &settings);
        window.model.click_lingua("de");
        window.model.click_suono(1);
        // No message means both saves succeeded.
        EXPECT_EQ(window.model.take_message(), std::nullopt);
    }
    // A second SettingsFile on the same directory reads back what the first window wrote.
    platform::SettingsFile settings(directory.path().string());
    shared::ProgramState program{settings.load_language(), settings.load_sound_mode()};
    EXPECT_EQ(program.lingua, "de");
    EXPECT_EQ(program.suono_modo, 1);
    const MemoryConverter window({".", ","}, program, &settings);
    // "exit" is the German caption, and suo1 is the entry ticked for sound mode 1.
    EXPECT_EQ(window.model.control(ControlId::esci).text, "exit");
    EXPECT_TRUE(window.model.control(ControlId::suo1).checked);
    EXPECT_TRUE(window.model.control(ControlId::lin_de).checked);
}

// A choice that cannot be written still takes effect, and says so once, in the language now
// chosen.
TEST(SettingsPersistence, AFailedSaveBecomesAMessageInTheCurrentLanguage) {
    // The path lies under a directory that does not exist, so every save fails.
    platform::SettingsFile settings("/nonexistent/vantile/settings");
    const struct {
        const char* language;
        std::int16_t sound_mode;
        const char* language_warning;
        const char* sound_warning;
    } cases[] = {
        {"it", shared::kOwnSounds,
         "Impossibile salvare la lingua: ", "Impossibile salvare l'impostazione del suono: "},
        {"en", shared::kSystemBeep,
         "The language could not be saved: ", "The sound setting could not be saved: "},
        {"de", shared::kNoSound, "Die Sprache konnte nicht gespeichert werden: ",
         "Die Toneinstellung konnte nicht gespeichert werden: "},
    };
    for (const auto& c : cases) {
        // Each case starts a new window in Italian, so the "it" case saves the same language again
        // and still gets the warning.
        MemoryConverter window({".", ","}, shared::ProgramState{"it"}, &settings);
        window.model.click_lingua(c.language);
        EXPECT_EQ(window.program.lingua, c.language);  // the switch itself happens
        const auto language_message = window.model.take_message();
        ASSERT_NE(language_message, std::nullopt) << c.language;
        EXPECT_TRUE(language_message->starts_with(c.language_warning)) << *language_message;
        // The warning is followed by the reason for the failure, so the message is longer than the
        // prefix.
        EXPECT_GT(language_message->size(), std::string_view(c.language_warning).size());
        EXPECT_EQ(window.model.take_message(), std::nullopt);  // shown once

        // The sound warning uses the language chosen just before, not the starting one.
        window.model.click_suono(c.sound_mode);
        EXPECT_EQ(window.program.suono_modo, c.sound_mode);
        const auto sound_message = window.model.take_message();
        ASSERT_NE(sound_message, std::nullopt) << c.language;
        EXPECT_TRUE(sound_message->starts_with(c.sound_warning)) << *sound_message;
    }
}

// Settings that cannot be read at start (here a directory has the file's name) leave the defaults,
// and the window says so once, with the system's reason.
TEST(SettingsPersistence, UnreadableSettingsStartWithTheDefaultsAndAWarning) {
    const test_support::TemporaryDirectory directory;
    // A directory with the settings file's name makes the read fail.
    std::filesystem::create_directory(directory.path() / platform::SettingsFile::kFileName);
    platform::SettingsFile settings(directory.path().string());

    // The defaults are set first, so program still holds them when stored_program_state throws.
    shared::ProgramState program = shared::default_program_state();
    std::string reason;
    try {
        program = shared::stored_program_state(settings);
        ADD_FAILURE() << "a directory was read as settings";
    } catch (const std::system_error& error) {
        reason = error.what();
    }
    MemoryConverter window({".", ","}, program, &settings);
    // The failed read is reported to the model after construction, and the message stays queued
    // until it is taken.
    window.model.report_unread_settings(reason);
    // The defaults are Italian with no sound, and the message is in Italian.
    EXPECT_EQ(window.program.lingua, "it");
    EXPECT_EQ(window.program.suono_modo, shared::kNoSound);
    EXPECT_EQ(window.model.take_message(),
              "Impossibile leggere le impostazioni, si usano quelle predefinite: " + reason);
    EXPECT_EQ(window.model.take_message(), std::nullopt);
}

}  // namespace
}  // namespace vantile::core::testing
