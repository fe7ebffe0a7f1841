#pragma once

#include "engine/controls/PressTracker.h"
#include "engine/controls/ScrollContainer.h"

namespace engine {

/// A scrolling column of rows with a scroll bar. Each item gets a row of its own from the renderer factory; a row's
/// height is read when it is made.
template <class Item>
class List : public ScrollContainer {
public:
    /// A row was tapped. Rows that tell their own gestures apart listen for TOUCH instead.
    static constexpr Event<Item> ITEM_TRIGGERED{"item-triggered"};

    using RendererFactory = std::function<std::unique_ptr<DisplayObject>(const Item&)>;

    struct Layout {
        double gap = 0;
        double paddingTop = 0;
        double paddingBottom = 0;
        double paddingLeft = 0;
    };

    List(double width, double height, RendererFactory factory, Layout layout = {})
        : ScrollContainer(width, height), _factory(std::move(factory)), _layout(layout) {}

    const std::vector<Item>& items() const { return _items; }

    /// Replaces all rows, keeping the scroll position as far as it still exists.
    void setItems(std::vector<Item> items) {
        _items = std::move(items);
        content().disposeChildren();
        double y = _layout.paddingTop;
        for (const Item& item : _items) {
            DisplayObject& row = content().addChild(_factory(item));
            row.setPosition(_layout.paddingLeft, y);
            y += row.height() + _layout.gap;
            reportTaps(row, item);
        }
        setContentHeight(y - _layout.gap + _layout.paddingBottom);
        setScrollPosition(scrollPosition());
    }

protected:
    void onFirstAddedToStage() override { addScrollBar(); }

private:
    void reportTaps(DisplayObject& row, const Item& item) {
        row.on(TOUCH, row, [this, &row, item, tracker = PressTracker()](const TouchEvent& event) mutable {
            if (tracker.update(event, row, row.stageBounds()))
                dispatch(ITEM_TRIGGERED, item);
        });
    }

    RendererFactory _factory;
    Layout _layout;
    std::vector<Item> _items;
};

} // namespace engine
