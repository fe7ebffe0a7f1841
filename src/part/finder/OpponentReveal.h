#pragma once

#include "engine/display/Container.h"

namespace quorvane {

class BrainUser;

/// Presents a player who has been found: over a white veil as large as the stage, their avatar drops in amid stars and
/// their name appears. Dispatches COMPLETE when it has been on show for long enough.
class OpponentReveal final : public engine::Container {
public:
    explicit OpponentReveal(const BrainUser& opponent);

protected:
    void onFirstAddedToStage() override;

private:
    void rainStars();
    /// Returns the box in which it comes to rest.
    engine::Rect dropAvatar();
    void showName(double bottom);

    std::string _opponentName;
    std::vector<int> _avatarConfig;
};

} // namespace quorvane
