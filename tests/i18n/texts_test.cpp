// Every text of the program exists in every interface language: a language added to the
// language table with a text left empty, or a text added without all its languages, fails here.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

#include "i18n/accessible_texts.h"
#include "i18n/language.h"
#include "i18n/main_window_texts.h"
#include "i18n/notes_texts.h"
#include "quantities/catalogue.h"

namespace vantile::i18n {
namespace {

void expect_every_language(const LanguageTexts& texts, std::string_view what) {
    for (const LanguageRow& language : kLanguages) {
        EXPECT_FALSE(texts[language.language].empty()) << what << " in " << language.code;
    }
}

// A text a table may leave out (an accessible name the caption gives) is empty in every language
// or in none.
void expect_every_language_or_none(const LanguageTexts& texts, std::string_view what) {
    bool none = true;
    for (const std::string_view text : texts) none = none && text.empty();
    if (!none) expect_every_language(texts, what);
}

TEST(Texts, TheLanguageTableHasDistinctCodesAndAHelpDocumentForEachLanguage) {
    for (const LanguageRow& row : kLanguages) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(language_of(row.code), row.language);
        EXPECT_TRUE(row.help_document.ends_with(".html"));
    }
}

// Every text of a language file, the command line's messages and usage text among them.
TEST(Texts, EveryLanguageFileWritesEveryText) {
    for (const LanguageRow& row : kLanguages) {
        for (const Translation& translation : row.texts) {
            EXPECT_FALSE(translation.text.empty()) << translation.key << " in " << row.code;
        }
    }
}

TEST(Texts, EveryWindowTextIsWrittenInEveryLanguage) {
    for (const TextRow& row : main_window_texts()) expect_every_language(row.text, row.control);
    const TextRow* single_rows[] = {
        &kClxText,
        &kTestoInvito,
        &kTestoEccesso,
        &kLanguageNotSaved,
        &kSoundNotSaved,
        &kSettingsNotRead,
        &kForm7Caption,
        &kForm7Carica,
        &kForm8Caption,
        &kForm8Salva,
        &kAnnulla,
        &kDriveMessage,
        &kFolderMessage,
        &kOverwriteQuestion,
        &kYes,
        &kNo,
        &kLeftoverBackup,
        &kPutBackQuestion,
        &kDiscardQuestion,
        &kDiscardSave,
        &kDiscardDiscard,
        &kDiscardBack,
    };
    for (const TextRow* row : single_rows) expect_every_language(row->text, row->control);
}

TEST(Texts, EveryAccessibleNameAndDescriptionIsInEveryLanguageOrInNone) {
    const std::span<const AccessibleText> tables[] = {
        kForm28AccessibleTexts, kForm32AccessibleTexts, kForm15AccessibleTexts,
        kForm3AccessibleTexts, kFileDialogAccessibleTexts};
    for (const auto table : tables) {
        for (const AccessibleText& text : table) {
            expect_every_language_or_none(text.name, std::string(text.control) + " name");
            expect_every_language_or_none(text.description,
                                          std::string(text.control) + " description");
            EXPECT_FALSE(text.name[0].empty() && text.description[0].empty()) << text.control;
        }
    }
}

TEST(Texts, EveryUnitIsNamedInEveryLanguage) {
    for (const quantities::Category& category : quantities::categories()) {
        for (const quantities::Unit& unit : category.units) {
            expect_every_language(
                unit.names, std::string(category.routine) + " unit " + std::string(unit.names[0]));
        }
    }
}

TEST(Texts, EveryLanguagePlacesTheCategoryButtons) {
    for (const CategoryButtonLayout& layout : kCategoryButtonLayouts) {
        EXPECT_GT(layout.option3_width, 0);
        EXPECT_GT(layout.option4_to_7_left, 0);
        EXPECT_GT(layout.option4_to_7_width, 0);
    }
}

}  // namespace
}  // namespace vantile::i18n
