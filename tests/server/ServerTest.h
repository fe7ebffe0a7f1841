#pragma once

#include "server/CompanionServer.h"
#include "server/data/Moderation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <map>
#include <optional>

namespace server::test {

using Json = nlohmann::json;

struct Reply {
    int status = -1;
    std::string body;
    /// By the header's name in lower case.
    std::multimap<std::string, std::string> headers = {};

    Json json() const { return Json::parse(body); }
    /// The first value of the header, or nothing.
    std::string header(std::string name) const;
};

/// Makes real HTTP requests with a fixed set of headers, under a fixed start of the path.
struct Caller {
    std::string url;
    std::string prefix;
    std::map<std::string, std::string> headers = {};

    Reply send(const std::string& method, const std::string& path, const std::string& body = "") const;
    Reply get(const std::string& path) const { return send("GET", path); }
    Reply post(const std::string& path, const Json& body) const { return send("POST", path, body.dump()); }
    Reply put(const std::string& path, const Json& body) const { return send("PUT", path, body.dump()); }
};

/// An installation that calls the backend as one player.
struct Device : Caller {
    std::string playerId;
};

/// A server on a free port, with a temporary data folder, a small Czech catalogue and a clock that the test moves.
class ServerTest : public testing::Test {
protected:
    static constexpr std::int64_t START_TIME = 1'800'000'000;

    ServerTest();
    ~ServerTest() override;

    /// On the same port and data, with the current `options`.
    void restart();
    void writeCatalogue();
    void moderate(const std::function<void(Moderation&)>& decision);

    Caller game() const;
    /// The game-server calls of the device, which prove its player as the backend's do.
    Caller game(const Device& device) const;
    Caller bearer(const std::string& prefix, const std::string& token) const;
    /// A guest with 100 coins, already introduced.
    Device install(const std::string& name) const;
    /// A new installation that has logged in with the social account `socialId`, whose token begins with the name
    /// followed by "Social". It acts as the key's player.
    Device logInByKey(const std::string& name, const std::string& socialId) const;

    /// A valid token or record id that begins with the name.
    static std::string padded(std::string name);
    static Json question(int id, const std::string& text, const std::string& answer, std::vector<int> packs);
    static Json submission(const std::string& playerId, const std::string& text);
    /// Every table's rows, to show that a request changed nothing.
    std::string dumpDatabase() const;

    const std::filesystem::path folder;
    std::atomic<std::int64_t> now = START_TIME;
    Json catalogue;
    Options options;
    std::optional<CompanionServer> companion;
};

/// The value of one key in each object of a list.
Json pluck(const Json& list, const std::string& key);

} // namespace server::test
