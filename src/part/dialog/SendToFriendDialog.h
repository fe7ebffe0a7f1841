#pragma once

#include "part/dialog/BaseDialog.h"

namespace engine {
class TextInput;
}

namespace quorvane {

/// Asks for a message to go with a set that is about to be handed over. Send is the only way out.
class SendToFriendDialog final : public BaseDialog {
public:
    /// Carries the text as typed, or nothing when it is blank.
    static constexpr engine::Event<std::optional<std::string>> EVENT_SUBMIT{"event-submit"};

    explicit SendToFriendDialog(Assets& assetService);

protected:
    void draw() override;

private:
    void send();
    void refuseSwearWords();

    engine::TextInput* _input = nullptr;
};

} // namespace quorvane
