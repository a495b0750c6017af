#pragma once

#include "Common/Clans/ClanType.h"
#include "Island/Dragging/DragAndDropService.h"

namespace Vornhal::Dragging {

/// One clan's land, on which a villager can be dropped. It lights up during a drag.
class ClanView final : public Component {
public:
    static void Describe(Type<ClanView>& type);

    ClanType Clan() const { return _clan; }

private:
    /// There is no dragging outside a game.
    void Init(DragAndDropService* dragging);

    ClanType _clan = ClanType::None;
    Ref<SceneObject> _highlight;
    Subscription _drags;
};

} // namespace Vornhal::Dragging
