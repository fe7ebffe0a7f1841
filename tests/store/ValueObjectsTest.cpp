/*
 * Checks which C++ value each kind of JSON value becomes when a record fills a value object, and
 * what a missing key leaves behind. Lists are stored as text, so the later tests compare that text
 * with its list form and follow one stored turn into the round state made from it.
 */
#include "db/vo/ChallangeVOPlus.h"
#include "db/vo/PackVO.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace quorvane {
namespace {

using namespace testing;
using nlohmann::json;

TEST(ValueObjects, AnyValueConvertsToTheTypeOfItsField) {
    const struct {
        json value;
        // Numbers out of range keep their low 32 bits: 4294967297 is 2^32 + 1 and gives 1, while
        // "2147483648.5" loses its fraction and wraps to -2147483648.
        int integer;
        std::optional<std::string> text;
        // A text counts as true here when it is not empty, so even "false" gives true.
        bool flag;
        double real;
    } cases[] = {
        {4, 4, "4", true, 4},
        {0, 0, "0", false, 0},
        {4.0, 4, "4", true, 4},
        {-3.9, -3, "-3.9", true, -3.9},
        {4294967297, 1, "4294967297", true, 4294967297.0},
        {" 7 ", 7, " 7 ", true, 7},
        {"2147483648.5", -2147483648, "2147483648.5", true, 2147483648.5},
        {"7x", 0, "7x", true, NAN},
        {"false", 0, "false", true, NAN},
        {"", 0, "", false, 0},
        {true, 1, "true", true, 1},
        {nullptr, 0, std::nullopt, false, 0},
    };
    for (const auto& [value, integer, text, flag, real] : cases) {
        SCOPED_TRACE(value.dump());
        const PackVO pack = PackVO::fromDb(json{{"id", value}, {"name", value}, {"selected", value}, {"price", value}});
        EXPECT_EQ(pack.id, integer);
        EXPECT_EQ(pack.name, text);
        EXPECT_EQ(pack.selected, flag);
        // NaN equals nothing, not even itself, so a plain comparison would fail the rows that
        // expect NAN.
        EXPECT_THAT(pack.price, NanSensitiveDoubleEq(real));
    }
}

TEST(ValueObjects, AMissingKeyEmptiesItsField) {
    // A record that is not an object, such as 5, is read like one without keys.
    for (const json& record : {json::object(), json(5)}) {
        PackVO pack{.id = 7, .name = "old", .price = 1, .selected = true};
        EXPECT_THAT(pack.setFromDb(record).price, IsNan());
        // A NaN left here would make the comparison of whole objects fail.
        pack.price = 0;
        EXPECT_EQ(pack, PackVO{.price = 0});
    }
}

TEST(ValueObjects, ChallengeTextsReadAsLists) {
    using List = ChallangeVOPlus::List;
    const struct {
        json text;
        // Each space separates two entries and an empty entry reads as 0, so "1  2 " gives 1, 0,
        // 2, 0. The two lists differ for an empty text: answers are absent, the avatar is a single
        // 0.
        List answers;
        List avatar;
    } cases[] = {
        {"0 -1 2", {{0, -1, 2}}, {{0, -1, 2}}},
        {"1  2 ", {{1, 0, 2, 0}}, {{1, 0, 2, 0}}},
        {"", std::nullopt, std::vector{0}},
        {nullptr, std::nullopt, std::nullopt},
    };
    for (const auto& [text, answers, avatar] : cases) {
        const auto row = ChallangeVOPlus::fromDb(json{{"answers", text}, {"opponentAvatar", text}});
        EXPECT_EQ(row.answersA(), answers) << text;
        EXPECT_EQ(row.opponentAvatarA(), avatar) << text;
    }
}

TEST(ValueObjects, AStoredTurnBecomesARoundState) {
    ChallangeVOPlus row;
    row.helpId = 3;
    row.setAnswersA({{0, -1, 2}});
    EXPECT_EQ(row.answers, "0 -1 2");
    EXPECT_THAT(row.getAsGameProgress().answers, ElementsAre(0, -1, 2));
    EXPECT_EQ(row.getAsGameProgress().gamePackage.helpGame, &CtMiniGame::MATCH_SAME);

    row.helpId = 0;
    row.setAnswersA(std::nullopt);
    EXPECT_EQ(row.answers, "");
    EXPECT_THAT(row.getAsGameProgress().answers, IsEmpty());
    EXPECT_EQ(row.getAsGameProgress().gamePackage.helpGame, nullptr);
}

} // namespace
} // namespace quorvane
