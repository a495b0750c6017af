#pragma once

#include "Engine/Ui/BoxStyle.h"
#include "Engine/Ui/Widget.h"

namespace Vornhal {

/// The root of a user interface: a box that fills the screen, scaled to be at least its reference
/// size. Disabling a canvas hides all on it. Inside another canvas, that is all it does.
class Canvas final : public Widget {
public:
    static void Describe(Type<Canvas>& type);

    /// The outermost one at or above the object.
    static Canvas* Around(SceneObject& object);

    /// A higher one is drawn over a lower one; of equals, the one enabled later.
    int Order() const { return _order; }

    /// Brings the layout up to date, and gives the placement of the screen itself.
    Placement Arrange();

    void Adjust(Placement& placement) const override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vector2 _referenceSize{1280, 720};
    int _order = 0;
};

/// Fades its box and all in it, and decides whether they answer the pointer. At opacity 0 they are
/// not there at all.
class OpacityGroup final : public Widget {
public:
    static void Describe(Type<OpacityGroup>& type);

    float Opacity() const { return _opacity; }
    void SetOpacity(float opacity) { _opacity = Math::Clamp01(opacity); }

    /// While false the controls look the same and still block presses, but ignore them.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

    void Adjust(Placement& placement) const override;

private:
    float _opacity = 1;
    bool _isInteractable = true;
    bool _letsPointerThrough = false;
};

/// While enabled, cuts off whatever of its children lies outside its box, less an inset.
class Mask final : public Widget {
public:
    static void Describe(Type<Mask>& type);

    void AdjustChildren(Placement& placement, const Rect& area) const override;

private:
    Insets _inset;
};

} // namespace Vornhal
