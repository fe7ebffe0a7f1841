/*
 * Draws a card in two columns: the pack's icon and the avatars on the left, the question and the
 * answer lines on the right. Drawing waits for the stage, because the layout is derived from the
 * stage's width. It works out which answers get a line, places them, and then sets the avatars
 * beside the lines by looking up the same codes. Drawing also collects the coloured strips that
 * addToTimeline() fades, so the card must be on the stage before that call.
 */
#include "scene/ending/QuestionResultContainer.h"

#include "core/Assets.h"
#include "core/Game.h"
#include "core/Key.h"
#include "db/IQuorvaneDatabase.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/motion/Timeline.h"
#include "engine/text/TextField.h"
#include "game/AnswerResult.h"
#include "part/avatar/AvatarRenderer.h"
#include "theme/QuorvaneTheme.h"

#include <cmath>

using namespace engine;

namespace quorvane {
namespace {

constexpr double LEFT_COLUMN_SHARE = 0.205;
constexpr double QUESTION_BAND_SHARE = 0.4;
// Design lengths.
constexpr double MARGIN = 22;
constexpr double QUESTION_TOP = 16;
constexpr double ANSWER_INDENT = 44;
constexpr double COIN_WIDTH = 110;

constexpr Color CORRECT_COLOR = 0x9FFE42;
constexpr Color WRONG_COLOR = 0xE45A5A;
constexpr double BACKGROUND_ALPHA = 0.75;
constexpr double STRIP_ALPHA = 0.7;
constexpr double STRIP_DELAY_SECONDS = 1.5;
constexpr double STRIP_FADE_SECONDS = 0.8;

double leftColumnWidth() {
    return LEFT_COLUMN_SHARE * QuestionResultContainer::containerWidth();
}

TextFormat cardFormat() {
    return QuorvaneTheme::semibold(QuorvaneTheme::smallFontSize, QuorvaneTheme::INK_COLOR, HAlign::Left);
}

// Measures with a temporary field that grows downwards. The result is at least one line high, so
// an empty answer still gets a visible strip.
double heightOf(const std::string& text, double width) {
    TextField probe(width, 0, text, cardFormat());
    probe.setAutoSize(AutoSize::Vertical);
    return std::max(probe.height(), probe.lineHeight());
}

} // namespace

QuestionResultContainer::QuestionResultContainer(int cardNumber, QuestionVO question, int answerCode,
                                                 std::optional<Opponent> opponent)
    : _question(std::move(question)), _result(answerCode), _opponent(std::move(opponent)) {
    setName("card" + std::to_string(cardNumber));
}

double QuestionResultContainer::containerWidth() {
    return stage().stageWidth();
}

// A stage 1024 wide with a scale of 1 gives 409.6 + 60, cut to 469.
double QuestionResultContainer::containerHeight() {
    return std::trunc(0.4 * containerWidth() + 60 * Assets::gfxScale);
}

// Only the strips are hidden; the answer texts can be read before the colours tell which one is
// right.
void QuestionResultContainer::addToTimeline(Timeline& timeline, double time) {
    for (DisplayObject* strip : _strips) {
        strip->setAlpha(0);
        timeline.tweenAt(time + STRIP_DELAY_SECONDS, *strip, STRIP_FADE_SECONDS).alpha(STRIP_ALPHA);
    }
}

// An answer the question lacks becomes an empty text, while a code outside the four answers
// becomes a dash.
std::string QuestionResultContainer::getQuestionAnswer(int code) const {
    switch (code) {
    case AnswerResult::CORRECT: return _question.correctAnswer.value_or("");
    case 1: return _question.answer2.value_or("");
    case 2: return _question.answer3.value_or("");
    case 3: return _question.answer4.value_or("");
    default: return "-";
    }
}

// The correct answer comes first, then the player's and the opponent's choices without duplicates.
// Choices 2 and 3 give three lines, while two players who both chose 2 give two. Without an
// opponent the player's own code stands in and is dropped as a duplicate.
std::vector<int> QuestionResultContainer::shownAnswers() const {
    std::vector<int> codes{AnswerResult::CORRECT};
    for (const int code : {_result, _opponent ? _opponent->answerCode : _result})
        if (std::ranges::find(codes, code) == codes.end())
            codes.push_back(code);
    return codes;
}

void QuestionResultContainer::onFirstAddedToStage() {
    const double column = leftColumnWidth();
    const double margin = MARGIN * Assets::gfxScale;
    add<Quad>(containerWidth(), containerHeight()).setAlpha(BACKGROUND_ALPHA);

    const Rect band{column, 0, containerWidth() - column - margin, QUESTION_BAND_SHARE * containerHeight()};
    drawQuestion(band);

    // The coin needs an opponent who was wrong while the player was right.
    const bool earnsCoin = _opponent && _result == AnswerResult::CORRECT && _opponent->answerCode != _result;
    DisplayObject* coin = earnsCoin ? &drawCoin() : nullptr;
    const std::vector<int> codes = shownAnswers();
    const Rect area{column, band.bottom(), band.width, containerHeight() - band.bottom() - margin};
    // The coin is made before the answers because its left edge limits their texts. The strips
    // still run the full width and are added later, so the coin has to be brought to the front
    // afterwards.
    const std::vector<double> tops = drawAnswers(codes, area, coin ? coin->x() : area.right());
    if (coin)
        bringToFront(*coin);
    if (!_opponent)
        return;

    // The tops run parallel to the codes. Both players' codes are in that list, so the search
    // finds them.
    const auto topOf = [&](int code) { return tops.at(std::ranges::find(codes, code) - codes.begin()); };
    const double avatarX = 0.75 * column;
    // When both chose the same line, the opponent moves left to avoid covering the player. With a
    // column of 200 and a scale of 1, the centres are at 150 and 60, and each avatar is 80 wide.
    const double stepAside = _opponent->answerCode == _result ? column / 2 - 10 * Assets::gfxScale : 0;
    drawAvatar(std::nullopt, avatarX, topOf(_result));
    drawAvatar(_opponent->avatar, avatarX - stepAside, topOf(_opponent->answerCode));
}

void QuestionResultContainer::drawQuestion(const Rect& band) {
    Game& game = Game::getInstance();
    auto& icon = add<Image>(game.assets().getPackTexture(game.db().getPackKey(_question.pack1Id)));
    icon.scaleToWidth(0.8 * leftColumnWidth());
    icon.setPosition((leftColumnWidth() - icon.width()) / 2, (band.height - icon.height()) / 2);

    TextFormat format = cardFormat();
    format.vAlign = VAlign::Top;
    const double top = QUESTION_TOP * Assets::gfxScale;
    add<TextField>(band.width, band.height - top, _question.text.value_or(""), format).setPosition(band.x, top);
}

std::vector<double> QuestionResultContainer::drawAnswers(const std::vector<int>& codes, const Rect& area,
                                                         double textRight) {
    const auto lines = static_cast<double>(codes.size());
    const double textX = area.x + ANSWER_INDENT * Assets::gfxScale;
    const double textWidth = textRight - textX;
    const double height = heightOf(getQuestionAnswer(AnswerResult::CORRECT), textWidth);
    // Equal gaps stand above, between and below the lines. In an area 200 high, two lines of 40
    // leave gaps of 40, so the lines start 40 and 120 below its top. The correct answer's height
    // is used for the wrong ones too.
    const double gap = (area.height - lines * height) / (lines + 1);

    std::vector<double> tops;
    double top = area.y + gap;
    for (const int code : codes) {
        auto& strip = add<Quad>(area.width, height, code == AnswerResult::CORRECT ? CORRECT_COLOR : WRONG_COLOR);
        strip.setPosition(area.x, top);
        _strips.push_back(&strip);
        add<TextField>(textWidth, height, getQuestionAnswer(code), cardFormat()).setPosition(textX, top);
        tops.push_back(top);
        top += height + gap;
    }
    return tops;
}

void QuestionResultContainer::drawAvatar(std::optional<std::vector<int>> parts, double centerX, double lineTop) {
    auto& avatar = add<AvatarRenderer>(std::move(parts));
    const double width = 0.4 * leftColumnWidth();
    avatar.setScale(width / avatar.baseW());
    // Two fifths of the avatar's scaled height stand above the top of its line.
    avatar.setPosition(centerX - width / 2, lineTop - 0.4 * avatar.baseH() * avatar.scaleY());
}

DisplayObject& QuestionResultContainer::drawCoin() {
    Image& coin = addChild(Game::getInstance().assets().makeImage(Key::coin));
    coin.scaleToWidth(COIN_WIDTH * Assets::gfxScale);
    // The inset is taken from the coin's width in both directions, which leaves a twentieth of
    // that width free at the right edge.
    const double inset = 1.05 * coin.width();
    coin.setPosition(containerWidth() - inset, containerHeight() - inset);
    return coin;
}

} // namespace quorvane
