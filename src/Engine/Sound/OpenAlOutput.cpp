/*
 * Streams each clip through a queue of small OpenAL buffers. A voice's Update sets the mix, frees
 * the buffers that have been played, decodes new ones up to the limit and starts the source if it
 * is not running, so a voice needs regular updates to keep sounding. Voices share ownership of the
 * device, which therefore outlives the output if a voice does. The same voices serve speakers and
 * a loopback device, whose sound is rendered on request.
 */
#include "Engine/Sound/OpenAlOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <deque>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <sndfile.hh>

#include "Engine/Core/Log.h"

namespace Vornhal {
namespace {

/// A second is queued ahead, in pieces small enough to decode within a frame.
constexpr int FRAMES_A_BUFFER = 4096;
// 11 × 4096 is 45056 frames, about 1.02 seconds at 44100 Hz. At pitch 2 they last half as long.
constexpr std::size_t MOST_BUFFERS = 11;

/// The system's sound libraries print pages of their own while they look for a card.
class SilencedErrorStream {
public:
    SilencedErrorStream() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~SilencedErrorStream() {
        dup2(_saved, STDERR_FILENO);
        close(_saved);
    }

private:
    // Initialised before the constructor's body, so it holds the real stream before dup2 replaces
    // it.
    int _saved = dup(STDERR_FILENO);
};

} // namespace

struct OpenAlOutput::Device {
    Device(ALCdevice* device, const ALCint* attributes)
        : Handle(device), Context(device ? alcCreateContext(device, attributes) : nullptr) {
        alcMakeContextCurrent(Context);
        // Sources are placed only to pan them; distance is already part of the gain that a voice
        // is given.
        if (Context) alDistanceModel(AL_NONE);
    }

    ~Device() {
        // The order matters: a context must not be current when it is destroyed, and must be gone
        // before its device is closed.
        alcMakeContextCurrent(nullptr);
        if (Context) alcDestroyContext(Context);
        if (Handle) alcCloseDevice(Handle);
    }

    ALCdevice* Handle;
    ALCcontext* Context;
};

class OpenAlOutput::Voice final : public IVoice {
public:
    Voice(std::shared_ptr<Device> device, const AudioClip& clip, float startTime, bool loops)
        : _device(std::move(device)), _file(clip.File().string()), _loops(loops) {
        alGenSources(1, &_source);
        // Counted in frames of the file: 1.5 seconds at 44100 Hz is 66150. Position builds on this
        // start.
        _played = std::llround(startTime * _file.samplerate());
        if (_played > 0) _file.seek(_played, SEEK_SET);
    }

    ~Voice() override {
        // The source goes first, because OpenAL refuses to delete a buffer that is still queued on
        // one.
        alDeleteSources(1, &_source);
        for (const Buffer& buffer : _queue) alDeleteBuffers(1, &buffer.Name);
    }

    bool Update(const Mix& mix) override {
        if (!_source) return false; // The device has run out of voices.
        alSourcef(_source, AL_GAIN, mix.Gain);
        alSourcef(_source, AL_PITCH, mix.Pitch);
        // Lies on a half circle of radius 1 in front of the listener, who looks along -z: a pan of
        // 0.6 gives (0.6, 0, -0.8).
        alSource3f(_source, AL_POSITION, mix.Pan, 0, -std::sqrt(1 - mix.Pan * mix.Pan));

        // Asked first: a source that stops in between would play its last buffers again.
        const bool isPlaying = Ask(AL_SOURCE_STATE) == AL_PLAYING;
        DropPlayedBuffers();
        while (_queue.size() < MOST_BUFFERS && QueueBuffer()) {
        }
        // Covers the first call, and also a source that ran dry because updates came further apart
        // than the queue lasts.
        if (!isPlaying && !_queue.empty()) alSourcePlay(_source);
        // The queue is empty only when the file has no more to give and the last buffer has been
        // played.
        return !_queue.empty();
    }

