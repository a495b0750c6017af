#pragma once

#include "Engine/Sound/AudioSource.h"

namespace Vornhal::Villagers {

/// Where a character's animations, bubble and drag ask for sounds. Whether one is heard is for the
/// listening controllers to decide.
class VillagerAudioRelay final : public Component {
public:
    AudioSource& Source() const { return Owner().RequireComponent<AudioSource>(); }

    /// True as the noisy part begins, false as it ends.
    Event<bool> WantsPlayTaskSound;
    Event<bool> WantsPlayNonVillagerSoundLong;

    Event<> WantsPlayNonVillagerSoundShort;
    Event<> WantsPlayEmoticonSound;
    Event<> WantsToPlayRelocationSound;
};

} // namespace Vornhal::Villagers
