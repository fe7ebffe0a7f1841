#pragma once

#include "engine/render/Geometry.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace support {

/// One display object of a View.
struct Node {
    int index = 0;
    /// The index of the node it lies in, or -1.
    int parent = -1;
    std::string path;
    engine::Rect box;
    /// The part of the box that is on the stage and not clipped away.
    engine::Rect shown;
    double alpha = 1;
    std::string name;
    std::optional<std::string> text;
    std::string texture;
    engine::Color tint = 0xFFFFFF;
    bool enabled = true;
    bool clipped = false;

    std::string className() const { return path.substr(path.rfind('/') + 1); }
};

struct View;

/// A way to pick nodes, which can say what it looks for: `withText("OK").inside(ofClass("YesNoDialog"))`.
struct Query {
    std::string description;
    std::function<bool(const View&, const Node&)> matches;

    Query inside(const Query& ancestor) const;
    /// For a row or a button that is known by something in it.
    Query holding(const Query& descendant) const;
    /// Only the match of this number, counted from 0 in drawing order.
    Query nth(int number) const;
};

Query withText(const std::string& text);
Query withTextContaining(const std::string& part);
Query withTexture(const std::string& texture);
Query withName(const std::string& name);
Query ofClass(const std::string& className);

/// What the pilot saw in one look.
struct View {
    std::string screen;
    bool inTransition = false;
    engine::Rect stage;
    int errors = 0;
    std::int64_t unixTime = 0;
    std::string openedUrl;
    nlohmann::json player;
    std::vector<Node> nodes;

    explicit View(const nlohmann::json& answer);

    /// In drawing order.
    std::vector<Node> all(const Query& query) const;
    int count(const Query& query) const { return static_cast<int>(all(query).size()); }
    bool has(const Query& query) const { return count(query) > 0; }
    /// The topmost match. Throws, telling what there is instead, when nothing matches.
    Node find(const Query& query) const;

    /// The texts that are not empty, in drawing order: all of them, or those in or inside a match.
    std::vector<std::string> texts() const;
    std::vector<std::string> texts(const Query& within) const;
    /// Whether `inner` is the node `outer` or lies inside it. Every node lies inside -1.
    bool isWithin(int inner, int outer) const;
    /// The screen, its dialogs and its texts, for the message of a failure.
    std::string summary() const;
};

} // namespace support
