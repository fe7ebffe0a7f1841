#pragma once

#include "engine/controls/ScrollContainer.h"

namespace engine {
class Image;
}

namespace quorvane {

/// The scrolling credits of the About screen, with the contact line and the firm's logo. It leaves room at its top for
/// the screen's own controls.
class AboutSwfContainer final : public engine::ScrollContainer {
public:
    using ScrollContainer::ScrollContainer;

protected:
    void onFirstAddedToStage() override;

private:
    void addCredit(const std::string& title, const std::string& name, double top);
    void addContact(double top);
    engine::Image& addLogo();
};

} // namespace quorvane
