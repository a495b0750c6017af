/*
 * Splits a volume slider into shared behaviour and a choice of manager. Each subclass receives its
 * manager through Init and passes it to Control; the base class then works with whichever one it
 * was given.
 */
#pragma once

#include "Audio/Effects/SfxManager.h"

namespace Vornhal::Audio {

/// Makes the slider on its object show and set a manager's volume.
class AudioVolumeSlider : public Component {
protected:
    void Control(AudioManager& manager) { _manager = &manager; }

private:
    // Uses _manager without a null check, so Control must have run before.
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
