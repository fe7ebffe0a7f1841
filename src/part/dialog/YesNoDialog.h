#pragma once

#include "part/dialog/TextDialog.h"

namespace quorvane {

/// A question that must be answered: the tick is yes, the cross and the back key are no.
class YesNoDialog : public TextDialog {
public:
    static constexpr engine::Event<> EVENT_YES{"event-yes"};
    static constexpr engine::Event<> EVENT_NO{"event-no"};

    YesNoDialog(std::string text, Assets& assetService);

protected:
    void draw() override;
    void btnBackHandler() override;
    void btnOkHandler() override;
};

} // namespace quorvane
