#pragma once
/// A display object that holds others, drawn in order, the last on top. It owns its children; adding a child
/// that has another parent moves it. A clip rectangle, in the container's own points, limits both what its
/// children draw and where they can be touched.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace engine {

class DisplayObjectContainer : public DisplayObject {
public:
    DisplayObjectContainer() { _isContainer = true; }
    ~DisplayObjectContainer() override;

    /// Ends the children too; they stay in place and readable.
    void destroy() override;

    /// Returns the child. Throws engine::Error when the child is this container or one of its ancestors.
    DisplayObject& addChild(const std::shared_ptr<DisplayObject>& child);
    /// 0 puts it at the back, numChildren() at the front. A child of this container moves to that index.
    DisplayObject& addChildAt(const std::shared_ptr<DisplayObject>& child, int index);
    /// Throws engine::Error when `child` is not a child of this container. The removed child lives at least
    /// until the current turn of the loop ends.
    void removeChild(DisplayObject* child);
    void removeChildAt(int index);
    void removeChildren();

    int numChildren() const { return static_cast<int>(_children.size()); }
    /// Throws engine::Error outside 0..numChildren()-1.
    const std::shared_ptr<DisplayObject>& getChildAt(int index) const;
    /// The first child of that name, or null.
    DisplayObject* getChildByName(std::string_view name) const;
    /// -1 when not a child.
    int childIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    void swapChildren(DisplayObject* a, DisplayObject* b);
    bool contains(const DisplayObject* descendant) const;
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return _children; }

    /// Keeps children that compare equal in their order. Allocates nothing; quick when nearly sorted, as a layer
    /// sorted by depth every frame is.
    template <class Compare>
    void sortChildren(Compare less) {
        for (std::size_t i = 1; i < _children.size(); ++i) {
            std::shared_ptr<DisplayObject> moving = std::move(_children[i]);
            std::size_t j = i;
            while (j > 0 && less(*moving, *_children[j - 1])) {
                _children[j] = std::move(_children[j - 1]);
                --j;
            }
            _children[j] = std::move(moving);
        }
    }

    const std::optional<Rect>& clipRect() const { return _clipRect; }
    void setClipRect(std::optional<Rect> value) { _clipRect = value; }

    Rect boundsIn(const Matrix& toTarget) const override;
    DisplayObject* hitTest(Point local) override;
    void render(Painter& painter, const RenderState& state) override;

private:
    void checkIndex(int index, int size) const;

    std::vector<std::shared_ptr<DisplayObject>> _children;
    std::optional<Rect> _clipRect;
};

}  // namespace engine
