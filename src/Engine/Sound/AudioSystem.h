#pragma once

#include "Engine/Core/Runtime.h"
#include "Engine/Sound/AudioMixer.h"
#include "Engine/Sound/IAudioOutput.h"

namespace Vornhal {

/// One device's mixers, and the way to its speakers if it has any.
class AudioSystem {
public:
    explicit AudioSystem(Runtime& runtime);

    /// The mixer that settings/mixers/<name>.yaml describes.
    AudioMixer& Mixer(const std::string& name, const DataNode& usedAt = {});

    std::unique_ptr<IVoice> Open(const AudioClip& clip, float startTime, bool loops);

private:
    Runtime& _runtime;
    std::map<std::string, AudioMixer> _mixers;
    Subscription _frames;
};

} // namespace Vornhal
