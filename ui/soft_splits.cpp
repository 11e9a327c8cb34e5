#include "ui/soft_splits.h"

#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "ui/utf8_positions.h"

namespace vantile::ui {

namespace {

// The character format property that marks a paragraph end as a soft split.
constexpr int kSoftSplitProperty = QTextFormat::UserProperty + 1;

// How far before a paragraph's full length a split looks for a space to follow.
constexpr qsizetype kSpaceSearch = kParagraphCharacters / 8;
// How many characters around a place decide whether it lies between two characters (a letter
// and its accents, an emoji sequence).
constexpr qsizetype kCharacterContext = 16;

bool ends_line(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// A place between two characters at `at` or, failing that, before it (but after `after`) or after
// it; `at` itself when none is near.
qsizetype character_boundary(QStringView text, qsizetype at, qsizetype after) {
    const qsizetype from = std::max(after, at - kCharacterContext);
    const qsizetype to = std::min(text.size(), at + kCharacterContext);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data() + from, to - from);
    finder.setPosition(at - from);
    if (finder.isAtBoundary()) return at;
    const qsizetype before = finder.toPreviousBoundary();
    if (before > 0) return from + before;
    finder.setPosition(at - from);
    const qsizetype next = finder.toNextBoundary();
    return next > 0 ? from + next : at;
}

// Where a split at about `at` goes, after the split (or line start) `after`: after the last space
// of the kSpaceSearch characters before `at`, or else between two characters near `at`.
qsizetype split_near(QStringView text, qsizetype at, qsizetype after) {
    for (qsizetype place = at; place > std::max(after + 1, at - kSpaceSearch); --place) {
        if (text[place - 1] == u' ') return place;
    }
    return character_boundary(text, at, after);
}

// The places of `text` where soft splits go: along each of its long lines, about every
// kParagraphCharacters characters.
std::vector<qsizetype> soft_split_places(QStringView text) {
    std::vector<qsizetype> places;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = start;
        while (end < text.size() && !ends_line(text[end])) ++end;
        // A line of no more characters than a paragraph holds cannot have more bytes than a long
        // line, so most lines are not counted in bytes at all.
        if (end - start > kParagraphCharacters &&
            utf8_length(text.sliced(start, end - start)) > kLongestUnwrappedLine) {
            for (qsizetype split = start; end - split > kParagraphCharacters;) {
                split = split_near(text, split + kParagraphCharacters, split);
                if (split >= end) break;
                places.push_back(split);
            }
        }
        start = end + 1;
    }
    return places;
}

}  // namespace

bool has_long_line(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        if (end - start > kLongestUnwrappedLine) return true;
        start = end + 1;
    }
    return false;
}

void insert_splitting_long_lines(QTextCursor& cursor, QStringView text) {
    const std::vector<qsizetype> places = soft_split_places(text);
    if (places.empty()) {
        cursor.insertText(text.toString());
        return;
    }
    const QTextCharFormat format = without_soft_split_mark(cursor.charFormat());
    QTextCharFormat split_format = format;
    split_format.setProperty(kSoftSplitProperty, true);
    cursor.beginEditBlock();
    qsizetype from = 0;
    for (const qsizetype place : places) {
        cursor.insertText(text.sliced(from, place - from).toString(), format);
        cursor.insertBlock(cursor.blockFormat(), split_format);
        from = place;
    }
    cursor.insertText(text.sliced(from).toString(), format);
    cursor.endEditBlock();
}

bool starts_at_soft_split(const QTextBlock& block) {
    return block.position() > 0 && marks_soft_split(block.charFormat());
}

bool marks_soft_split(const QTextCharFormat& format) {
    return format.hasProperty(kSoftSplitProperty);
}

QTextCharFormat without_soft_split_mark(QTextCharFormat format) {
    format.clearProperty(kSoftSplitProperty);
    return format;
}

SoftSplits::SoftSplits(const QTextDocument& document, int from, int to) {
    for (QTextBlock block = document.findBlock(from).next();
         block.isValid() && block.position() <= to; block = block.next()) {
        if (starts_at_soft_split(block)) ends_.push_back(block.position() - 1);
    }
}

int SoftSplits::text_position(int document_position) const {
    const auto splits_before = std::lower_bound(ends_.begin(), ends_.end(), document_position);
    return document_position - static_cast<int>(splits_before - ends_.begin());
}

int SoftSplits::document_position(int text_position) const {
    int position = text_position;
    for (const int end : ends_) {
        if (end >= position) break;
        ++position;
    }
    return position;
}

QString SoftSplits::without_splits(QString plain, int first_position) const {
    auto split = std::lower_bound(ends_.begin(), ends_.end(), first_position);
    if (split == ends_.end() || *split - first_position >= plain.size()) return plain;
    QString text;
    text.reserve(plain.size());
    qsizetype from = 0;
    for (; split != ends_.end() && *split - first_position < plain.size(); ++split) {
        const qsizetype at = *split - first_position;
        text.append(QStringView(plain).sliced(from, at - from));
        from = at + 1;
    }
    text.append(QStringView(plain).sliced(from));
    return text;
}

}  // namespace vantile::ui
