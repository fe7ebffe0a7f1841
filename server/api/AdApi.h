#pragma once

#include "server/http/Router.h"

#include <filesystem>

namespace server {

/// The game's one own advertisement, which leads to the coins screen, and its picture.
class AdApi {
public:
    explicit AdApi(const std::filesystem::path& catalogueDir) : _picture(catalogueDir / "ads" / "coins.png") {}

    void addRoutes(Router& router);

private:
    Response list(const Request& request) const;
    Response picture(const Request& request) const;

    std::filesystem::path _picture;
};

} // namespace server
