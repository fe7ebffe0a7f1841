#pragma once

#include "engine/controls/TextInput.h"

namespace quorvane {

class Assets;

/// A one-line field for an e-mail address. Its frame follows the typing: neutral while the text is short, then green
/// for an address and dark grey for anything else.
class MailInput final : public engine::TextInput {
public:
    /// The `example` counts as no address.
    MailInput(double width, double height, const engine::TextFormat& format, Assets& assets, std::string example = {});

    bool holdsAddress() const;

private:
    void updateFrame();

    Assets& _assets;
    std::string _example;
    engine::SlicedImage& _frame;
};

} // namespace quorvane
