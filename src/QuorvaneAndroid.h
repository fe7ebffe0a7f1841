#pragma once

#include "engine/runtime/Owner.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>

namespace engine {
class Stage;
}

namespace quorvane {

class Game;

struct LaunchOptions {
    /// The shorthand of a language edition.
    std::string edition = "cs_CZ";
    /// The companion server, as http://host:port.
    std::string serverUrl;
    /// Configuration values that hold over those of the files.
    std::map<std::string, std::string> configOverrides;
    /// The question database to start from, when it is not "database.db" of the application folder.
    std::string shippedDatabase;
};

/// The entry class: makes the device's kits, the question store and the device bridge, and starts the root on the
/// stage. The game runs for as long as this object lives.
class QuorvaneAndroid final : public engine::Owner {
public:
    /// Throws for an unknown edition and for installed files that are missing.
    QuorvaneAndroid(engine::Stage& stage, LaunchOptions options);
    ~QuorvaneAndroid() override;

    const std::string& activeScreenName() const;
    bool isInTransition() const;
    /// The current player's id and own fields, or null.
    nlohmann::json playerJson() const;

private:
    struct Facilities;

    void leaveStage();

    engine::Stage& _stage;
    std::unique_ptr<Facilities> _facilities;
    Game* _game = nullptr;
};

} // namespace quorvane
