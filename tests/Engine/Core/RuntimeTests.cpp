/*
 * Checks the ground that the engine stands on: runtimes kept apart, exceptions contained within a
 * frame, the conventions for rotations, and preferences kept on disk. The preference tests end one
 * runtime before they start the next on the same folder, so the files there are the only link
 * between the two.
 */
#include <fstream>

#include "Support/Engine/TestRuntime.h"

namespace Vornhal {
namespace {

namespace fs = std::filesystem;

TEST(Runtime, TwoInOneProcessShareNothing) {
    TestRuntime first;
    TestRuntime second;
    std::vector<int> draws;
    const auto useEverything = [&] {
        // Were preferences shared, the second runtime would find the key that the first has set.
        EXPECT_FALSE(Preferences::HasKey("seen"));
        EXPECT_EQ(Time::FrameCount(), 1);
        Preferences::SetInt("seen", 1);
        draws.push_back(Random::Range(0, 1'000'000));
        Log::Warning("here");
    };
    for (TestRuntime* runtime : {&first, &second}) {
        const Subscription update = runtime->On(FramePhase::Update, useEverything);
        runtime->Step(10);
    }
    EXPECT_EQ(draws[0], draws[1]);
    EXPECT_EQ(first.TakeWarnings(), 1);
    // Step(10) moves the clock on by only a third of a second, and the second runtime's step
    // leaves it alone.
    EXPECT_FLOAT_EQ(first.Now(), 1.f / 3);
}

TEST(Runtime, AnExceptionIsLoggedAndTheFrameGoesOn) {
    TestRuntime runtime;
    int lateUpdates = 0;
    Subscriptions phases;
    phases += runtime.On(FramePhase::LateUpdate, [&] { ++lateUpdates; });
    // Using an empty handle throws. Both frames log it and still reach LateUpdate, and the handler
    // that threw stays subscribed.
    phases += runtime.On(FramePhase::Update, [] { Ref<SceneObject>()->Destroy(); });
    runtime.StepFrames(2);

    EXPECT_EQ(runtime.TakeErrors("handle"), 2);
    EXPECT_EQ(lateUpdates, 2);
}

TEST(Math, RotationsAreLeftHandedAndTurnAboutZThenXThenY) {
    const auto expectNear = [](Vector3 actual, Vector3 expected) {
        EXPECT_LT(glm::distance(actual, expected), 1e-3f);
    };
    expectNear(Math::Euler({0, 90, 0}) * Math::FORWARD, Math::RIGHT);
    // X before Y: up tips to forward, which then turns to the right. The other way round, up would
    // end as forward.
    expectNear(Math::Euler({90, 90, 0}) * Math::UP, Math::RIGHT);
    expectNear(Math::EulerAngles(Math::Euler({20, -50, 10})), {20, 310, 10});
    expectNear(Math::EulerAngles(Math::LookRotation({1, -1, 0})), {45, 90, 0});
    // The edge case: the view direction is parallel to the up axis.
    expectNear(Math::LookRotation(-Math::UP) * Math::FORWARD, -Math::UP);
}

class StoredPreferences : public testing::Test {
protected:
    StoredPreferences() { fs::create_directories(_folder); }
    ~StoredPreferences() override { fs::remove_all(_folder); }

    RuntimeOptions In(const fs::path& folder) const { return {.DataFolder = _folder / folder}; }

    // The process id keeps test programs that run side by side out of each other's folder.
    const fs::path _folder = fs::temp_directory_path() / fmt::format("vornhal-test-{}", getpid());
};

TEST_F(StoredPreferences, SurviveARestart) {
    {
        TestRuntime runtime(In("new"));
        Preferences::SetInt("count", 3);
        Preferences::SetFloat("whole", 1);
        Preferences::SetString("name", "Æsa \"\n");
        Preferences::SetInt("gone", 1);
        Preferences::DeleteKey("gone");
    }
    TestRuntime runtime(In("new"));
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(Preferences::GetFloat("whole"), 1);
    EXPECT_EQ(Preferences::GetString("name"), "Æsa \"\n");
    // A value of another type counts as missing and gives the fallback.
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_EQ(runtime.TakeWarnings(), 0);
}

TEST_F(StoredPreferences, EachDamagedFileIsKeptAside) {
    for (const std::string text : {R"({"count": 3, "na)", R"({"count": 3, "list": []})", "[]"}) {
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the runtime starts.
        std::ofstream(_folder / "preferences.json") << text;
        TestRuntime runtime(In(""));
        EXPECT_EQ(runtime.TakeWarnings("using the defaults"), 1);
        EXPECT_FALSE(Preferences::HasKey("count"));
        Preferences::SetInt("count", 4);
    }
    // The first text is 16 bytes long, so later damage has not overwritten the earliest copy.
    // Three copies and the current file make 4.
    EXPECT_EQ(fs::file_size(_folder / "preferences.json.damaged"), 16u);
    EXPECT_EQ(std::distance(fs::directory_iterator(_folder), {}), 4);
}

TEST_F(StoredPreferences, AnUnwritableFolderIsOneWarning) {
    // A plain file stands where a folder is needed, so saving fails while the value stays readable
    // in memory.
    std::ofstream(_folder / "file") << "in the way";
    TestRuntime runtime(In("file/data"));
    Preferences::SetInt("count", 4);
    runtime.StepFrames(3);

    EXPECT_EQ(runtime.TakeWarnings("Cannot save"), 1);
    EXPECT_EQ(Preferences::GetInt("count"), 4);
}

} // namespace
} // namespace Vornhal
