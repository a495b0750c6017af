/*
 * Moves a box's children vertically by one offset, which drags, the bar and the glide all change
 * through ScrollBy. A drag of the content also measures a speed, and lifting the finger soon
 * enough starts a routine that spends it frame by frame; the wheel feeds the same routine. A new
 * press or a set position stops it.
 */
#include "Engine/Ui/ScrollView.h"

#include "Engine/Core/Time.h"
#include "Engine/Ui/Box.h"
#include "Engine/Ui/Painter.h"

namespace Vornhal {
namespace {

constexpr float BAR_WIDTH = 8;
constexpr float BAR_GRIP_WIDTH = 20;
constexpr float SHORTEST_BAR = 40;
constexpr float UNITS_PER_NOTCH = 90;
/// A glide loses this share of its speed a second, continuously, and so covers speed / FRICTION.
constexpr float FRICTION = 8;
constexpr float SLOWEST_GLIDE = 10;
/// A finger that has rested for this long flings nothing when it lifts.
constexpr float REST_SECONDS = 0.08f;

// The bar takes the share of the height that the box shows of its content: 200 high with 200
// overhanging gives 100.
float BarLength(float height, float overhang) {
    return std::max(height * height / (height + overhang), SHORTEST_BAR);
}

} // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Base<Widget>().Field("barColor", &ScrollView::_barColor);
}

float ScrollView::VerticalPosition() const {
    return 1 - Math::InverseLerp(0, Overhang(), _offset);
}

void ScrollView::SetVerticalPosition(float position) {
    _glide.Stop();
    _offset = (1 - Math::Clamp01(position)) * Overhang();
}

void ScrollView::AdjustChildren(Placement& placement, const Rect& area) const {
    placement.ClipTo(area);
    // The offset can be left above the overhang when the content shrinks, so it is capped here
    // without being changed.
    placement.Move({0, std::min(_offset, GetBox().GetLayout().Overhang())});
}

void ScrollView::Paint(Painter& painter, const Rect& area) const {
    const float overhang = GetBox().GetLayout().Overhang();
    if (overhang <= 0) return;
    const float length = BarLength(area.Size().y, overhang);
    // At offset 0 the bar's top is at the top of the area; at the full overhang it has come down
    // to the bar's own length, so that its foot touches the bottom.
    const float top = Math::Lerp(area.Max.y, length, _offset / overhang);
    const Rect bar{{area.Max.x - BAR_WIDTH, top - length}, {area.Max.x, top}};
    painter.Fill(painter.Rounded(bar, BAR_WIDTH), _barColor);
}

void ScrollView::Awake() {
    GetBox().SetScrolls(true);
}

void ScrollView::OnPointerDown(Vector2 position) {
    _glide.Stop();
    _speed = 0;
    _lastPointer = GetBox().GetPlacement().LocalPoint(position);
    _lastDragTime = Time::Now();
    _holdsBar = _lastPointer.x > GetBox().Area().Max.x - BAR_GRIP_WIDTH;
}

void ScrollView::OnDrag(Vector2 position) {
    const Vector2 pointer = GetBox().GetPlacement().LocalPoint(position);
    const float step = pointer.y - std::exchange(_lastPointer, pointer).y;
    if (_holdsBar) {
        // A bar of 100 in a height of 200 has 100 left to travel, so with an overhang of 200 each
        // unit of the pointer scrolls two. The sign turns because the bar goes down while the
        // content goes up. Returning here adds no speed.
        const float height = GetBox().Area().Size().y;
        return ScrollBy(-step * Overhang() / std::max(height - BarLength(height, Overhang()), 1.f));
    }
    ScrollBy(step);
    // Several steps of one frame add up to that frame's speed.
    if (std::exchange(_lastDragTime, Time::Now()) != Time::Now()) _speed = 0;
    if (Time::Delta() > 0) _speed += step / Time::Delta();
}

void ScrollView::OnPointerUp() {
    if (IsActiveAndEnabled() && Time::Now() - _lastDragTime < REST_SECONDS)
        _glide = StartRoutine(Glide());
}

bool ScrollView::OnWheel(float notches) {
    if (Overhang() <= 0) return false;
    const bool isGliding = _glide.IsRunning();
    // A glide covers speed / FRICTION, so one notch adds about 90 units of travel. What is left of
    // a finished glide's speed is dropped.
    _speed = (isGliding ? _speed : 0) - notches * UNITS_PER_NOTCH * FRICTION;
    if (!isGliding) _glide = StartRoutine(Glide());
    return true;
}

float ScrollView::Overhang() const {
    GetBox().Size();
    return GetBox().GetLayout().Overhang();
}

void ScrollView::ScrollBy(float distance) {
    const float overhang = Overhang();
    // Starts from the offset as shown, so that an excess over a shrunken overhang need not be
    // scrolled away first.
    _offset = std::clamp(std::min(_offset, overhang) + distance, 0.f, overhang);
}

Routine ScrollView::Glide() {
    while (std::abs(_speed) > SLOWEST_GLIDE) {
        // The exact decay over the frame's time, so that a glide goes equally far at any frame
        // rate.
        const float lost = _speed * (1 - std::exp(-FRICTION * Time::Delta()));
        ScrollBy(lost / FRICTION);
        _speed -= lost;
        co_await NextFrame();
    }
}

} // namespace Vornhal
