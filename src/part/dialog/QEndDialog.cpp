/*
 * Shows how a question ended and lets the player move on or share it. draw() turns the stored
 * result code into one of three layouts, then puts the arrow and the share button on top. The
 * picture buttons and the arrow come from one helper and dispatch the same COMPLETE, so a listener
 * cannot tell which was tapped. Sharing runs beside that path: it puts the active scene into its
 * waiting state, and the service's answer is reported on that scene, not on the dialog.
 */
#include "part/dialog/QEndDialog.h"

#include "core/Assets.h"
#include "engine/motion/Tween.h"
#include "engine/runtime/Runtime.h"
#include "engine/text/TextField.h"
#include "game/AnswerResult.h"
#include "multiplayer/FacebookService.h"
#include "part/SButton.h"
#include "part/announcement/SmallInfoAnnouncement.h"
#include "part/round/RingingAlarm.h"
#include "scene/Scene.h"
#include "theme/QuorvaneTheme.h"

using namespace engine;

namespace quorvane {
namespace {

constexpr double BACKGROUND_ALPHA = 0.8;
constexpr double VERDICT_FONT_SIZE = 127;
constexpr double TIME_UP_FONT_SIZE = 110;

} // namespace

QEndDialog::QEndDialog(int answerCode, Assets& assetService, QuestionPtr question)
    : BaseDialog(assetService), _result(answerCode), _question(std::move(question)) {
    closeOnOverlayClick = false;
}

void QEndDialog::draw() {
    BaseDialog::draw();
    drawBackground();
    // Set after drawBackground(), and on the background alone, so that the verdict and the buttons
    // stay opaque.
    background->setAlpha(BACKGROUND_ALPHA);

    switch (_result) {
    case AnswerResult::CORRECT: drawCorrect(); break;
    case AnswerResult::TIME_RAN_OUT: drawTimeUp(); break;
    // A code that is neither CORRECT nor TIME_RAN_OUT ends up here, so an unknown one is shown as
    // a wrong answer.
    default: drawIncorrect();
    }

    // Added after the verdict's own picture, so the arrow lies above it where the two overlap.
    SButton& arrow = addNextButton(Key::arrow_next, Assets::scaleFromSet);
    arrow.setName("next");
    PositionSetter::setPositionInContainer(arrow, Align::RIGHT, Align::BOTTOM, setW, setH, 0.25);
    addShareButton();
}

void QEndDialog::drawCorrect() {
    const double scale = Assets::gfxScale;
    const TextField& verdict = addVerdict(AnswerResult::getTextKey(_result), VERDICT_FONT_SIZE, setH / 3);

    SButton& glove = addNextButton(Key::correctGlove, Assets::scaleFromSet);
    // The 80 design units taken off before halving put the glove 40 left of the centre. Its top is
    // measured from the verdict's height, so a taller verdict pushes it down.
    glove.setPosition(wholeHalf(setW - 80 * scale - glove.width()), std::floor(verdict.height() + 60 * scale));
    // Read while the glove stands at its final place, since both the flight and the stars are
    // measured from there.
    const Rect place = glove.bounds();
    // With from() the given position is the start and the current one the end: the glove comes in
    // from 300 units to the left and 50 above.
    tween(glove, 0.6).position(place.x - 300 * scale, place.y - 50 * scale).from().delay(0.4).easing(ease::bounceOut);
    // Hidden until 0.48 s, just after the flight starts at 0.4 s, so the glove is not seen waiting
    // beforehand.
    glove.setVisible(false);
    delayedCall(glove, 0.48, [&glove] { glove.setVisible(true); });

    // This image is made just to learn the star's size and is dropped at once; addStar() makes the
    // ones that are shown.
    const Rect star = assets.makeImage(Key::starYellow)->bounds();
    // The stars overlap the glove's right edge. With that edge at 500 and a star 100 wide, their
    // left sides are at 432, 500 and 470. They start at 0.72, 0.95 and 0.75 s, before the glove's
    // flight ends at 1 s.
    addStar({place.right() - 0.68 * star.width, place.y - 15 * scale}, 0.72, 0.6);
    addStar({place.right(), place.y + 0.5 * star.height}, 0.95, 0.7);
    addStar({place.right() - 0.3 * star.width, place.y + 1.5 * star.height}, 0.75, 0.5);
}

// Takes the star's top left corner as its place. The pivot moves to the middle so that the star
// grows from there, which is why half its size is added back: a place of 432.6 and a width of 100
// give x = 482.
void QEndDialog::addStar(Point place, double delaySeconds, double seconds) {
    Image& star = addChild(assets.makeImage(Key::starYellow));
    // The stars lie over the glove, and would otherwise take taps meant for it.
    star.setTouchable(false);
    star.centerPivot();
    star.setPosition(std::floor(place.x) + star.width() / 2, std::floor(place.y) + star.height() / 2);
    tween(star, seconds).scale(0).alpha(0).from().delay(delaySeconds).easing(ease::elasticOut);
}

void QEndDialog::drawIncorrect() {
    addVerdict(AnswerResult::getTextKey(_result), VERDICT_FONT_SIZE, setH / 3);
    SButton& brain = addNextButton(Key::incorrect_brain, 1.25 * Assets::scaleFromSet);
    // Adding 65 design units before halving moves the brain 32.5 to the right of the centre.
    brain.setPosition(wholeHalf(setW - brain.width() + 65 * Assets::gfxScale), wholeHalf(setH - brain.height()));
}

void QEndDialog::drawTimeUp() {
    const double scale = Assets::gfxScale;
    TextField& verdict = addVerdict(LocalKey::TIME_UP_TEXT, TIME_UP_FONT_SIZE, 180 * scale);
    // Puts the text's lower edge 245 design units above the dialog's, whatever height the field
    // has.
    verdict.setPosition(20 * scale, setH - 245 * scale - verdict.height());

    // The dialog follows the screen's height, so the alarm does too.
    auto& alarm = add<RingingAlarm>(assets);
    alarm.setScale(Assets::scaleFromSetHeight);
    // Needs the scale set above, as it reads scaleY(). With both stage scales at 1, a clock 300
    // high and scaleY() at 0.8, y is 100 + (100 + 150) * 0.8 = 300.
    alarm.setPosition(setW / 2, 100 * scale + (100 * Assets::gfxScaleSet + alarm.clockHeight() / 2) * alarm.scaleY());
}

// The height arrives already scaled by the caller, whereas the font size is a design size that is
// scaled here.
TextField& QEndDialog::addVerdict(const char* textKey, double fontSize, double height) {
    return add<TextField>(setW, height, Game::text(textKey),
                          TextFormat{.font = Key::fontThirstyRoughName, .size = fontSize * Assets::scaleFromSet});
}

SButton& QEndDialog::addNextButton(const char* textureName, double scale) {
    auto& button = add<SButton>(assets.getTextureFromAtlas(textureName));
    button.setScale(scale);
    button.on(TRIGGERED, *this, [this] { dispatch(COMPLETE); });
    return button;
}

void QEndDialog::addShareButton() {
    const double scale = Assets::gfxScale;
    ButtonStyle style;
    style.normal = assets.getScale9Texture(Key::skin9_fb_blue, 0.3);
    style.labelFormat = QuorvaneTheme::semibold(std::floor(1.08 * QuorvaneTheme::smallFontSize), 0xFFFFFF);
    // Set before the label is measured below, because bold text runs wider.
    style.labelFormat.bold = true;
    style.padding = 18 * scale;

    const std::string label = Game::text(LocalKey::FB_SHARE);
    auto& button = add<SkinnedButton>(style);
    button.setName("share");
    button.setLabel(label);
    // A throwaway field measures the label, so the button fits every translation: 200 pixels of
    // text at scale 1 make it 250 wide, 25 to spare on each side.
    button.setWidth(std::ceil(TextField(0, 0, label, style.labelFormat).naturalWidth() + 2 * 25 * scale));
    button.setPosition(std::trunc(65 * scale), std::trunc(setH - 165 * scale));
    button.on(TRIGGERED, *this, [this] { share(); });
}

// Needs an active scene and a question. The callbacks capture the scene and a copy of the height
// but not the dialog, so an answer may arrive after the dialog has gone.
void QEndDialog::share() {
    Game& game = Game::getInstance();
    Scene& scene = *game.activeScene();
    const auto shared = [&scene] {
        scene.clearWait();
        SmallInfoAnnouncement::toast(Game::text(LocalKey::SHARE_SUCCESSFUL));
    };
    const auto failed = [&scene, height = setH](const SocialReason& reason) {
        scene.clearWait();
        scene.showError("Share failed: " + reason.value_or("Permission refused"), height);
    };
    // Comes before the request, so that even an immediate answer finds the wait there to clear.
    scene.showWait();
    game.fb().shareQuestion(*_question, {scene, shared}, {scene, failed});
}

} // namespace quorvane
