#pragma once

#include "Engine/Input/OneFingerRecognizers.h"
#include "Island/Dragging/DragAndDropService.h"
#include "Island/Villagers/VillagerDragIndicator.h"

namespace Vornhal::Villagers {

/// Recognises a tap on one character, and a long press that drags it to another clan's land.
class VillagerInput final : public Component, public Dragging::IDragAndDroppable {
public:
    static constexpr float LONG_PRESS_SECONDS = 0.3f;

    static void Describe(Type<VillagerInput>& type);

    bool CanDrag = false;
    ClanType Clan = ClanType::None;
    bool IsMale = false;

    Event<> VillagerTapped;
    Event<> VillagerDragStarted;
    Event<ClanType> VillagerDragSucceeded;
    Event<> VillagerDragEnded;
    /// Raised for every update of a press on a character that may not be dragged.
    Event<> VillagerDragRejected;

private:
    void Init(Dragging::DragAndDropService& dragging, VillagerDragIndicator& indicator,
              const RayCastUtils& rays);
    void OnEnable() override;
    void OnDisable() override;

    SceneObject& GetDragIndicator() override;
    void OnDragFinished() override;

    void OnTap();
    void OnLongPress();
    void Drop(Vector2 position);

    TapGestureRecognizer _tapRecognizer{LONG_PRESS_SECONDS};
    LongPressGestureRecognizer _longPressRecognizer{LONG_PRESS_SECONDS};
    Ref<Dragging::DragAndDropService> _dragging;
    Ref<VillagerDragIndicator> _indicator;
    const RayCastUtils* _rays = nullptr;
    bool _isDragged = false;
};

} // namespace Vornhal::Villagers
