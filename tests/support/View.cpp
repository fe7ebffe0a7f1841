/*
 * Turns the JSON answer of one look into a flat list of nodes and searches it with queries. The
 * constructor links each node to a parent that stands earlier in the list, and all upward walks
 * here rely on that order. A query is a predicate with a description; combining two copies both
 * into a new one, and the View is handed in at each call so that it can follow the parents. When
 * find() has no match, it puts the query's description and summary() into its exception.
 */
#include "tests/support/View.h"

#include <fmt/core.h>

namespace support {
namespace {

engine::Rect rectFrom(const nlohmann::json& numbers) {
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

// Adapts a test that needs only the node to the two-argument form of Query. The test is copied
// into the function, and the callers capture their strings by value, because a query may outlive
// the arguments it was made from.
template <class Test>
Query simpleQuery(const char* kind, const std::string& value, Test test) {
    return {fmt::format("{} \"{}\"", kind, value), [test](const View&, const Node& node) { return test(node); }};
}

/// Some controls repeat the text of the field inside them.
void addText(const View& view, const Node& node, std::vector<std::string>& texts) {
    // Checks the whole chain of ancestors and not just the parent, since other nodes may lie
    // between a control and its field. The outermost of equal texts is the one that stays.
    for (int outer = node.parent; outer >= 0; outer = view.nodes[outer].parent)
        if (view.nodes[outer].text == node.text)
            return;
    if (node.text && !node.text->empty())
        texts.push_back(*node.text);
}

} // namespace

Query Query::inside(const Query& ancestor) const {
    return {description + " inside " + ancestor.description,
            [own = matches, ancestor](const View& view, const Node& node) {
                // Starts at the parent, so a node is never inside itself, even when it matches
                // both queries.
                if (own(view, node))
                    for (int outer = node.parent; outer >= 0; outer = view.nodes[outer].parent)
                        if (ancestor.matches(view, view.nodes[outer]))
                            return true;
                return false;
            }};
}

Query Query::holding(const Query& descendant) const {
    return {description + " holding " + descendant.description,
            [own = matches, descendant](const View& view, const Node& node) {
                // Unlike inside(), this counts the node itself, because isWithin() is true for
                // equal indices: a node that matches both queries holds itself.
                return own(view, node) && std::ranges::any_of(view.nodes, [&](const Node& inner) {
                           return view.isWithin(inner.index, node.index) && descendant.matches(view, inner);
                       });
            }};
}

Query Query::nth(int number) const {
    return {
        fmt::format("{} number {}", description, number), [own = matches, number](const View& view, const Node& node) {
            // Counts the matches drawn before this node. With matches at indices 3, 7 and 9,
            // nth(1) picks 7, as one match precedes it. The count covers all that came before in
            // the chain, so inside(x).nth(0) numbers only the matches within x, while
            // nth(0).inside(x) takes the first of the whole view and then asks whether it lies in
            // x.
            return own(view, node) && number == std::count_if(view.nodes.begin(), view.nodes.begin() + node.index,
                                                              [&](const Node& earlier) { return own(view, earlier); });
        }};
}

Query withText(const std::string& text) {
    return simpleQuery("text", text, [text](const Node& node) { return node.text == text; });
}

Query withTextContaining(const std::string& part) {
    return simpleQuery("text containing", part,
                       [part](const Node& node) { return node.text && node.text->find(part) != std::string::npos; });
}

Query withTexture(const std::string& texture) {
    return simpleQuery("texture", texture, [texture](const Node& node) { return node.texture == texture; });
}

Query withName(const std::string& name) {
    return simpleQuery("name", name, [name](const Node& node) { return node.name == name; });
}

Query ofClass(const std::string& className) {
    return simpleQuery("class", className, [className](const Node& node) { return node.className() == className; });
}

View::View(const nlohmann::json& answer)
    : screen(answer["screen"]), inTransition(answer["transition"]), stage{0, 0, answer["stage"][0], answer["stage"][1]},
      errors(answer["errors"]), unixTime(answer["time"]), openedUrl(answer["openedUrl"]), player(answer["player"]) {
    for (const nlohmann::json& entry : answer["nodes"]) {
        Node node{.index = static_cast<int>(nodes.size()),
                  .path = entry["path"],
                  .box = rectFrom(entry["box"]),
                  .shown = rectFrom(entry[entry.contains("shown") ? "shown" : "box"]),
                  .alpha = entry["alpha"],
                  .name = entry.value("name", ""),
                  .texture = entry.value("texture", ""),
                  .tint = entry.value("tint", 0xFFFFFFu),
                  .enabled = entry.value("enabled", true),
                  .clipped = entry.value("clipped", false)};
        if (entry.contains("text"))
            node.text = entry["text"].get<std::string>();
        // Tries the previous node, then that node's ancestors, which finds the parent as long as
        // each subtree is listed in one piece after its root. After A, A/B and A/B/C, the node A/D
        // tries A/B/C and A/B before it settles on A. The added slash keeps Row1 from passing as
        // the parent of Row10.
        node.parent = node.index - 1;
        while (node.parent >= 0 && !node.path.starts_with(nodes[node.parent].path + "/"))
            node.parent = nodes[node.parent].parent;
        nodes.push_back(std::move(node));
    }
}

std::vector<Node> View::all(const Query& query) const {
    std::vector<Node> found;
    for (const Node& node : nodes)
        if (query.matches(*this, node))
            found.push_back(node);
    return found;
}

Node View::find(const Query& query) const {
    const std::vector<Node> found = all(query);
    if (found.empty())
        throw std::runtime_error(fmt::format("There is no {}. {}", query.description, summary()));
    return found.back();
}

std::vector<std::string> View::texts() const {
    std::vector<std::string> found;
    for (const Node& node : nodes)
        addText(*this, node, found);
    return found;
}

std::vector<std::string> View::texts(const Query& within) const {
    // Collected once, before the loop, so a node that lies in several nested matches still adds
    // its text just once.
    const std::vector<Node> outers = all(within);
    std::vector<std::string> found;
    for (const Node& node : nodes)
        if (std::ranges::any_of(outers, [&](const Node& outer) { return isWithin(node.index, outer.index); }))
            addText(*this, node, found);
    return found;
}

bool View::isWithin(int inner, int outer) const {
    // A parent's index is smaller than its child's, so the climb can stop once it is at or below
    // `outer`. If 5 lies in 2, isWithin(5, 3) steps from 5 to 2 and answers false. With -1 as
    // `outer` the climb ends at -1, which makes the answer true.
    while (inner > outer)
        inner = nodes[inner].parent;
    return inner == outer;
}

std::string View::summary() const {
    std::string text = "The screen is " + screen;
    for (const Node& node : nodes)
        if (node.path.ends_with("Dialog"))
            text += ", with " + node.className();
    text += "; its texts:";
    for (const std::string& each : texts())
        text += " [" + each + "]";
    return text;
}

} // namespace support
