#pragma once

#include "minigame/MiniGameResult.h"
#include "part/dialog/BaseDialog.h"

namespace quorvane {

/// Ends every minigame with its stars and its time. As it reaches the stage it also keeps the best time, logs the
/// result and advances the achievement. It dispatches COMPLETE when its arrow is tapped, and leaves closing to its
/// owner.
class MinigameEndDialog final : public BaseDialog {
public:
    /// The result must be of a game that was played, not skipped.
    MinigameEndDialog(MiniGameResult result, Assets& assetService);

protected:
    void draw() override;

private:
    /// True when the time is a record.
    bool keepBestTime() const;
    void logResult() const;
    void drawStar(int index, bool isRecord);
    void drawTexts(bool isRecord);
    void drawNextArrow();

    const MiniGameResult _result;
};

} // namespace quorvane
