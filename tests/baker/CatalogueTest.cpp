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

constexpr std::int64_t TIME = 1'798'297'200; // 2026-12-26 15:00 UTC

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
    const Path first = write("a.txt", packSource(7));
    for (const auto& [source, message] : faults) {
        const Path second = write("b.txt", source);
        EXPECT_THAT([&] { Catalogue({first, second}, TIME); }, failsWith(message));
    }
}

TEST_F(CatalogueTest, LimitsCountCharactersNotBytes) {
    const std::string longest = fmt::format("1 | {} | {} | b | c | d", repeated("ř", 120), repeated("ř", 25));
    EXPECT_NO_THROW(readPack(write("a.txt", packSource(7) + longest)));
}

TEST_F(CatalogueTest, RefusesACharacterThatTheTextFaceLacks) {
    const Path file = write("a.txt", "žluťoučký\nčaj 茶\n");
    EXPECT_THAT([&] { checkGlyphs(file, SHARE_DIR "/assets/font/SourceSansPro-Semibold.ttf"); },
                failsWith("a.txt:2: SourceSansPro-Semibold.ttf has no glyph for U+8336"));
}

TEST_F(CatalogueTest, ASharedQuestionCountsInEachPackAndShipsWithTheStartingOne) {
    const Catalogue catalogue({write("a.txt", packSource(8) + "1 | Shared? | a | b | c | d | info: Note | also: 9, 7"),
                               write("b.txt", packSource(7))},
                              TIME);

    const auto json = nlohmann::json::parse(catalogue.toJson());
    EXPECT_EQ(json["packs"][0], nlohmann::json::parse(R"({"id": 7, "codename": "Code7", "name": "Pack",
        "description": "Fun: lots", "price": 50, "questionsCount": 7})"));
    EXPECT_EQ(json["questions"].back(), nlohmann::json::parse(R"({"id": 1, "text": "Shared?",
        "answers": ["a", "b", "c", "d"], "level": 5, "additionalInfo": "Note", "packs": [8, 9, 7]})"));

    const Path file = folder / "database.db";
    writeShippedDatabase(file, catalogue, EDITIONS.front(), readSource(SOURCE_DIR "/content/schema.sql"), "key");
    EXPECT_THAT(readSource(file), testing::Not(testing::HasSubstr("Shared?")));

    engine::sql::Database database(file, {.mode = engine::sql::OpenMode::Read, .key = "key"});
    EXPECT_EQ(database.all("SELECT id FROM Pack WHERE questionsCount = 7 AND selected").size(), 2U);
    EXPECT_EQ(database.first("SELECT group_concat(id || ':' || updateAt, ' ') FROM (SELECT * FROM Pack ORDER BY id)")
                  .value()[0]
                  .asText(),
              fmt::format("7:{} 8:0", TIME))
        << "only the starting pack's questions came along, as they stood at the catalogue's time";
    EXPECT_EQ(json["time"], TIME);
    EXPECT_EQ(database.all("SELECT id FROM Question").size(), 7U);
    EXPECT_TRUE(database.first("SELECT id FROM Question WHERE id = 1 AND pack1Id = 8 AND pack2Id = 7 AND "
                               "correctAnswer = 'a' AND answer4 = 'd' AND difficultyLevel = 5"));
}

TEST_F(CatalogueTest, ReadsTheCataloguesTimeInUtcAndRefusesAnyOther) {
    const std::string digest = "\nquestions: 0123456789abcdef\n";
    const std::pair<std::string, std::int64_t> times[] = {
        {"# When\n\ntime: 2026-12-26\n" + digest, TIME - 15 * 3600},
        {"time:2026-12-26   15:00 \r\n# later\n" + digest, TIME},
        {"questions:0123456789abcdef\ntime: 1970-01-01 00:01", 60},
    };
    for (const auto& [source, time] : times) {
        const CatalogueStamp stamp = readCatalogueStamp(write("catalogue.txt", source));
        EXPECT_EQ(stamp.time, time) << source;
        EXPECT_EQ(stamp.questions, "0123456789abcdef") << source;
    }

    const std::pair<std::string, std::string> faults[] = {
        {"# None\n" + digest, "catalogue.txt: missing \"time:\""},
        {"time: 2026-12-26\ntime: 2026-12-27" + digest, "catalogue.txt:2: the time is given twice"},
        {"time: 26.12.2026" + digest, "catalogue.txt:1: expected \"time: YYYY-MM-DD\""},
        {"time: 2026-02-29" + digest, "catalogue.txt:1: no such time"},
        {"time: 2026-12-26 24:00" + digest, "catalogue.txt:1: no such time"},
        {"time: 1970-01-01" + digest, "catalogue.txt:1: the time lies outside 1970 to 2038"},
        {"time: 2038-01-20" + digest, "catalogue.txt:1: the time lies outside 1970 to 2038"},
        {"time: 2026-12-26\n", "catalogue.txt: missing \"questions:\""},
        {"time: 2026-12-26\nquestions: 0123", "catalogue.txt:2: expected \"questions: \" and sixteen"},
        {"time: 2026-12-26" + digest + digest, "catalogue.txt:4: the questions' digest is given twice"},
    };
    for (const auto& [source, message] : faults)
        EXPECT_THAT([&] { readCatalogueStamp(write("catalogue.txt", source)); }, failsWith(message)) << source;
}

TEST_F(CatalogueTest, RefusesPacksThatChangedSinceTheCataloguesTime) {
    const Path stampFile = write("catalogue.txt", "time: 2026-12-26\n");
    const std::vector<Path> packs{write("a.txt", packSource(7)), write("b.txt", packSource(8))};
    const CatalogueStamp stamp{TIME, digestOfPacks(packs)};
    EXPECT_NO_THROW(checkStamp(stamp, stampFile, packs));
    EXPECT_NO_THROW(checkStamp(stamp, stampFile, {packs[1], packs[0]}));

    // A changed word, a renamed file and a new file each call for a new time.
    write("b.txt", packSource(8) + "1 | New? | a | b | c | d\n");
    const std::string changed = digestOfPacks(packs);
    EXPECT_NE(changed, stamp.questions);
    EXPECT_THAT([&] { checkStamp(stamp, stampFile, packs); },
                failsWith(fmt::format("catalogue.txt: the questions changed since its time: move \"time:\" forward to "
                                      "now and write \"questions: {}\"",
                                      changed)));
    write("b.txt", packSource(8));
    const Path renamed = write("c.txt", packSource(8));
    EXPECT_NE(digestOfPacks({packs[0], renamed}), stamp.questions);
    EXPECT_NE(digestOfPacks({packs[0], packs[1], renamed}), stamp.questions);
}

} // namespace
} // namespace baker
