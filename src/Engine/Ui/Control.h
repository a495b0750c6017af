#pragma once

#include "Engine/Ui/PointerTarget.h"

namespace Vornhal {

/// What everything pressable shares: it darkens under the mouse, sinks while it is held, and fades
/// while it is switched off.
class Control : public PointerTarget {
public:
    struct Colors {
        Color Normal, Highlighted, Pressed;
    };

    static void Describe(Type<Control>& type);

    bool IsInteractable() const final { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

    bool IsPressed() const { return _isPressed; }

    /// Acts as if the player had tapped it, if it would take a tap just now: what a file calls
    /// to press it from elsewhere, such as from the dimmed space around a window.
    void Click();

    /// From now on the control's target graphic takes these colours, by the control's state.
    void SetColors(const Colors& colors);

    void AdjustLook(Placement& placement, const Rect& area) const override;

    /// The player has pressed it, and let go over it.
    Event<> Clicked;

protected:
    void OnDisable() override;
    void OnPointerDown(Vector2 position) override;
    void OnPointerUp() override;
    void OnClick(Vector2 position) override;
    void OnHover(bool isOver) override;

private:
    void SetState(bool isPressed, bool isHovered);
    /// From 0 at rest to 1 when held, eased over a moment.
    float Depth() const;

    bool _isInteractable = true;
    /// How far its edges move in while it is held, in canvas units.
    float _sink = 4;
    float _disabledOpacity = 0.45f;
    Ref<Graphic> _target;
    std::optional<Colors> _colors;

    bool _isPressed = false;
    bool _isHovered = false;
    float _lastDepth = 0;
    float _changeTime = 0;
};

} // namespace Vornhal
