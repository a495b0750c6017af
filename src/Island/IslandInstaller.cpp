/*
 * Connects the views of one game on the island to its container. The fields named in Describe have
 * to be filled before InstallBindings runs, because the five groups of bindings dereference them
 * or hand them on. Some objects are made right there, while others come from factories that run
 * later: their parameters come from the container, and their prefabs and scene objects from the
 * installer they capture. The installer therefore has to outlive any factory that may still run.
 */
#include "Island/IslandInstaller.h"

#include "Island/Animals/AnimalsController.h"
#include "Island/Dragging/DragAndDropService.h"
#include "Island/Relocation/RelocateAnimation.h"
#include "Island/Sounds/VillagersAudioController.h"
#include "Island/Sounds/WorldAudioControllers.h"
#include "Island/Tasks/AnimationCatalogue.h"
#include "Island/Villagers/CharactersNavigationController.h"
#include "Island/Villagers/ClansPresenter.h"
#include "Island/Villagers/VillagerDragIndicator.h"

namespace Vornhal {

// These are required because the bindings and Awake dereference several of them with no null
// check, such as the light, the way points and the mesh.
void IslandInstaller::Describe(Type<IslandInstaller>& type) {
    type.Required("navMesh", &IslandInstaller::_navMesh)
        .Required("light", &IslandInstaller::_light)
        .Required("wayPoints", &IslandInstaller::_wayPoints)
        .Required("spawnPoints", &IslandInstaller::_spawnPoints)
        .Required("touchArea", &IslandInstaller::_touchArea)
        .Required("dragIndicator", &IslandInstaller::_dragIndicator)
        .Required("cameraSettings", &IslandInstaller::_cameraSettings)
        .Required("scaleCurves", &IslandInstaller::_scaleCurves)
        .Required("colorPalette", &IslandInstaller::_colorPalette)
        .Required("villagerView", &IslandInstaller::_villagerView)
        .Required("animalView", &IslandInstaller::_animalView)
        .Required("relocateAnimation", &IslandInstaller::_relocateAnimation)
        .Required("permanentProps", &IslandInstaller::_permanentProps)
        .Required("gravestones", &IslandInstaller::_gravestones);
}

void IslandInstaller::InstallBindings(Container& container) {
    BindScenery(container);
    BindCamera(container);
    BindPeople(container);
    BindAnimals(container);
    BindSounds(container);
}

void IslandInstaller::BindScenery(Container& game) {
    game.BindInstance(*_light);
    game.BindShared(_scaleCurves);
    game.BindShared(_colorPalette);
    game.Bind<ScaleAnimationHelper>();
    // The way points are read from the scene here and now, so a child with a wrong name throws
    // while the bindings are installed. The spawn points only keep their root and look a clan up
    // at each call, so a missing one shows up later.
    game.BindShared(std::make_shared<WayPointRepository>(*_wayPoints));
    game.BindShared(std::make_shared<ClanSpawnPoints>(*_spawnPoints));
    // The pool takes the mapping by value and so works on its own copy: changing the installer's
    // mapping after the pool is made has no effect on it.
    game.Bind<Props::PermanentPropsPool>(
        [this](Scene& scene) { return Props::PermanentPropsPool(_permanentProps, scene); });
    game.Bind<Abilities::RelocateAnimationPool>([this](Scene& scene) {
        return Abilities::RelocateAnimationPool(scene, _relocateAnimation);
    });
}

void IslandInstaller::BindCamera(Container& game) {
    // Captures nothing but the installer, so the copy held by the binding stays usable after this
    // method returns. The settings and the touch area are dereferenced when it is called, not
    // here.
    const auto control = [this](CameraShake& shake, GamePause& pause) {
        return Cameras::CameraControl(*_cameraSettings, shake, *_touchArea, pause);
    };
    game.Bind<Cameras::CameraControl>(control).AtOnce();
    game.Bind<Dragging::DragAndDropService>();
}

void IslandInstaller::BindPeople(Container& game) {
    using namespace Villagers;
    game.BindInstance(*_dragIndicator);
    game.Bind<VillagersViewStorage>();
    game.Bind<CharactersStorage>();
    // The catalogue is made from the way points and the view storage that the container supplies,
    // so this factory captures nothing.
    game.Bind<VillagerAnimationRepository>(
        [](WayPointRepository& wayPoints, VillagersViewStorage& views) {
            return VillagerAnimationRepository(TaskAnimations::MakeCatalogue(wayPoints, views));
        });
    game.Bind<CharacterViewRepository>([this](Scene& scene, CharactersStorage& characters) {
        return CharacterViewRepository(scene, _villagerView, characters);
    });
    game.Bind<GravestoneFactory>([this](Scene& scene, ScaleAnimationHelper& scaling) {
        return GravestoneFactory(_gravestones, scene, scaling);
    });
    game.Bind<CharactersNavigationController>();
    game.BindFactory<VillagerReactivePresenter, VillagerPtr>();
    game.Bind<ClansPresenter>();
}

void IslandInstaller::BindAnimals(Container& game) {
    using namespace Animals;
    game.Bind<AnimalsStorage>();
    game.Bind<AnimalViewRepository>([this](Scene& scene, AnimalsStorage& storage) {
        return AnimalViewRepository(scene, _animalView, storage);
    });
    game.Bind<AnimalsController>();
}

// Uses no field of the installer and can therefore be static, unlike the other groups.
void IslandInstaller::BindSounds(Container& game) {
    game.Bind<Audio::VillagersAudioController>().AtOnce();
    game.Bind<Audio::CharactersAudioController>().AtOnce();
    game.Bind<Audio::AnimalsAudioController>();
    game.Bind<Audio::AbilitiesAudioController>().AtOnce();
    game.Bind<Audio::EventsAudioController>();
}

} // namespace Vornhal
