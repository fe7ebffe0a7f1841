/*
 * Parses a question pack line by line into a Pack and stops at the first fault with a BakeError.
 * Each line is checked for UTF-8 and then goes to the reader for headers, level headings or
 * questions, depending on its first character and on whether a level has been opened. What can
 * only be judged at the end, missing headers and levels without questions, is checked after the
 * last line.
 */
#include "tools/baker/Pack.h"

#include "engine/runtime/Unicode.h"
#include "tools/baker/BakeError.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>

namespace baker {
namespace {

constexpr std::array HEADER_NAMES{"id", "codename", "name", "description", "price"};
constexpr std::string_view LEVEL_PREFIX = "[level ";
constexpr std::size_t REQUIRED_FIELDS = 6; // The id, the question and four answers.

std::string_view trim(std::string_view text) {
    // The carriage return is here so that files with Windows line ends read the same.
    constexpr std::string_view BLANKS = " \t\r";
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

// Empty pieces are kept, so "a||b" gives "a", "" and "b", and empty text gives one empty piece.
// The pieces are views into `text`, which must outlive them.
std::vector<std::string_view> splitTrimmed(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.push_back(trim(text.substr(0, end)));
    pieces.push_back(trim(text));
    return pieces;
}

/// Splits "name: value"; the value is empty when there is no colon.
std::pair<std::string_view, std::string_view> splitLabel(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return {text, {}};
    return {trim(text.substr(0, colon)), trim(text.substr(colon + 1))};
}

class PackReader {
public:
    explicit PackReader(const Path& file) { _pack.file = file; }

    // Callable only on a temporary, since it moves the pack out and leaves the reader spent.
    Pack read() && {
        const std::string source = readSource(_pack.file);
        for (const std::string_view line : splitTrimmed(source, '\n')) {
            ++_line;
            readLine(line);
        }
        checkComplete();
        return std::move(_pack);
    }

private:
    [[noreturn]] void fail(const std::string& problem) const { throw BakeError(_pack.file, _line, problem); }

    // The whole text must be the number: "12a", "+5", an empty text and a value too large for int
    // all fail, as does one below `least`.
    int number(std::string_view text, int least) const {
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size() || value < least)
            fail(fmt::format("expected a whole number from {} up, found \"{}\"", least, text));
        return value;
    }

    std::string limited(std::string_view text, std::size_t limit, std::string_view what) const {
        // The limit applies to decoded characters, not bytes, so "ů" counts once although it takes
        // two bytes.
        const std::size_t length = engine::unicode::decode(text).size();
        if (length == 0)
            fail(fmt::format("empty {}", what));
        if (length > limit)
            fail(fmt::format("overlong {}: {} characters, at most {} fit", what, length, limit));
        return std::string(text);
    }

    // The first level heading ends the header part for good: from then on a line like "price: 5"
    // is read as a question and fails for want of fields. The UTF-8 check comes first, so that a
    // bad byte is reported even inside a comment.
    void readLine(std::string_view line) {
        if (!isValidUtf8(line))
            fail("not valid UTF-8");
        if (line.empty() || line.starts_with('#'))
            return;
        if (line.starts_with('['))
            readLevel(line);
        else if (_level)
            readQuestion(line);
        else
            readHeader(line);
    }

    void readHeader(std::string_view line) {
        const auto [name, value] = splitLabel(line);
        if (std::ranges::find(HEADER_NAMES, name) == HEADER_NAMES.end() || value.empty())
            fail(fmt::format("expected one of {} with a colon and a value", fmt::join(HEADER_NAMES, ", ")));
        if (!_headersSeen.emplace(name).second)
            fail(fmt::format("\"{}\" is given twice", name));

        if (name == "id") {
            _pack.id = number(value, 1);
            _pack.idLine = _line;
        } else if (name == "price") {
            _pack.price = number(value, 0);
        } else if (name == "codename") {
            _pack.codename = value;
        } else if (name == "name") {
            _pack.name = value;
        } else {
            _pack.description = value;
        }
    }

    void readLevel(std::string_view line) {
        if (!line.starts_with(LEVEL_PREFIX) || !line.ends_with(']'))
            fail("expected a heading like [level 0]");
        // What remains between prefix and bracket: "[level 3]" has 9 characters, less 7 and 1
        // leaves the "3". For "[level ]" nothing remains, and number() rejects it.
        _level = number(line.substr(LEVEL_PREFIX.size(), line.size() - LEVEL_PREFIX.size() - 1), 0);
        if (*_level >= LEVEL_COUNT)
            fail(fmt::format("levels go from 0 to {}", LEVEL_COUNT - 1));
    }

    void readQuestion(std::string_view line) {
        const auto fields = splitTrimmed(line, '|');
        if (fields.size() < REQUIRED_FIELDS)
            fail("expected: id | question | right | wrong | wrong | wrong");

        Question question;
        question.id = number(fields[0], 1);
        question.text = limited(fields[1], MAX_QUESTION_CHARACTERS, "question");
        question.level = _level.value();
        // The pack's own id comes first, so an `also` that names this very pack is refused as a
        // repetition. Without an id header it would be 0 here, but checkComplete() then rejects
        // the whole pack.
        question.packIds = {_pack.id};
        question.line = _line;

        std::set<std::string> distinct;
        for (std::size_t field = 2; std::string & answer : question.answers) {
            answer = limited(fields[field++], MAX_ANSWER_CHARACTERS, "answer");
            // Compared in lower case, so "Praha" and "praha" count as equal answers.
            if (!distinct.insert(engine::unicode::toLower(answer)).second)
                fail(fmt::format("equal answers: \"{}\"", answer));
        }
        for (std::size_t field = REQUIRED_FIELDS; field < fields.size(); ++field)
            readExtra(fields[field], question);
        _pack.questions.push_back(std::move(question));
    }

    void readExtra(std::string_view field, Question& question) const {
        // Only the first colon separates, so "info: at 12:30" keeps "at 12:30" whole. A trailing
        // "|" on the line yields an empty field, which ends in the error below.
        const auto [name, value] = splitLabel(field);
        if (name == "info") {
            question.additionalInfo = limited(value, MAX_INFO_CHARACTERS, "info");
        } else if (name == "also") {
            for (const std::string_view text : splitTrimmed(value, ',')) {
                const int packId = number(text, 1);
                if (question.belongsTo(packId))
                    fail(fmt::format("the question is in pack {} already", packId));
                question.packIds.push_back(packId);
            }
        } else {
            fail(fmt::format("expected \"info:\" or \"also:\" after the four answers, found \"{}\"", field));
        }
    }

    // Headers are checked before levels, because the error for a missing level points at the id's
    // line, which is known only once that header was read.
    void checkComplete() const {
        for (const char* name : HEADER_NAMES) {
            if (!_headersSeen.contains(name))
                throw BakeError(_pack.file, 1, fmt::format("missing header \"{}:\"", name));
        }
        // A round asks one question of each level, so a pack without one of them cannot be played alone.
        for (int level = 0; level < LEVEL_COUNT; ++level) {
            if (std::ranges::find(_pack.questions, level, &Question::level) == _pack.questions.end())
                throw BakeError(_pack.file, _pack.idLine, fmt::format("missing level {}: it has no question", level));
        }
    }

    Pack _pack;
    int _line = 0;
    // Empty until the first level heading; readLine() tells headers from questions by it.
    std::optional<int> _level;
    std::set<std::string> _headersSeen;
};

} // namespace

bool Question::belongsTo(int packId) const {
    return std::ranges::find(packIds, packId) != packIds.end();
}

Pack readPack(const Path& file) {
    return PackReader(file).read();
}

} // namespace baker
