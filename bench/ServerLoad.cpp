// Two hundred players, in pairs, use one server over loopback for twenty seconds. Each raises their coins by one per
// save and hands a challenge back and forth with their partner; afterwards a restarted server must hold every write.

#include "server/CompanionServer.h"
#include "server/data/Secrets.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <deque>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;
using Milliseconds = std::chrono::duration<double, std::milli>;

// Must be even: players are paired by index, 0 with 1, 2 with 3, and the last needs a partner.
constexpr int CLIENTS = 200;
constexpr std::chrono::seconds DURATION{20};

// The benchmarks raise it and main() turns it into the exit status.
bool anyFailure = false;

/// One installation with a connection of its own, which counts what it was told had been saved.
class Player {
public:
    explicit Player(const std::string& url) { connect(url); }

    // Replaces the client but keeps id and token, so after a restart the server meets the same
    // player again.
    void connect(const std::string& url) {
        _client.emplace(url);
        _client->set_keep_alive(true);
        _client->set_tcp_nodelay(true);
        _client->set_default_headers(
            {{"Authorization", "Bearer " + _token}, {"X-Player-Id", id}, {"X-Api-Token", server::DEFAULT_API_TOKEN}});
    }

    void introduce() { call("POST", "/backend/cz/players", {{"id", id}, {"coins", 0}}); }

    void handOver(const std::string& challengeId, const Player& partner, int numRounds) {
        call("PUT", "/backend/cz/challenges/" + challengeId,
             {{"ownerId", partner.id}, {"numRounds", numRounds}, {"questions", {1, 2, 3, 4, 5, 6}}});
        ++handOvers;
    }

    // The time is checked only between rounds, so a round under way is finished. Coins go up
    // before the save and whether or not it succeeds; a failed save shows in `errors`.
    void playUntil(Clock::time_point end, const Player& partner) {
        while (Clock::now() < end) {
            call("PUT", "/backend/cz/players/" + id, {{"name", "Player"}, {"coins", ++coins}, {"packs", {7}}});
            call("GET", "/api/cz/players/" + id);
            call("POST", "/push/poll");
            call("POST", "/api/cz/questions/batch", {{"ids", {7001, 7002, 7003, 7004, 7005, 7006}}});
            // A failed call gives an empty object, hence an empty list and no hand-over.
            for (const Json& challenge : call("GET", "/backend/cz/challenges").value("records", Json::array())) {
                handOver(challenge["id"], partner, challenge["numRounds"].get<int>() + 1);
                // Here the partner may take their turn before the notice of it arrives, which is then refused, as the
                // hand-over it would announce is no longer the latest. A player takes longer than that.
                call("POST", "/api/cz/players/notify", {{"playerId", partner.id}, {"newGame", true}}, &lateNotices);
            }
        }
    }

    int storedCoins() { return call("GET", "/backend/cz/players/" + id).value("coins", -1); }

    // A pair shares one challenge, so a player owns one or none, and the first record is enough.
    int storedRounds() {
        const Json owned = call("GET", "/backend/cz/challenges").value("records", Json::array());
        return owned.empty() ? 0 : owned[0]["numRounds"].get<int>();
    }

    const std::string id = server::randomText(20);
    int coins = 0;
    int handOvers = 0;
    int errors = 0;
    int lateNotices = 0;
    std::vector<double> latenciesMs;

private:
    /// A 429 counts in `refused`, when it is given, and otherwise as an error.
    Json call(const char* method, const std::string& path, const Json& body = {}, int* refused = nullptr) {
        httplib::Request request;
        request.method = method;
        request.path = path;
        request.body = body.is_null() ? "" : body.dump();
        // Only the exchange itself is timed, without the parsing of the answer; failed requests
        // are timed as well.
        const auto start = Clock::now();
        const httplib::Result result = _client->send(request);
        latenciesMs.push_back(Milliseconds(Clock::now() - start).count());
        if (result && result->status == 200)
            return Json::parse(result->body);
        // The conditional picks which counter goes up. No answer at all is an error even when
        // `refused` is given.
        ++(refused != nullptr && result && result->status == 429 ? *refused : errors);
        return Json::object();
    }

