#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "i18n/language.h"

namespace vantile::cli {

// An option a subcommand knows: a flag ("--repr") or an option with a value ("--category 4" or
// "--category=4").
struct OptionName {
    std::string_view name;
    bool takes_value = false;
};

// The command-line arguments of a subcommand, read from left to right: its known options and
// the positional arguments. "--" ends the options: everything after it is positional. Before
// it, a "-" followed by a digit or "." is a negative number, not an option. Throws UsageError,
// in `language`, for an unknown option, an option given twice and an option without its value.
class Options {
  public:
    Options(std::span<const std::string_view> arguments, std::initializer_list<OptionName> known,
            i18n::Language language);

    bool flag(std::string_view name) const;
    std::optional<std::string_view> value(std::string_view name) const;
    const std::vector<std::string_view>& positional() const { return positional_; }

  private:
    struct Given {
        std::string_view name;
        std::optional<std::string_view> value;
    };
    void give(const OptionName& option, std::optional<std::string_view> value,
              i18n::Language language);

    std::vector<Given> given_;
    std::vector<std::string_view> positional_;
};

}  // namespace vantile::cli
