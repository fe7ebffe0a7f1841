#pragma once

#include "engine/controls/SkinnedButton.h"
#include "engine/controls/TextInput.h"

#include <array>

namespace engine {
class TextField;
}

namespace quorvane {

/// The side margin of the community screens, in design units.
inline constexpr double REVIEW_MARGIN = 50;
/// The colour of their texts.
inline constexpr engine::Color REVIEW_INK = 0x282828;

/// A grey input that turns yellow while it has the focus.
engine::TextInput& addReviewInput(engine::Container& parent, const engine::Rect& place, int maxChars, bool multiline);

/// A standard button; `icon` may be null, and `label` empty.
engine::SkinnedButton& addReviewButton(engine::Container& parent, const engine::Rect& place, const std::string& label,
                                       const char* skin, const char* icon = nullptr);

/// An empty text on a white card.
engine::TextField& addTextCard(engine::Container& parent, const engine::Rect& place, const engine::TextFormat& format);

/// The correct answer and the three wrong ones under their captions; `gap` stands before the correct one.
std::string describeAnswers(const std::array<std::optional<std::string>, 4>& answers, std::string_view gap);

/// A row of the two lists: the icon of its state, the question, and an arrow.
class ReviewRow final : public engine::Panel {
public:
    ReviewRow(double width, int state, const std::string& text);
};

} // namespace quorvane
