/*
 * Connects characters, animals, abilities and stories to their sounds. Characters and abilities
 * are driven by events, animals by a timer that never ends, and story sounds by direct calls to
 * Play. Abilities sound through the shared effects manager, the others on an audio source of their
 * own.
 */
#include "Island/Sounds/WorldAudioControllers.h"

#include "Foundation/Utilities/ListUtils.h"
#include "Island/Sounds/Playback.h"

namespace Vornhal::Audio {

using Villagers::VillagerView;

CharactersAudioController::CharactersAudioController(const SfxRepository& repository,
                                                     const Villagers::CharactersStorage& characters)
    : _repository(repository) {
    _subscriptions += characters.Added.Subscribe(this, &CharactersAudioController::Listen);
    _subscriptions += characters.Removed.Subscribe(
        [this](const Ref<VillagerView>& view) { _wishes.erase(view); });
}

void CharactersAudioController::Listen(const Ref<VillagerView>& view) {
    const Villagers::VillagerAudioRelay& relay = view->AudioRelay();
    // Both subscriptions go under the view's key, so the single erase on removal drops them
    // together.
    _wishes[view] += relay.WantsPlayNonVillagerSoundShort.Subscribe(
        [this, &relay, view] { PlaySoundOnce(relay.Source(), _repository.Item(view->Body())); });
    _wishes[view] +=
        relay.WantsPlayNonVillagerSoundLong.Subscribe([this, &relay, view](bool isWanted) {
            // Stops the whole source, whichever clip it is looping.
            if (!isWanted) return relay.Source().Stop();
            PlaySoundLoop(relay.Source(), _repository.Item(view->Body()));
        });
}

Routine AnimalsAudioController::CallForEver() {
    while (true) {
        // The interval is asked for anew each round, and the wait comes first, so no animal calls
        // at the very start.
        co_await WaitForSeconds(_settings.GetAnimalSoundInterval());
        // There is nothing to pick from an empty list. Going back to the wait above keeps this
        // from spinning without a pause.
        if (_animals.Entities().empty()) continue;
        const auto animal = ListUtils::PickRandom(_animals.Entities());
        PlaySoundOnce(animal->Source(), _repository.Item(animal->Species()));
    }
}

// The handlers hold `effects` by reference, so it has to outlive this controller's subscriptions.
AbilitiesAudioController::AbilitiesAudioController(const Abilities::AbilitiesController& abilities,
                                                   SfxManager& effects) {
    _subscriptions += abilities.CooldownStarted.Subscribe(
        [&effects] { effects.PlayUIEffect(UIEffect::UseAbility); });
    _subscriptions +=
        abilities.CooldownEnded.Subscribe([&effects] { effects.PlayUIEffect(UIEffect::Ready); });
}

void EventsAudioController::Play(AudioSource& source, const AudioClip& sound, bool loops) const {
    // A loop replaces the source's clip, while a single sound plays over it.
    if (loops) return PlaySoundLoop(source, sound);
    PlaySoundOnce(source, sound);
}

} // namespace Vornhal::Audio
