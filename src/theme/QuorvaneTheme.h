#pragma once

#include "engine/controls/SkinnedButton.h"
#include "engine/render/ColorMatrix.h"

namespace quorvane {

/// The typography and control styling that all screens share.
class QuorvaneTheme {
public:
    QuorvaneTheme() = delete;

    static constexpr engine::Color DARK_TEXT_COLOR = 0x686868;
    /// The outline colour of the drawings, for lettering that stands on one.
    static constexpr engine::Color INK_COLOR = 0x2B2B33;
    static constexpr engine::Color BACKGROUND_COLOR = 0x8BDCCE;

    /// Set by Assets.
    static inline int bigFontSize = 0;
    static inline int mediumFontSize = 0;
    static inline int smallFontSize = 0;

    /// Set by install().
    static inline engine::TextFormat bigFontDarkTextFormat;
    static inline engine::TextFormat smallDarkTextFormat;
    static inline engine::TextFormat packNameTextFormat;

    /// Set by the loading screens.
    static inline double stageWidth = 0;
    static inline double stageHeight = 0;
    static inline double packIconWidth = 0;
    static inline double packIconHeight = 0;

    /// Greys the picture of a pack that cannot be chosen; pack choice makes it.
    static inline std::shared_ptr<const engine::ColorMatrix> packDisabledFilter;

    /// Makes the text formats and gives lists their scroll bar. Needs the UI sheet.
    static void install();

    /// A standard button without a label yet. By default it has the medium font and a label half the stage wide.
    static std::unique_ptr<engine::SkinnedButton> prepareBtn(int fontSize = 0, double labelWidth = -1);

    /// Formats in the two text faces, centred vertically.
    static engine::TextFormat regular(double size, engine::Color color = 0x000000,
                                      engine::HAlign align = engine::HAlign::Center);
    static engine::TextFormat semibold(double size, engine::Color color = 0x000000,
                                       engine::HAlign align = engine::HAlign::Center);
};

} // namespace quorvane
