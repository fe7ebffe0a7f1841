/*
 * Compares a request's path with the routes segment by segment, in the order they were added, and
 * calls the first handler whose method fits too. Patterns go through splitPath() when they are
 * added; the path arrives already split.
 */
#include "server/http/Router.h"

#include <algorithm>

namespace server {

namespace {

bool isPlaceholder(const std::string& segment) {
    return segment.starts_with('{');
}

bool matches(const std::string& pattern, const std::string& segment) {
    return isPlaceholder(pattern) ? !segment.empty() : pattern == segment;
}

} // namespace

void Router::add(std::string method, std::string_view pattern, Handler handler) {
    _routes.push_back({std::move(method), splitPath(pattern), std::move(handler)});
}

Response Router::dispatch(Request& request) const {
    // Tells a known path with another method (405) from an unknown path (404).
    bool pathExists = false;
    for (const Route& route : _routes) {
        if (!std::ranges::equal(route.segments, request.path, matches))
            continue;
        pathExists = true;
        if (route.method != request.method)
            continue;
        for (std::size_t i = 0; i < route.segments.size(); ++i) {
            const std::string& segment = route.segments[i];
            // Cuts off the braces, so "{id}" is filed under "id".
            if (isPlaceholder(segment))
                request.captures[segment.substr(1, segment.size() - 2)] = request.path[i];
        }
        return route.handler(request);
    }
    throw pathExists ? Refusal(Status::MethodNotAllowed, "This path does not take that method")
                     : Refusal(Status::NotFound, "No such path");
}

std::vector<std::string> splitPath(std::string_view path) {
    if (path.starts_with('/'))
        path.remove_prefix(1);
    if (path.ends_with('/'))
        path.remove_suffix(1);
    // There is one segment from the start, so "a//b" gives "a", "" and "b"; a placeholder refuses
    // the empty one.
    std::vector<std::string> segments(1);
    for (const char character : path) {
        if (character == '/')
            segments.emplace_back();
        else
            segments.back() += character;
    }
    return segments;
}

} // namespace server
