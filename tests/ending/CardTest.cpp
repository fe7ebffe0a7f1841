/*
 * Builds result cards on the stage of a running game and checks what they show. A card gets a
 * question, the index of the player's answer and, if there was one, the opponent's. The tests then
 * read it through look() or walk its children directly. launch() has to come first, since the card
 * is added to the game it starts. The last suite lays out the questions of three catalogue
 * editions at three stage sizes.
 */
#include "core/Key.h"
#include "db/IQuorvaneDatabase.h"
#include "engine/display/Quad.h"
#include "engine/runtime/Files.h"
#include "engine/text/TextField.h"
#include "scene/ending/QuestionResultContainer.h"
#include "tests/ending/EndingRig.h"

using namespace support;
using testing::ElementsAreArray;

namespace quorvane {
namespace {

using Card = QuestionResultContainer;
using ResultCard = EndingRig;

/// The answer strips of a card, from the top down: every rectangle but the card's own background.
std::vector<const engine::DisplayObject*> stripsOf(const Card& card) {
    std::vector<const engine::DisplayObject*> strips;
    // The background is left out by its address, as the first child. expectLegible() relies on the
    // remaining children being in order from the top down.
    for (const engine::DisplayObject* child : card.children())
        if (dynamic_cast<const engine::Quad*>(child) && child != &card.childAt(0))
            strips.push_back(child);
    return strips;
}

// Index 0 is the right answer, 1 to 3 are answer2 to answer4, and -1 is no answer, shown as a
// dash. The right answer's line comes first, then the player's wrong one, then the opponent's if
// it differs: 3 against 1 gives right, d, b.
TEST_F(ResultCard, ShowsWhoChoseWhat) {
    const struct {
        int player;
        std::optional<int> opponent;
        std::vector<std::string> texts;
        /// The lines beside which the player's and the opponent's avatars stand.
        std::vector<std::string> chosen;
        // The coin needs a right player and a wrong opponent: 0 against 3 has it, 0 against 0 does
        // not.
        bool hasCoin;
    } cases[] = {
        {0, {}, {"Q", "right"}, {}, false},
        {-1, {}, {"Q", "right", "-"}, {}, false},
        {0, 0, {"Q", "right"}, {"right", "right"}, false},
        {2, 2, {"Q", "right", "c"}, {"c", "c"}, false},
        {3, 1, {"Q", "right", "d", "b"}, {"d", "b"}, false},
        {0, 3, {"Q", "right", "d"}, {"right", "d"}, true},
        {1, 0, {"Q", "right", "b"}, {"b", "right"}, false},
    };
    launch();
    const QuestionVO question{.text = "Q", .correctAnswer = "right", .answer2 = "b", .answer3 = "c", .answer4 = "d"};
    const Query inCard = ofClass("QuestionResultContainer");
    for (const auto& [player, opponent, texts, chosen, hasCoin] : cases) {
        SCOPED_TRACE(testing::Message() << player << " against " << opponent.value_or(-10));
        auto& card = game().add<Card>(1, question, player,
                                      opponent ? std::optional(Card::Opponent{*opponent, {}}) : std::nullopt);
        const View view = look();
        EXPECT_THAT(view.texts(inCard), ElementsAreArray(texts));
        EXPECT_EQ(view.has(withTexture(Key::coin).inside(inCard)), hasCoin);

        const auto avatars = view.all(withTexture(Key::av_base).inside(inCard));
        ASSERT_EQ(avatars.size(), chosen.size());
        // The player's avatar comes first, the opponent's second. The point 40% down an avatar
        // must meet the top of its text: an avatar 100 high at y 200 needs a text at 240, give or
        // take 1.
        for (std::size_t i = 0; i < avatars.size(); ++i)
            EXPECT_NEAR(avatars[i].box.y + 0.4 * avatars[i].box.height, view.find(withText(chosen[i])).box.y, 1);
        // Both avatars stand beside the same line, so the opponent's must end before the player's
        // begins.
        if (opponent && opponent == player) {
            EXPECT_LE(avatars[1].box.right(), avatars[0].box.x);
        }
        // Otherwise the next case's query would find two cards.
        card.dispose();
    }
}

TEST_F(ResultCard, EveryStripIsAsHighAsTheRightAnswersText) {
    launch();
    const std::string longAnswer = "Karel IV., římský císař a český král, syn Jana Lucemburského a Elišky Přemyslovny";
    for (const std::string& right : {std::string("right"), longAnswer}) {
        SCOPED_TRACE(right);
        const QuestionVO question{.text = "Q", .correctAnswer = right, .answer2 = "b", .answer3 = "c", .answer4 = "d"};
        auto& card = game().add<Card>(1, question, 1, Card::Opponent{2, {}});
        const engine::TextField* rightText = nullptr;
        for (const engine::DisplayObject* child : card.children())
            if (const auto* field = dynamic_cast<const engine::TextField*>(child); field && field->text() == right)
                rightText = field;
        ASSERT_NE(rightText, nullptr);
        const double textHeight = rightText->textBounds().height;
        // Proves that the two cases differ: the long answer must wrap, the short one must fill
        // exactly one line.
        if (right == longAnswer)
            EXPECT_GE(textHeight, 2 * rightText->lineHeight());
        else
            EXPECT_DOUBLE_EQ(textHeight, rightText->lineHeight());

        const auto strips = stripsOf(card);
        // Answers 1 and 2 are both wrong and differ, which gives the lines right, b and c.
        ASSERT_EQ(strips.size(), 3);
        for (const engine::DisplayObject* strip : strips)
            EXPECT_NEAR(strip->height(), textHeight, 1);
        card.dispose();
    }
}

TEST_F(ResultCard, ShowsItsPacksOwnIconOrTheStandardOne) {
    launch();
    // The reply is ignored; the half second lets it arrive before a card needs its pack's icon.
    game().db().getAllPackages({*this, [] {}});
    run(0.5);
    for (const auto& [packId, icon] : {std::pair{8, "packIconStarovek"}, {9999, "packIconStandart"}}) {
        game().add<Card>(1, QuestionVO{.pack1Id = packId}, 0);
        EXPECT_EQ(look().find(ofClass("Image").inside(ofClass("QuestionResultContainer"))).texture, icon);
    }
}

class CatalogueOnCards : public EndingRig, public testing::WithParamInterface<engine::Size> {
protected:
    // Checks the card as soon as it is built, before a frame runs. The question must have a right
    // answer, since the messages dereference it.
    static void expectLegible(const QuestionVO& question, int player, int opponent) {
        auto& card = game().add<Card>(1, question, player, Card::Opponent{opponent, {}});
        for (const engine::DisplayObject* child : card.children())
            if (const auto* field = dynamic_cast<const engine::TextField*>(child)) {
                EXPECT_FALSE(field->isClipped()) << field->text();
                EXPECT_LE(field->bounds().bottom(), Card::containerHeight()) << field->text();
            }
        // Strips neither overlap nor leave the card.
        double below = 0;
        // A strip that ends at 150 lets the next begin at 150, but not at 149.
        for (const engine::DisplayObject* strip : stripsOf(card)) {
            EXPECT_GE(strip->y(), below) << *question.correctAnswer;
            below = strip->bounds().bottom();
        }
        EXPECT_LE(below, Card::containerHeight()) << *question.correctAnswer;
        card.dispose();
    }
};

TEST_P(CatalogueOnCards, NothingIsCutOff) {
    options.size = GetParam();
    launch();
    for (const std::string edition : {"cz", "de", "pl"}) {
        const auto file = engine::runtime().directories().application / "catalogue" / (edition + ".json");
        // value() throws if the file cannot be read. A missing questions key gives null, which
        // counts as empty below.
        const auto questions = nlohmann::json::parse(engine::readFile(file).value())["questions"];
        ASSERT_FALSE(questions.empty());
        for (const auto& entry : questions) {
            const std::vector<std::string> answers = entry["answers"];
            const QuestionVO question{.text = entry["text"].get<std::string>(),
                                      .correctAnswer = answers.at(0),
                                      .answer2 = answers.at(1),
                                      .answer3 = answers.at(2),
                                      .answer4 = answers.at(3)};
            // The tightest cards: three lines, and lines that make room for the coin.
            for (const auto& [player, opponent] : {std::pair{1, 2}, {3, 1}, {0, 1}, {0, 2}, {0, 3}})
                expectLegible(question, player, opponent);
        }
        run(0.1);
    }
}

// The width alone names each test, and GoogleTest wants unique names, so two sizes must not share
// a width.
INSTANTIATE_TEST_SUITE_P(Stages, CatalogueOnCards,
                         testing::Values(engine::Size{320, 480}, engine::Size{540, 960}, engine::Size{1080, 2400}),
                         [](const auto& test) { return std::to_string(test.param.width); });

} // namespace
} // namespace quorvane
