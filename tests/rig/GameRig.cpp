/*
 * Starts the game inside the test and drives it through the pilot: waiting, looking, tapping and
 * taking shots all become JSON requests that pass through one method, which throws when an answer
 * is not ok. The launcher owns the running game and the pilot works on its stage, so start() has
 * to come before any of these calls. A separate HTTP client plays another installation that talks
 * to the same server.
 */
#include "tests/rig/GameRig.h"

#include "QuorvaneAndroid.h"
#include "network/URLProxy.h"
#include "utils/QuorUtils.h"

namespace quorvane {

namespace {
/// How many tenths of a second a request from another installation may wait for its reply.
constexpr int REPLY_TRIES = 50;
} // namespace

// A size such as "540x960" in the environment replaces the default stage. If it is absent or
// either number cannot be read, options.size stays unset and start() chooses.
GameRig::GameRig() : options{.dataDir = folder.path(), .clockStart = 1'750'000'000} {
    const char* size = std::getenv("QUORVANE_SIZE");
    if (engine::Size stage; size && std::sscanf(size, "%dx%d", &stage.width, &stage.height) == 2)
        options.size = stage;
}

GameRig::~GameRig() {
    // A test that never started the game has no runtime to ask. The launcher is still alive here,
    // as members are destroyed after this body.
    if (_launcher) {
        EXPECT_EQ(engine::runtime().uncaughtErrorCount(), expectedErrors);
    }
}

void GameRig::start() {
    // The pilot refers to the old launcher's stage and game, so it goes before emplace() destroys
    // them. The data folder stays, which is what makes a second start the same installation.
    _pilot.reset();
    const engine::Size size = options.size.value_or(app::DEFAULT_STAGE_SIZE);
    _launcher.emplace(options, size);
    QuorvaneAndroid& entry = _launcher->startGame({"cs_CZ", CZECH_DATABASE});
    const pilot::GameProbe probe{[&] { return entry.activeScreenName(); }, [&] { return entry.isInTransition(); },
                                 [&] { return entry.playerJson(); }};
    _pilot.emplace(_launcher->stage(), probe, size, options.seed);
    runUntil("LoginScene");
    run(0.1);
}

void GameRig::startScripted() {
    // Must be set before start(), which hands the options to the launcher. It stays set for later
    // starts too.
    options.configOverrides["baseServerURL"] = scripted.url();
    start();
}

void GameRig::enterGame() {
    // While the loading scene runs, the last update seems to have just happened; the real time is
    // put back once the title is reached.
    const int lastUpdate = std::exchange(game().settings().lastQuestionUpdate, QuorUtils::getUnixTime());
    game().showScreen("LoadingScene");
    runUntil("TitleScene");
    game().settings().lastQuestionUpdate = lastUpdate;
}

void GameRig::run(double seconds) {
    request({{"do", "wait"}, {"seconds", seconds}});
}

void GameRig::runUntil(const std::string& screen) {
    request({{"do", "until"}, {"screen", screen}, {"seconds", 30}});
}

support::View GameRig::look() {
    return support::View(request({{"do", "look"}}));
}

void GameRig::tap(const support::Query& query) {
    const engine::Point middle = look().find(query).box.center();
    request({{"do", "tap"}, {"x", middle.x}, {"y", middle.y}});
}

void GameRig::shot(const std::string& name) {
    // Without this variable no shot is taken, so calls may stay in the tests.
    if (const char* shots = std::getenv("QUORVANE_SHOTS"))
        request({{"do", "shot"}, {"file", std::filesystem::path(shots) / (name + ".png")}});
}

nlohmann::json GameRig::request(const nlohmann::json& request) {
    nlohmann::json answer = _pilot->answer(request);
    // An answer with no "ok" at all counts as a failure too.
    if (answer["ok"] != true)
        throw std::runtime_error(request.dump() + " failed: " + answer.value("error", ""));
    return answer;
}

int GameRig::sendFromAnotherInstallation(const std::string& playerId, const std::string& method,
                                         const std::string& path, const nlohmann::json& body) {
    const std::string& base = URLProxy::BASE_URL;
    engine::http::Request request{.method = method,
                                  .url = base.substr(0, base.rfind("/api/")) + path,
                                  .headers = {{"X-Api-Token", Game::cfg("apiToken")},
                                              {"Authorization", "Bearer " + std::string(40, '7')},
                                              {"X-Player-Id", playerId}}};
    if (!body.is_null()) {
        request.headers.emplace_back("Content-Type", "application/json");
        request.body = body.dump();
    }
    if (!_otherInstallation)
        _otherInstallation.emplace();
    // The reply is owned by this call, so one that comes after it has given up writes into nothing.
    engine::Scope reply;
    // Zero means that no reply has come. It is also what the caller gets after 50 waits of 0.1
    // seconds, five in all on the game's clock.
    int status = 0;
    _otherInstallation->send(std::move(request),
                             {reply, [&status](const engine::http::Response& response) { status = response.status; }});
    for (int tries = 0; status == 0 && tries < REPLY_TRIES; ++tries)
        run(0.1);
    return status;
}

std::string GameRig::introduceAnotherPlayer(const std::string& name) {
    std::string id = name;
    // Pads or cuts to 20 bytes: "Eva" gets 17 zeros, and names that share their first 20 bytes
    // share an id.
    id.resize(20, '0');
    EXPECT_EQ(sendFromAnotherInstallation(id, "POST", "/backend/cz/players", {{"id", id}, {"name", name}}), 200);
    return id;
}

} // namespace quorvane
