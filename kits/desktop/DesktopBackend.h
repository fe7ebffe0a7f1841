#pragma once

#include "kits/desktop/BackendChannel.h"

namespace kits {

/// The backend client of the companion server. The device's copy of the player is the truth: the server only ever
/// replaces it at a login or a refresh, so the game works offline and a player can move to another server.
class DesktopBackend final : public Backend {
public:
    explicit DesktopBackend(std::string serverAddress) : _serverAddress(std::move(serverAddress)) {}

    void initialise(BackendSetup setup) override;
    const std::shared_ptr<PlayerRecord>& currentPlayer() const override;

    void save(Record& record, Done done, Failed failed) override;
    void saveQueued(Record& record) override;
    void destroyQueued(const Record& record) override;

    void refresh(Done done, Failed failed) override;
    void loginWithKey(const std::string& key, Done done, Failed failed) override;
    void loginWithEmail(const std::string& address, Done done, Failed failed) override;

    engine::http::Fields credentials(const std::string& playerId) override;

private:
    using Message = BackendChannel::Message;

    void loadInto(std::shared_ptr<Record> record, const std::string& id, Done done, Failed failed) override;
    void find(RecordFactory makeRecord, const Query& query, Found<Record> done, Failed failed) override;
    void log(std::string_view kind, const std::string& text, const LogProperties& properties) override;

    void requireInitialised() const;
    Message saveMessage(Record& record);
    void login(Message message, Done done, Failed failed);
    void request(Message message, std::function<void(const nlohmann::json&)> succeeded, Failed failed);

    std::string _serverAddress;
    std::optional<PlayerFile> _players;
    std::optional<BackendChannel> _channel;
};

} // namespace kits
