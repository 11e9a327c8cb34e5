#include "cli/batch_conversion.h"

#include <algorithm>
#include <array>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "cli/cli_error.h"
#include "cli/exit_status.h"
#include "cli/line_reader.h"
#include "cli/messages.h"
#include "cli/quantity_conversion.h"
#include "quantities/quantity_text.h"

namespace vantile::cli {
namespace {

// Output and messages are gathered and written in blocks of about this size: few writes, and
// an output that fails is found out before much more input is read.
constexpr std::size_t kWriteBlock = std::size_t{1} << 14;
// The most unit pairs remembered; a batch of more distinct pairs starts over.
constexpr std::size_t kMostPairs = 4096;

constexpr std::size_t kFields = 4;
using Fields = std::array<std::string_view, kFields>;

// The pair a line's CATEGORY, FROM and TO name, or why they name none in `language`; each
// distinct triple of names, as written, is looked up once.
class PairCache {
  public:
    explicit PairCache(i18n::Language language) : language_(language) {}

    const std::variant<Pair, std::string>& find(const Fields& fields) {
        key_.assign(fields[0]);
        key_ += '\t';
        key_ += fields[2];
        key_ += '\t';
        key_ += fields[3];
        if (const auto found = pairs_.find(key_); found != pairs_.end()) return found->second;
        if (pairs_.size() == kMostPairs) pairs_.clear();
        return pairs_.emplace(key_, look_up(fields)).first->second;
    }

  private:
    std::variant<Pair, std::string> look_up(const Fields& fields) const {
        try {
            return pair_in(category_argument(fields[0], language_), fields[2], fields[3],
                           language_);
        } catch (const UsageError& error) {
            return std::string(error.what());
        }
    }

    i18n::Language language_;
    std::string key_;
    std::unordered_map<std::string, std::variant<Pair, std::string>> pairs_;
};

// A line's VALUE with its units: the VALUE alone when FROM is empty, else VALUE FROM.
std::string quantity_of(const Fields& fields) {
    std::string quantity(fields[1]);
    if (!fields[2].empty()) {
        quantity += ' ';
        quantity += fields[2];
    }
    return quantity;
}

// A line whose VALUE is a quantity with its units (FROM empty) or a number of FROM, converted to
// TO, one unit or a list.
std::optional<std::string> append_quantity_line(std::string& text, const Fields& fields,
                                                const Output& output) {
    try {
        const auto& category = category_argument(fields[0], output.language);
        return append_quantity(text, quantity_of(fields), fields[3], &category, output);
    } catch (const UsageError& error) {
        return std::string(error.what());
    }
}

// Converts one line, appending its result to `text`; the reason when it has none. The tabs
// are counted before any field is taken, so a line of many tabs costs no memory.
std::optional<std::string> append_line(std::string& text, std::string_view line,
                                       const Output& output, PairCache& pairs) {
    const auto tabs = static_cast<std::size_t>(std::count(line.begin(), line.end(), '\t'));
    if (tabs != kFields - 1) {
        return (tabs == 0 ? messages::kOneFieldFound : messages::kFieldsFound)
            .in(output.language, {std::to_string(tabs + 1)});
    }
    Fields fields;
    for (auto& field : fields) {
        const auto tab = line.find('\t');
        field = line.substr(0, tab);
        line.remove_prefix(tab == std::string_view::npos ? line.size() : tab + 1);
    }
    if (output.fraction || is_unit_list(fields[3]) || fields[2].empty()) {
        return append_quantity_line(text, fields, output);
    }
    const auto& pair = pairs.find(fields);
    if (const auto* reason = std::get_if<std::string>(&pair)) return *reason;
    auto reason = append_converted(text, std::get<Pair>(pair), fields[1], output);
    // A VALUE that is no number may be a quantity such as "3-3/8" of FROM; if it is none either,
    // the reason stays that of the number. Only a text that reads as a quantity is converted as
    // one: the quantity's own reason, with the unit names nearest to a word, would cost some
    // fifty good lines only to be thrown away.
    if (reason && !std::get<Pair>(pair).category->is(quantities::CategoryId::number_systems) &&
        quantities::parse_quantity(quantity_of(fields), output.decimal_separator).problem ==
            quantities::QuantityProblem::none &&
        !append_quantity_line(text, fields, output)) {
        return std::nullopt;
    }
    return reason;
}

// The results and the messages, each gathered in a block. The results go first, so that each
// message follows the results of the lines before it, and a message is never written for
// results that could not be.
class BatchWriter {
  public:
    BatchWriter(std::ostream& out, std::ostream& err) : out_(out), err_(err) {
        results_.reserve(kWriteBlock + kWriteBlock / 4);
    }

    std::string& results() { return results_; }

    // "line N: " in every language, for the scripts that look for it.
    void add_message(std::size_t line_number, std::string_view reason) {
        messages_ += "vantile-cli: line ";
        messages_ += std::to_string(line_number);
        messages_ += ": ";
        messages_ += reason;
        messages_ += '\n';
    }

    // Writes both blocks when either is full.
    void write_when_full() {
        if (results_.size() >= kWriteBlock || messages_.size() >= kWriteBlock) write();
    }

    void write() {
        out_.write(results_.data(), static_cast<std::streamsize>(results_.size()));
        results_.clear();
        if (!messages_.empty()) out_.flush();  // keeps results and messages in order on a terminal
        require_written(out_);
        err_.write(messages_.data(), static_cast<std::streamsize>(messages_.size()));
        messages_.clear();
    }

  private:
    std::ostream& out_;
    std::ostream& err_;
    std::string results_;
    std::string messages_;
};

}  // namespace

int run_batch(std::istream& in, std::ostream& out, std::ostream& err, const Output& output) {
    BlockLineReader lines(in);
    BatchWriter writer(out, err);
    PairCache pairs(output.language);
    int status = kDone;
    std::string_view line;
    try {
        for (auto read = lines.next(line); read != LineStatus::end; read = lines.next(line)) {
            std::optional<std::string> reason;
            if (read == LineStatus::too_long) {
                reason = messages::kLineTooLong.in(output.language, {std::to_string(kLongestLine)});
            } else {
                reason = append_line(writer.results(), line, output, pairs);
            }
            writer.results() += '\n';
            if (reason) {
                writer.add_message(lines.number(), *reason);
                status = kFailed;
            }
            writer.write_when_full();
        }
    } catch (const StreamError&) {
        // Stdin that fails part way: the lines read before it keep their results and messages.
        // (After an output failure this throws that failure again, writing nothing.)
        writer.write();
        throw;
    }
    writer.write();
    return status;
}

}  // namespace vantile::cli
