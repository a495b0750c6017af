#pragma once

#include "Engine/Sound/IAudioOutput.h"

namespace Vornhal {

/// Streams clips from their files through OpenAL. A process has one at a time.
class OpenAlOutput final : public IAudioOutput {
public:
    static constexpr int RECORDING_RATE = 44'100;

    /// Null, with a warning, on a machine without a sound card.
    static std::shared_ptr<OpenAlOutput> OpenSpeakers();

    /// An output whose sound is fetched with `Record` instead of being heard.
    static std::shared_ptr<OpenAlOutput> OpenRecorder();

    std::unique_ptr<IVoice> Open(const AudioClip& clip, float startTime, bool loops) override;

    /// The next stretch of a recorder's sound, left and right samples in turn.
    std::vector<float> Record(float seconds);

private:
    struct Device;
    class Voice;

    std::shared_ptr<Device> _device;
};

} // namespace Vornhal
