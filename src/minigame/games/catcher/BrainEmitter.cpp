/*
 * On each frame throws a brain if one is due, moves the active ones and hands those below the pick
 * level to the callback, which ends a flight by clearing `active`. Ended brains wait in the list
 * for a periodic clean-up, so it is not altered while it is walked.
 */
#include "minigame/games/catcher/BrainEmitter.h"

#include "engine/runtime/Runtime.h"

namespace quorvane {
namespace {

/// Seconds. The throw timer restarts up to a second ahead, so this is the longest pause.
constexpr double TIME_BETWEEN_EMIT = 1.7;
constexpr double TIME_BETWEEN_CLEAN_UP = 8;

} // namespace

BrainEmitter::BrainEmitter(double leftWall, double rightWall, double pickLevel, const Assets& assets,
                           engine::Callback<EmitItem&> brainOnGround)
    : _leftWall(leftWall), _rightWall(rightWall), _pickLevel(pickLevel), _assets(assets),
      _brainOnGround(std::move(brainOnGround)) {}

void BrainEmitter::start() {
    _step = onEnterFrame([this](double seconds) { step(seconds); });
}

void BrainEmitter::step(double seconds) {
    _throwSeconds += seconds;
    if (_throwSeconds > TIME_BETWEEN_EMIT) {
        // A random head start varies the pauses: 0.4 leaves 1.3 seconds until the next throw.
        _throwSeconds = engine::random();
        _items.emplace_back(add<EmitItem>((_leftWall + _rightWall) / 2, _assets));
    }

    for (const auto& brain : _items) {
        // The callback may call stop() during this loop, hence the check of the step for each
        // brain.
        if (!brain || !brain->active || !_step.isActive())
            continue;
        brain->update(seconds, _leftWall, _rightWall);
        if (brain->flight.box().bottom() > _pickLevel)
            _brainOnGround(*brain);
    }

    _cleanUpSeconds += seconds;
    if (_cleanUpSeconds > TIME_BETWEEN_CLEAN_UP)
        cleanUp();
}

void BrainEmitter::cleanUp() {
    _cleanUpSeconds = 0;
    // A brain that has moved to another parent is only forgotten here, not disposed of.
    for (const auto& brain : _items)
        if (brain && brain->doDestroy && brain->parent() == this)
            brain->dispose();
    std::erase_if(_items, [](const auto& brain) { return !brain || brain->doDestroy; });
}

} // namespace quorvane
