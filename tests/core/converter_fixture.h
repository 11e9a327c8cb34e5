/*
 * Gives tests a MemoryConverter and drives its model the way a user would. Categories are chosen
 * by button index, units by the row text a list shows, keypad keys by caption and keyboard input
 * one character at a time. A helper that finds no row or key records a gtest failure and passes -1
 * on, so the test goes on and reports what it looked for. The model, clipboard, sound, launcher
 * and program used by the tests come from the inherited MemoryConverter.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/memory_converter.h"

namespace vantile::core::testing {

// Category buttons by index.
using quantities::CategoryId;
// Each constant is the button index that click_option3 takes, computed at compile time by index_of
// from a CategoryId.
inline constexpr int kLength = quantities::index_of(CategoryId::length);
inline constexpr int kArea = quantities::index_of(CategoryId::area);
inline constexpr int kDryCapacity = quantities::index_of(CategoryId::dry_capacity);
inline constexpr int kWeight = quantities::index_of(CategoryId::weight);
inline constexpr int kTemperature = quantities::index_of(CategoryId::temperature);
inline constexpr int kPower = quantities::index_of(CategoryId::power);
inline constexpr int kNumbers = quantities::index_of(CategoryId::number_systems);

// A loaded converter window in Italian with Italian separators, silent and with memory ports.
class ConverterTest : public ::testing::Test, protected MemoryConverter {
  protected:
    void choose_category(int index) { model.click_option3(index); }

    // Drops a unit list down and clicks the row that shows `name`.
    void choose_source(std::string_view name) {
        // The list is dropped down before row_of reads mis1(), so the index refers to the rows as
        // dropped down.
        model.dropdown_mis1();
        model.click_mis1(row_of(model.mis1(), name));
    }
    void choose_target(std::string_view name) {
        model.dropdown_mis2();
        model.click_mis2(row_of(model.mis2(), name));
    }
    void choose(int category, std::string_view source, std::string_view target) {
        // The category is clicked before either unit, so both rows are looked up after that
        // category has been chosen.
        choose_category(category);
        choose_source(source);
        choose_target(target);
    }

    // Presses keypad keys by caption: "0" to "9", "," and "A" to "F".
    void press(std::string_view captions) {
        // Each character is one click on its key; a caption with no key adds a failure and clicks
        // index -1.
        for (const char c : captions) model.click_command1(key_index(c));
    }

    void type(std::string_view characters) {
        // The cast turns bytes above 127, such as those of UTF-8 text, into positive key codes
        // instead of negative ones.
        for (const char c : characters) model.keypress_calcola(static_cast<unsigned char>(c));
    }

    bool key_visible(int index) const { return model.control(command1(index)).visible; }

    static int key_index(char caption) {
        if (caption >= '0' && caption <= '9') return caption - '0';
        if (caption == ',') return ConverterModel::kCommaKey;
        // The letters follow kFirstLetterKey in order, so 'C' is kFirstLetterKey + 2.
        if (caption >= 'A' && caption <= 'F')
            return ConverterModel::kFirstLetterKey + caption - 'A';
        ADD_FAILURE() << "no keypad key '" << caption << "'";
        return -1;
    }

    static int row_of(const UnitList& list, std::string_view name) {
        for (std::size_t row = 0; row < list.rows.size(); ++row) {
            if (list.rows[row] == name) return static_cast<int>(row);
        }
        ADD_FAILURE() << "no row '" << name << "'";
        return -1;
    }
};

}  // namespace vantile::core::testing
