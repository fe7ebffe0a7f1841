#pragma once

#include "engine/controls/TextureButton.h"

namespace engine {
class TextField;
}

namespace quorvane {

/// A picture button with a small red count in its bottom right corner.
class ButtonWCounter final : public engine::TextureButton {
public:
    explicit ButtonWCounter(const engine::Texture& up, int count = 0, engine::Texture down = {});

    void setCount(int count);

private:
    engine::TextField* _counter;
};

} // namespace quorvane
