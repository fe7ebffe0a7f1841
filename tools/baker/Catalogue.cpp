#include "tools/baker/Catalogue.h"

#include "engine/runtime/Unicode.h"
#include "tools/baker/BakeError.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string_view>

namespace baker {
namespace {

/// Remembers where each value first stood, so that a repetition can be reported with both places.
class DuplicateFinder {
public:
    explicit DuplicateFinder(std::string what) : _what(std::move(what)) {}

    void add(const std::string& value, const Path& file, int line) {
        const auto [first, isNew] = _places.emplace(value, fmt::format("{}:{}", file.filename().string(), line));
        if (!isNew)
            throw BakeError(file, line, fmt::format("duplicate {}, first at {}", _what, first->second));
    }

private:
    std::string _what;
    std::map<std::string, std::string> _places;
};

std::int64_t parseTime(const Path& file, int line, const std::string& text) {
    static const std::regex FORMAT(R"(time:\s*(\d{4})-(\d{2})-(\d{2})(?:\s+(\d{2}):(\d{2}))?)");
    std::smatch parts;
    if (!std::regex_match(text, parts, FORMAT))
        throw BakeError(file, line, "expected \"time: YYYY-MM-DD\" or \"time: YYYY-MM-DD HH:MM\"");
    const auto number = [&](std::size_t part) { return parts[part].matched ? std::stoi(parts[part]) : 0; };
    const std::chrono::year_month_day day{std::chrono::year(number(1)), std::chrono::month(number(2)),
                                          std::chrono::day(number(3))};
    const int hour = number(4);
    const int minute = number(5);
    if (!day.ok() || hour > 23 || minute > 59)
        throw BakeError(file, line, "no such time");
    const std::int64_t time =
        std::chrono::sys_days(day).time_since_epoch().count() * std::int64_t{86'400} + hour * 3'600 + minute * 60;
    // Stored times are 32-bit Unix seconds, and 0 stands for never.
    if (time <= 0 || time > std::numeric_limits<std::int32_t>::max())
        throw BakeError(file, line, "the time lies outside 1970 to 2038");
    return time;
}

} // namespace

CatalogueStamp readCatalogueStamp(const Path& file) {
    std::istringstream lines(readSource(file));
    std::optional<std::int64_t> time;
    std::optional<std::string> questions;
    static const std::regex DIGEST(R"(questions:\s*([0-9a-f]{16}))");
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        line.erase(line.find_last_not_of(" \t\r") + 1);
        line.erase(0, line.find_first_not_of(" \t"));
        if (line.empty() || line.starts_with('#'))
            continue;
        if (line.starts_with("questions:")) {
            std::smatch parts;
            if (!std::regex_match(line, parts, DIGEST))
                throw BakeError(file, number, "expected \"questions: \" and sixteen hexadecimal digits");
            if (questions)
                throw BakeError(file, number, "the questions' digest is given twice");
            questions = parts[1];
            continue;
        }
        if (time)
            throw BakeError(file, number, "the time is given twice");
        time = parseTime(file, number, line);
    }
    if (!time)
        throw BakeError(file, "missing \"time:\"");
    if (!questions)
        throw BakeError(file, "missing \"questions:\"");
    return {*time, *questions};
}

std::string digestOfPacks(const std::vector<Path>& packFiles) {
    // FNV-1a: stable on every platform, unlike std::hash.
    std::uint64_t digest = 14'695'981'039'346'656'037ULL;
    const auto add = [&](std::string_view bytes) {
        for (const char byte : bytes) {
            digest ^= static_cast<unsigned char>(byte);
            digest *= 1'099'511'628'211ULL;
        }
    };
    std::vector<Path> files = packFiles;
    std::ranges::sort(files, {}, [](const Path& file) { return file.filename().string(); });
    for (const Path& file : files) {
        add(file.filename().string());
        add(std::string_view("\0", 1));
        add(readSource(file));
        add(std::string_view("\0", 1));
    }
    return fmt::format("{:016x}", digest);
}

void checkStamp(const CatalogueStamp& stamp, const Path& stampFile, const std::vector<Path>& packFiles) {
    const std::string digest = digestOfPacks(packFiles);
    if (digest != stamp.questions)
        throw BakeError(stampFile, fmt::format("the questions changed since its time: move \"time:\" forward to now "
                                               "and write \"questions: {}\"",
                                               digest));
}

Catalogue::Catalogue(const std::vector<Path>& packFiles, std::int64_t time) : _time(time) {
    DuplicateFinder packIds("pack id");
    DuplicateFinder questionIds("question id");
    DuplicateFinder questions("question");
    for (const Path& file : packFiles) {
        const Pack& pack = _packs.emplace_back(readPack(file));
        packIds.add(std::to_string(pack.id), file, pack.idLine);
        for (const Question& question : pack.questions) {
            questionIds.add(std::to_string(question.id), file, question.line);
            questions.add(engine::unicode::toLower(question.text), file, question.line);
        }
    }
    std::ranges::sort(_packs, {}, &Pack::id);
}

std::vector<Question> Catalogue::questionsOf(int packId) const {
    std::vector<Question> questions;
    for (const Pack& pack : _packs) {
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
    return nlohmann::json{{"time", _time}, {"packs", packs}, {"questions", questions}}.dump();
}

} // namespace baker
