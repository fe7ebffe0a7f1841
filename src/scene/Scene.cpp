/*
 * Gives a screen its wait indicator, error dialogs, back key and title band. The wait dialog is
 * not kept in a field but found by its name among the children, so showing, clearing and asking
 * all depend on the display list. The back key and the header's arrow share one stored callback,
 * which checks for a running transition on each press.
 */
#include "scene/Scene.h"

#include "core/Assets.h"
#include "engine/display/Stage.h"
#include "part/FHeader.h"
#include "part/dialog/WaitDialog.h"

namespace quorvane {
namespace {

constexpr const char* WAIT_NAME = "wait";
constexpr double ERROR_HEIGHT = 450;

} // namespace

Scene::Scene()
    : stageWidth(engine::stage().stageWidth()), stageHeight(engine::stage().stageHeight()), gfxScale(Assets::gfxScale),
      scaleFromSet(Assets::scaleFromSet), positionSetter(PositionSetter::getInstance(stageWidth, stageHeight)),
      game(Game::getInstance()), scaleFromSetWidth(Assets::scaleFromSetWidth) {}

void Scene::showWait() {
    // A dialog that is already fading out does not count, so a new wait can begin before the old
    // one is gone.
    const auto* shown = dynamic_cast<WaitDialog*>(childByName(WAIT_NAME));
    if (isDisposed() || (shown && !shown->isDisappearing()))
        return;
    auto dialog = std::make_unique<WaitDialog>(game.assets());
    dialog->setName(WAIT_NAME);
    BaseDialog::appear(std::move(dialog), *this);
}

void Scene::clearWait() {
    if (auto* shown = dynamic_cast<WaitDialog*>(childByName(WAIT_NAME)))
        shown->disappear();
}

bool Scene::isWaiting() const {
    return childByName(WAIT_NAME) != nullptr;
}

ErrorDialog& Scene::showError(const std::string& text, double height) {
    // -1 stands for the default, the only height scaled here; callers pass theirs already
    // multiplied by gfxScale.
    return showDialog<ErrorDialog>(height == -1 ? ERROR_HEIGHT * gfxScale : height, text, game.assets());
}

void Scene::setBackHandler(std::function<void()> handler) {
    setBackButtonHandlerCallback({*this, [this, handler = std::move(handler)] {
                                      if (!game.isInTransition())
                                          handler();
                                  }});
}

FHeader& Scene::addHeader(const std::string& title, std::function<void()> back) {
    // Must come before the header is given its handler, which is the callback stored by this call.
    setBackHandler(std::move(back));
    auto header = std::make_unique<FHeader>(title, positionSetter);
    header->setBackButtonHandler(backButtonHandlerCallback());
    return addChild(std::move(header));
}

} // namespace quorvane
