/*
 * Gives a test its own store: a temporary folder, a runtime whose clock moves only when told to,
 * and an encrypted shipped database built from the schema. Call create() and then inits(), or
 * start() for both, and use run() to let queued work and callbacks happen. Calling start() again
 * acts as a restart on the same files.
 */
#pragma once

#include "android/db/AndroidDatabase.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Runtime.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

/// A question store in a temporary folder with an empty shipped database, on a virtual clock.
class StoreRig : public engine::Owner {
public:
    // Holds both kinds of quotes, so a key pasted unescaped into a statement would fail.
    static constexpr const char* KEY = "a key with ' and \" in it";
    static constexpr double FRAME_SECONDS = 1.0 / 60;
    static constexpr std::int64_t START_TIME = 1'700'000'000;

    explicit StoreRig(bool virtualClock = true)
        : runtime({.dataDir = folder / "data",
                   .applicationDir = folder,
                   .virtualClockStart = virtualClock ? std::optional(START_TIME) : std::nullopt}) {
        shipped().execute(engine::readFile(QUORVANE_SCHEMA_FILE).value());
        runtime.on(engine::Runtime::UNCAUGHT_ERROR, *this,
                   [this](const std::string& error) { uncaught.push_back(error); });
    }

    ~StoreRig() override {
        // Members outlive this body, so the store has to be closed by hand before its files are
        // deleted.
        db.reset();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path workingFile() const { return folder / "data/database.db"; }
    engine::sql::Database shipped() const { return engine::sql::Database(folder / "database.db", {.key = KEY}); }
    /// A second connection to the working copy, behind the store's back.
    engine::sql::Database stored() const {
        return engine::sql::Database(workingFile(), {.mode = engine::sql::OpenMode::Update, .key = KEY});
    }

    /// A new store that is not open yet.
    void create(const std::string& key = KEY) {
        // emplace destroys the previous store first, so two never work on the same file. The key
        // is captured by value because the parameter is a reference that ends with this call.
        db.emplace(AndroidDatabase::Host{
            .encryptionKey = [key] { return key; },
            .logError = [this](const std::string&, const std::string& message) { logged.push_back(message); }});
    }

    void start(const std::string& key = KEY) {
        create(key);
        db->inits();
        run(0.1);
    }

    void run(double seconds) {
        // Advances in whole frames and may overshoot by part of one; 0.1 seconds is about six
        // frames.
        for (const double end = runtime.time() + seconds; runtime.time() < end;)
            runtime.advance(FRAME_SECONDS);
    }

    /// A callback that keeps its argument.
    template <class T>
    engine::Callback<const T&> into(std::optional<T>& answer) {
        // Holds a reference, so the optional must live until the callback has run or can no longer
        // run.
        return {*this, [&answer](const T& value) { answer = value; }};
    }

    /// Runs a read to its end.
    template <class T>
    std::vector<T> read(void (AndroidDatabase::*operation)(engine::Callback<const std::vector<T>&>)) {
        std::optional<std::vector<T>> answer;
        ((*db).*operation)(into(answer));
        run(0.1);
        // Throws if the read has not answered within the 0.1 seconds.
        return answer.value();
    }

    // Declared before the runtime, whose constructor needs the path.
    const std::filesystem::path folder = makeFolder();
    engine::Runtime runtime;
    std::optional<AndroidDatabase> db;
    // Errors that reached the runtime because no callback took them.
    std::vector<std::string> uncaught;
    // Messages the store passed to its host's logError.
    std::vector<std::string> logged;

private:
    static std::filesystem::path makeFolder() {
        // mkdtemp overwrites the X characters in place, hence the writable string.
        std::string name = std::filesystem::temp_directory_path() / "quorvane-store-XXXXXX";
        return ::mkdtemp(name.data());
    }
};

} // namespace quorvane