    float Position() const override {
        // OpenAL counts its offset from the front of the queue, so the frames already dropped are
        // added. The remainder serves loops: in a clip of 100000 frames, 98304 played and an
        // offset of 4096 give frame 2400. The maximum avoids dividing by zero for an empty file.
        const auto frame =
            (_played + Ask(AL_SAMPLE_OFFSET)) % std::max<sf_count_t>(1, _file.frames());
        return static_cast<float>(frame) / _file.samplerate();
    }

private:
    struct Buffer {
        ALuint Name;
        sf_count_t Frames;
    };

    ALint Ask(ALenum property) const {
        ALint value = 0;
        alGetSourcei(_source, property, &value);
        return value;
    }

    void DropPlayedBuffers() {
        for (int count = Ask(AL_BUFFERS_PROCESSED); count > 0; --count) {
            alSourceUnqueueBuffers(_source, 1, &_queue.front().Name);
            alDeleteBuffers(1, &_queue.front().Name);
            // Moves the frames from OpenAL's offset into the count, so that Position does not jump
            // back when a buffer leaves.
            _played += _queue.front().Frames;
            _queue.pop_front();
        }
    }

    bool QueueBuffer() {
        std::vector<float> samples(FRAMES_A_BUFFER * _file.channels());
        Buffer buffer{0, _file.readf(samples.data(), FRAMES_A_BUFFER)};
        // At the end of the file a loop rewinds and reads once more. An empty file yields nothing
        // the second time either, which returns false and ends the filling loop in Update.
        if (buffer.Frames <= 0 && _loops && _file.seek(0, SEEK_SET) == 0) {
            buffer.Frames = _file.readf(samples.data(), FRAMES_A_BUFFER);
        }
        if (buffer.Frames <= 0) return false;

        alGenBuffers(1, &buffer.Name);
        alBufferData(
            buffer.Name, _file.channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
            samples.data(), buffer.Frames * _file.channels() * sizeof(float), _file.samplerate());
        alSourceQueueBuffers(_source, 1, &buffer.Name);
        _queue.push_back(buffer);
        return true;
    }

    // Members are destroyed after the destructor's body, so the context still exists for the calls
    // made there.
    std::shared_ptr<Device> _device;
    SndfileHandle _file;
    bool _loops;
    // Stays 0 if OpenAL cannot create a source, which Update reports as a sound that has ended.
    ALuint _source = 0;
    std::deque<Buffer> _queue;
    sf_count_t _played = 0;
};

std::shared_ptr<OpenAlOutput> OpenAlOutput::OpenSpeakers() {
    auto output = std::make_shared<OpenAlOutput>();
    {
        // The inner scope gives the error stream back before the warning below is logged.
        const SilencedErrorStream silenced;
        output->_device = std::make_shared<Device>(alcOpenDevice(nullptr), nullptr);
    }
    if (output->_device->Context) return output;
    Log::Warning("No sound card was found, so the game is silent.");
    return nullptr;
}

std::shared_ptr<OpenAlOutput> OpenAlOutput::OpenRecorder() {
    // Pairs of name and value, closed by 0. They must match what Record allocates: two floats a
    // frame at RECORDING_RATE.
    constexpr ALCint FORMAT[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 RECORDING_RATE,
                                 0};
    auto output = std::make_shared<OpenAlOutput>();
    output->_device = std::make_shared<Device>(alcLoopbackOpenDeviceSOFT(nullptr), FORMAT);
    if (!output->_device->Context) throw std::runtime_error("OpenAL cannot record here");
    return output;
}

std::unique_ptr<IVoice> OpenAlOutput::Open(const AudioClip& clip, float startTime, bool loops) {
    return std::make_unique<Voice>(_device, clip, startTime, loops);
}

std::vector<float> OpenAlOutput::Record(float seconds) {
    // Half a second is 22050 frames, or 44100 floats. Voices refill only in Update, so a stretch
    // longer than their queue runs into silence.
    const int frames = Math::RoundToInt(seconds * RECORDING_RATE);
    std::vector<float> samples(2 * frames);
    alcRenderSamplesSOFT(_device->Handle, samples.data(), frames);
    return samples;
}

} // namespace Vornhal
