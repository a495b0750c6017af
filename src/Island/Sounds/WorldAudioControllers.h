#pragma once

#include "Audio/Effects/SfxManager.h"
#include "Island/Animals/AnimalViewRepository.h"
#include "Island/Villagers/VillagerView.h"
#include "Rules/Abilities/AbilitiesController.h"

namespace Vornhal::Audio {

/// Gives robots, tourists and other visitors the sounds of their bodies.
class CharactersAudioController {
public:
    CharactersAudioController(const SfxRepository& repository,
                              const Villagers::CharactersStorage& characters);

private:
    void Listen(const Ref<Villagers::VillagerView>& view);

    const SfxRepository& _repository;
    std::unordered_map<Ref<Villagers::VillagerView>, Subscriptions> _wishes;
    Subscriptions _subscriptions;
};

/// Now and then lets one of the animals call.
class AnimalsAudioController final : public Referable, public IInitializable {
public:
    AnimalsAudioController(const SfxRepository& repository, const SfxSettings& settings,
                           const Animals::AnimalsStorage& animals)
        : _repository(repository), _settings(settings), _animals(animals) {}

    void Initialize() override { StartRoutine(CallForEver()); }

private:
    Routine CallForEver();

    const SfxRepository& _repository;
    const SfxSettings& _settings;
    const Animals::AnimalsStorage& _animals;
};

/// Sounds the use of an ability, and the end of its cooldown.
class AbilitiesAudioController {
public:
    AbilitiesAudioController(const Abilities::AbilitiesController& abilities, SfxManager& effects);

private:
    Subscriptions _subscriptions;
};

/// Plays a story's sounds on the story's own sources.
class EventsAudioController {
public:
    void Play(AudioSource& source, const AudioClip& sound, bool loops) const;
};

} // namespace Vornhal::Audio
