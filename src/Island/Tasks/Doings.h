#pragma once

#include "Island/Villagers/VillagerView.h"

namespace Vornhal::Villagers::TaskAnimations {

using Characters::VillagerAnimationType;
using Props::PermanentProp;
using Props::VillagerCarryProp;
using Props::VillagerProp;

/// The wish for a looping sound.
enum class Sound { Task, Body };

/// Keeps an animator flag, a prop or a sound switched on for as long as it lives. An animation
/// holds these as locals, and so leaves nothing behind at whichever step it is stopped.
template <class What>
class [[nodiscard]] Doing {
public:
    Doing(VillagerView& villager, What what) : _villager(villager), _what(what) { Switch(true); }
    Doing(const Doing&) = delete;
    ~Doing() {
        if (_villager) Switch(false);
    }

private:
    void Switch(bool isOn) const {
        if constexpr (std::is_same_v<What, VillagerAnimationType>) {
            _villager->AnimationPlayer().SetAnimationStatus(_what, isOn);
        } else if constexpr (std::is_same_v<What, Sound>) {
            const VillagerAudioRelay& relay = _villager->AudioRelay();
            (_what == Sound::Task ? relay.WantsPlayTaskSound : relay.WantsPlayNonVillagerSoundLong)
                .Raise(isOn);
        } else {
            _villager->PropAnimator().SetPropEnabled(_what, isOn);
        }
    }

    Ref<VillagerView> _villager;
    What _what;
};

} // namespace Vornhal::Villagers::TaskAnimations
