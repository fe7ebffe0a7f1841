#pragma once

#include "db/vo/ChallangeVOPlus.h"
#include "multiplayer/OpponentSearch.h"
#include "part/dialog/BaseDialog.h"

namespace engine {
class TextField;
class TextInput;
} // namespace engine

namespace quorvane {

/// Finds the opponent of a new challenge: by e-mail address, as a social-network friend, by player id (typed or from
/// the saved contacts) or at random. It shows one panel at a time, and presents the player before it reports them.
class FindPlayerDialog final : public BaseDialog {
public:
    static constexpr engine::Event<BrainUserPtr> EVENT_PLAYER_FOUND{"event-player-found"};

    /// The opponents of `challanges` are refused.
    FindPlayerDialog(Assets& assetService, const std::vector<ChallangePtr>& challanges);

    void disappear() override;

protected:
    void draw() override;

private:
    void drawMethodChoice();
    void drawMailPanel();
    void drawIdPanel();
    void slideToNewPanel();
    engine::TextField& addText(const std::string& text, double fontSize, double designY);
    void addSearchButton(engine::TextInput& input, std::function<void()> search);

    void pickFriend();
    void pickContact(engine::TextInput& input);
    void reveal(const BrainUserPtr& opponent);

    Scene& _scene;
    std::vector<std::string> _challangedPlayerIds;
    /// Ends when the dialog begins to disappear.
    std::optional<OpponentSearch> _search;
    engine::Container* _panel = nullptr;
};

} // namespace quorvane
