/*
 * Lays out the credits below the header, with the hint switch inside their content and the version
 * at the bottom, and listens for finished touches on the whole scene. A tick goes straight into
 * the settings in memory, and leaving through the header saves them. Finished taps go to
 * countCornerTap, which stops the listening once a corner series is complete and then either
 * copies the database or empties it and passes on to UpdateScene.
 */
#include "scene/AboutScene.h"

#include "android/db/AndroidDatabase.h"
#include "core/Assets.h"
#include "core/LocalKey.h"
#include "core/Settings.h"
#include "engine/controls/TextureButton.h"
#include "engine/runtime/Log.h"
#include "engine/text/TextField.h"
#include "part/AboutSwfContainer.h"
#include "part/FHeader.h"
#include "scene/TitleScene.h"
#include "scene/UpdateScene.h"
#include "theme/QuorvaneTheme.h"

using namespace engine;

namespace quorvane {
namespace {

constexpr double CREDITS_MARGIN = 150;
constexpr double HINT_LABEL_SHARE = 0.75;
constexpr double CHECK_BOX_SIDE = 106;
constexpr double CHECK_BOX_GAP = 30;
constexpr double VERSION_HEIGHT = 70;
constexpr double VERSION_MARGIN = 20;
constexpr double CORNER_SIDE = 75;

// Zeroes lastQuestionUpdate and saves it before UpdateScene is shown, so the reset does not depend
// on how that screen ends. The pack count is only logged, and nothing waits for it.
void goToUpdate(Game& game) {
    game.database().getPacksCount({game, [](const std::string& counts) { log("After the wipe: " + counts); }});
    game.settings().lastQuestionUpdate = 0;
    game.settings().save();
    game.show<UpdateScene>().nextScreen = TitleScene::NAME;
}

} // namespace

void AboutScene::initScene() {
    const double top = FHeader::realHeight() + CREDITS_MARGIN * gfxScale;
    auto& swfContainer = add<AboutSwfContainer>(stageWidth, stageHeight - top);
    swfContainer.setY(top);
    addHintSwitch(swfContainer.content());
    addVersion();
    addHeader(Game::text(LocalKey::ABOUT_TITLE), [this] { backhandler(); });

    _counting = on(TOUCH, *this, [this](const TouchEvent& event) {
        if (const Touch* tap = event.touchOn(*this, TouchPhase::Ended))
            countCornerTap(tap->position);
    });
}

void AboutScene::addHintSwitch(Container& parent) {
    const double side = CHECK_BOX_SIDE * gfxScale;
    auto& label = parent.add<TextField>(HINT_LABEL_SHARE * stageWidth, side, Game::text(LocalKey::SHOW_HINT_CHECK_BOX),
                                        QuorvaneTheme::semibold(QuorvaneTheme::mediumFontSize, 0, HAlign::Right));

    auto& box = parent.add<CheckBox>(game.assets().getTextureFromAtlas(Key::price_red_circle),
                                     game.assets().getTextureFromAtlas(Key::checkBoxChecked));
    // Set before the CHANGE handler is attached, so that showing the stored state does not run
    // showHelpChangeHandler.
    box.setSelected(game.settings().showHelp);
    box.scaleToWidth(side);
    box.setX(label.width() + CHECK_BOX_GAP * gfxScale);
    box.on(CHANGE, *this, [this, &box] { showHelpChangeHandler(box.isSelected()); });
}

void AboutScene::addVersion() {
    auto& version =
        add<TextField>(stageWidth - VERSION_MARGIN * gfxScale, VERSION_HEIGHT * gfxScale, "v" + Game::APP_VERSION,
                       QuorvaneTheme::regular(QuorvaneTheme::smallFontSize, 0, HAlign::Right));
    version.setY(stageHeight - version.height());
    version.setTouchable(false);
}

// One tick overwrites the general, the package and the per-minigame hints alike, so any
// differences between them are lost. Nothing is written to storage here.
void AboutScene::showHelpChangeHandler(bool ticked) {
    Settings& settings = game.settings();
    settings.showHelp = ticked;
    settings.showPackageHelp = ticked;
    for (const CtMiniGame* miniGame : CtMiniGame::values())
        settings.showMinigameHelp[miniGame->ct_mini_game_id] = ticked;
}

void AboutScene::backhandler() {
    game.settings().save();
    game.show<TitleScene>();
}

void AboutScene::countCornerTap(Point tap) {
    const double side = CORNER_SIDE * gfxScale;
    // Both series hear of each tap, as a hit or a miss, so both results are taken before either is
    // tested; joining the calls with || could keep the second from counting. On a stage of 1000 by
    // 1600 at scale 1 the corners are x > 925 with y < 75, and x < 75 with y > 1525.
    const bool dumps = _backdoorDBdump.count(tap.x > stageWidth - side && tap.y < side);
    const bool clears = _backdoorClearDB.count(tap.x < side && tap.y > stageHeight - side);
    if (!dumps && !clears)
        return;
    _counting.cancel();
    if (dumps)
        dumpDatabase();
    else
        clearDatabase();
}

void AboutScene::dumpDatabase() {
    // Without a copy the screen stays, and the counting stays stopped: the gesture fires once a visit.
    game.database().saveDatabaseToFile({*this, [this] { game.show<TitleScene>(); }},
                                       {*this, [this](const std::string& reason) { showError(reason); }});
}

void AboutScene::clearDatabase() {
    // The game owns the answer: the emptied store must be filled again even if the player has left by then.
    game.database().clearDatabaseQuestionsAndPacks({game, [&root = game] { goToUpdate(root); }});
}

} // namespace quorvane
