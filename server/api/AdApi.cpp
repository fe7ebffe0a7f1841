#include "server/api/AdApi.h"

#include "engine/runtime/Files.h"
#include "server/api/Conventions.h"

namespace server {

namespace {

constexpr const char* PICTURE_PATH = "/ads/coins.png";
constexpr int AD_ID = 1;
constexpr int MAX_VIEWS = 3;
/// The target that the game takes for its own coins screen.
constexpr const char* COINS_SCREEN = "default";

} // namespace

void AdApi::addRoutes(Router& router) {
    router.add("GET", "/api/{edition}/ads", this, &AdApi::list);
    router.add("GET", PICTURE_PATH, this, &AdApi::picture);
}

Response AdApi::list(const Request& request) const {
    editionOf(request);
    Json ads = Json::array();
    if (std::filesystem::exists(_picture)) {
        // The name under which the asker has reached us is the one that is sure to work for them.
        const std::string scheme = request.header("x-forwarded-proto") == "https" ? "https://" : "http://";
        ads.push_back({{"id", AD_ID},
                       {"maxViews", MAX_VIEWS},
                       {"url", scheme + request.header("host") + PICTURE_PATH},
                       {"redirect_iOS", COINS_SCREEN},
                       {"redirect_android", COINS_SCREEN}});
    }
    return Response::json({{"ads", std::move(ads)}});
}

Response AdApi::picture(const Request&) const {
    auto bytes = engine::readFile(_picture);
    if (!bytes)
        throw Refusal(Status::NotFound, "No such picture");
    return {.contentType = "image/png", .body = std::move(*bytes)};
}

} // namespace server
