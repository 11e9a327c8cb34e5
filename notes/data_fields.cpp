#include "notes/data_fields.h"

#include <cstring>
#include <utility>

namespace vantile::notes {

namespace {

// Only spaces surround a field; a tab is data.
bool is_blank(char c) {
    return c == ' ';
}

bool is_line_end(char c) {
    return c == '\n' || c == '\r';
}

// The fields are written over the text as it is read. Each field takes no more room than it
// had in the text, and each line feed after a field stands for the comma or line end that ended
// it, so writing never overtakes reading; only the end of the text can add a line feed or two
// beyond it. A large file is therefore split without a second buffer of its size.
class FieldWriter {
  public:
    explicit FieldWriter(std::string text) : text_(std::move(text)), size_(text_.size()) {}

    std::string lines() && {
        text_.resize(out_);
        return std::move(text_);
    }

    void read_fields() {
        while (at_ < size_) {
            while (at_ < size_ && is_blank(text_[at_])) ++at_;
            if (at_ < size_ && text_[at_] == '"') copy_quoted();
            copy_unquoted();
            if (at_ == size_) {
                put('\n');
                return;
            }
            const bool comma = text_[at_] == ',';
            at_ = comma ? at_ + 1 : after_line_end(at_);
            put('\n');
            // A comma right before a line end or the end of the text is followed by an empty
            // field.
            if (comma && at_ == size_) put('\n');
        }
    }

  private:
    // Where reading goes on after the line end at `at` (CR LF counts as one).
    std::size_t after_line_end(std::size_t at) const {
        if (text_[at] == '\r' && at + 1 < size_ && text_[at + 1] == '\n') return at + 2;
        return at + 1;
    }

    void put(char c) {
        if (out_ < text_.size()) {
            text_[out_] = c;
        } else {
            text_.push_back(c);
        }
        ++out_;
    }

    void move_down(std::size_t start, std::size_t length) {
        if (out_ != start) std::memmove(text_.data() + out_, text_.data() + start, length);
        out_ += length;
    }

    // Copies the text from the reading place up to the next comma or line end, without its
    // trailing spaces.
    void copy_unquoted() {
        const std::size_t start = at_;
        while (at_ < size_ && text_[at_] != ',' && !is_line_end(text_[at_])) ++at_;
        std::size_t end = at_;
        while (end > start && is_blank(text_[end - 1])) --end;
        move_down(start, end - start);
    }

    // Copies the quoted field whose opening quote is at the reading place, and reads on past
    // the closing quote, or to the end of the text when there is none.
    void copy_quoted() {
        ++at_;
        while (at_ < size_ && text_[at_] != '"') {
            if (is_line_end(text_[at_])) {
                at_ = after_line_end(at_);
                put('\n');
            } else {
                const std::size_t start = at_;
                while (at_ < size_ && text_[at_] != '"' && !is_line_end(text_[at_])) ++at_;
                move_down(start, at_ - start);
            }
        }
        if (at_ < size_) ++at_;
    }

    std::string text_;
    const std::size_t size_;  // of the text read; the lines may end up longer by two at most
    std::size_t at_ = 0;      // where reading goes on
    std::size_t out_ = 0;     // where the next line character goes; never past `at_` but at the end
};

}  // namespace

std::string data_field_lines(std::string text) {
    FieldWriter writer(std::move(text));
    writer.read_fields();
    return std::move(writer).lines();
}

}  // namespace vantile::notes
