/*
 * Walks the boxes that the Ui gives as shown and collects a line for each fault found, led by the
 * path of the object concerned. Text, control and children are checked apart from each other, so
 * one box can bring several lines. IsCut compares in screen pixels with the clip, Bursts in the
 * parent's own units with its area.
 */
#include "Engine/Ui/LayoutFaults.h"

#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/TextInput.h"
#include "Engine/Ui/Ui.h"

namespace Vornhal {
namespace {

constexpr float SMALLEST_CONTROL_PIXELS = 44;
/// Words of 22 units on the smallest screen, where a unit is two thirds of a pixel.
constexpr float SMALLEST_WORDS_PIXELS = 14.5f;
constexpr float TOLERANCE = 0.75f;

bool IsCut(Box& box, const Placement& placement) {
    Rect clip = placement.Clip.Expanded(TOLERANCE);
    if (box.Owner().GetComponentInParent<ScrollView>()) {
        // Only a cut at the left or right still counts from here on.
        clip.Min.y = -INFINITY;
        clip.Max.y = INFINITY;
    }
    return !clip.Contains(placement.ScreenRect(box.Area()));
}

bool Bursts(Box& parent, Box& child) {
    Rect room = parent.Area().Expanded(TOLERANCE);
    // Children may reach further down by the overhang; an anchored child is not held to the room
    // at all.
    room.Min.y -= parent.GetLayout().Overhang();
    return !child.Style().Anchor && !room.Contains(child.GetLayout().Area());
}

} // namespace

std::vector<std::string> FindLayoutFaults(Ui& ui) {
    std::vector<std::string> faults;
    const auto report = [&](const Box& box, std::string_view fault) {
        faults.push_back(fmt::format("{}: {}", box.Owner().Path(), fault));
    };
    for (const auto& [box, placement] : ui.ShownBoxes()) {
        const SceneObject& object = box->Owner();
        const auto* text = object.GetComponent<Text>();
        if (text && text->IsEnabled() && !text->GetText().empty()) {
            // A text brings one fault at most: one that overflows is not measured for size, and
            // one that is too small is not tested for a cut.
            if (text->Overflows()) {
                report(*box, fmt::format("\"{}\" does not fit", text->GetText()));
            } else if (text->FittedSize() * placement.PixelsPerUnit < SMALLEST_WORDS_PIXELS) {
                report(*box, fmt::format("\"{}\" is too small to read", text->GetText()));
            } else if (IsCut(*box, placement) && !object.GetComponentInParent<TextInput>()) {
                report(*box, fmt::format("\"{}\" is cut off", text->GetText()));
            }
        }
        if (const auto* control = object.GetComponent<Control>();
            control && control->AcceptsInput()) {
            // With the tolerance added, a side of 43.25 pixels still passes as 44.
            const Vector2 pixels = box->Area().Size() * placement.PixelsPerUnit + TOLERANCE;
            if (std::min(pixels.x, pixels.y) < SMALLEST_CONTROL_PIXELS)
                report(*box, "too small to press");
            if (IsCut(*box, placement)) report(*box, "the control is cut off");
        }
        for (Box* child : box->Children()) {
            if (Bursts(*box, *child)) report(*child, "sticks out of its parent");
        }
    }
    return faults;
}

} // namespace Vornhal
