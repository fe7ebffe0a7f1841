#pragma once

#include "part/dialog/BaseDialog.h"

namespace quorvane {

/// Lists the existing questions that resemble the player's, and asks whether to send it all the same.
class DuplicatesDialog final : public BaseDialog {
public:
    static constexpr engine::Event<> EVENT_CONFIRM{"event-confirm"};
    static constexpr engine::Event<> EVENT_CANCEL{"event-cancel"};

    DuplicatesDialog(std::string list, Assets& assetService) : BaseDialog(assetService), _list(std::move(list)) {}

protected:
    void draw() override;

private:
    void answer(engine::Event<> event);

    std::string _list;
};

} // namespace quorvane
