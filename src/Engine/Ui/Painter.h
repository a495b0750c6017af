#pragma once

#include <span>

#include "Engine/Graphics/DrawList.h"
#include "Engine/Ui/Outline.h"
#include "Engine/Ui/Placement.h"

namespace Vornhal {

/// Turns one box's shapes into the triangles of a draw list. Lengths are in the box's own units.
class Painter {
public:
    /// A texture, and the rectangle that all of it would cover.
    struct Picture {
        DrawList::Texture Source;
        Rect Area;
    };

    Painter(DrawList& list, const Placement& placement, Vector2 screenSize)
        : _list(list), _placement(placement), _screen{{}, screenSize} {}

    float PixelsPerUnit() const { return _placement.PixelsPerUnit; }

    /// The rectangle with its edges on whole pixels, while the box is neither turned nor scaled.
    Rect Snapped(const Rect& rect) const;

    /// With as many corners as look round at this scale.
    Outline Rounded(const Rect& rect, float radius) const;

    /// A shape with a smooth edge.
    void Fill(const Outline& shape, Color color, const Picture& picture = {});

    /// A rectangle with a hard edge.
    void Fill(const Rect& rect, Color color, const Picture& picture = {});

    /// A line along the inside of a rounded rectangle.
    void Stroke(const Rect& rect, float radius, float width, Color color);

    /// A rounded rectangle with another cut out of it.
    void Rim(const Rect& rect, float radius, const Rect& hole, float holeRadius, Color color);

    /// What a rounded rectangle casts round and below itself. Nothing is drawn behind it.
    void Shadow(const Rect& rect, float radius, float blur, Color color);

    /// A smooth line through the points, with round joints and ends.
    void Line(std::span<const Vector2> points, float width, Color color);

    /// Any triangles, three indices to each.
    void Mesh(std::span<const Vector2> points, std::span<const std::uint32_t> indices, Color color);

private:
    /// A closed row of vertices in the list.
    struct Loop {
        std::uint32_t First;
        std::uint32_t Count;
    };

    float Pixel() const;
    int StepsFor(float radius) const;
    void Use(const DrawList::Texture& source);
    Loop AddLoop(std::span<const Vector2> points, Color color, const Rect& pictureArea = {});
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddFan(Loop loop);
    void AddBand(Loop inner, Loop outer);

    DrawList& _list;
    const Placement& _placement;
    Rect _screen;
};

} // namespace Vornhal
