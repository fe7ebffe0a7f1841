/*
 * Joins the configured server address and the language id into the requests' base URL.
 */
#include "network/URLProxy.h"

#include "core/ConfigProxy.h"
#include "core/Game.h"
#include "core/Localization.h"

namespace quorvane {

void URLProxy::load(Game& game) {
    BASE_URL = game.config().getConfig("baseServerURL") + "/" + Localization::getServerLangID();
}

} // namespace quorvane
