#pragma once

#include "Common/Clans/ClanType.h"
#include "Common/Colors/ColorPalette.h"
#include "Engine/Graphics/Light.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "Island/Camera/CameraSettings.h"
#include "Island/Props/PropPools.h"

namespace Vornhal {

namespace Villagers {
class VillagerDragIndicator;
}

/// Binds all that shows one game on the island. The prefab `game/world` has it, with the island.
/// It needs the rules' services in its own container, and the camera's and the audio's above.
class IslandInstaller final : public Installer {
public:
    static void Describe(Type<IslandInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    /// The mesh is baked while the scene loads, and not in the first frame that somebody walks.
    void Awake() override { _navMesh->Bake(); }

    void BindScenery(Container& game);
    void BindCamera(Container& game);
    void BindPeople(Container& game);
    void BindAnimals(Container& game);
    static void BindSounds(Container& game);

    Ref<NavMeshSurface> _navMesh;
    Ref<Light> _light;
    Ref<SceneObject> _wayPoints;
    Ref<SceneObject> _spawnPoints;
    Ref<SceneObject> _touchArea;
    Ref<Villagers::VillagerDragIndicator> _dragIndicator;
    Asset<Cameras::CameraSettings> _cameraSettings;
    Asset<ScaleAnimationCurves> _scaleCurves;
    Asset<ColorPalette> _colorPalette;
    Prefab _villagerView;
    Prefab _animalView;
    Prefab _relocateAnimation;
    Props::PermanentPropMapping _permanentProps;
    std::map<ClanType, Prefab> _gravestones;
};

} // namespace Vornhal
