#pragma once

#include "scene/Scene.h"

namespace engine {
class TextInput;
}

namespace quorvane {

class AvatarRenderer;
struct AvatarPremium;

/// Lets the player change name and outfit, and buy premium sets. Name and outfit reach the player record only when the
/// player goes back with a valid name.
class ProfilePicEditorScene final : public Scene {
public:
    static constexpr const char* NAME = "ProfilePicEditorScene";
    static constexpr int ID = 15;

protected:
    void initScene() override;

private:
    void addSpotlight();
    void addNameInput();
    void showAvatar(std::unique_ptr<AvatarRenderer> avatar, int layer);
    double avatarTop() const;
    void addArrows();
    void addPremiumButton();
    void wearBoughtSet(const AvatarPremium& set);
    void burstStars();
    void leave();

    engine::TextInput* _nameInput = nullptr;
    AvatarRenderer* _avatar = nullptr;
};

} // namespace quorvane
