/*
 * Runs a companion server and one desktop runtime with its kits over a temporary folder made for
 * the test. Constructing the rig starts the server; a test then calls launch before anything that
 * touches the kits. The blocking helpers for saving, refreshing and querying go through finish,
 * which advances the virtual clock until a callback has set a status. The server's address is
 * shared state: the kits are built from it, and a later server takes its port from it.
 */
#pragma once

#include "engine/runtime/Files.h"
#include "engine/runtime/Runtime.h"
#include "kits/Kits.h"
#include "server/CompanionServer.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace kits {

struct Player final : PlayerRecord {
    int coins = 100;
    std::string name = "NOVICE";

    void listFields(Fields& field) override {
        field("coins", coins);
        field("name", name);
    }
};

struct Duel final : Record {
    int numRounds = 0;
    std::vector<int> questions;

    std::string_view type() const override { return "Challenge"; }
    void listFields(Fields& field) override {
        field("numRounds", numRounds);
        field("questions", questions);
    }
};

/// The desktop kits against a real companion server, on a virtual clock. Installations take turns, since only one
/// runtime exists at a time.
class KitsRig : public testing::Test, public engine::Owner {
protected:
    static constexpr int OK = 200;

    KitsRig() { startServer("server"); }

    // The clients go first, then the server, and the folder last, since both sides are given data
    // directories inside it.
    ~KitsRig() override {
        kill();
        server.reset();
        std::filesystem::remove_all(folder);
    }

    /// On the same port as the server before it, if there was one.
    void startServer(const std::string& name) {
        server.reset();
        // With no address yet the port is 0; afterwards a url ending in ":4567" gives 4567, so
        // kits built from the old address still reach the new server.
        const int port = address.empty() ? 0 : std::stoi(address.substr(address.rfind(':') + 1));
        server.emplace(server::Options{.port = port, .dataDir = folder / name, .catalogueDir = folder});
        address = server->url();
    }

    /// Closes the running installation normally and starts the named one.
    void launch(const std::string& installation, bool offline = false) {
        // Only this path dispatches EXITING. Calling kill alone skips it, which is what makes the
        // ending look like a crash.
        if (runtime)
            runtime->dispatch(engine::Runtime::EXITING);
        kill();
        runtime.emplace(engine::RuntimeOptions{
            .dataDir = folder / installation, .virtualClockStart = 1'700'000'000, .offline = offline});
        kits = makeDesktopKits({address});
        backend().initialise({[] { return std::make_shared<Player>(); }, "cz", "game", "key", "1.0"});
        run(0.1);
    }

    /// Ends the running installation as a crash would.
    void kill() {
        // The count has to be read before the reset below, and so an error that nobody caught
        // fails the test at the next launch or at the end.
        if (runtime) {
            EXPECT_EQ(runtime->uncaughtErrorCount(), 0);
        }
        kits.reset();
        runtime.reset();
    }

    void run(double seconds) {
        // The end is fixed once, then time moves in frames of 1/60 s, so run(20) is about 1200
        // steps and may overshoot by a frame.
        for (const double end = runtime->time() + seconds; runtime->time() < end;)
            runtime->advance(1.0 / 60);
    }

    /// Runs an operation that takes the two callbacks, and answers its status.
    template <class Operation>
    int finish(Operation operation) {
        // 0 means that no callback has come yet, so whatever an operation reports has to be
        // nonzero for the loop to end.
        int status = 0;
        operation(Backend::Done{*this, [&] { status = OK; }}, Backend::Failed{*this, [&](const BackendError& error) {
                                                                                  status = error.status;
                                                                                  lastError = error;
                                                                              }});
        while (status == 0)
            run(0.01);
        return status;
    }

    int save(Record& record) {
        return finish([&](auto done, auto failed) { backend().save(record, done, failed); });
    }
    int refresh() {
        return finish([&](auto done, auto failed) { backend().refresh(done, failed); });
    }

    template <class T>
    std::vector<std::shared_ptr<T>> query(const Query& query = {}) {
        std::vector<std::shared_ptr<T>> found;
        const int status = finish([&](auto done, auto failed) {
            // Copies done but refers to found, which outlives the call because finish blocks. The
            // records are stored before done sets the status.
            const auto keep = [&found, done](const std::vector<std::shared_ptr<T>>& records) {
                found = records;
                done();
            };
            backend().query<T>(query, {*this, keep}, failed);
        });
        EXPECT_EQ(status, OK) << lastError.message;
        return found;
    }

    Backend& backend() { return *kits->backend; }
    // The cast is unchecked and relies on the factory that launch passes to initialise, which
    // makes a Player.
    Player& player() { return static_cast<Player&>(*backend().currentPlayer()); }

    // Declared before the other members, so it exists when the constructor's body starts the
    // server.
    const std::filesystem::path folder = makeFolder();
    std::optional<server::CompanionServer> server;
    std::string address;
    std::optional<engine::Runtime> runtime;
    std::optional<Kits> kits;
    // Left by the latest failure; a later success does not clear it.
    BackendError lastError;

private:
    static std::filesystem::path makeFolder() {
        // mkdtemp overwrites the six X in place, so it needs this writable string.
        std::string name = std::filesystem::temp_directory_path() / "quorvane-kits-XXXXXX";
        return ::mkdtemp(name.data());
    }
};

} // namespace kits
