#pragma once

#include <span>
#include <vector>

#include "Engine/Core/Math.h"

namespace Vornhal {

/// An uncoloured shape made of flat, convex faces that share their corners.
struct Solid {
    /// Indices into `Corners`, clockwise when seen from outside.
    using Face = std::vector<int>;

    std::vector<Vector3> Corners;
    std::vector<Face> Faces;

    int AddCorner(Vector3 corner);
    /// The face's outward normal, as long as twice its area.
    Vector3 AreaNormal(const Face& face) const;
    /// Turns every face inside out.
    void Flip();
};

/// The parametric shapes. Unless it says otherwise, each stands on the origin.
namespace Solids {

/// `taper` scales the top along x and z; `bevel` cuts the edges off.
Solid Box(Vector3 size, Vector2 taper, float bevel);
/// A gabled roof whose ridge runs along x.
Solid Roof(Vector3 size);
/// Turns a profile of (radius, height) points, listed upwards, round the y axis and closes its
/// ends.
Solid Lathe(std::span<const Vector2> profile, int sides);
/// Centred on the origin.
Solid Ball(Vector3 radii, int sides);
Solid Dome(float radius, float height, int sides);
/// A ball of 20 even triangles, each split in four `detail` times. Centred on the origin.
Solid Gem(Vector3 radii, int detail);
/// An outline in the xy plane, thickened equally both ways along z.
Solid Plate(std::span<const Vector2> outline, float depth);
/// An outline in the xz plane, raised. With no height it is only its top.
Solid Slab(std::span<const Vector2> outline, float height);
/// A tube through the points, whose radius goes from `radius` to `endRadius`.
Solid Rod(std::span<const Vector3> points, float radius, float endRadius, int sides);
/// A ring that lies flat round the origin, or the first `degrees` of one.
Solid Torus(float radius, float thickness, float degrees, int sides);
/// A flat strip along points in the xz plane.
Solid Ribbon(std::span<const Vector2> points, float width);

} // namespace Solids

/// Rounds a line off by cutting its corners twice. An open line keeps its ends.
std::vector<Vector2> RoundOff(std::span<const Vector2> line, bool isClosed);

} // namespace Vornhal
