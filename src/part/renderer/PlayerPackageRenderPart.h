#pragma once

#include "db/vo/PackVO.h"
#include "engine/display/Container.h"

namespace quorvane {

/// One tile of the pack choice: a pack's picture over its name. The tile of an owned pack is a check box, and any other
/// is locked. Its origin is the middle of its top edge.
class PlayerPackageRenderPart final : public engine::Container {
public:
    using ImageFactory = std::function<std::unique_ptr<DisplayObject>(const std::string& codename, bool locked)>;

    explicit PlayerPackageRenderPart(ImageFactory imageFactoryFunction);

    /// Unticks a pack that is locked.
    void showPack(const PackPtr& pack);
    void hidePack() { disposeChildren(); }

    /// The width before scaling.
    static double mtWidth();

private:
    /// Returns the place of the band that carries the name.
    engine::Rect addBackgrounds(bool locked);
    void addStateMark(const PackPtr& pack, bool locked);

    ImageFactory _imageFactoryFunction;
};

} // namespace quorvane
