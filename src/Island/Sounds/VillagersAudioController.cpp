/*
 * Turns what happens to villagers into sounds on their own audio sources. Each villager with a
 * view and an entity gets a voice, which subscribes to the view's relay and the entity's
 * properties. Short sounds are played once over the source, while tasks and states loop, one at a
 * time for a voice. The voices' Looping fields together are the count against which the limits are
 * checked, so every start and stop of a loop has to go through StartLoop and EndLoop.
 */
#include "Island/Sounds/VillagersAudioController.h"

#include "Island/Sounds/Playback.h"

namespace Vornhal::Audio {

using namespace Villagers;

VillagersAudioController::VillagersAudioController(const SfxRepository& repository,
                                                   const SfxSettings& settings,
                                                   const VillagersViewStorage& views,
                                                   const VillagersStorage& villagers)
    : _repository(repository), _settings(settings) {
    _subscriptions += views.Added.Subscribe([this, &villagers](const Ref<VillagerView>& view) {
        if (const VillagerPtr villager = villagers.GetVillager(view->Id())) {
            // The voice is stored before it is listened to, because the handlers keep a reference
            // to it. Elements of a std::map stay where they are while others come and go.
            Listen(_voices[view->Id()] = Voice{view}, *villager);
        }
    });
    _subscriptions += views.Removed.Subscribe([this](const Ref<VillagerView>& view) {
        // Taking the voice out of the map frees its place under the limit, and the extracted node
        // keeps it alive until its loop has been stopped.
        if (const auto voice = _voices.extract(view->Id())) EndLoop(voice.mapped());
    });
}

void VillagersAudioController::Listen(Voice& voice, const VillagerEntity& villager) {
    const VillagerAudioRelay& relay = voice.View->AudioRelay();
    const auto play = [&relay](const AudioClip& clip) { PlaySoundOnce(relay.Source(), clip); };
    const bool isMale = voice.View->IsMale();

    voice.Wishes += relay.WantsPlayTaskSound.Subscribe(
        [this, &voice](bool isWanted) { OnTaskSound(voice, isWanted); });
    voice.Wishes +=
        relay.WantsPlayEmoticonSound.Subscribe([this, play] { play(_repository.EmoticonSound); });
    voice.Wishes += relay.WantsToPlayRelocationSound.Subscribe(
        [this, play] { play(_repository.RelocationSound); });
    voice.Wishes += villager.GetProperty<ClanType>("Clan").Changed.Subscribe(
        [this, play] { play(_repository.ClanChangeSound); });
    voice.Wishes += villager.GetProperty<VillagerState>("State").Changed.Subscribe(
        [this, &voice](VillagerState state) { OnState(voice, state); });
    voice.Wishes += villager.GetProperty<VillagerMood>("Mood").Changed.Subscribe(
        [this, play, isMale](VillagerMood mood) { play(_repository.Item(mood, isMale)); });
    voice.Wishes +=
        villager.GetProperty<VillagerLivingStatus>("LivingStatus")
            .Changed.Subscribe([this, &voice, play, isMale](VillagerLivingStatus status) {
                // The loop ends on any change of living status, and before the death sound, so
                // that the two do not overlap.
                EndLoop(voice);
                if (status == VillagerLivingStatus::Dead)
                    play(_repository.Item(VillagerState::Dead, isMale));
            });
}

void VillagersAudioController::OnTaskSound(Voice& voice, bool isWanted) {
    if (isWanted) {
        const ClanTaskPair task{voice.View->Clan(), voice.View->CurrentTask()};
        StartLoop(voice, task, _repository.Item(task), _settings.GetTaskSoundsLimit(task));
    } else if (voice.Looping && std::holds_alternative<ClanTaskPair>(*voice.Looping)) {
        EndLoop(voice);
    }
}

void VillagersAudioController::OnState(Voice& voice, VillagerState state) {
    // Ended even if the new state has no clip or its limit is reached, so the old state's loop
    // never outlasts it.
    EndLoop(voice);

    // The first to reach a state is heard whatever its limit.
    StartLoop(voice, state, _repository.Item(state, voice.View->IsMale()),
              std::max(_settings.GetStateSoundsLimit(state), 1));
}

void VillagersAudioController::StartLoop(Voice& voice, Activity activity, const AudioClip& clip,
                                         int limit) {
    const auto isAtIt = [&](const auto& other) { return other.second.Looping == activity; };
    // The voice itself is not yet at the activity, so the count is of others. With a limit of 2
    // and two others looping it, this one is turned down, is not queued, and keeps whatever loop
    // it had.
    if (!clip || voice.Looping == activity || std::ranges::count_if(_voices, isAtIt) >= limit)
        return;
    // Overwriting the earlier activity also gives up the place held under that one's limit.
    voice.Looping = activity;
    PlaySoundLoop(voice.View->AudioRelay().Source(), clip);
}

void VillagersAudioController::EndLoop(Voice& voice) {
    // Clears the mark in the same step as it is tested, so a second call does nothing and a source
    // without a loop is left alone.
    if (std::exchange(voice.Looping, std::nullopt)) voice.View->AudioRelay().Source().Stop();
}

} // namespace Vornhal::Audio
