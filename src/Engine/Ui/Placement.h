#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Rect.h"

namespace Vornhal {

/// How a box stands on the screen: what it inherits from those around it, and hands on.
struct Placement {
    /// From the box's own units, counted from its bottom left corner, to screen pixels.
    glm::mat3 ToScreen{1};
    /// Of the canvas, whatever an animation scales meanwhile: pictures are rasterised to this.
    float PixelsPerUnit = 1;
    /// In screen pixels.
    Rect Clip;
    Color Tint;
    bool IsInteractable = true;
    bool BlocksPointer = true;

    bool IsVisible() const { return Tint.A > 0; }

    Vector2 ScreenPoint(Vector2 local) const { return ToScreen * Vector3(local, 1); }
    Vector2 LocalPoint(Vector2 screen) const { return glm::inverse(ToScreen) * Vector3(screen, 1); }

    /// The upright rectangle round `local` on the screen.
    Rect ScreenRect(const Rect& local) const {
        const Vector2 half = local.Size() / 2.f;
        const Vector2 reach =
            glm::abs(Vector2(ToScreen[0])) * half.x + glm::abs(Vector2(ToScreen[1])) * half.y;
        return {ScreenPoint(local.Center()) - reach, ScreenPoint(local.Center()) + reach};
    }

    void ClipTo(const Rect& local) { Clip = Clip.Intersection(ScreenRect(local)); }
    void Move(Vector2 by) { ToScreen[2] = ToScreen * Vector3(by, 1); }

    /// Scales, then turns counter-clockwise, about a point of the box.
    void Transform(Vector2 about, Vector2 scale, float radians = 0) {
        const Vector2 right(std::cos(radians), std::sin(radians));
        Move(about);
        ToScreen *= glm::mat3(glm::mat2(right * scale.x, Vector2(-right.y, right.x) * scale.y));
        Move(-about);
    }
};

} // namespace Vornhal
