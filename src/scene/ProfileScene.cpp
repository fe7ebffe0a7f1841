/*
 * Builds the player's hub around a ring whose size determines _layout, from which the bubbles, the
 * avatar and the hint take their places. Controls set up through link change the screen only while
 * no transition runs. The corrector's bubbles come late: once the transition is over,
 * testForCorrector asks the database for success rates, and the last answer leads to
 * admitIfCorrector. The counters are kept in _coins and _bombs for refreshing and for the move to
 * CoinsScene, and _coins also marks the layer for late bubbles.
 */
#include "scene/ProfileScene.h"

#include "core/AchievementService.h"
#include "core/Assets.h"
#include "core/LocalKey.h"
#include "core/Settings.h"
#include "db/IQuorvaneDatabase.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "engine/text/TextField.h"
#include "flx/UserProxy.h"
#include "game/CorrectorRules.h"
#include "nat/INative.h"
#include "part/BubbleButton.h"
#include "part/CounterDisplay.h"
#include "part/FHeader.h"
#include "part/SButton.h"
#include "part/avatar/AvatarRenderer.h"
#include "part/dialog/YesNoDialog.h"
#include "part/help/HelpHint.h"
#include "part/profile/CircleBtn.h"
#include "part/profile/SupportMail.h"
#include "scene/AchievementScene.h"
#include "scene/CoinsScene.h"
#include "scene/CorrectScene.h"
#include "scene/FlaggedQScene.h"
#include "scene/LoginScene.h"
#include "scene/ProfilePicEditorScene.h"
#include "scene/SubmitQScene.h"
#include "scene/TitleScene.h"
#include "theme/QuorvaneTheme.h"

using namespace engine;

