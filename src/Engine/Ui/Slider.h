#pragma once

#include "Engine/Ui/Box.h"
#include "Engine/Ui/Control.h"
#include "Engine/Ui/Panel.h"

namespace Vornhal {

/// A value within a range, shown by a fill and by a handle that travels the length of its parent.
class Slider final : public Control {
public:
    static void Describe(Type<Slider>& type);

    float Value() const { return _value; }
    /// Keeps it within the range. Does not raise `ValueChanged`.
    void SetValue(float value);
    void SetRange(float min, float max);

    /// 0 at the left or bottom, 1 at the right or top.
    float NormalizedValue() const { return Math::InverseLerp(_min, _max, _value); }

    /// Where on the screen a press sets that normalized value.
    Vector2 PointFor(float normalizedValue) const;

    /// The player has moved it.
    Event<float> ValueChanged;

private:
    void Awake() override { SetValue(_value); }
    bool FollowsDrags() const override { return true; }
    void OnPointerDown(Vector2 position) override;
    void OnDrag(Vector2 position) override;

    Box& Track() const;
    Vector2 OnTrack(float normalizedValue) const;

    float _min = 0;
    float _max = 1;
    float _value = 0;
    bool _isVertical = false;
    Ref<Panel> _fill;
    Ref<Box> _handle;
};

} // namespace Vornhal
