#include "cli/options.h"

#include <algorithm>
#include <string>

#include "cli/cli_error.h"

namespace vantile::cli {
namespace {

bool looks_like_option(std::string_view argument) {
    return argument.size() > 1 && argument[0] == '-' &&
           !(argument[1] >= '0' && argument[1] <= '9') && argument[1] != '.';
}

}  // namespace

bool Options::flag(std::string_view name) {
    const auto it = std::find(arguments_.begin(), arguments_.end(), name);
    if (it == arguments_.end()) return false;
    arguments_.erase(it);
    return true;
}

std::optional<std::string_view> Options::value(std::string_view name) {
    for (auto it = arguments_.begin(); it != arguments_.end(); ++it) {
        if (*it == name) {
            if (it + 1 == arguments_.end()) {
                throw UsageError(std::string(name) + " needs a value");
            }
            const std::string_view result = *(it + 1);
            arguments_.erase(it, it + 2);
            return result;
        }
        if (it->size() > name.size() && it->substr(0, name.size()) == name &&
            (*it)[name.size()] == '=') {
            const std::string_view result = it->substr(name.size() + 1);
            arguments_.erase(it);
            return result;
        }
    }
    return std::nullopt;
}

std::vector<std::string_view> Options::positional() const {
    for (const auto argument : arguments_) {
        if (argument == "--") continue;
        if (looks_like_option(argument)) {
            throw UsageError("unknown option '" + std::string(argument) + "'");
        }
    }
    std::vector<std::string_view> result;
    for (const auto argument : arguments_) {
        if (argument != "--") result.push_back(argument);
    }
    return result;
}

}  // namespace vantile::cli
