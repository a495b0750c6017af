#pragma once

#include "Common/Clans/ClanType.h"
#include "Engine/Scene/Scene.h"
#include "Foundation/ViewUtilities/ScaleAnimationHelper.h"

namespace Vornhal::Villagers {

/// Raises a clan's gravestone where one of its villagers has died. It stays for the whole game.
class GravestoneFactory {
public:
    GravestoneFactory(std::map<ClanType, Prefab> mapping, Scene& scene,
                      ScaleAnimationHelper& scaling)
        : _mapping(std::move(mapping)), _scene(scene), _scaling(scaling) {}

    void SpawnGravestone(ClanType clan, Vector3 position) {
        const auto prefab = _mapping.find(clan);
        if (prefab == _mapping.end()) return;
        SceneObject& gravestone = _scene.Instantiate(prefab->second);
        gravestone.SetPosition(position);
        _scaling.ScaleUp(gravestone, {});
    }

private:
    std::map<ClanType, Prefab> _mapping;
    Scene& _scene;
    ScaleAnimationHelper& _scaling;
};

} // namespace Vornhal::Villagers
