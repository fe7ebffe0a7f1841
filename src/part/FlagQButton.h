#pragma once

#include "engine/controls/ButtonBase.h"

namespace quorvane {

class Game;

/// The pale yellow tab with which the player reports a faulty question.
class FlagQButton final : public engine::ButtonBase {
public:
    FlagQButton(Game& game, double width);

protected:
    void refresh() override {}
};

} // namespace quorvane
