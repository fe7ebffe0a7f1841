#pragma once

#include "part/dialog/BaseDialog.h"

namespace quorvane {

/// Lists the saved contacts who are not opponents at the moment, for the player to pick one.
class ContactsListPicker final : public BaseDialog {
public:
    /// Carries the contact's player id.
    static constexpr engine::Event<std::string> CONTACT_PICKED{"Event-contact-picked"};

    ContactsListPicker(Assets& assetService, std::vector<std::string> challangedPlayerIds)
        : BaseDialog(assetService), _challangedPlayerIds(std::move(challangedPlayerIds)) {}

protected:
    void draw() override;

private:
    std::vector<std::string> _challangedPlayerIds;
};

} // namespace quorvane
