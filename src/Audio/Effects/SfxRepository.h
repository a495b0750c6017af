#pragma once

#include "Common/Island/AnimalSpecies.h"
#include "Common/Island/BodyType.h"
#include "Common/Villagers/ClanTaskPair.h"
#include "Engine/Data/Type.h"
#include "Engine/Sound/AudioClip.h"

namespace Vornhal::Audio {

enum class UIEffect {
    None,
    AdjustVote,
    ClickNegative,
    ClickNeutral,
    ClickPositive,
    Event,
    Ready,
    Ready2,
    UseAbility,
    Vote,
};

/// Every sound effect that code asks for. A key that is not listed gives no clip; one with several
/// clips gives one of them at random.
class SfxRepository {
public:
    static void Describe(Type<SfxRepository>& type);

    AudioClip Item(UIEffect effect) const;
    AudioClip Item(ClanType clan) const;
    AudioClip Item(ClanTaskPair clanTask) const;
    AudioClip Item(BodyType body) const;
    AudioClip Item(AnimalSpecies species) const;
    AudioClip Item(VillagerState state, bool isMale) const;
    AudioClip Item(VillagerMood mood, bool isMale) const;

    AudioClip ClanChangeSound, EmoticonSound, RelocationSound, WinSound, LoseSound;

private:
    template <class Key>
    using Catalogue = std::map<Key, std::vector<AudioClip>>;

    struct Voices {
        static void Describe(Type<Voices>& type);
        Catalogue<VillagerState> States;
        Catalogue<VillagerMood> Moods;
    };

    Catalogue<UIEffect> _ui;
    Catalogue<ClanType> _clans;
    std::map<ClanType, Catalogue<VillagerTask>> _tasks;
    Catalogue<BodyType> _bodies;
    Catalogue<AnimalSpecies> _animals;
    Voices _female, _male;
};

/// How many villagers may be heard doing one thing at a time, and how often an animal calls.
class SfxSettings {
public:
    static void Describe(Type<SfxSettings>& type);

    /// 0 for a key that is not listed.
    int GetTaskSoundsLimit(ClanTaskPair clanTask) const;
    int GetStateSoundsLimit(VillagerState state) const;

    /// The pause before the next call, drawn anew each time.
    float GetAnimalSoundInterval() const;

private:
    Vector2 _animalsSoundIntervalRange;
    std::map<ClanType, std::map<VillagerTask, int>> _taskSoundsLimits;
    std::map<VillagerState, int> _stateSoundsLimits;
};

} // namespace Vornhal::Audio
