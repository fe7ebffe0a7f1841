#pragma once

#include "db/vo/Ct_FlaggedTypeVO.h"
#include "part/dialog/BaseDialog.h"

namespace quorvane {

class Scene;

/// Asks what is wrong with a flagged question. It goes only when a kind is picked, or with its screen.
class FlaggedTypeDialog final : public BaseDialog {
public:
    static constexpr engine::Event<Ct_FlaggedTypeVO> FLAGGED_TYPE_PICKED{"flagged-type-picked"};
    /// In design units.
    static constexpr double HEIGHT = 720;

    /// The explanation of a kind is shown over `scene`.
    FlaggedTypeDialog(Scene& scene, Assets& assetService);

protected:
    void draw() override;

private:
    void pick(const Ct_FlaggedTypeVO& kind, const char* explanationKey);

    Scene& _scene;
};

} // namespace quorvane
