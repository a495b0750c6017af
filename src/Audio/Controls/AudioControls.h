#pragma once

#include "Audio/Effects/SfxManager.h"

namespace Vornhal::Audio {

/// Gives the button on its object a click sound.
class AudioOnClick final : public Component {
public:
    static void Describe(Type<AudioOnClick>& type);

private:
    void Init(SfxManager* manager) { _manager = manager; }
    void Awake() override;

    UIEffect _effect = UIEffect::ClickNeutral;
    /// Null in a tool that has no audio.
    SfxManager* _manager = nullptr;
    Subscription _clicks;
};

/// Gives the toggle on its object a sound for each way that it is switched.
class AudioOnToggle final : public Component {
public:
    static void Describe(Type<AudioOnToggle>& type);

private:
    void Init(SfxManager* manager) { _manager = manager; }
    void Awake() override;

    UIEffect _effectOn = UIEffect::ClickPositive;
    UIEffect _effectOff = UIEffect::ClickNegative;
    SfxManager* _manager = nullptr;
    Subscription _changes;
};

/// Makes the slider on its object show and set a manager's volume.
class AudioVolumeSlider : public Component {
protected:
    void Control(AudioManager& manager) { _manager = &manager; }

private:
    void Start() override;

    AudioManager* _manager = nullptr;
    Subscription _changes;
};

class MusicVolumeSlider final : public AudioVolumeSlider {
public:
    static void Describe(Type<MusicVolumeSlider>& type) { type.Inject(&MusicVolumeSlider::Init); }

private:
    void Init(MusicManager& manager) { Control(manager); }
};

class SfxVolumeSlider final : public AudioVolumeSlider {
public:
    static void Describe(Type<SfxVolumeSlider>& type) { type.Inject(&SfxVolumeSlider::Init); }

private:
    void Init(SfxManager& manager) { Control(manager); }
};

} // namespace Vornhal::Audio
