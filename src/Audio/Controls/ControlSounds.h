#pragma once

#include "Audio/Effects/SfxManager.h"

namespace Vornhal::Audio {

/// Chooses the sound of the control on its object.
class AudioOnClick final : public Component {
public:
    static void Describe(Type<AudioOnClick>& type) {
        type.Required("sound", &AudioOnClick::Effect);
    }

    UIEffect Effect = UIEffect::None;
};

/// Chooses a sound for each way that the toggle on its object is switched.
class AudioOnToggle final : public Component {
public:
    static void Describe(Type<AudioOnToggle>& type) {
        type.Required("soundOn", &AudioOnToggle::EffectOn)
            .Required("soundOff", &AudioOnToggle::EffectOff);
    }

    UIEffect EffectOn = UIEffect::None;
    UIEffect EffectOff = UIEffect::None;
};

/// Plays a sound for every control that is clicked: the one that its object chooses, or a plain
/// one.
class ControlSounds {
public:
    explicit ControlSounds(SfxManager& manager);

private:
    Subscription _clicks;
};

} // namespace Vornhal::Audio
