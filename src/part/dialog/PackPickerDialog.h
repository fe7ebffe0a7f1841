#pragma once

#include "db/vo/PackVO.h"
#include "part/dialog/BaseDialog.h"

namespace engine {
template <class Item>
class List;
}

namespace quorvane {

/// Lets the player tick the owned packs from which a challenge set is drawn. The ticks are those of the pack choice
/// screen, as both show the store's shared packs.
class PackPickerDialog final : public BaseDialog {
public:
    /// Never carries an empty list.
    static constexpr engine::Event<std::vector<PackPtr>> PACKS_PICKED{"Event-packs-picked"};
    /// Closed without a pick.
    static constexpr engine::Event<> CLOSE{"close"};

    using BaseDialog::BaseDialog;

protected:
    void draw() override;
    void close() override;

private:
    void showOwned(std::vector<PackPtr> packs);
    void confirm();

    engine::List<PackPtr>* _list = nullptr;
};

} // namespace quorvane
