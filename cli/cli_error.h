#pragma once

#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>

#include "cli/message_text.h"
#include "cli/messages.h"

namespace vantile::cli {

// Bad usage or input: the message, already in the command's language, goes to stderr and the
// tool exits with kBadUsage.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Stdin could not be read, or the output could not be written: the command stops at once, the
// message goes to stderr and the tool exits with kFailed. Thrown deep in the reading and writing,
// it is said in the tool's language where it is caught; what() says it in English.
class StreamError : public std::runtime_error {
  public:
    // `detail` is the system's own reason, the message's argument.
    explicit StreamError(const MessageText& text, std::string detail = {})
        : std::runtime_error(text.in(i18n::Language::english, {detail})),
          text_(&text),
          detail_(std::move(detail)) {}

    std::string in(i18n::Language language) const { return text_->in(language, {detail_}); }

  private:
    const MessageText* text_;
    std::string detail_;
};

// Stops the command when `out` no longer takes what is written to it (a full disk, a closed
// pipe), so that no work goes on for output that is lost.
inline void require_written(const std::ostream& out) {
    if (!out) throw StreamError(messages::kOutputNotWritten);
}

}  // namespace vantile::cli
