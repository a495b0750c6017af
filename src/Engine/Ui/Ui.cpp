/*
 * Flattens one device's canvases into a list of visible boxes with their placements, and answers
 * both drawing and pointer questions from it. Collect picks and sorts the canvases, and Walk adds
 * the boxes of each. Draw paints the list from front to back of the vector, while RayCast reverses
 * it, so that what is painted last is hit first. The list is built anew for each call.
 */
#include "Engine/Ui/Ui.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Input/Gestures.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Painter.h"
#include "Engine/Ui/TextInput.h"

namespace Vornhal {
namespace {

/// How far, in canvas units, a shadow or an outline may reach beyond its box.
constexpr float PAINT_REACH = 48;

/// Lists the boxes of one canvas in drawing order.
class Walk {
public:
    Walk(std::vector<Ui::Shown>& shown, bool withLooks) : _shown(shown), _withLooks(withLooks) {}

    void Over(Canvas& canvas) {
        const Placement screen = canvas.Arrange();
        _onTop = {{&canvas.GetBox(), screen}};
        // Boxes on top join this queue as they are met, even from inside another one, and so are
        // listed after what came before. Visit may grow the vector, hence the index and the copy
        // of the entry.
        for (std::size_t i = 0; i < _onTop.size(); ++i) {
            auto [box, outer] = _onTop[i];
            // A box on top escapes the clips of its parents but not the screen's, and keeps only
            // the alpha of their tint.
            outer.Clip = screen.Clip;
            outer.Tint = Color::WHITE.WithAlpha(outer.Tint.A);
            Visit(*box, outer);
        }
    }

private:
    void Visit(Box& box, const Placement& outer) {
        Placement own = box.PlacedIn(outer);
        // This leaves out all that is inside the box as well, children on top included.
        if (!own.IsVisible() || own.Clip.IsEmpty()) return;
        if (_withLooks) {
            // Done before the children's placement is derived, so that they follow the look.
            // RayCast collects without looks, and so a press is tested against the unchanged
            // place.
            for (const Widget* widget : box.Widgets()) widget->AdjustLook(own, box.Area());
        }
        _shown.push_back({&box, own});
        const Placement inner = box.ForChildren(own);
        for (Box* child : box.Children()) {
            if (child->IsOnTop()) {
                _onTop.push_back({child, inner});
            } else {
                Visit(*child, inner);
            }
        }
    }

    std::vector<Ui::Shown>& _shown;
    bool _withLooks;
    /// Boxes put off until the rest is listed, each with what its parent hands on.
    std::vector<Ui::Shown> _onTop;
};

} // namespace

Ui::Ui(Runtime& runtime) : _runtime(runtime), _router(*this, runtime.Use<Input>()) {
    // The lambda holds this, so the Ui must stay where it is for as long as Gestures can call it.
    runtime.Use<Gestures>().SetCover([this](Vector2 position) { return IsOverUi(position); });
}

DrawList Ui::Draw() {
    const Runtime::Scope scope(_runtime);
    DrawList list;
    for (const auto& [box, placement] : Collect(true)) {
        const Rect reach = placement.ScreenRect(box->Area().Expanded(PAINT_REACH));
        if (reach.Intersection(placement.Clip).IsEmpty()) continue;
        Painter painter(list, placement, _runtime.ScreenSize.Value());
        for (const Widget* widget : box->Widgets()) {
            Log::Guarded([&, area = box->Area()] { widget->Paint(painter, area); });
        }
    }
    return list;
}

std::vector<SceneObject*> Ui::RayCast(Vector2 position) {
    std::vector<SceneObject*> hits;
    for (const auto& [box, placement] : ShownBoxes()) {
        // One blocking widget is enough for the whole box. The clip is tested in screen pixels,
        // but the area in the box's own units, which also holds for a box that is scaled.
        if (placement.BlocksPointer && placement.Clip.Contains(position) &&
            std::ranges::any_of(box->Widgets(), &Widget::BlocksPointer) &&
            box->Area().Contains(placement.LocalPoint(position))) {
            hits.insert(hits.begin(), &box->Owner());
        }
    }
    return hits;
}

PointerTarget* Ui::TargetAt(Vector2 position) {
    // Only the topmost hit counts. If no target is found at or above it, the press does not go on
    // to what lies behind.
    const auto hits = RayCast(position);
    return hits.empty() ? nullptr : PointerRouter::TargetAround(hits.front());
}

bool Ui::IsTyping() const {
    const auto* input = dynamic_cast<const TextInput*>(_router.Focused());
    return input && input->IsEditing();
}

std::vector<Ui::Shown> Ui::Collect(bool withLooks) {
    const Runtime::Scope scope(_runtime);
    std::vector<Canvas*> roots;
    _canvases.ForEach([&](Canvas& canvas) {
        if (Canvas::Around(canvas.Owner()) == &canvas) roots.push_back(&canvas);
    });
    // Stable, so that canvases of equal order keep the order of the roster.
    std::ranges::stable_sort(roots, {}, &Canvas::Order);

    std::vector<Shown> shown;
    for (Canvas* canvas : roots) Walk(shown, withLooks).Over(*canvas);
    return shown;
}

} // namespace Vornhal