namespace quorvane {
namespace {

constexpr int CORRECTOR_HINT_FLAG = 2;
constexpr double BADGE_DELAY_SECONDS = 0.35;
constexpr double AVATAR_SCALE = 0.95;
constexpr double HINT_WIDENING = 1.02;
constexpr double BUBBLE_FONT_SHARE = 0.23;

constexpr double IDENTITY_HEIGHT = 70;
constexpr double COUNTERS_BELOW_HEADER = 50;
constexpr double REFRESH_MARGIN = 0.2;
constexpr double SUPPORT_DIALOG_HEIGHT = 450;

// In radii of the white disc, from its centre.
constexpr double NAME_MIDDLE = -0.78;
// y grows downwards, so with a radius of 300 the name stands 234 above the centre and this caption
// 258 below it, each 60 high.
constexpr double EDIT_MIDDLE = 0.86;
constexpr double CAPTION_HEIGHT = 0.2;

} // namespace

void ProfileScene::initScene() {
    const bool isGuest = game.userProxy().currentUser().isGuest();
    addHeader(Game::text(LocalKey::PROFILE_TITLE), [this] { game.show<TitleScene>(); });
    if (!isGuest)
        addIdentityLine();
    // Must precede the bubbles, since it fills _layout.
    addRing();
    link(addBubble(LocalKey::FLAGGED_QUESTIONS, _layout.leftBubble), [this] { game.show<FlaggedQScene>(); });
    if (isGuest)
        link(addBubble(LocalKey::DO_LOGIN, _layout.rightBubble), [this] { game.show<LoginScene>(); });
    addCounters();
    addRefreshButton();

    game.userProxy().refreshPlayerStatus();
    // Waiting for the end of the slide means that late bubbles and the hint appear on a screen
    // that stands still.
    game.once(Game::TRANSITION_COMPLETE, *this, [this] { testForCorrector(); });
}

void ProfileScene::addIdentityLine() {
    const BrainUser& player = game.userProxy().currentUser();
    // Every type other than Email is shown as Facebook. Guests have no such line, as initScene
    // leaves it out for them.
    const std::string login = player.authType == kits::AuthType::Email ? "email" : "Facebook";
    auto& line = add<TextField>(0.7 * stageWidth, IDENTITY_HEIGHT * gfxScale, "ID: " + player.id + " (" + login + ")",
                                QuorvaneTheme::regular(0.8 * QuorvaneTheme::smallFontSize));
    line.setWordWrap(false);
    positionSetter.setPosition(line, Align::CENTER, Align::BOTTOM);
    line.on(TOUCH, *this, [this, &line](const TouchEvent& event) {
        if (!event.touchOn(line, TouchPhase::Ended))
            return;
        // The listener goes after the first completed tap, so the question is asked once for each
        // time the screen is built.
        line.off(TOUCH, *this);
        confirm(LocalKey::CONTACT_SUPPORT, SUPPORT_DIALOG_HEIGHT * gfxScale, [this] { writeToSupport(); });
    });
}

void ProfileScene::addRing() {
    auto& ring = add<GreenCircleBtn>();
    // The ring is created before its place is known, because the layout is computed from its
    // scaled size.
    _layout = ProfileLayout(stageWidth, stageHeight, ring.realH() * scaleFromSet);
    ring.setNormalScale(scaleFromSet);
    ring.setPosition(_layout.ring);
    link(ring, [this] { game.show<AchievementScene>().previousScreen = NAME; });
    // Hung on the ring and not on the scene, because the callback holds a reference to the ring.
    delayedCall(ring, BADGE_DELAY_SECONDS, [&ring, achievements = game.achievements().getAllAchievements()] {
        ring.addAchievements(achievements);
    });

    auto& disc = add<WhiteCircleBtn>();
    disc.setScale(scaleFromSet);
    disc.setPosition(_layout.ring);
    addAvatarZone(disc.realH() * scaleFromSet);
}

void ProfileScene::addAvatarZone(double radius) {
    auto& zone = add<PressZone>();
    // With pivot and position equal, an unscaled zone has the same coordinates as the scene, so
    // points from _layout can be used inside it, while any scaling works from the middle of the
    // stage.
    zone.setPivot(stageWidth / 2, stageHeight / 2);
    zone.setPosition(zone.pivot());
    link(zone, [this] { game.show<ProfilePicEditorScene>(); });

    auto& avatar = zone.add<AvatarRenderer>();
    avatar.centerPivot();
    avatar.setScale(AVATAR_SCALE * scaleFromSet);
    avatar.setPosition(_layout.ring);

    const auto addCaption = [&](const std::string& text, const TextFormat& format, double middle) {
        auto& caption = zone.add<TextField>(radius, CAPTION_HEIGHT * radius, text, format);
        caption.setWordWrap(false);
        // A text wider than the radius is shrunk in proportion: at a radius of 300, a width of 400
        // and size 40, the size becomes 40 * 300 / 400 = 30.
        if (caption.naturalWidth() > radius)
            caption.setFontSize(format.size * radius / caption.naturalWidth());
        caption.centerPivot();
        caption.setPosition(_layout.ring + Point{0, middle * radius});
    };
    const double fontSize = QuorvaneTheme::smallFontSize;
    addCaption(game.userProxy().currentUser().name, QuorvaneTheme::semibold(fontSize), NAME_MIDDLE);
    addCaption(Game::text(LocalKey::EDIT), QuorvaneTheme::regular(fontSize, QuorvaneTheme::DARK_TEXT_COLOR),
               EDIT_MIDDLE);
}

// Until addCounters has run, _coins is null and the bubble goes on top. After that it takes the
// index of the coins display, and so lies below the counters and whatever was added after them.
BubbleButton& ProfileScene::addBubble(const char* labelKey, Point place) {
    auto bubble = std::make_unique<BubbleButton>(_layout.bubbleWidth, _layout.bubbleHeight, Game::text(labelKey));
    // The font follows the bubble's height up to the medium size: a bubble 200 high allows at most
    // 46.
    bubble->fontSize = std::min<double>(QuorvaneTheme::mediumFontSize, BUBBLE_FONT_SHARE * _layout.bubbleHeight);
    bubble->setPosition(place);
    // Bubbles that come late must still lie below a dialog that is already open.
    return addChildAt(std::move(bubble), _coins ? indexOf(*_coins) : numChildren());
}

void ProfileScene::addCounters() {
    const double top = FHeader::realHeight() + COUNTERS_BELOW_HEADER * gfxScale;
    const double margin = CounterDisplay::sideMargin();
    _coins = &add<CoinsDisplay>();
    _coins->setPosition(stageWidth - margin - _coins->getBackWidth(true), top);
    _coins->on(CoinsDisplay::EVENT_BUY_COINS, *this, [this] { goBuyCoins(); });
    _bombs = &add<BombsDisplay>(false);
    _bombs->setPosition(margin, top);
}

void ProfileScene::addRefreshButton() {
    auto& button = add<SButton>(game.assets().getTextureFromAtlas(Key::refresh));
    button.setScale(scaleFromSet);
    positionSetter.setPosition(button, Align::RIGHT, Align::BOTTOM, REFRESH_MARGIN);
    button.on(TRIGGERED, *this,
              [this] { confirm(LocalKey::CONFRIM_SERVER_REFRESH, stageHeight / 2, [this] { refreshFromServer(); }); });
}

void ProfileScene::link(DisplayObject& control, std::function<void()> go) {
    control.on(TRIGGERED, *this, [this, go = std::move(go)] {
        // Tested at the time of the tap, not when the control is linked. Without it, a second tap
        // during the slide would start another change of screen.
        if (!game.isInTransition())
            go();
    });
}

void ProfileScene::confirm(const char* textKey, double height, std::function<void()> yes) {
    showDialog<YesNoDialog>(height, Game::text(textKey), game.assets())
        .on(YesNoDialog::EVENT_YES, *this, std::move(yes));
}

void ProfileScene::testForCorrector() {
    // A local copy, so the span below stays valid even if the user's packs change while the
    // queries are being started.
    const std::vector<int> packs = game.userProxy().currentUser().packs;
    if (!hasPlayedEnoughToCorrect(static_cast<int>(packs.size()),
                                  game.achievements().getProgress(Key::correctQuestions)))
        return admitIfCorrector(false);

    // Runs once for each answered query and collects the rates in order of arrival. The test for
    // equality lets the verdict fall once, with the last answer; until then no corrector bubble
    // appears.
    const auto collect = [this](int /*packId*/, double rate) {
        _successRates.push_back(rate);
        if (_successRates.size() == PACKS_FOR_CORRECTOR)
            admitIfCorrector(playsWellEnoughToCorrect(_successRates));
    };
    // first needs at least PACKS_FOR_CORRECTOR entries, so hasPlayedEnoughToCorrect has to turn
    // away anyone with fewer packs.
    for (const int packId : std::span(packs).first(PACKS_FOR_CORRECTOR))
        game.db().getPackSuccessRate(packId, {*this, collect});
}

void ProfileScene::admitIfCorrector(bool playsWell) {
    // Success in play is just one of the facts weighed, which is why testForCorrector calls this
    // even for someone who has played too little.
    const CorrectorStanding standing{.isGuest = game.userProxy().currentUser().isGuest(),
                                     .isSuperUser = game.isSuperUser(),
                                     .playsWell = playsWell,
                                     .approvedOnRecord = game.achievements().getProgress(Key::numApprovedQuestions),
                                     .approvedOnDevice = game.settings().numApprovedQuestions};
    if (!standing.isCorrector())
        return;
    link(addBubble(LocalKey::MY_QUESTIONS, _layout.rightBubble), [this] { game.show<SubmitQScene>(); });
    link(addBubble(LocalKey::CORRECTION, _layout.lowerBubble), [this] { game.show<CorrectScene>(); });
    // Asked only after the standing is known, so that a visit by someone who is not a corrector
    // does not use up the hint.
    if (game.once<ProfileScene>(CORRECTOR_HINT_FLAG))
        showCorrectorHint();
}

void ProfileScene::showCorrectorHint() {
    const double width = HINT_WIDENING * _layout.bubbleWidth;
    const double height = HINT_WIDENING * _layout.bubbleHeight;
    // The bubble's place is its middle, while the rectangle starts at its top left corner. A
    // bubble 200 wide at x 500 gives a width of 204 and a left edge of 398.
    const Rect focus{_layout.lowerBubble.x - width / 2, _layout.lowerBubble.y - height / 2, width, height};
    HelpHint::showHint(*this, Game::text(LocalKey::HINT_CORRECTOR), focus, HelpHint::Vertical::Center)
        .on(HelpHint::HINT_OVER, *this, [] { HelpHint::disappearCurrent(); });
}

// Makes its own transition check, because the coins display reports through EVENT_BUY_COINS and
// does not go through link.
void ProfileScene::goBuyCoins() {
    if (game.isInTransition())
        return;
    // The next screen has its counters in the same places, so these stand still above the slide until it shows them.
    for (DisplayObject* counter : std::initializer_list<DisplayObject*>{_coins, _bombs}) {
        // Moving the counter out of this scene lets it stay in place while the scene slides away.
        stage().content().adopt(*counter);
        counter->setTouchable(false);
        // The counter itself owns this listener, so its removal does not depend on this scene
        // still existing when the slide ends.
        game.once(Game::TRANSITION_COMPLETE, *counter, [counter] { counter->dispose(); });
    }
    CoinsScene& coins = game.show<CoinsScene>();
    coins.previousScreen = NAME;
    // The new scene's own counters start hidden, or both sets would be visible during the slide.
    coins.startWithHidenCoins();
    coins.startWithHidenBombs();
}

void ProfileScene::refreshFromServer() {
    showWait();
    // Both outcomes must call clearWait, or the wait display would stay. Only success renews the
    // counters; a failure leaves the old numbers standing.
    const auto refreshed = [this] {
        clearWait();
        _coins->refreshCoins();
        _bombs->refreshBombs();
    };
    const auto failed = [this] {
        clearWait();
        showError(Game::text(LocalKey::SERVER_CONNECTION_FAILED));
    };
    game.userProxy().refresh({*this, refreshed}, {*this, failed});
}

void ProfileScene::writeToSupport() {
    // Game::LANG is dereferenced, so it must hold a language by the time the player confirms.
    const SupportMail mail = SupportMail::compose(*Game::LANG, game.userProxy().id());
    game.nativeInterface().sendEmail(Game::cfg("supportEmail"), mail.subject, mail.body);
}

} // namespace quorvane
