/*
 * Shows the catalogue's questions on a real round board, and their notes as hints, and gathers the
 * text of fields that report themselves clipped. This is repeated for three editions on several
 * stage sizes. A text that is far too long is tried first, to prove that cut text is noticed.
 */
#include "engine/text/TextField.h"
#include "part/help/HelpHint.h"
#include "part/round/RoundBoard.h"
#include "scene/Scene.h"
#include "tests/round/RoundRig.h"

namespace quorvane {
namespace {

// Walks the tree depth first; an object that is not a container ends its branch.
void collectCutTexts(engine::DisplayObject& object, std::vector<std::string>& texts) {
    if (const auto* field = dynamic_cast<engine::TextField*>(&object); field && field->isClipped())
        texts.push_back(field->text());
    if (const engine::Container* container = object.asContainer())
        for (engine::DisplayObject* child : container->children())
            collectCutTexts(*child, texts);
}

class CatalogueFit : public RoundRig, public testing::WithParamInterface<engine::Size> {
protected:
    CatalogueFit() { options.size = GetParam(); }
};

TEST_P(CatalogueFit, NoQuestionAnswerOrNoteOfAnyEditionIsCutOff) {
    Scene& scene = *game().activeScene();
    auto& board = scene.add<RoundBoard>(game().assets(), scene.stageWidth, scene.stageHeight, 1);
    // A fixed seed gives the same order of answers on each run.
    engine::Random random(1);
    // The board is reused and simply shows the next question, but each note is a new object and is
    // destroyed once it has been read.
    const auto cutTextsOf = [&](const support::Question& shown) {
        const auto& [right, second, third, fourth] = shown.answers;
        const QuestionVO question{
            .text = shown.text, .correctAnswer = right, .answer2 = second, .answer3 = third, .answer4 = fourth};
        QuestionShuffle shuffle;
        shuffle.init(question, random);
        board.showQuestion(question, shuffle);
        std::vector<std::string> texts;
        collectCutTexts(board, texts);
        HelpHint& note = HelpHint::showHint(scene, shown.note);
        collectCutTexts(note, texts);
        note.destroy();
        return texts;
    };

    const std::string endless(2000, 'm');
    // Three are cut: the question, its one answer and the note. The other three answers are empty.
    ASSERT_EQ(cutTextsOf({.packs = {}, .text = endless, .answers = {endless}, .note = endless}).size(), 3);
    for (const char* edition : {"cs_CZ", "de_DE", "pl"}) {
        // An empty catalogue would pass the loop without checking anything.
        ASSERT_FALSE(support::catalogue(edition).empty());
        for (const support::Question& question : support::catalogue(edition))
            EXPECT_THAT(cutTextsOf(question), testing::IsEmpty());
    }
}

// The shapes range from 2:3 at 320 by 480 to the narrow 9:20 at 1080 by 2400.
INSTANTIATE_TEST_SUITE_P(Stages, CatalogueFit,
                         testing::Values(engine::Size{320, 480}, engine::Size{540, 960}, engine::Size{1080, 1920},
                                         engine::Size{1080, 2400}, engine::Size{1200, 1920}));

} // namespace
} // namespace quorvane
