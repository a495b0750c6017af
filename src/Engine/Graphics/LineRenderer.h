#pragma once

#include "Engine/Graphics/Gradient.h"
#include "Engine/Graphics/Listed.h"

namespace Vornhal {

/// An unlit band through points in the world, turned to the camera. Everything that varies along
/// it goes by the share of its length, from 0 to 1.
class LineRenderer final : public Listed<LineRenderer, Renderer> {
public:
    static void Describe(Type<LineRenderer>& type);

    const std::vector<Vector3>& Points() const { return _points; }
    void SetPoints(std::vector<Vector3> points) { _points = std::move(points); }

    const Gradient& Colors() const { return _colors; }
    void SetColors(Gradient colors) { _colors = std::move(colors); }

    float WidthAt(float share) const { return Math::Lerp(_width.x, _width.y, share); }

    /// How often a dash and its gap repeat; 0 is a solid line.
    float Dashes() const { return _dashes; }
    void SetDashes(float count) { _dashes = count; }

    /// Only this stretch is drawn: raise its end to draw the line in, then its start to wipe it.
    float VisibleFrom() const { return _visibleFrom; }
    float VisibleTo() const { return _visibleTo; }
    void SetVisibleFrom(float share) { _visibleFrom = share; }
    void SetVisibleTo(float share) { _visibleTo = share; }

private:
    std::vector<Vector3> _points;
    Gradient _colors;
    /// At the start and at the end.
    Vector2 _width{0.2f};
    float _dashes = 0;
    float _visibleFrom = 0;
    float _visibleTo = 1;
};

} // namespace Vornhal