    const std::string _token = server::randomText(32);
    std::optional<httplib::Client> _client;
};

server::Options scratchOptions() {
    return {.dataDir = std::filesystem::temp_directory_path() / ("quorvane-load-" + server::randomText(12)),
            .catalogueDir = CATALOGUE_DIR};
}

void playInPairs(std::deque<Player>& players) {
    for (Player& player : players)
        player.introduce();
    // One of each pair opens the challenge at round 1, which already counts as a hand-over.
    for (std::size_t i = 0; i < players.size(); i += 2)
        players[i].handOver(server::randomText(20), players[i + 1], 1);

    const auto end = Clock::now() + DURATION;
    // The threads join as the vector is destroyed, so this returns once all have finished. A
    // thread changes its own player and reads only the partner's id.
    std::vector<std::jthread> threads;
    // Flipping the lowest bit finds the partner: 4 gives 5, and 5 gives 4.
    for (std::size_t i = 0; i < players.size(); ++i)
        threads.emplace_back([&players, i, end] { players[i].playUntil(end, players[i ^ 1]); });
}

void report(benchmark::State& state, std::deque<Player>& players, const std::string& url) {
    std::vector<double> latencies;
    int lostCoins = 0;
    int lostRounds = 0;
    int errors = 0;
    int lateNotices = 0;
    for (Player& player : players) {
        // Copied before the checks below, whose requests would otherwise enter the figures.
        latencies.insert(latencies.end(), player.latenciesMs.begin(), player.latenciesMs.end());
        player.connect(url);
        lostCoins += std::abs(player.coins - player.storedCoins());
        // Summed with its sign, since the whole count sits with whoever holds the challenge. After
        // three hand-overs A made 2 and B 1, and B holds round 3: 2 - 0 and 1 - 3 add up to 0.
        lostRounds += player.handOvers - player.storedRounds();
        // Read after the two checks, so their failures count too.
        errors += player.errors;
        lateNotices += player.lateNotices;
    }
    std::ranges::sort(latencies);
    const int lostWrites = lostCoins + std::abs(lostRounds);
    state.counters["requests"] = {static_cast<double>(latencies.size()), benchmark::Counter::kIsRate};
    state.counters["median_ms"] = latencies[latencies.size() / 2];
    // With 1000 latencies this is index 990 of the sorted list.
    state.counters["p99_ms"] = latencies[latencies.size() * 99 / 100];
    state.counters["max_ms"] = latencies.back();
    state.counters["errors"] = errors;
    state.counters["late_notices"] = lateNotices;
    state.counters["lost_writes"] = lostWrites;
    anyFailure = anyFailure || errors > 0 || lostWrites > 0;
}

void twoHundredClients(benchmark::State& state) {
    const server::Options options = scratchOptions();
    std::optional<server::CompanionServer> companion(options);
    std::deque<Player> players;
    for (int i = 0; i < CLIENTS; ++i)
        players.emplace_back(companion->url());

    for ([[maybe_unused]] auto iteration : state)
        playInPairs(players);

    // emplace() destroys the running server before it builds the next on the same folder, so the
    // counts below come from what was stored.
    companion.emplace(options);
    report(state, players, companion->url());
    companion.reset();
    std::filesystem::remove_all(options.dataDir);
}

/// What the embedded server adds to every run of the game; it stops with a connection still open.
void startAnswerAndStop(benchmark::State& state) {
    // The folder is shared by the iterations: the first starts on an empty one, the later ones on
    // what the earlier left.
    const server::Options options = scratchOptions();
    for ([[maybe_unused]] auto iteration : state) {
        std::optional<server::CompanionServer> companion(options);
        Player player(companion->url());
        player.introduce();
        companion.reset();
        anyFailure = anyFailure || player.errors > 0;
    }
    std::filesystem::remove_all(options.dataDir);
}

} // namespace

BENCHMARK(startAnswerAndStop)->UseRealTime()->Unit(benchmark::kMillisecond);
// One iteration is the limit: another would open a second challenge for each pair, while
// storedRounds() reads just one.
BENCHMARK(twoHundredClients)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return anyFailure ? EXIT_FAILURE : EXIT_SUCCESS;
}
