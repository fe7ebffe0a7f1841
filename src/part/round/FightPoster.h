#pragma once

#include "engine/display/Container.h"
#include "engine/motion/Timeline.h"

namespace engine {
class Image;
}

namespace quorvane {

class Assets;

/// The poster that announces a round: the two fighters slide in under their names, followed by the opponent's message
/// when there is one. A row of dots below it shows how far the loading has come.
class FightPoster final : public engine::Container {
public:
    struct Fighter {
        std::string name;
        std::vector<int> avatar;
    };
    struct Billing {
        Fighter player;
        Fighter opponent;
        /// From the opponent; empty for none.
        std::string message;
    };

    FightPoster(Assets& assets, double width, double height, Billing billing);

    /// Dots are only ever added.
    void showDots(int count);

    /// What is left of the opponent's slide; all of it until it has begun.
    double opponentSlideSecondsLeft() const;
    /// Puts both fighters and their names in their places at once.
    void finishEntrance();
    bool hasMessage() const { return !_billing.message.empty(); }
    /// Whether there is a message that has not come to rest yet.
    bool isMessageComing() const;
    engine::Rect playerAvatarBounds() const { return _playerAvatar->boundsIn(*this); }

protected:
    void onFirstAddedToStage() override;

private:
    /// Centred on a point of the paper. Lengths on the paper are those of a screen 1080 wide.
    engine::Image& addPicture(const char* name, engine::Point center, double scale = 1);
    void drawDecoration();
    engine::DisplayObject& addAvatar(const Fighter& fighter, double cornerX, double startX, double startSeconds);
    void addName(const Fighter& fighter, double centerX, double startSeconds);
    void addMessage(const engine::DisplayObject& opponentAvatar);

    Assets& _assets;
    engine::Point _size;
    Billing _billing;
    /// Stage pixels to a length on the paper.
    double _unit;
    engine::Container* _paper = nullptr;
    engine::Container* _dots = nullptr;
    engine::DisplayObject* _playerAvatar = nullptr;
    engine::Timeline _entrance{*this};
};

} // namespace quorvane
