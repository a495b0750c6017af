#pragma once

#include "Audio/Effects/SfxRepository.h"
#include "Island/Villagers/VillagerView.h"
#include "Rules/Villagers/VillagersStorage.h"

namespace Vornhal::Audio {

/// Decides what the villagers are heard doing, and keeps too many from making the same noise.
class VillagersAudioController {
public:
    VillagersAudioController(const SfxRepository& repository, const SfxSettings& settings,
                             const Villagers::VillagersViewStorage& views,
                             const Villagers::VillagersStorage& villagers);

private:
    using Activity = std::variant<ClanTaskPair, VillagerState>;

    /// One villager's sounds. It holds a place under an activity's limit while it loops that.
    struct Voice {
        Ref<Villagers::VillagerView> View;
        std::optional<Activity> Looping;
        Subscriptions Wishes;
    };

    void Listen(Voice& voice, const Villagers::VillagerEntity& villager);
    void OnTaskSound(Voice& voice, bool isWanted);
    void OnState(Voice& voice, VillagerState state);
    void StartLoop(Voice& voice, Activity activity, const AudioClip& clip, int limit);
    static void EndLoop(Voice& voice);

    const SfxRepository& _repository;
    const SfxSettings& _settings;
    std::map<int, Voice> _voices;
    Subscriptions _subscriptions;
};

} // namespace Vornhal::Audio
