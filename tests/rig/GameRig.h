#pragma once

#include "app/Launcher.h"
#include "core/Game.h"
#include "core/Settings.h"
#include "engine/http/Client.h"
#include "flx/UserProxy.h"
#include "tests/rig/ScriptedServer.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/View.h"
#include "tools/pilot/Pilot.h"

#include <gmock/gmock.h>

namespace quorvane {

/// The whole game in the test's own process, on a virtual clock, so that a test can call its services.
class GameRig : public testing::Test, public engine::Owner {
protected:
    GameRig();
    ~GameRig() override;

    /// Runs the game up to the login screen. A second call starts the same installation again.
    void start();
    /// Lets `scripted` stand in for the game server; the backend stays the embedded server.
    void startScripted();
    /// Goes on from the login screen to the title menu, without a question update.
    void enterGame();

    void run(double seconds);
    void runUntil(const std::string& screen);
    support::View look();
    /// At once, in the middle of the topmost match.
    void tap(const support::Query& query);
    void shot(const std::string& name);
    nlohmann::json request(const nlohmann::json& request);
    /// Sends a request to the running server from another installation, with the proof that it acts as `playerId`,
    /// and answers the status. `path` begins with the service, as "/api/cz/...".
    int sendFromAnotherInstallation(const std::string& playerId, const std::string& method, const std::string& path,
                                    const nlohmann::json& body = nullptr);
    /// A player of that other installation, introduced to the backend.
    std::string introduceAnotherPlayer(const std::string& name);

    /// A callback that keeps its argument, for as long as `owner` lives (the rig, unless said).
    template <class T>
    engine::Callback<const T&> into(std::optional<T>& answer, const engine::Owner* owner = nullptr) {
        return {owner ? *owner : *this, [&answer](const T& value) { answer = value; }};
    }

    static Game& game() { return Game::getInstance(); }
    static BrainUser& user() { return game().userProxy().currentUser(); }

    ScriptedServer scripted;
    support::TemporaryFolder folder;
    app::Options options;
    int expectedErrors = 0;

private:
    std::optional<app::Launcher> _launcher;
    std::optional<pilot::Pilot> _pilot;
    std::optional<engine::http::Client> _otherInstallation;
};

} // namespace quorvane
