#pragma once

#include "db/vo/ChallangeVOPlus.h"
#include "flx/Challenge.h"

#include <functional>

namespace kits {
struct BackendError;
}

namespace quorvane {

class Game;
class Scene;
struct PlayerInfo;

/// Holds the rows of the challenge list and keeps them up to date. Querying the backend is the costly way, so it first
/// asks the game server whether anything waits. It works for as long as its screen is shown, and uses that screen's
/// wait indicator and error dialog.
class ChallengeRefresh {
public:
    /// `rowsChanged` runs when the rows have been read, and after each merge.
    ChallengeRefresh(Scene& scene, std::function<void()> rowsChanged);

    /// Empty until the store has answered.
    std::vector<ChallangePtr>& rows() { return _challanges; }

    /// Reads the rows, and asks the game server unless it was asked a moment ago.
    void start();
    /// What the refresh button does.
    void refresh();
    /// Asks the game server unless something is under way.
    void onNotification();
    /// Until the next refresh(), an answer of the game server leads to no query.
    void holdBack() { _refreshAfterInfo = false; }

private:
    using Records = std::vector<ChallengePtr>;

    void requestPlayerInfo();
    void onPlayerInfo(const PlayerInfo& info);
    void query();
    void onQueryFailed(const kits::BackendError& error);
    void merge(const Records& records);
    void createRow(const Challenge& record);
    void onOpponentMissing(const ChallangePtr& row, const kits::BackendError& error);
    void storeRow(const ChallangePtr& row);
    void completeRow(const ChallangePtr& row);
    void finishMerge();
    void setLastQueryTime(int unixTime);

    /// Unix time of the game server's last answer in this run.
    static inline int lastPlayerRefresh = 0;

    Scene& _scene;
    Game& _game;
    std::function<void()> _rowsChanged;
    std::vector<ChallangePtr> _challanges;
    /// A query result that came before the rows.
    std::optional<Records> _earlyResult;
    int _pendingChallengeCreations = 0;
    bool _rowsRead = false;
    bool _hasWaiting = false;
    bool _refreshAfterInfo = true;
    bool _playerInfoInProgress = false;
    bool _queryInProgress = false;
};

} // namespace quorvane
