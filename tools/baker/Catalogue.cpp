/*
 * Reads the pack files in the given order and stops with an error at the first repetition. Only
 * then are the packs sorted by id, so the place reported as first follows the order of the files.
 * Both queries work on the sorted packs, and toJson() uses questionsOf() for its counts.
 */
#include "tools/baker/Catalogue.h"

#include "engine/runtime/Unicode.h"
#include "tools/baker/BakeError.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

namespace baker {
namespace {

/// Remembers where each value first stood, so that a repetition can be reported with both places.
class DuplicateFinder {
public:
    explicit DuplicateFinder(std::string what) : _what(std::move(what)) {}

    void add(const std::string& value, const Path& file, int line) {
        // An existing entry is left alone by emplace(), so `first` points to the earlier place
        // when the value is not new.
        const auto [first, isNew] = _places.emplace(value, fmt::format("{}:{}", file.filename().string(), line));
        if (!isNew)
            throw BakeError(file, line, fmt::format("duplicate {}, first at {}", _what, first->second));
    }

private:
    std::string _what;
    std::map<std::string, std::string> _places;
};

} // namespace

Catalogue::Catalogue(const std::vector<Path>& packFiles) {
    DuplicateFinder packIds("pack id");
    DuplicateFinder questionIds("question id");
    DuplicateFinder questions("question");
    for (const Path& file : packFiles) {
        // This reference holds only until the next emplace_back(), which may move the packs.
        const Pack& pack = _packs.emplace_back(readPack(file));
        packIds.add(std::to_string(pack.id), file, pack.idLine);
        for (const Question& question : pack.questions) {
            questionIds.add(std::to_string(question.id), file, question.line);
            // Lower case makes questions that differ only in capitals count as the same; a
            // difference in spacing or punctuation still makes them distinct.
            questions.add(engine::unicode::toLower(question.text), file, question.line);
        }
    }
    std::ranges::sort(_packs, {}, &Pack::id);
}

std::vector<Question> Catalogue::questionsOf(int packId) const {
    std::vector<Question> questions;
    for (const Pack& pack : _packs) {
        // Looks through every pack, since a shared question is stored only in the pack whose file
        // holds it. The result follows the order of the packs, then that within each file.
        std::ranges::copy_if(pack.questions, std::back_inserter(questions),
                             [&](const Question& question) { return question.belongsTo(packId); });
    }
    return questions;
}

std::string Catalogue::toJson() const {
    auto packs = nlohmann::json::array();
    auto questions = nlohmann::json::array();
    for (const Pack& pack : _packs) {
        packs.push_back({{"id", pack.id},
                         {"codename", pack.codename},
                         {"name", pack.name},
                         {"description", pack.description},
                         {"price", pack.price},
                         {"questionsCount", questionsOf(pack.id).size()}});
        for (const Question& question : pack.questions) {
            questions.push_back({{"id", question.id},
                                 {"text", question.text},
                                 {"answers", question.answers},
                                 {"level", question.level},
                                 {"additionalInfo", question.additionalInfo},
                                 {"packs", question.packIds}});
        }
    }
    return nlohmann::json{{"packs", packs}, {"questions", questions}}.dump();
}

} // namespace baker
