#pragma once

#include "tools/baker/Files.h"

#include <array>

namespace baker {

constexpr int LEVEL_COUNT = 6;

// What fits the round's screen and can be read in the time for one question.
constexpr std::size_t MAX_QUESTION_CHARACTERS = 120;
constexpr std::size_t MAX_ANSWER_CHARACTERS = 25;
constexpr std::size_t MAX_INFO_CHARACTERS = 200;

struct Question {
    int id = 0;
    std::string text;
    std::array<std::string, 4> answers; ///< The right one first.
    int level = 0;
    std::string additionalInfo;
    std::vector<int> packIds; ///< The pack whose file holds the question first.
    int line = 0;

    bool belongsTo(int packId) const;
};

/// One question pack as its source file gives it:
///
///     # A comment
///     id: 11
///     codename: Astronomie
///     name: ...
///     description: ...
///     price: 150
///
///     [level 0]
///     11001 | Question? | right | wrong | wrong | wrong | info: optional note | also: 8, 12
///
/// `also` names further packs that the question belongs to.
struct Pack {
    Path file;
    int id = 0;
    int idLine = 0;
    std::string codename;
    std::string name;
    std::string description;
    int price = 0;
    std::vector<Question> questions;
};

/// Throws a BakeError with the file and line of the first fault.
Pack readPack(const Path& file);

} // namespace baker
