#pragma once

#include "db/vo/PackVO.h"
#include "multiplayer/ChallengeRefresh.h"
#include "scene/Scene.h"

namespace engine {
template <class Item>
class List;
}

namespace quorvane {

class BrainUser;

/// The home of the challenges. It lists them and starts every action on one: a new challenge, the next set, the set
/// received, the comparison of the player's own last set, a poke and deletion.
class ChallangesScene final : public Scene {
public:
    static constexpr const char* NAME = "ChallangesScene";
    static constexpr int ID = 23;

    /// Opens the pack picker for the next set of a challenge, which need not be stored yet.
    void continueChallenge(ChallangePtr row);
    /// The challenge banner was tapped over this screen.
    void onNotification() { _refresh.onNotification(); }

protected:
    void initScene() override;
    void onDispose() override;

private:
    void addList();
    void addButtons();
    void showRows();

    void open(const ChallangePtr& row);
    void poke(const ChallangePtr& row);
    void viewOwnLastSet(const ChallangePtr& row);
    void findOpponent();
    void challengePlayer(const BrainUser& opponent);
    void playNewSet(const ChallangePtr& row, const std::vector<PackPtr>& packs);
    void askToDelete(const ChallangePtr& row);
    void remove(const ChallangePtr& row);

    ChallengeRefresh _refresh{*this, [this] { showRows(); }};
    engine::List<ChallangePtr>* _list = nullptr;
};

} // namespace quorvane
