#pragma once

#include "engine/display/Container.h"

namespace engine {
class TextField;
}

namespace quorvane {

class Assets;

/// The white band with the text of the question, which shrinks until it fits.
class QuestionBar final : public engine::Container {
public:
    /// A share of the width at each side, and twice that share of the height above and below.
    static constexpr double TEXT_PADDING = 0.035;

    QuestionBar(Assets& assets, double width, double height);

    void setText(std::string text);
    /// Fades the text out and leaves the bar empty.
    void bombAnimation();

private:
    engine::TextField* _field;
};

} // namespace quorvane
