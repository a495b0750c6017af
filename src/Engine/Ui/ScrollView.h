#pragma once

#include "Engine/Ui/PointerTarget.h"

namespace Vornhal {

/// Lets its box's children be taller than the box, and moves them by drag, fling and wheel.
class ScrollView final : public PointerTarget {
public:
    static void Describe(Type<ScrollView>& type);

    /// 1 at the top and 0 at the bottom.
    float VerticalPosition() const;
    void SetVerticalPosition(float position);

    void AdjustChildren(Placement& placement, const Rect& area) const override;
    void Paint(Painter& painter, const Rect& area) const override;

private:
    void Awake() override;
    bool FollowsDrags() const override { return Overhang() > 0; }
    void OnPointerDown(Vector2 position) override;
    void OnDrag(Vector2 position) override;
    void OnPointerUp() override;
    bool OnWheel(float notches) override;

    float Overhang() const;
    void ScrollBy(float distance);
    Routine Glide();

    Color _barColor = Color::BLACK.WithAlpha(0.3f);

    /// How far the children have been moved up, and how fast they go on; in canvas units.
    float _offset = 0;
    float _speed = 0;
    bool _holdsBar = false;
    Vector2 _lastPointer{};
    float _lastDragTime = 0;
    RoutineHandle _glide;
};

} // namespace Vornhal
