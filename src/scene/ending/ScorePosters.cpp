/*
 * Makes two score posters and parks them just outside the left and right edges of the floor,
 * invisible until their time on the timeline. They then slide in together, and each stops in the
 * middle of its own half.
 */
#include "scene/ending/ScorePosters.h"

#include "core/Assets.h"
#include "core/Game.h"
#include "core/Key.h"
#include "engine/motion/Timeline.h"
#include "engine/text/TextField.h"
#include "game/Bout.h"
#include "theme/QuorvaneTheme.h"

using namespace engine;

namespace quorvane {
namespace {

constexpr double WIDTH_SHARE = 0.31;
constexpr double MAX_FLOOR_HEIGHT_SHARE = 0.86;
constexpr double SLIDE_DELAY_SECONDS = 0.1;
constexpr double SLIDE_SECONDS = 1.5;

} // namespace

// addPoster() reads _floor, so that member must be initialised before the two posters. The right
// poster shows the number of incorrect answers, which also serves as the opponent's score.
ScorePosters::ScorePosters(const Rect& floor, const Bout& bout, const std::string& leftTitle,
                           const std::string& rightTitle)
    : _floor(floor), _left(addPoster(leftTitle, bout.correctNum())),
      _right(addPoster(rightTitle, bout.incorrectNum())) {
    _left.setX(-_left.width());
    _right.setX(_floor.width);
    setVisible(false);
}

Container& ScorePosters::addPoster(const std::string& title, int count) {
    const Assets& assets = Game::getInstance().assets();
    auto& poster = add<Container>();
    Image& paper = poster.addChild(assets.makeImage(Key::poster_back));
    paper.scaleToWidth(WIDTH_SHARE * _floor.width);
    // Limits the height alone, so on a low floor the paper is squashed rather than made narrower.
    paper.setHeight(std::min(paper.height(), MAX_FLOOR_HEIGHT_SHARE * _floor.height));
    const double width = paper.width();
    const double height = paper.height();
    poster.setY(_floor.center().y - height / 2);

    const TextFormat format{Key::fontBaronName, 0.8 * QuorvaneTheme::bigFontSize, QuorvaneTheme::INK_COLOR};
    poster.add<TextField>(0.8 * width, 0.24 * height, title, format).setPosition(0.1 * width, 0.09 * height);

    // The number is a picture chosen by name, so the assets need one for each count that can
    // occur.
    Image& number = poster.addChild(assets.makeImage(Key::numberPrefix + std::to_string(count) + ".png"));
    number.scaleToHeight(0.47 * height);
    number.centerPivot();
    number.setPosition(width / 2, 0.6 * height);
    return poster;
}

void ScorePosters::addToTimeline(Timeline& timeline, double time) {
    // The second callback hides the posters again when the timeline is rewound past their start.
    timeline.callAt(
        time, [this] { setVisible(true); }, [this] { setVisible(false); });
    // On a floor 1000 wide, two posters of 310 leave 380, so the margin is 95. The left one stops
    // at 95 and the right one at 595, each with 95 free on both sides of its half.
    const double margin = (_floor.width - _left.width() - _right.width()) / 4;
    const double slideTime = time + SLIDE_DELAY_SECONDS;
    timeline.tweenAt(slideTime, _left, SLIDE_SECONDS).x(margin).easing(ease::backOut);
    timeline.tweenAt(slideTime, _right, SLIDE_SECONDS).x(_floor.width / 2 + margin).easing(ease::backOut);
}

} // namespace quorvane
