#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Placement.h"

namespace Vornhal {

class Box;
class Painter;

/// A component that gives its object's box a look or a behaviour. `area` is always the whole box,
/// in its own units, with (0, 0) at the bottom left.
class Widget : public Component {
public:
    static void Describe(Type<Widget>& type);

    Box& GetBox() const;

    /// A press on the box stops here, and does not reach what lies behind it.
    bool BlocksPointer() const { return _blocksPointer; }
    void SetBlocksPointer(bool blocksPointer) { _blocksPointer = blocksPointer; }

    /// The room that it would like, inside the box's padding.
    virtual float ContentWidth() const { return 0; }
    virtual float ContentHeight(float /*width*/) const { return 0; }

    /// Changes the placement of the box and all in it. Alone of these, it is also called while the
    /// widget is disabled.
    virtual void Adjust(Placement&) const {}

    /// Changes the placement of the children; or the look of the box, but not where it is pressed.
    virtual void AdjustChildren(Placement&, const Rect& /*area*/) const {}
    virtual void AdjustLook(Placement&, const Rect& /*area*/) const {}

    /// Called for each drawn frame in which the box is on screen, before its children are painted.
    virtual void Paint(Painter&, const Rect& /*area*/) const {}

private:
    mutable Box* _box = nullptr;
    bool _blocksPointer = false;
};

/// A widget that draws something in one colour. Derive from it to paint a shape of your own.
class Graphic : public Widget {
public:
    static void Describe(Type<Graphic>& type);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.A = Math::Clamp01(alpha); }

private:
    Color _color;
};

} // namespace Vornhal
