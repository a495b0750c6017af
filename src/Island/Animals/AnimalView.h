#pragma once

#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Sound/AudioSource.h"
#include "Foundation/Pause/GamePause.h"
#include "Island/Animals/AnimalType.h"
#include "Island/Navigation/AnimationPlayers.h"

namespace Vornhal::Animals {

/// One animal of this device's island. It carries a body of every species, and shows one.
class AnimalView final : public Component, public Characters::INavigationProvider {
public:
    static void Describe(Type<AnimalView>& type);

    /// As it leaves the pool.
    void Initialise(AnimalSpecies species);

    /// As it returns there: forgets everything of this use.
    void Reset();

    AnimalSpecies Species() const { return _species; }
    AnimalType GetAnimalType() const { return GetTypeFromSpecies(_species); }
    Characters::NavMeshNavigation& Navigation() const override { return *_navigation; }
    AudioSource& Source() const { return Owner().RequireComponent<AudioSource>(); }

    /// Of its coat.
    Color GetColor() const { return Body().GetMaterial(COAT_SLOT).Tint; }
    void SetColor(Color color) { Body().SetMaterial(COAT_SLOT, {color}); }

private:
    static constexpr int COAT_SLOT = 0;

    void Inject(GamePause& pause);
    MeshRenderer& Body() const { return *_bodyMapping.at(_species); }

    /// Each has its animator beside it.
    std::map<AnimalSpecies, Ref<MeshRenderer>> _bodyMapping;
    AnimalSpecies _species = AnimalSpecies::Cat;
    GamePause* _pause = nullptr;
    Characters::NavMeshNavigation* _navigation = nullptr;
    Characters::NavigationAnimationPlayer* _animationPlayer = nullptr;
    Subscription _pausing;
};

} // namespace Vornhal::Animals
