#pragma once

#include "Engine/Sound/AudioClip.h"

namespace Vornhal {

/// One clip on its way to the speakers. Destroying it stops it.
class IVoice {
public:
    struct Mix {
        float Gain;
        float Pitch;
        /// From -1, left, to 1, right. Only a mono clip is panned.
        float Pan;
    };

    virtual ~IVoice() = default;

    /// Called every frame; the first call starts the sound. False once it has played to its end.
    virtual bool Update(const Mix& mix) = 0;

    /// The moment of the clip that is being heard.
    virtual float Position() const = 0;
};

/// The speakers. A runtime that is provided with none keeps time for its sounds in silence.
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;
    virtual std::unique_ptr<IVoice> Open(const AudioClip& clip, float startTime, bool loops) = 0;
};

} // namespace Vornhal
