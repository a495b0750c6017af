#pragma once

#include <optional>
#include <vector>

#include "Engine/Ui/BoxStyle.h"

namespace Vornhal {

class Box;

/// Measures one box and places its children. Widths are settled first, and heights follow from
/// them. Every answer is kept until the box or something in it changes.
class BoxLayout {
public:
    explicit BoxLayout(Box& box) : _box(box) {}

    /// In the parent's units, as of the last `Arrange`.
    const Rect& Area() const { return _area; }

    /// How far the children run out at the bottom of a box that scrolls.
    float Overhang() const { return _overhang; }

    void Arrange(const Rect& area);
    void Forget() { _known = {}; }

private:
    struct Known {
        std::optional<float> Width;
        std::optional<Vector2> Minimum;
        std::optional<float> HeightAskedAt;
        float Height = 0;
        bool IsArranged = false;
    };

    const BoxStyle& Style() const;
    std::vector<BoxLayout*> InFlow() const;

    float NaturalWidth();
    float NaturalHeight(float width);
    Vector2 Minimum();
    float ChildrenHeight(float innerWidth);
    float NaturalRun(const std::vector<BoxLayout*>& children,
                     const std::vector<float>& sizes) const;
    std::vector<float> ShareRun(const std::vector<BoxLayout*>& children, int axis, Vector2 room);

    float Limited(int axis, float size) const;
    float WidthIn(float room, bool stretches);
    float HeightIn(float room, float width, bool stretches);
    Align AlignOf(const BoxLayout& child) const;

    void ArrangeFlow(const Rect& inner);
    void ArrangeAnchored(const Rect& parent);
    void Place(Vector2 size, Vector2 point, Vector2 pivot);

    Box& _box;
    Known _known;
    Rect _area;
    float _overhang = 0;
};

} // namespace Vornhal
