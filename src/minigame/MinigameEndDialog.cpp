/*
 * Does all its work as draw() runs. The best time is compared and saved first, because a record
 * decides the gold stars, the highscore line and the achievement update. The earned stars then
 * unwind one after another through delayed tweens, and the arrow fades in once the last of them is
 * at rest.
 */
#include "minigame/MinigameEndDialog.h"

#include "core/AchievementService.h"
#include "core/Assets.h"
#include "core/Game.h"
#include "core/Key.h"
#include "core/LocalKey.h"
#include "core/Settings.h"
#include "engine/display/Image.h"
#include "engine/motion/Tween.h"
#include "engine/text/TextField.h"
#include "kits/backend/Backend.h"
#include "minigame/Scoring.h"
#include "part/SButton.h"
#include "theme/QuorvaneTheme.h"

#include <fmt/core.h>

#include <cmath>

namespace quorvane {
namespace {

/// Just short of half a turn, so that it is clear which way a star unwinds.
constexpr double STAR_START_RADIANS = -3.14158;
constexpr double STAR_INTERVAL_SECONDS = 0.25;
constexpr double STAR_TURN_SECONDS = 1;
constexpr double GOLD_FADE_SECONDS = 1;
constexpr double UNEARNED_STAR_ALPHA = 0.15;
constexpr double ARROW_FADE_SECONDS = 0.5;
/// From the dialog's corner to the arrow's far corner, in arrow sizes.
constexpr double ARROW_INSET = 1.1;

// Sets the start angle at once and returns the tween, so that a caller can chain onto it. The
// easing swings a little past upright before it settles.
engine::Tween& spinIn(engine::Image& star, double delay) {
    star.setRotation(STAR_START_RADIANS);
    return engine::tween(star, STAR_TURN_SECONDS).rotation(0).easing(engine::ease::backOut).delay(delay);
}

} // namespace

MinigameEndDialog::MinigameEndDialog(MiniGameResult result, Assets& assetService)
    : BaseDialog(assetService), _result(std::move(result)) {
    closeOnOverlayClick = false;
}

void MinigameEndDialog::draw() {
    BaseDialog::draw();
    drawBackground();
    const bool isRecord = keepBestTime();
    logResult();
    for (int index = 0; index < MAX_MINIGAME_STARS; ++index)
        drawStar(index, isRecord);
    drawTexts(isRecord);
    if (isRecord) {
        Game& game = Game::getInstance();
        // The count reads the stored best times, which already include this one. Without a record
        // they are unchanged, and so is the count.
        game.achievements().updateProgress(Key::wonAllMinigames, countWonMiniGames(game.settings().miniGameHighscore));
    }
    drawNextArrow();
}

// An empty entry means no time yet, so a first time is a record. An equal time is not: against a
// best of 12.3, 12.3 returns false and 12.2 is stored. The comparison uses unrounded seconds, so a
// record may read the same as the time it beats.
bool MinigameEndDialog::keepBestTime() const {
    Settings& settings = Game::getInstance().settings();
    std::optional<double>& best = settings.miniGameHighscore[_result.game->ct_mini_game_id];
    if (best && *best <= _result.time)
        return false;
    best = _result.time;
    settings.save();
    return true;
}

void MinigameEndDialog::logResult() const {
    Game::getInstance().backend().logEvent(fmt::format("minigame {} result", _result.game->local_key),
                                           {{"time", _result.time}, {"stars", fmt::format("s{}", _result.stars)}});
}

void MinigameEndDialog::drawStar(int index, bool isRecord) {
    const double pad = setW / 10;
    auto& star = addChild(assets.makeImage(Key::starYellow));
    star.centerPivot();
    // With a width of 1000 the pad is 100, and the stars stand at 300, 500 and 700.
    star.setPosition(std::trunc(pad + (index + 1) * (setW - 2 * pad) / (MAX_MINIGAME_STARS + 1)), setH / 4);
    if (index >= _result.stars) {
        star.setAlpha(UNEARNED_STAR_ALPHA);
        return;
    }

    const double delay = index * STAR_INTERVAL_SECONDS;
    if (isRecord) {
        // The gold star lies on the yellow one with the same size, place and spin, so the two turn
        // as one while the gold fades in.
        auto& gold = add<engine::Image>(assets.getTextureFromAtlas(Key::pause_star));
        gold.centerPivot();
        gold.setSize(star.width(), star.height());
        gold.setPosition(star.position());
        gold.setAlpha(0);
        spinIn(gold, delay);
        engine::tween(gold, GOLD_FADE_SECONDS).alpha(1).delay(delay + STAR_INTERVAL_SECONDS);
    }
    // Hidden until its own turn begins, or a later star would stand there at its start angle
    // during the delay.
    star.setVisible(false);
    spinIn(star, delay).onStart([&star] { star.setVisible(true); });
}

void MinigameEndDialog::drawTexts(bool isRecord) {
    auto& time = add<engine::TextField>(setW, setH / 4, formatTenths(_result.time),
                                        QuorvaneTheme::semibold(QuorvaneTheme::bigFontSize));
    time.setY(std::trunc(setH / 4 + setH / 6));
    time.setAutoSize(engine::AutoSize::Vertical);
    if (_result.data) {
        engine::TextFormat format = QuorvaneTheme::semibold(QuorvaneTheme::mediumFontSize);
        format.vAlign = engine::VAlign::Top;
        // Hangs from the bottom of the time's box, so that box must have its place and auto-size
        // before its bounds are read.
        add<engine::TextField>(setW, setH / 2, *_result.data, format).setY(time.bounds().bottom());
    }
    if (isRecord)
        add<engine::TextField>(setW, setH / 8, Game::text(LocalKey::NEW_MINIGAME_HIGHSCORE),
                               QuorvaneTheme::semibold(QuorvaneTheme::smallFontSize));
}

void MinigameEndDialog::drawNextArrow() {
    auto& arrow = add<SButton>(assets.getTextureFromAtlas(Key::arrow_next));
    arrow.setPosition(setW - ARROW_INSET * arrow.width(), setH - ARROW_INSET * arrow.height());
    arrow.setAlpha(0);
    // Three stars give 2 * 0.25 + 1 = 1.5 seconds, one star gives 1.
    const double lastStarAtRest = (_result.stars - 1) * STAR_INTERVAL_SECONDS + STAR_TURN_SECONDS;
    engine::tween(arrow, ARROW_FADE_SECONDS).alpha(1).delay(lastStarAtRest);
    arrow.on(TRIGGERED, *this, [this] { dispatch(COMPLETE); });
}

} // namespace quorvane
