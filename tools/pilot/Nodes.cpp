/*
 * Flattens the stage's display tree into a list of visible nodes and describes them as JSON. The
 * walk carries the transform, clip and alpha of the ancestors down with it, so each node is stored
 * with its final box and opacity on the stage. Paths are built the other way, from an object up
 * through its parents.
 */
#include "tools/pilot/Nodes.h"

#include "engine/display/Stage.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <typeindex>
#include <unordered_map>

#include <cxxabi.h>

namespace pilot {
namespace {

// The clip is passed by value, so narrowing it for one container leaves its siblings alone.
void collectChildren(engine::Container& parent, const engine::Matrix& toStage, engine::Rect clip, double alpha,
                     std::vector<Node>& nodes) {
    if (parent.clipRect())
        clip = clip.intersection(toStage.apply(*parent.clipRect()));
    for (engine::DisplayObject* child : parent.children()) {
        // Skipping the child skips its whole subtree, since nothing below it can be seen.
        if (!child->isVisible() || child->alpha() == 0)
            continue;
        const engine::Matrix transform = toStage * child->transform();
        const engine::Rect box = transform.apply(child->localBounds());
        // A parent goes in before its children. Alphas multiply: 0.5 inside 0.5 is listed as 0.25.
        nodes.push_back({child, box, box.intersection(clip), alpha * child->alpha()});
        if (engine::Container* container = child->asContainer())
            collectChildren(*container, transform, clip, alpha * child->alpha(), nodes);
    }
}

/// Without namespaces and template arguments.
const std::string& className(const engine::DisplayObject& object) {
    static std::unordered_map<std::type_index, std::string> names;
    // Demangled once for each type; the map keeps its elements in place as it grows, so returned
    // references stay valid.
    std::string& name = names[typeid(object)];
    if (name.empty()) {
        const std::unique_ptr<char, decltype(&std::free)> full(
            abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), std::free);
        name = full ? full.get() : "DisplayObject";
        // Template arguments go first because they may hold colons themselves: "a::B<c::D>"
        // becomes "a::B" and then "B". Without a colon, rfind gives npos, and adding 1 makes that
        // 0, so nothing is erased.
        name = name.substr(0, name.find('<'));
        name.erase(0, name.rfind(':') + 1);
    }
    return name;
}

double rounded(double value) {
    return std::round(value * 1000) / 1000;
}

std::array<double, 4> numbersOf(const engine::Rect& box) {
    return {rounded(box.x), rounded(box.y), rounded(box.width), rounded(box.height)};
}

} // namespace

std::vector<Node> visibleNodes(engine::Stage& stage) {
    std::vector<Node> nodes;
    // The layers themselves are not listed, only what is in them, and the stage's bounds are the
    // first clip.
    for (engine::Container* layer : {&stage.content(), &stage.nativeLayer()})
        collectChildren(*layer, layer->transformToStage(), stage.localBounds(), layer->alpha(), nodes);
    return nodes;
}

std::string pathOf(const engine::DisplayObject& object, engine::Stage& stage) {
    if (&object == &stage.nativeLayer())
        return "NativeLayer";
    // The path stops below the content layer, whose own name never appears in it.
    if (!object.parent() || object.parent() == &stage.content())
        return className(object);
    return pathOf(*object.parent(), stage) + "/" + className(object);
}

nlohmann::json describe(const Node& node, engine::Stage& stage) {
    nlohmann::json entry;
    entry["path"] = pathOf(*node.object, stage);
    entry["box"] = numbersOf(node.box);
    entry["alpha"] = rounded(node.alpha);
    // Compared after rounding to three decimals, so a difference too small to print adds no field.
    if (numbersOf(node.shown) != numbersOf(node.box))
        entry["shown"] = numbersOf(node.shown);
    if (!node.object->name().empty())
        entry["name"] = node.object->name();

    engine::NodeInfo info;
    node.object->describe(info);
    if (info.text)
        entry["text"] = *info.text;
    if (info.texture)
        entry["texture"] = *info.texture;
    if (info.tint)
        entry["tint"] = *info.tint;
    // The test is for presence, so a control that reports false still gets the field.
    if (info.enabled)
        entry["enabled"] = *info.enabled;
    if (info.clipped)
        entry["clipped"] = *info.clipped;
    return entry;
}

} // namespace pilot
