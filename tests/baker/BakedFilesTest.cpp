// Checks what the build has baked against the names that the game asks for, and against what the companion server
// makes of it.

#include "engine/runtime/Unicode.h"
#include "engine/sql/Database.h"
#include "server/data/Catalogue.h"
#include "server/data/CatalogueImport.h"
#include "tests/baker/Workshop.h"
#include "tools/baker/Edition.h"
#include "tools/baker/Files.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <map>
#include <regex>
#include <set>

namespace baker {
namespace {

const Path ASSETS = SHARE_DIR "/assets";
// The keys are also the folder names below gfx/ and font/, so a class added here needs both
// folders.
const std::map<std::string, double> DESIGN_WIDTHS{{"LDPI", 320}, {"MDPI", 480}, {"HDPI", 720}, {"XDPI", 1080}};

/// The value of each constant in a header of src/core/, by its name: C++ cannot list the members of a class.
std::map<std::string, std::string> constantsOf(const std::string& header) {
    const std::string source = readSource(SOURCE_DIR "/src/core/" + header);
    // The whitespace after the equals sign may include a line break, so a value on the next line
    // is found too. Empty strings are passed over. The delimiter "re" is needed because the
    // pattern itself contains a bracket followed by a quote, which would end a plain raw string.
    const std::regex definition(R"re((\w+) =\s+"([^"]+)";)re");
    std::map<std::string, std::string> constants;
    for (std::sregex_iterator match(source.begin(), source.end(), definition), end; match != end; ++match)
        constants[match->str(1)] = match->str(2);
    return constants;
}

std::set<std::string> regionsOf(const std::string& density, std::initializer_list<std::string> sheets) {
    std::set<std::string> names;
    for (const std::string& sheet : sheets) {
        // The document stays in a variable because pugixml nodes are only handles into it. Without
        // an Atlas element the loop adds nothing, and the pictures then show up as missing in the
        // tests.
        const auto description = readXml(ASSETS / "gfx" / density / (sheet + ".xml"));
        for (const auto region : description.child("Atlas"))
            names.insert(region.attribute("name").value());
    }
    return names;
}

std::map<std::string, std::string> textsOf(const Edition& edition) {
    const auto document = readXml(ASSETS / fmt::format("localization_{}.xml", edition.shorthand));
    std::map<std::string, std::string> texts;
    for (const auto text : document.child("Localization"))
        texts[text.attribute("key").value()] = text.child_value();
    return texts;
}

/// In stage pixels, leaving kerning aside.
double widthOf(const std::string& text, pugi::xml_node font, double size) {
    double width = 0;
    // Glyphs are looked up by decimal code point, not by byte: "ř" is one glyph with the code 345.
    for (const char32_t character : engine::unicode::decode(text)) {
        const auto glyph = font.find_child_by_attribute("Glyph", "code", std::to_string(character).c_str());
        // The expectation does not stop the sum; a missing glyph is reported and counts as width
        // 0.
        EXPECT_TRUE(glyph) << "a glyph is missing for " << text;
        width += glyph.attribute("advance").as_double();
    }
    // Advances are in units of the font's own size: a sum of 300 in a font of size 50 becomes 762
    // at size 127.
    return width * size / font.attribute("size").as_double();
}

TEST(BakedFiles, EveryPictureAndFileNameResolvesInEveryDensityClass) {
    const auto constants = constantsOf("Key.h");
    // If the pattern stopped matching the header, the map would be empty and the loops below would
    // pass without testing anything. One known name guards against that.
    ASSERT_TRUE(constants.contains("coin"));
    for (const auto& [density, width] : DESIGN_WIDTHS) {
        auto provided = regionsOf(density, {"login", "ui", "atlas1", "atlas2", "atlas3"});
        // The directory iterator does not descend, so each folder is listed by itself; "." is the
        // assets folder.
        for (const std::string& folder :
             {"gfx/" + density, "font/" + density, {"gfx/Loading"}, {"gfx/NODPI"}, {"font"}, {"."}})
            for (const auto& file : std::filesystem::directory_iterator(ASSETS / folder))
                provided.insert(file.path().filename());

        // Collecting the names lets one failure show all that a density class lacks.
        std::string missing;
        for (const auto& [name, value] : constants) {
            // Pictures from the sheets can be named without an extension. A packIcon constant
            // counts only if its value equals its own name, which leaves out those that merely
            // share the prefix.
            const bool isBarePicture = name.starts_with("av_") || (name.starts_with("packIcon") && name == value);
            // Any value with a dot is taken for a file name, so a new constant with a dot that
            // names no file needs an exception here.
            const bool hasExtension = value.find('.') != std::string::npos;
            // localizationXml is only the pattern of the editions' file names.
            const bool namesAsset = isBarePicture || (hasExtension && name != "localizationXml");
            if (namesAsset && !provided.contains(value))
                missing += " " + value;
        }
        EXPECT_EQ(missing, "") << "in " << density;
    }
}

TEST(BakedFiles, TheSheetsSuitTheOrderOfLoading) {
    const auto early = regionsOf("XDPI", {"login", "ui"});
    const auto large = regionsOf("XDPI", {"atlas1", "atlas2", "atlas3"});
    // Both groups of sheets have to hold these six, so that either can supply them without the
    // other.
    const auto removedInBetween = {"arrow_back.png",        "cross_btn.png",        "ok_btn.png",
                                   "skin9_dialog_back.png", "skin9_grey_round.png", "skin9_green_round.png"};
    EXPECT_THAT(early, testing::IsSupersetOf(removedInBetween));
    EXPECT_THAT(large, testing::IsSupersetOf(removedInBetween));
    EXPECT_FALSE(early.contains("title.png")) << "the game would take the large sheets for loaded";
}

TEST(BakedFiles, EveryTextKeyHasATextInEveryEdition) {
    const auto constants = constantsOf("LocalKey.h");
    ASSERT_TRUE(constants.contains("NEW_GAME"));
    for (const Edition& edition : EDITIONS) {
        // The map is not const because operator[] adds an empty text for a missing key, so missing
        // and empty texts fail in the same way.
        auto texts = textsOf(edition);
        for (const auto& [name, key] : constants)
            EXPECT_NE(texts[key], "") << key << " in " << edition.shorthand;
    }
}

TEST(BakedFiles, EveryAchievementTierHasABeltAndStatesItsAmount) {
    const auto pictures = regionsOf("XDPI", {"ui", "atlas1", "atlas2", "atlas3"});
    const auto achievements = readXml(ASSETS / "achievements.xml");
    for (const Edition& edition : EDITIONS) {
        const auto texts = textsOf(edition);
        for (const auto& match : achievements.select_nodes("//Achievement")) {
            const pugi::xml_node tier = match.node();
            const std::string category = tier.parent().attribute("name").value();
            // Only the last digit of the id goes into the key: id 23 in a category gives the
            // category's name followed by 3. The belt's picture and the text share this key.
            const std::string key = category + std::to_string(tier.attribute("id").as_int() % 10);
            const std::string amount = tier.attribute("amount").value();
            EXPECT_TRUE(pictures.contains("belt_" + key + ".png")) << key;
            const bool isPutInWords = amount == "1" || category == "wonAllMinigames";
            // The space after the amount matters: for 50, a text that starts with "500 " must not
            // pass.
            EXPECT_TRUE(isPutInWords || texts.at(key).starts_with(amount + " ")) << key << ": " << texts.at(key);
        }
    }
}

TEST(BakedFiles, HeaderTitlesClearTheBackArrowInEveryEditionAndDensityClass) {
    constexpr double HEADER_FONT_SIZE = 127;
    constexpr double ROOM_BESIDE_ARROW = 0.72; // Of the stage width.
    for (const auto& [density, stageWidth] : DESIGN_WIDTHS) {
        const auto font = readXml(ASSETS / "font" / density / "ThirstyRough.fnt");
        for (const Edition& edition : EDITIONS) {
            const auto texts = textsOf(edition);
            // This list is kept by hand, so a new header title is measured only once its key is
            // added.
            for (const char* key :
                 {"aboutTitle", "achievementsTitle", "avatarTitle", "challanges", "coinsTitle", "correction",
                  "detailTitle", "flaggedQuestions", "myQuestions", "newGameTitle", "profileTitle", "shopTitle"}) {
                // The limit grows with the stage: at a width of 720 a title may take 518.4. A key
                // that an edition lacks makes at() throw, which fails the test too.
                EXPECT_LE(widthOf(texts.at(key), font.child("Font"), HEADER_FONT_SIZE), ROOM_BESIDE_ARROW * stageWidth)
                    << texts.at(key) << " in " << density;
            }
        }
    }
}

using BakedCatalogue = Workshop;

TEST_F(BakedCatalogue, ANewPlayersFirstUpdateBringsTheStartingPackWithWhatTheCommunityAddedBeforeTheBuild) {
    constexpr std::int64_t SERVER_START = 1'780'272'000; // 2026-06-01, months before the build
    constexpr std::int64_t ACCEPTED_DAYS_LATER = 30;
    for (const Edition& edition : EDITIONS) {
        SCOPED_TRACE(edition.shorthand);
        engine::sql::Database shipped(Path(SHARE_DIR "/editions") / edition.shorthand / "database.db",
                                      {.mode = engine::sql::OpenMode::Read, .key = DATABASE_KEY});
        // This stands in for the time that a new device sends with its first request. It has to
        // lie before the server's import, or the shipped questions would not count as news.
        const std::int64_t since =
            shipped.first("SELECT updateAt FROM Pack WHERE id = ?", {edition.startingPackId}).value()[0].asInt64();
        // The query looks for offenders, so an empty result means that all other packs still have
        // 0.
        EXPECT_TRUE(
            shipped.all("SELECT id FROM Pack WHERE id <> ? AND updateAt <> 0", {edition.startingPackId}).empty());
        std::vector<int> expected;
        for (const auto& row : shipped.all("SELECT id FROM Question ORDER BY id"))
            expected.push_back(row["id"].asInt());
        // The vectors are compared in order, so the server has to deliver the shipped questions by
        // rising id and the community's question last.
        expected.push_back(server::COMMUNITY_ID_BASE + 1);

        std::int64_t now = SERVER_START;
        // The clock captures now by reference, so moving the variable on moves the storage's time
        // as well; it therefore has to be declared before the storage. The subfolder keeps the
        // editions' data apart.
        server::Storage storage(folder / edition.shorthand, [&] { return now; });
        storage.transact([&] {
            server::CatalogueImport(storage, SHARE_DIR "/catalogue").refresh(edition.serverLanguage);
            // The import happens at SERVER_START and the new question arrives 2,592,000 seconds
            // later, so the two carry different times.
            now += ACCEPTED_DAYS_LATER * 86'400;
            server::Catalogue catalogue(storage);
            catalogue.put(edition.serverLanguage, {.id = server::COMMUNITY_ID_BASE + 1,
                                                   .text = "?",
                                                   .answers = {"a", "b", "c", "d"},
                                                   .pack1Id = edition.startingPackId,
                                                   .createdById = "author"});
            catalogue.fetchDelta(edition.serverLanguage, edition.startingPackId, now); // by a player of long standing
            // This fetch comes after one that was already up to date, so it also shows that an
            // earlier request uses nothing up for the next player.
            const auto news = catalogue.fetchDelta(edition.serverLanguage, edition.startingPackId, since);
            std::vector<int> added;
            for (const auto& row : news.added)
                added.push_back(row["id"].asInt());
            EXPECT_EQ(added, expected) << "each shipped question once, which the device merges, and the new one";
            // One sum covers both lists: a shipped question reported as changed or deleted would
            // fail here.
            EXPECT_EQ(news.changed.size() + news.deletedIds.size(), 0U);
        });
    }
}

} // namespace
} // namespace baker
