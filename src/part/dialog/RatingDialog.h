#pragma once

#include "kits/RatingKit.h"
#include "part/dialog/BaseDialog.h"

namespace quorvane {

/// Asks the player to rate the game: now, later or never. The back key means later.
class RatingDialog final : public BaseDialog {
public:
    static constexpr engine::Event<kits::RatingAnswer> EVENT_ANSWERED{"event-rating-answered"};

    RatingDialog(kits::RatingPrompt prompt, Assets& assetService);

    /// Shows one above every screen.
    static RatingDialog& show(const kits::RatingPrompt& prompt);

protected:
    void draw() override;

private:
    void addChoice(int row, const std::string& label, kits::RatingAnswer choice);
    void answer(kits::RatingAnswer choice);

    kits::RatingPrompt _prompt;
};

} // namespace quorvane
