/*
 * Lets the player look for an opponent by mail address, by player id, among friends or at random.
 * The content sits in _panel, which starts as the choice of method and is replaced when a mail or
 * id form slides in. The ways to search all end in _search, which reports a found player to
 * reveal(); after the reveal EVENT_PLAYER_FOUND goes out and the dialog disappears. Since
 * disappear() drops _search, handlers test it before use.
 */
#include "part/dialog/FindPlayerDialog.h"

#include "core/Assets.h"
#include "core/Key.h"
#include "core/LocalKey.h"
#include "engine/display/Image.h"
#include "engine/motion/Tween.h"
#include "engine/text/TextField.h"
#include "flx/UserProxy.h"
#include "mobile/ContactList.h"
#include "nat/INative.h"
#include "part/BubbleButton.h"
#include "part/InputStyle.h"
#include "part/MailInput.h"
#include "part/SButton.h"
#include "part/dialog/ContactsListPicker.h"
#include "part/dialog/FbFriendPickerDialog.h"
#include "part/finder/OpponentReveal.h"
#include "scene/Scene.h"
#include "theme/QuorvaneTheme.h"
#include "utils/QuorUtils.h"

using namespace engine;

namespace quorvane {
namespace {

constexpr double SLIDE_OUT_SECONDS = 0.4;
constexpr double FADE_SECONDS = 0.32;
constexpr int MAX_INPUT_CHARS = 64;

// Design lengths; a `_Y` is the middle of its part.
constexpr double MARGIN = 70;
constexpr double GAP = 30;
constexpr double TEXT_HEIGHT = 110;
constexpr double CONTROL_HEIGHT = 150;
constexpr double INPUT_PADDING = 24;
constexpr double HEADING_Y = 190;
constexpr double ICONS_Y = 470;
constexpr double ID_BUBBLE_Y = 850;
constexpr double RANDOM_BUBBLE_Y = 1200;
constexpr Point BUBBLE_SIZE{640, 270};
constexpr double MAIL_ICON_Y = 330;
constexpr double MAIL_INPUT_Y = 620;
constexpr double ID_INPUT_Y = 370;
constexpr double MY_ID_Y = 1060;
constexpr double SEND_ID_Y = 1230;
constexpr double BUTTON_WIDTH = 560;
constexpr double CONTACTS_HEIGHT = 1250;
constexpr double FRIEND_PICKER_CLEARANCE = 200;

double scaled(double designLength) {
    return designLength * Assets::gfxScale;
}

// Needs the object's final size, so set size and scale first. Fractions are cut: a width of 301
// centred on 500 gives x 349.
void centerAt(DisplayObject& object, double x, double y) {
    object.setPosition(std::trunc(x - object.width() / 2), std::trunc(y - object.height() / 2));
}

SkinnedButton& addButton(Container& parent, const std::string& label, double width) {
    auto& button = parent.addChild(QuorvaneTheme::prepareBtn(0, width - scaled(GAP)));
    button.setLabel(label);
    button.setSize(width, scaled(CONTROL_HEIGHT));
    return button;
}

TextFormat inputFormat() {
    return QuorvaneTheme::regular(1.12 * QuorvaneTheme::smallFontSize);
}

void mailOwnId() {
    Game& game = Game::getInstance();
    // Also opens the body, which ends with the player's own id.
    const std::string subject = Game::text(LocalKey::SEND_FRIEND_ID_MAIL_SUBJECT);
    game.nativeInterface().sendEmail("", subject, subject + " " + game.userProxy().id());
}

} // namespace

// Needs an active scene, and keeps a reference to it for errors and further dialogs.
FindPlayerDialog::FindPlayerDialog(Assets& assetService, const std::vector<ChallangePtr>& challanges)
    : BaseDialog(assetService), _scene(*Game::getInstance().activeScene()) {
    // A challenge without an opponent id still adds an entry, so the list is as long as the
    // challenges.
    for (const ChallangePtr& row : challanges)
        _challangedPlayerIds.push_back(row->opponentId.value_or(""));
    _search.emplace(_scene, _challangedPlayerIds,
                    Callback<const BrainUserPtr&>{*this, [this](const BrainUserPtr& found) { reveal(found); }});
}

void FindPlayerDialog::draw() {
    BaseDialog::draw();
    drawBackground();
    // Made before any content, as the drawing methods add to it. The close button is added to the
    // dialog instead, so it stays in place while panels change.
    _panel = &add<Container>();
    drawMethodChoice();
    drawCloseBtn();
}

void FindPlayerDialog::drawMethodChoice() {
    addText(Game::text(LocalKey::FIND_OPPONENT_VIA), 1.2 * QuorvaneTheme::mediumFontSize, HEADING_Y);

    const auto addIcon = [this](const char* texture, double x) -> SButton& {
        auto& icon = _panel->add<SButton>(assets.getTextureFromAtlas(texture));
        // Scaled before centerAt(), which works from the width and height.
        icon.setScale(Assets::scaleFromSet);
        centerAt(icon, x, scaled(ICONS_Y));
        return icon;
    };
    addIcon(Key::mailIconBig, 0.28 * setW).on(TRIGGERED, *this, [this] { drawMailPanel(); });
    addIcon(Key::fbIconBig, 0.7 * setW).on(TRIGGERED, *this, [this] { pickFriend(); });

    const auto addBubble = [this](const char* labelKey, double designY) -> BubbleButton& {
        auto bubble =
            std::make_unique<BubbleButton>(scaled(BUBBLE_SIZE.x), scaled(BUBBLE_SIZE.y), Game::text(labelKey));
        bubble->fontSize = 1.1 * QuorvaneTheme::mediumFontSize;
        bubble->setPosition(setW / 2, scaled(designY));
        return _panel->addChild(std::move(bubble));
    };
    addBubble(LocalKey::FIND_OPPONENT_VIA_ID, ID_BUBBLE_Y).on(TRIGGERED, *this, [this] { drawIdPanel(); });
    addBubble(LocalKey::RANDOM_PLAYER, RANDOM_BUBBLE_Y).on(TRIGGERED, *this, [this] {
        if (_search)
            _search->atRandom();
    });
}

void FindPlayerDialog::drawMailPanel() {
    slideToNewPanel();
    centerAt(_panel->addChild(assets.makeImage(Key::mailIconBig)), setW / 2, scaled(MAIL_ICON_Y));

    auto& input = _panel->add<MailInput>(setW - 2 * scaled(MARGIN), scaled(CONTROL_HEIGHT), inputFormat(), assets);
    centerAt(input, setW / 2, scaled(MAIL_INPUT_Y));
    input.setText("@");
    // The lambda may refer to the input because the controls that run it are the input itself and
    // a button in the same panel. It uses _search untested, as addSearchButton() has tested it by
    // then.
    addSearchButton(input, [this, &input] {
        if (input.holdsAddress())
            _search->byMail(input.text());
        else
            _scene.showError(Game::text(LocalKey::INVALID_MAIL));
    });
}

void FindPlayerDialog::drawIdPanel() {
    slideToNewPanel();
    addText(Game::text(LocalKey::ENTER_FRIEND_I_D), QuorvaneTheme::mediumFontSize, HEADING_Y);

    const bool hasContacts = ContactList::getInstance().hasUnchallanged(_challangedPlayerIds);
    // Leaves room for the plus button when there are contacts to offer. With setW 1000 and scale 1
    // the field is then 1000 - 140 - 180 = 680 wide, from 70 to 750, and the button runs from 780
    // to 930; without contacts the field is 860 wide.
    const double inputWidth = setW - scaled(2 * MARGIN + (hasContacts ? GAP + CONTROL_HEIGHT : 0));
    auto& input = _panel->add<TextInput>(inputWidth, scaled(CONTROL_HEIGHT), inputStyle(inputFormat(), INPUT_PADDING));
    centerAt(input, scaled(MARGIN) + inputWidth / 2, scaled(ID_INPUT_Y));
    // White space around the id is removed before the search.
    addSearchButton(input, [this, &input] { _search->byPlayerId(QuorUtils::trimWhiteSpace(input.text())); });

    if (hasContacts) {
        auto& plus = addButton(*_panel, "+", scaled(CONTROL_HEIGHT));
        // Follows the field's bounds, so the field has to be placed first.
        plus.setPosition(input.bounds().right() + scaled(GAP), input.y());
        plus.on(TRIGGERED, *this, [this, &input] { pickContact(input); });
    }

    addText(Game::text(LocalKey::MY_PLAYER_I_D) + Game::getInstance().userProxy().id(), QuorvaneTheme::smallFontSize,
            MY_ID_Y)
        .setColor(QuorvaneTheme::DARK_TEXT_COLOR);
    auto& sendId = addButton(*_panel, Game::text(LocalKey::SEND_FRIEND_I_D), scaled(BUTTON_WIDTH));
    centerAt(sendId, setW / 2, scaled(SEND_ID_Y));
    sendId.on(TRIGGERED, *this, mailOwnId);
}

// Replaces the panel in two steps: the old one slides out to the left for 0.4 seconds, then the
// new one fades in for 0.32. The caller can fill _panel at once, while it is still invisible.
void FindPlayerDialog::slideToNewPanel() {
    Container& old = *_panel;
    // Keeps a second tap from starting another change of panel during the slide.
    old.setTouchable(false);
    // Holds the old panel by its own reference, because _panel points to the new one by the time
    // the slide ends.
    tween(old, SLIDE_OUT_SECONDS).x(-setW).easing(ease::quadIn).onComplete([&old] { old.dispose(); });

    // Takes the old panel's place in the order, which keeps it beneath the close button.
    _panel = &addChildAt(std::make_unique<Container>(), indexOf(old));
    _panel->setAlpha(0);
    _panel->setTouchable(false);
    // Touches are let in when the fade starts; until then neither panel takes any.
    tween(*_panel, FADE_SECONDS).alpha(1).delay(SLIDE_OUT_SECONDS).onStart([this] { _panel->setTouchable(true); });
}

TextField& FindPlayerDialog::addText(const std::string& text, double fontSize, double designY) {
    auto& field =
        _panel->add<TextField>(setW - 2 * scaled(MARGIN), scaled(TEXT_HEIGHT), text, QuorvaneTheme::semibold(fontSize));
    centerAt(field, setW / 2, scaled(designY));
    return field;
}

// Gives the field and a new button the same action, so Enter and a tap behave alike. The field
// must already be in its place, as the button is put below it.
void FindPlayerDialog::addSearchButton(TextInput& input, std::function<void()> search) {
    const auto start = [this, search = std::move(search)] {
        // Whatever opens next lies over the field, which must not go on taking keys.
        stage().clearFocus();
        if (_search)
            search();
    };
    input.setMaxChars(MAX_INPUT_CHARS);
    input.on(TextInput::ENTER, *this, start);

    auto& button = addButton(*_panel, "", scaled(BUTTON_WIDTH));
    button.setIcon(assets.getTextureFromAtlas(Key::searchIcon), Assets::scaleFromSet);
    // At scale 1 the mail field, centred on 620 and 150 high, ends at 695, so its button starts at
    // 755.
    button.setPosition(wholeHalf(setW - button.width()), input.bounds().bottom() + scaled(2 * GAP));
    button.on(TRIGGERED, *this, start);
}

// A picked friend is searched for by social id; closing the picker without a pick leaves this
// dialog as it was.
void FindPlayerDialog::pickFriend() {
    _scene.showDialog<FbFriendPickerDialog>(_scene.stageHeight - scaled(FRIEND_PICKER_CLEARANCE), assets)
        .once(FbFriendPickerDialog::FRIEND_PICKED, *this, [this](const FacebookFriend& picked) {
            if (_search)
                _search->bySocialId(picked.id);
        });
}

void FindPlayerDialog::pickContact(TextInput& input) {
    // Bound to the field rather than to this dialog, since the field is what the handler refers
    // to. The picked id is just filled in; the player still starts the search.
    _scene.showDialog<ContactsListPicker>(scaled(CONTACTS_HEIGHT), assets, _challangedPlayerIds)
        .on(ContactsListPicker::CONTACT_PICKED, input, [&input](const std::string& id) { input.setText(id); });
}

// Fades the panel out and plays the reveal over the dialog. Listeners get the player when it
// completes, and the dialog disappears after that.
void FindPlayerDialog::reveal(const BrainUserPtr& opponent) {
    _panel->setTouchable(false);
    tween(*_panel, FADE_SECONDS).alpha(0);

    auto& show = add<OpponentReveal>(*opponent);
    // Lifts the reveal from the top of a vertically centred dialog to the top of the stage: with a
    // stage of 2000 and setH 1600 the dialog starts at 200 and the reveal at -200 within it.
    show.setY(-wholeHalf(_scene.stageHeight - setH));
    // The handler keeps its own copy of the pointer, so the player outlasts this call.
    show.once(COMPLETE, *this, [this, opponent] {
        dispatch(EVENT_PLAYER_FOUND, opponent);
        disappear();
    });
}

// The dialog lives on while it fades, so the search is dropped now rather than left until
// disposal.
void FindPlayerDialog::disappear() {
    _search.reset();
    BaseDialog::disappear();
}

} // namespace quorvane
