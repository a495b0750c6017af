#pragma once

#include "Common/Clans/ClanType.h"
#include "Engine/Scene/SceneObject.h"

namespace Vornhal {

/// Where each clan's villagers appear: the children of one object, named after the clans.
class ClanSpawnPoints {
public:
    explicit ClanSpawnPoints(SceneObject& root) : _root(root) {}

    /// Throws for a clan that has none.
    Vector3 GetSpawnForClan(ClanType clan) const {
        const Ref<SceneObject> point = IsPlayable(clan) ? _root->Find(EnumName(clan)) : nullptr;
        return point->Position();
    }

private:
    Ref<SceneObject> _root;
};

} // namespace Vornhal
