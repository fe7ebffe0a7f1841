/*
 * Writes small pack sources into the fixture's folder and checks what the baker accepts, how it
 * words its refusals and what it produces. Most cases take a complete pack from packSource() and
 * append one line, so the place of an error is known beforehand. The last test follows a question
 * shared between packs through both the JSON and the shipped database.
 */
#include "tools/baker/Catalogue.h"

#include "engine/sql/Database.h"
#include "tests/baker/Workshop.h"
#include "tools/baker/ShippedDatabase.h"
#include "tools/baker/Typeface.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace baker {
namespace {

using CatalogueTest = Workshop;

/// Five header lines and two lines for each level, so what is appended to a full pack stands on line 18.
std::string packSource(int id, int levels = LEVEL_COUNT) {
    std::string source = fmt::format("id: {0}\ncodename: Code{0}\nname: Pack\ndescription: Fun: lots\nprice: 50\n", id);
    for (int level = 0; level < levels; ++level)
        source += fmt::format("[level {1}]\n{0}0{1} | Otázka {0}/{1}? | a | b | c | d\n", id, level);
    return source;
}

std::string repeated(std::string_view piece, std::size_t count) {
    std::string text;
    while (count-- > 0)
        text += piece;
    return text;
}

TEST_F(CatalogueTest, RefusesAFaultyPackWithFileAndLine) {
    const std::string sound = packSource(8);
    // Each source breaks one rule. The capitals in "OTÁZKA" and "Říp" show that comparison ignores
    // case beyond ASCII too, and 121 and 26 characters are the first lengths over the limits. The
    // lone byte E1 is no valid UTF-8 because no continuation byte follows it.
    const std::pair<std::string, std::string> faults[] = {
        {sound + "703 | New? | a | b | c | d", "b.txt:18: duplicate question id, first at a.txt:13"},
        {sound + "1 | OTÁZKA 7/0? | a | b | c | d", "b.txt:18: duplicate question, first at a.txt:7"},
        {sound + "1 | New? | Říp | b | c | říp", "b.txt:18: equal answers"},
        {sound + "1 | " + repeated("x", 121) + " | a | b | c | d", "b.txt:18: overlong question"},
        {sound + "1 | New? | a | b | c | " + repeated("x", 26), "b.txt:18: overlong answer"},
        {sound + "1 | New? | a | | c | d", "b.txt:18: empty answer"},
        {sound + "1 | New? | a | b | c", "b.txt:18: expected: id"},
        {sound + "1 | New? | a | b | c | d | e", "b.txt:18: expected \"info:\""},
        {sound + "1 | New? | a | b | c | d | also: 8", "b.txt:18: the question is in pack 8 already"},
        {sound + "1x | New? | a | b | c | d", "b.txt:18: expected a whole number"},
        {sound + "1 | Ot\xE1zka? | a | b | c | d", "b.txt:18: not valid UTF-8"},
        {sound + "[level 6]", "b.txt:18: levels go from 0 to 5"},
        {packSource(8, 5), "b.txt:1: missing level 5"},
        {packSource(7), "b.txt:1: duplicate pack id"},
        {"id: 8", "b.txt:1: missing header \"codename:\""},
    };
    // The sound pack 7 comes first in every attempt, so duplicates are reported in b.txt with
    // a.txt as the first place.
    const Path first = write("a.txt", packSource(7));
    for (const auto& [source, message] : faults) {
        const Path second = write("b.txt", source);
        EXPECT_THAT([&] { Catalogue({first, second}); }, failsWith(message));
    }
}

TEST_F(CatalogueTest, LimitsCountCharactersNotBytes) {
    // "ř" takes two bytes in UTF-8, so these texts have 240 and 50 bytes but exactly the 120 and
    // 25 characters allowed.
    const std::string longest = fmt::format("1 | {} | {} | b | c | d", repeated("ř", 120), repeated("ř", 25));
    EXPECT_NO_THROW(readPack(write("a.txt", packSource(7) + longest)));
}

TEST_F(CatalogueTest, RefusesACharacterThatTheTextFaceLacks) {
    const Path file = write("a.txt", "žluťoučký\nčaj 茶\n");
    EXPECT_THAT([&] { checkGlyphs(file, SHARE_DIR "/assets/font/SourceSansPro-Semibold.ttf"); },
                failsWith("a.txt:2: SourceSansPro-Semibold.ttf has no glyph for U+8336"));
}

TEST_F(CatalogueTest, ASharedQuestionCountsInEachPackAndShipsWithTheStartingOne) {
    // Pack 8 is given first, yet pack 7 has to lead the JSON. The appended line belongs to level
    // 5, the last one opened, and makes seven questions in each pack.
    const Catalogue catalogue({write("a.txt", packSource(8) + "1 | Shared? | a | b | c | d | info: Note | also: 9, 7"),
                               write("b.txt", packSource(7))});

    const auto json = nlohmann::json::parse(catalogue.toJson());
    EXPECT_EQ(json["packs"][0], nlohmann::json::parse(R"({"id": 7, "codename": "Code7", "name": "Pack",
        "description": "Fun: lots", "price": 50, "questionsCount": 7})"));
    // The home pack comes first, then the others in the order written, even pack 9, which has no
    // source here.
    EXPECT_EQ(json["questions"].back(), nlohmann::json::parse(R"({"id": 1, "text": "Shared?",
        "answers": ["a", "b", "c", "d"], "level": 5, "additionalInfo": "Note", "packs": [8, 9, 7]})"));

    const Path file = folder / "database.db";
    writeShippedDatabase(file, catalogue, EDITIONS.front(), readSource(SOURCE_DIR "/content/schema.sql"), "key");
    // The raw bytes must not show the question's text, which they would if the database were
    // stored unencrypted.
    EXPECT_THAT(readSource(file), testing::Not(testing::HasSubstr("Shared?")));

    engine::sql::Database database(file, {.mode = engine::sql::OpenMode::Read, .key = "key"});
    EXPECT_EQ(database.all("SELECT id FROM Pack WHERE questionsCount = 7 AND selected").size(), 2U);
    // The inner query fixes the order of the rows, so the joined text can be compared as a whole.
    EXPECT_EQ(database.first("SELECT group_concat(id || ':' || updateAt, ' ') FROM (SELECT * FROM Pack ORDER BY id)")
                  .value()[0]
                  .asText(),
              "7:1424792199 8:0")
        << "the starting pack's first update asks for all that the server has, whenever the build was baked";
    EXPECT_FALSE(json.contains("time"));
    // Six questions of pack 7 and the shared one are shipped; the six that belong to pack 8 alone
    // are not.
    EXPECT_EQ(database.all("SELECT id FROM Question").size(), 7U);
    // The first answer in the source is stored as the correct one. Pack 9 is left out here, so 7
    // moves up to pack2Id.
    EXPECT_TRUE(database.first("SELECT id FROM Question WHERE id = 1 AND pack1Id = 8 AND pack2Id = 7 AND "
                               "correctAnswer = 'a' AND answer4 = 'd' AND difficultyLevel = 5"));
}

} // namespace
} // namespace baker
