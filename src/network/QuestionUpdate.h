#pragma once

#include "db/IQuorvaneDatabase.h"
#include "engine/runtime/EventDispatcher.h"
#include "network/FaultReason.h"
#include "network/responder/UpdateQResponse.h"

#include <map>

namespace quorvane {

class Game;

/// Brings the game server's pack list into the question store and then, one owned pack at a time, the questions that
/// have changed. Exactly one request or store call is under way at any time.
class QuestionUpdate : public engine::EventDispatcher {
public:
    /// Carries a text that tells the player what is being done.
    static constexpr engine::Event<std::string> STATUS{"update-status"};
    static constexpr engine::Event<> PACKS_STORED{"update-packs-stored"};
    /// Carries whether a pack's questions are being asked for, which is when the update can be cancelled.
    static constexpr engine::Event<bool> REQUEST_OPEN{"update-request-open"};
    static constexpr engine::Event<> FINISHED{"update-finished"};
    static constexpr engine::Event<FaultReason> FAILED{"update-failed"};

    explicit QuestionUpdate(Game& game) : _game(game) {}

    void start();
    /// No further step is taken and no further event dispatched.
    void stop() { _steps.reset(); }
    /// Closes the open question request and stops. False, with no effect, while none is open.
    bool cancel();

private:
    void onPacksStored(const std::vector<PackPtr>& packs);
    void takeNextPack();
    void sendUsageLog(IQuorvaneDatabase::UsageLog rows);
    void requestQuestions();
    void applyNextChange();
    void finishPack();
    void finish();

    void setRequestOpen(bool open);
    engine::Callback<const FaultReason&> failing();

    Game& _game;
    engine::Scope _steps;
    std::map<int, PackPtr> _packTable;
    /// Taken from the back.
    std::vector<int> _queue;
    bool _requestOpen = false;

    int _packId = 0;
    /// Null for an owned pack that the server does not list.
    PackPtr _pack;
    UpdateQResponse _changes;
    int _answeredAt = 0;
    bool _packIncomplete = false;
    bool _anyPackIncomplete = false;
};

} // namespace quorvane
