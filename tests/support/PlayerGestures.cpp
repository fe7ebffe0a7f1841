/*
 * Builds waits, taps, drags and scrolling out of the pilot's simple requests. Most of them work by
 * polling: look at the stage, decide, let some virtual time pass and look again. tap() relies on
 * aim(), which asks the pilot what lies under a point before that point is used. drag() and
 * scrollTo() share slide(), which leaves the finger down, so both must release it themselves.
 */
#include "tests/support/Player.h"

#include <fmt/core.h>

#include <cmath>

namespace support {
namespace {

constexpr double POLL_SECONDS = 0.1;
constexpr double FRAME_SECONDS = 1.0 / 60;
/// Something that keeps moving for this long is not going to stop, and is tapped on the move.
constexpr double LONGEST_SETTLING_SECONDS = 2;
constexpr double AT_REST_PIXELS = 0.5;
constexpr int MOST_SCROLLS = 40;

/// Looks grow rarer as a wait goes on, since they are what costs real time.
double pauseAfter(double waitedSeconds) {
    // The pause is 0.1 s up to 0.8 s of waiting, 0.3 s after 2.4 s, and 0.5 s from 4 s on.
    return std::clamp(waitedSeconds / 8, POLL_SECONDS, 5 * POLL_SECONDS);
}

/// What lies over a label may be the very control it belongs to, but not something from elsewhere, nor an overlay.
bool covers(const View& view, int over, const Node& target) {
    // The target itself, anything with a lower index and anything inside the target do not cover
    // it.
    if (over <= target.index || view.isWithin(over, target.index))
        return false;
    const engine::Rect& box = view.nodes[over].shown;
    // A node under the same parent is let through, unless it fills the stage to within one pixel
    // in both directions, as an overlay does.
    return !view.isWithin(over, target.parent) ||
           (box.width >= view.stage.width - 1 && box.height >= view.stage.height - 1);
}

} // namespace

void Player::wait(double seconds) {
    request({{"do", "wait"}, {"seconds", seconds}});
}

void Player::waitForScreen(const std::string& screen, double seconds) {
    request({{"do", "until"}, {"screen", screen}, {"seconds", seconds}});
}

View Player::waitUntil(const std::string& what, const std::function<bool(const View&)>& condition, double seconds) {
    // The increment adds exactly the pause just passed to wait(), since waited has not changed in
    // between. The condition is tested before the time limit, so even a limit of 0 allows one
    // look.
    for (double waited = 0;; waited += pauseAfter(waited)) {
        View view = look();
        if (condition(view))
            return view;
        if (waited >= seconds)
            throw std::runtime_error(fmt::format("Waited {} s in vain for {}. {}", seconds, what, view.summary()));
        wait(pauseAfter(waited));
    }
}

// The node is taken from the same view that met the condition, so it cannot vanish between the
// check and the search.
Node Player::waitFor(const Query& query, double seconds) {
    return waitUntil(
               query.description, [&](const View& view) { return view.has(query); }, seconds)
        .find(query);
}

void Player::waitUntilGone(const Query& query, double seconds) {
    waitUntil(
        query.description + " to go", [&](const View& view) { return !view.has(query); }, seconds);
}

void Player::tap(const Query& query) {
    std::optional<engine::Point> before;
    double movingSeconds = 0;
    for (double waited = 0;;) {
        const View view = look();
        std::string obstacle;
        const auto target = aim(view, query, obstacle);
        // A tap takes two looks in a row that both find a target. One without a target empties
        // before, and the comparison starts anew.
        if (target && before &&
            (std::hypot(target->x - before->x, target->y - before->y) < AT_REST_PIXELS ||
             movingSeconds > LONGEST_SETTLING_SECONDS))
            return tapAt(*target);
        // Patience runs out only while there is nothing to aim at. A target that never stops is
        // dealt with by movingSeconds.
        if (!target && waited >= PATIENCE_SECONDS)
            throw std::runtime_error(fmt::format("Cannot tap {}: {}. {}", query.description, obstacle, view.summary()));

        // With a target in sight the pause stays at 0.1 s, so being at rest means moving by less
        // than 5 pixels a second.
        const double pause = target ? POLL_SECONDS : pauseAfter(waited);
        wait(pause);
        waited += pause;
        movingSeconds += target ? pause : 0;
        before = target;
    }
}

std::optional<engine::Point> Player::aim(const View& view, const Query& query, std::string& obstacle) {
    // The caller puts this text in its error. Each match that fails overwrites it, so the last one
    // tried is the one reported.
    obstacle = view.inTransition ? "the screen is changing" : "there is none";
    const std::vector<Node> matches = view.inTransition ? std::vector<Node>() : view.all(query);
    // Going backwards tries the topmost match first and falls back to those below it when it is
    // hidden or covered.
    for (auto match = matches.rbegin(); match != matches.rend(); ++match) {
        const engine::Point middle = match->shown.center();
        if (match->shown.isEmpty()) {
            obstacle = fmt::format("{} is out of view at {:.0f}, {:.0f}", match->path, match->box.x, match->box.y);
            continue;
        }
        const nlohmann::json hit = request({{"do", "hit"}, {"x", middle.x}, {"y", middle.y}});
        if (!covers(view, hit["node"], *match))
            return middle;
        obstacle = fmt::format("aimed at {} at {:.0f}, {:.0f}, but under the finger is {}", match->path, middle.x,
                               middle.y, hit.value("path", ""));
    }
    return std::nullopt;
}

void Player::touch(const std::string& action, engine::Point position, int finger) {
    request({{"do", action}, {"x", position.x}, {"y", position.y}, {"finger", finger}});
}

void Player::drag(engine::Point from, engine::Point to, double seconds) {
    slide(from, to, seconds);
    touch("release", to);
}

void Player::slide(engine::Point from, engine::Point to, double seconds) {
    // The default drag of 0.2 s makes 12 moves, and a duration of 0 still makes one. As steps is a
    // double, step / steps is a true fraction, and the last move lands exactly on the end point.
    const double steps = std::max(std::round(seconds / FRAME_SECONDS), 1.0);
    touch("press", from);
    for (int step = 1; step <= steps; ++step)
        touch("move", {std::lerp(from.x, to.x, step / steps), std::lerp(from.y, to.y, step / steps)});
}

void Player::scrollTo(const Query& query) {
    for (int scroll = 0; scroll < MOST_SCROLLS; ++scroll) {
        const View view = look();
        const std::vector<Node> matches = view.all(query);
        // A match counts as in view when more than nine tenths of its height shows.
        if (std::ranges::any_of(matches, [](const Node& node) { return node.shown.height > 0.9 * node.box.height; }))
            return;
        const engine::Point from = view.stage.center();
        const bool isAbove = !matches.empty() && matches.back().box.center().y < from.y;
        // The finger moves against the direction of the search: on a stage 800 high it goes from
        // 400 up to 200 to reveal what lies below, and down to 600 for a match above.
        const engine::Point to = from + engine::Point{0, view.stage.height * (isAbove ? 0.25 : -0.25)};
        slide(from, to, POLL_SECONDS);
        // Holding the finger still before lifting it keeps the list from flying on, as it does
        // after drag(). The wait after the release lets it settle before the next look.
        wait(3 * POLL_SECONDS);
        touch("release", to);
        wait(5 * POLL_SECONDS);
    }
    throw std::runtime_error(
        fmt::format("Scrolling does not bring {} into view. {}", query.description, look().summary()));
}

void Player::fill(const Query& input, const std::string& text) {
    tap(input);
    key("select-all");
    key("backspace");
    type(text);
}

} // namespace support
