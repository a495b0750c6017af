/*
 * Plays the real audio scene into a recorder and judges it by how loud the recorded samples are.
 * Listen does the measuring: it steps the runtime and records the same stretch of time, so it also
 * moves the music on for the checks that follow. Start must come first in each test, because the
 * managers and sources are found in the scene it loads. Levels below about -80 decibels count as
 * silence.
 */
#include <numeric>

#include "Audio/AudioTypes.h"
#include "Audio/Effects/SfxManager.h"
#include "Engine/EngineTypes.h"
#include "Engine/Sound/OpenAlOutput.h"
#include "Support/Engine/Hand.h"

namespace Vornhal::Audio {
namespace {

/// The shipped mixers, music and effects, played into a recorder.
class Speakers : public testing::Test {
protected:
    // This is not a SetUp, so that a test can store preferences before the managers exist. The
    // output and the types must be in place before the scene is loaded.
    void Start() {
        _runtime.Provide<IAudioOutput>(_recorder);
        RegisterEngineTypes(Use<TypeRegistry>());
        RegisterAudioTypes(Use<TypeRegistry>());
        _scene = &_runtime.LoadScene("prefab: application/audio", [](Container& container) {
            container.Bind<CoroutineDispatcher>();
        });
    }

    MusicManager& Music() { return _scene->Services().Resolve<MusicManager>(); }
    SfxManager& Sfx() { return _scene->Services().Resolve<SfxManager>(); }
    AudioSource& Source(const char* name) {
        return _scene->Root().Find(name)->RequireComponent<AudioSource>();
    }

    /// Plays on, and returns the mean level of what was heard, in decibels.
    float Listen(float seconds) {
        double energy = 0;
        for (float time = 0; time < seconds; time += TestRuntime::FRAME) {
            _runtime.StepFrames(1);
            const std::vector<float> samples = _recorder->Record(TestRuntime::FRAME);
            // The start value is 0.0 and not 0, which would make the sum an integer and lose the
            // fractions.
            energy += std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
        }
        // The energy is averaged over two channels. Samples that are all 0.1 have a mean square of
        // 0.01, which gives -20. The 1e-12 keeps the logarithm finite, so complete silence gives
        // -120.
        return 10 * std::log10(1e-12 + energy / (2 * seconds * OpenAlOutput::RECORDING_RATE));
    }

    std::shared_ptr<OpenAlOutput> _recorder = OpenAlOutput::OpenRecorder();
    TestRuntime _runtime;
    Scene* _scene = nullptr;
};

TEST_F(Speakers, StoredVolumesAreKeptInRangeAndSetTheRealLevel) {
    Preferences::SetFloat("MusicVolume", 5);
    Start();
    // A stored 5 is out of range and is not cut down to 1: it gives 0.316, the same as the sound
    // volume that was never stored here.
    EXPECT_NEAR(Music().Volume(), 0.316f, 1e-4);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("SoundVolume"), 0.316f);

    const auto levelAt = [&](float volume) {
        Sfx().SetVolume(volume);
        Sfx().PlayUIEffect(UIEffect::Event);
        return Listen(2);
    };
    const float full = levelAt(1);
    EXPECT_NEAR(full, -34, 4);
    EXPECT_NEAR(levelAt(0.0316f), full - 20, 0.5);
    EXPECT_LT(levelAt(0), -90);
    // A volume of 0 is stored as 0.0001, though nothing is heard.
    EXPECT_FLOAT_EQ(Preferences::GetFloat("SoundVolume"), 0.0001f);
}

TEST_F(Speakers, EveryControlIsHeardUnlessItChoosesSilence) {
    Start();
    // The button must be heard even though its click hides it. The two toggles with the same
    // sounds differ in where they start: a click turns the first on, which is silent, and the
    // second off, which plays Ready2.
    const std::pair<const char*, bool> cases[] = {
        {"Button: { onClick: '.:Object.SetActive(false)' }", true},
        {"Toggle", true},
        {"Slider, AudioOnClick: { sound: None }", false},
        {"Toggle, AudioOnToggle: { soundOn: None, soundOff: Ready2 }", false},
        {"Toggle: { isOn: true }, AudioOnToggle: { soundOn: None, soundOff: Ready2 }", true},
        {"Button: { interactable: false }", false},
    };
    for (const auto& [components, isHeard] : cases) {
        _runtime.LoadScene(fmt::format("components: [Canvas, {}]", components));
        Hand(_runtime).Click({100, 100});
        // Two seconds also let a sound die away, so that it is not heard in the next case.
        EXPECT_EQ(Listen(2) > -80, isHeard) << components;
    }
}

TEST_F(Speakers, TheMusicFollowsAGameFromTheMenuToItsEnd) {
    Start();
    Music().PlayMainTheme(AudioTrack::Menu, "Menu");
    EXPECT_GT(Listen(2), -35);
    Music().PlayMainTheme(AudioTrack::Menu, "Menu");
    // Asking for the track that is already playing must not start it again, so it stands at the 2
    // seconds heard so far.
    EXPECT_NEAR(Source("Menu").PlayPosition(), 2, 0.1);

    Music().PlayMainTheme(AudioTrack::Game, "Game");
    Listen(2);
    Music().PlayClanTheme(ClanType::Vertis, 3);
    // With the game track muted, only the clan's theme can be what is heard.
    Source("Game").Volume = 0;
    EXPECT_GT(Listen(2), -38);
    EXPECT_NEAR(Source("Clan").PlayPosition(), Source("Game").PlayPosition(), 0.002);

    // The volume is restored so that the silence below proves the music has stopped, and is not
    // just the mute from above.
    Source("Game").Volume = 1;
    Sfx().PlayLoseSound();
    EXPECT_GT(Listen(5), -35);
    EXPECT_LT(Listen(1), -90);
    Music().PlayClanEnd(ClanType::Tellis, false);
    EXPECT_GT(Listen(3), -35);
}

TEST_F(Speakers, AClansSoundDucksTheGameMusicAndGivesItBack) {
    Start();
    Music().PlayMainTheme(AudioTrack::Game, "Game");
    Sfx().PlayClanEffect(ClanType::Tellis);
    Listen(0.5f);
    // Half a second in, the music is down to a fifth. Two seconds later it must be back at exactly
    // 1.
    EXPECT_NEAR(Music().GameMusicVolume(), 0.2f, 1e-3);
    Listen(2);
    EXPECT_EQ(Music().GameMusicVolume(), 1);
}

TEST_F(Speakers, EveryClanThemeLoopsWithTheGameTrack) {
    Start();
    const auto tracks = Use<Assets>().Load<TracksRepository>("settings/tracks");
    ASSERT_EQ(tracks->Clans.size(), 5u);
    for (const auto& [clan, pieces] : tracks->Clans) {
        // The lengths must be equal to the sample, or a theme would drift from the game track with
        // each loop.
        EXPECT_EQ(pieces.Theme.Length(), tracks->Track(AudioTrack::Game).Length());
    }

    Music().PlayMainTheme(AudioTrack::Game, "Game");
    // Starting 1.5 seconds before the end and playing for 2 leaves the track 0.5 seconds into its
    // next round.
    Source("Game").SetPlayPosition(Source("Game").Clip.Length() - 1.5f);
    Listen(2);
    EXPECT_NEAR(Source("Game").PlayPosition(), 0.5, 0.1);
    EXPECT_GT(Listen(1), -35);
}

} // namespace
} // namespace Vornhal::Audio
