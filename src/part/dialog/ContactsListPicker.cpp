/*
 * Fills a dialog with one button per saved contact, leaving out the ids given to the constructor.
 * A tap on a row dispatches CONTACT_PICKED with the contact's id and then starts the fade. If no
 * contact is left, the list is empty and the dialog still opens with its close button.
 */
#include "part/dialog/ContactsListPicker.h"

#include "core/Assets.h"
#include "core/Game.h"
#include "core/LocalKey.h"
#include "engine/controls/List.h"
#include "mobile/ContactList.h"
#include "theme/QuorvaneTheme.h"

namespace quorvane {
namespace {

/// A player id and a name.
using Contact = std::pair<std::string, std::string>;
using Contacts = engine::List<Contact>;

// Design lengths.
constexpr double MARGIN = 50;
constexpr double ROW_HEIGHT = 150;
constexpr double ROW_GAP = 20;

} // namespace

void ContactsListPicker::draw() {
    BaseDialog::draw();
    drawBackground();
    const double unit = Assets::gfxScale;
    const double margin = MARGIN * unit;
    const double listTop = drawTitle(Game::text(LocalKey::CHOOSE_SAVED_PLAYER)) + ROW_GAP * unit;

    // With setW 1000 and scale 1 a row is 900 wide; the list's left padding of 50 leaves the same
    // 50 on the right.
    const auto makeRow = [=, rowWidth = setW - 2 * margin](const Contact& contact) {
        auto row = QuorvaneTheme::prepareBtn(0, rowWidth - margin);
        row->setLabel(contact.second);
        row->setSize(rowWidth, ROW_HEIGHT * unit);
        return row;
    };
    auto& list = add<Contacts>(setW, setH - margin - listTop, makeRow,
                               Contacts::Layout{.gap = ROW_GAP * unit, .paddingLeft = margin});
    list.setY(listTop);
    // Subscribed once, so a second tap cannot report another contact.
    list.once(Contacts::ITEM_TRIGGERED, *this, [this](const Contact& contact) {
        dispatch(CONTACT_PICKED, contact.first);
        disappear();
    });

    // Keeps the order in which ContactList returns the contacts.
    std::vector<Contact> offered;
    for (const auto& contact : ContactList::getInstance().getContacts())
        if (std::ranges::count(_challangedPlayerIds, contact.first) == 0)
            offered.emplace_back(contact);
    list.setItems(std::move(offered));
    drawCloseBtn();
}

} // namespace quorvane
