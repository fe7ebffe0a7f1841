#pragma once

#include "engine/http/Request.h"
#include "engine/runtime/Callback.h"
#include "kits/backend/Record.h"

#include <map>
#include <variant>

namespace kits {

struct BackendError {
    static constexpr int FORBIDDEN = 403;
    static constexpr int NOT_FOUND = 404;
    static constexpr int NO_CONNECTION = 503;

    std::string message;
    /// An HTTP status.
    int status = 0;
    /// A login by e-mail has sent its confirmation mail.
    bool mailSent = false;
};

struct BackendSetup {
    /// Makes a record of the game's player class with a new player's values.
    std::function<std::shared_ptr<PlayerRecord>()> makePlayer;
    /// Each edition has players and challenges of its own.
    std::string edition;
    std::string gameId;
    std::string gameKey;
    std::string appVersion;
};

struct Query {
    /// "field == ?", or empty for the records that the current player owns.
    std::string condition = {};
    /// One for each placeholder.
    std::vector<std::string> values = {};
    int limit = 50;
};

using LogProperties = std::map<std::string, std::variant<int, double, std::string>>;

/// The client of the service that keeps players and challenges. Operations reach the service in the order in which
/// they were called, queued ones included, and answer between frames. An operation goes on when the owner of its
/// callbacks is disposed.
class Backend : public engine::Owner {
public:
    using Done = engine::Callback<>;
    using Failed = engine::Callback<const BackendError&>;
    template <class T>
    using Loaded = engine::Callback<const std::shared_ptr<T>&>;
    /// A record that the player may not read leaves a null in its place.
    template <class T>
    using Found = engine::Callback<const std::vector<std::shared_ptr<T>>&>;

    /// Once per run, before anything but logging. There is a current player at once, also without a network.
    virtual void initialise(BackendSetup setup) = 0;

    /// A guest until a login. Changes to it are kept on the device without being saved.
    virtual const std::shared_ptr<PlayerRecord>& currentPlayer() const = 0;

    /// Sends the record as it is now. A new record gets its id at once, so that saving it again after a failure never
    /// makes a second one. FORBIDDEN when another player holds it.
    virtual void save(Record& record, Done done, Failed failed) = 0;
    /// Sends the record as it is now when there is a connection, if need be in a later run.
    virtual void saveQueued(Record& record) = 0;
    virtual void destroyQueued(const Record& record) = 0;

    /// Replaces the current player's fields with the saved ones.
    virtual void refresh(Done done, Failed failed) = 0;
    /// On success the key's player is current: a new one on the key's first use.
    virtual void loginWithKey(const std::string& key, Done done, Failed failed) = 0;
    /// Fails with `mailSent` until the address has been confirmed for this installation.
    virtual void loginWithEmail(const std::string& address, Done done, Failed failed) = 0;

    /// The headers by which another service of the same server knows, as the backend does, that this installation acts
    /// as the player. Nothing is sent; a player that the server does not know yet is refused there.
    virtual engine::http::Fields credentials(const std::string& playerId) = 0;

    /// Of another player only the id, the name and the avatar are loaded.
    template <class T>
    void load(const std::string& id, Loaded<T> done, Failed failed) {
        const auto record = std::make_shared<T>();
        loadInto(record, id, {*this, [record, done] { done(record); }}, std::move(failed));
    }

    template <class T>
    void query(const Query& query, Found<T> done, Failed failed) {
        const auto deliver = [done](const std::vector<std::shared_ptr<Record>>& records) {
            std::vector<std::shared_ptr<T>> typed;
            for (const auto& record : records)
                typed.push_back(std::static_pointer_cast<T>(record));
            done(typed);
        };
        find([] { return std::make_shared<T>(); }, query, {*this, deliver}, std::move(failed));
    }

    void logInfo(const std::string& text) { log("info", text, {}); }
    void logWarning(const std::string& text) { log("warning", text, {}); }
    void logError(const std::string& name, const std::string& message, LogProperties properties = {}) {
        properties["message"] = message;
        log("error", name, properties);
    }
    void logEvent(const std::string& name, const LogProperties& properties = {}) { log("event", name, properties); }

protected:
    using RecordFactory = std::function<std::shared_ptr<Record>()>;

    virtual void loadInto(std::shared_ptr<Record> record, const std::string& id, Done done, Failed failed) = 0;
    virtual void find(RecordFactory makeRecord, const Query& query, Found<Record> done, Failed failed) = 0;
    virtual void log(std::string_view kind, const std::string& text, const LogProperties& properties) = 0;
};

} // namespace kits
