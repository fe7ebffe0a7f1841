/*
 * Lays out the widgets of a round and animates them on request; the rules of the round stay
 * outside, and taps on answers leave as events. Answers are addressed by their place on the board,
 * counted from 0 at the top, and a shuffle supplies the text for each place. Two lists are kept:
 * the slides recorded during construction, which slideAway and slideBack replay, and the removals
 * under way, which the next question brings to an end.
 */
#include "part/round/RoundBoard.h"

#include "core/Assets.h"
#include "db/vo/QuestionVO.h"
#include "engine/motion/Tween.h"
#include "game/effects/StarParticles.h"
#include "part/AnswerButton.h"
#include "part/BrainTimer.h"
#include "part/ButtonWCounter.h"
#include "part/LevelPanel.h"
#include "part/QuestionBar.h"
#include "part/SButton.h"

#include <cmath>

using namespace engine;

namespace quorvane {
namespace {

/// Shares of the screen's width or height.
constexpr double MARGIN_X = 0.055;
constexpr double LEVELS_TOP = 0.01;
constexpr double LEVELS_WIDTH = 0.52;
constexpr double QUESTION_TOP = 0.1;
constexpr double QUESTION_BOTTOM = 0.3;
constexpr double ANSWERS_TOP = 0.43;
constexpr double ANSWER_HEIGHT = 0.125;
constexpr double ANSWER_PITCH = 0.135;

constexpr double BURST_SECONDS = 0.8;
constexpr double LABEL_OUT_STAGGER_SECONDS = 1.0 / 15;
constexpr double LABEL_IN_STAGGER_SECONDS = 0.1;
constexpr double SLIDE_AWAY_SECONDS = 1.2;
constexpr double SLIDE_BACK_SECONDS = 1;
constexpr double REMOVAL_DELAY_SECONDS = 1.5;
constexpr double REMOVAL_SECONDS = 1.5;
constexpr double SHAKE_DISTANCE = 12;

} // namespace

RoundBoard::RoundBoard(Assets& assets, double width, double height, double timeLimitSeconds) : _assets(assets) {
    addAnswers(width, height);
    addHeading(width, height);
    addTools(width, height, timeLimitSeconds);
}

void RoundBoard::addAnswers(double width, double height) {
    // Each answer starts 0.135 of the height below the last and is 0.125 high, so 0.01 is left
    // between them; position 2 starts at 0.43 + 0.27 = 0.70. Even positions leave to the right and
    // odd ones to the left, by more than a screen's width.
    for (int position = 0; position < std::ssize(_answers); ++position) {
        auto& answer =
            add<AnswerButton>(_assets, std::round((1 - 2 * MARGIN_X) * width), std::round(ANSWER_HEIGHT * height));
        answer.setLetterID(position);
        answer.on(TRIGGERED, *this, [this, position] { dispatch(ANSWER_TAPPED, position); });
        placeSliding(answer, {MARGIN_X * width, (ANSWERS_TOP + position * ANSWER_PITCH) * height},
                     {(position % 2 == 0 ? 1.1 : -1.1) * width, 0});
        _answers[position] = &answer;
    }
}

void RoundBoard::addHeading(double width, double height) {
    _questionBar = &add<QuestionBar>(_assets, width, std::round((QUESTION_BOTTOM - QUESTION_TOP) * height));
    placeSliding(*_questionBar, {0, QUESTION_TOP * height}, {0, -height / 2});

    _pauseBtn = &add<SButton>(_assets.getTextureFromAtlas(Key::pauseBtn));
    _pauseBtn->setName("pauseBtn");
    // The scale is set first, as the position is worked out from the scaled size.
    _pauseBtn->setScale(Assets::scaleFromSet);
    placeSliding(*_pauseBtn, {width - 1.1 * _pauseBtn->width(), (QUESTION_TOP * height - _pauseBtn->height()) / 2},
                 {0, -0.3 * height});

    _levelPanel = &add<LevelPanel>(LEVELS_WIDTH * width);
    _levelPanel->setPosition(std::round(MARGIN_X * width), std::round(LEVELS_TOP * height));
}

void RoundBoard::addTools(double width, double height, double timeLimitSeconds) {
    _bombBtn = &add<ButtonWCounter>(_assets.getTextureFromAtlas(Key::bombBtn));
    _bombBtn->setName("bombBtn");
    _bombBtn->setScale(Assets::scaleFromSet);
    // Centres the button between the question and the answers. With a height of 1000 and a button
    // 90 high, the top is (730 - 90) / 2 = 320, so the button fills 320 to 410 of the gap from 300
    // to 430. The help button and the timer share this top.
    const double top = std::round(((QUESTION_BOTTOM + ANSWERS_TOP) * height - _bombBtn->height()) / 2);
    _bombBtn->setPosition(std::round(MARGIN_X * width), top);

    _helpBtn = &add<SButton>(_assets.getTextureFromAtlas(Key::minigameIcon1));
    _helpBtn->setName("helpBtn");
    _helpBtn->setScale(Assets::scaleFromSet);
    _helpBtn->setPosition(std::round(_bombBtn->x() + 1.15 * _bombBtn->width()), top);

    _timer = &add<BrainTimer>(timeLimitSeconds);
    _timer->init(std::round(_bombBtn->height()), _assets);
    placeSliding(*_timer, {(1 - MARGIN_X) * width - _timer->width(), top}, {width / 3, 0});

    _particles = &add<StarParticles>(_assets);
    _particles->emissionRate *= 2;
    // The burst comes from the middle of the bomb button, which must already be in its final
    // place.
    _particles->setPosition(_bombBtn->bounds().center());
}

// Puts the widget at its home and records both ends of its slide. The home is rounded to whole
// pixels and the way is added to the rounded place. The record is not updated afterwards, so a
// widget moved by other means returns to the place given here.
void RoundBoard::placeSliding(DisplayObject& widget, Point home, Point way) {
    widget.setPosition(std::round(home.x), std::round(home.y));
    _slides.push_back({&widget, widget.position(), widget.position() + way});
}

// The id becomes part of the texture's name: 3 asks for the prefix followed by "3.png", which the
// atlas must contain.
void RoundBoard::showHelpIcon(int helpId) {
    _helpBtn->setUpTexture(_assets.getTextureFromAtlas(Key::minigameIconPrefix + std::to_string(helpId) + ".png"));
}

void RoundBoard::showQuestion(const QuestionVO& question, const QuestionShuffle& shuffle) {
    // Has to come before the answers are reset: a fade still running from the last question would
    // go on hiding the new answer.
    finishRemovals();
    _questionBar->setText(question.text.value_or(""));
    for (int position = 0; position < std::ssize(_answers); ++position) {
        _answers[position]->showNormal();
        _answers[position]->setLabel(shuffle.getAnswer(position));
    }
    // A difficulty level of 0 is shown as level 1.
    _levelPanel->showLevel(question.difficultyLevel + 1);
}

// The correct answer is marked in any case. Without a choice the others are all marked incorrect;
// with one, only a wrong choice is, and the rest are disabled. For correct = 2 and chosen = 0,
// position 2 is shown as correct, 0 as incorrect and 1 as disabled.
void RoundBoard::showOutcome(int correct, std::optional<int> chosen) {
    for (int position = 0; position < std::ssize(_answers); ++position) {
        if (position == correct)
            _answers[position]->showCorrect();
        else if (!chosen || position == chosen)
            _answers[position]->showIncorrect();
        else
            _answers[position]->setEnabled(false);
    }
}

void RoundBoard::burstBomb() {
    _particles->start(BURST_SECONDS);
}

void RoundBoard::blowTextsAway() {
    // The labels leave one after another from the top: position 3 starts 3 / 15 = 0.2 seconds
    // after position 0.
    for (int position = 0; position < std::ssize(_answers); ++position)
        _answers[position]->bombAnimation(position * LABEL_OUT_STAGGER_SECONDS);
    _questionBar->bombAnimation();
}

// Brings back the labels only; the text of the question is left alone.
void RoundBoard::bringLabelsBack() {
    for (int position = 0; position < std::ssize(_answers); ++position)
        _answers[position]->setLabelAfterBombAnimation(position * LABEL_IN_STAGGER_SECONDS);
}

void RoundBoard::slideAway() {
    for (const Slide& slide : _slides)
        tween(*slide.widget, SLIDE_AWAY_SECONDS).position(slide.away.x, slide.away.y).easing(ease::expoOut);
    // These three have no recorded slide. They fade in place, in step with the widgets that move.
    tween(*_bombBtn, SLIDE_AWAY_SECONDS).alpha(0).easing(ease::expoOut);
    tween(*_helpBtn, SLIDE_AWAY_SECONDS).alpha(0).easing(ease::expoOut);
    tween(*_levelPanel, SLIDE_AWAY_SECONDS).alpha(0).easing(ease::expoOut);
}

void RoundBoard::slideBack() {
    // The target is the recorded home and not a distance, so the widgets end in the right place
    // even if they had not gone all the way.
    for (const Slide& slide : _slides)
        tween(*slide.widget, SLIDE_BACK_SECONDS).position(slide.home.x, slide.home.y).easing(ease::expoOut);
    tween(*_bombBtn, SLIDE_BACK_SECONDS).alpha(1).easing(ease::expoOut);
    tween(*_helpBtn, SLIDE_BACK_SECONDS).alpha(1).easing(ease::expoOut);
    tween(*_levelPanel, SLIDE_BACK_SECONDS).alpha(1).easing(ease::expoOut);
}

// The answer is marked at once, begins to fade after 1.5 seconds and is gone after 3. The tween is
// kept so that finishRemovals can cut this short. A position outside the board makes at() throw.
void RoundBoard::removeAnswers(const std::vector<int>& positions) {
    for (const int position : positions) {
        AnswerButton& answer = *_answers.at(position);
        answer.showIncorrect();
        _hideButtonsTweens.push_back({&answer, tween(answer, REMOVAL_SECONDS).alpha(0).delay(REMOVAL_DELAY_SECONDS)});
    }
}

void RoundBoard::finishRemovals() {
    // The list is emptied as it is taken, so a second call finds nothing to do.
    for (const Removal& removal : std::exchange(_hideButtonsTweens, {})) {
        // The tween may be gone by now; the alpha is set in either case, so a fade cut short ends
        // like a complete one.
        if (removal.fade)
            removal.fade->kill();
        removal.answer->setAlpha(0);
    }
}

void RoundBoard::shakeHelpBtn() {
    // Read once and captured by each step, so the whole shake is measured from one place: 12
    // scaled units to the left, 12 to the right, then back home, in 0.2 + 0.25 + 0.7 = 1.15
    // seconds.
    const double home = _helpBtn->x();
    const double distance = SHAKE_DISTANCE * Assets::gfxScale;
    tween(*_helpBtn, 0.2).x(home - distance).easing(ease::quadOut).onComplete([=, this] {
        tween(*_helpBtn, 0.25).x(home + distance).easing(ease::quadOut).onComplete([=, this] {
            tween(*_helpBtn, 0.7).x(home).easing(ease::elasticOut);
        });
    });
}

} // namespace quorvane
