#pragma once

#include "server/http/Response.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

/// Finds the handler of a request. In a pattern such as "/players/{id}" a placeholder matches any one segment; the
/// first route that matches wins, so "/players/random" is added before it.
class Router {
public:
    using Handler = std::function<Response(const Request&)>;

    void add(std::string method, std::string_view pattern, Handler handler);

    template <class Api, class Method>
    void add(std::string method, std::string_view pattern, Api* api, Method handler) {
        add(std::move(method), pattern, std::bind_front(handler, api));
    }

    /// Fills in the request's captures.
    Response dispatch(Request& request) const;

private:
    struct Route {
        std::string method;
        std::vector<std::string> segments;
        Handler handler;
    };

    std::vector<Route> _routes;
};

/// The segments of a path, not decoded. A final "/" makes no difference; the root is one empty segment.
std::vector<std::string> splitPath(std::string_view path);

} // namespace server
