/*
 * Drives an island clock frame by frame and compares what it raises with an expected list of
 * notes. The fixture writes new years, the end of the game and planned events into one diary, so
 * their order within a frame can be checked too. Messages from the host are simulated by raising
 * them on a connection that leads nowhere.
 */
#include "Foundation/DesignData/DataImporterModelRepository.h"
#include "Network/GameTime/IslandTimeCounter.h"
#include "Support/Engine/TestRuntime.h"
#include "Support/Network/NullConnection.h"

namespace Vornhal::Network {
namespace {

using testing::ElementsAre;

/// Years of ten seconds, and a game of twenty years.
class IslandClock : public testing::Test {
protected:
    IslandClock() {
        _clock.NewYearStarted.Subscribe([this] { _diary.push_back("new year"); }).Detach();
        _clock.GameDurationPassed.Subscribe([this] { _diary.push_back("the end"); }).Detach();
        _clock.StartTime();
    }

    void Plan(const std::string& note, float year) {
        // The note is captured by value, as the event fires long after this call has returned.
        _clock.RegisterYearEvent([=, this] { _diary.push_back(note); }, year);
    }

    /// What happens in one frame that lasts so many years.
    std::vector<std::string> Frame(float years) {
        // A frame lasts 0.25 seconds and a year ten, so a year in one frame needs a scale of 40.
        // Half a year gives 20, and 0.25 * 20 = 5 seconds.
        _clock.SetTimeScale(years * 40);
        _runtime.Step(0.25f);
        // Empties the diary as it returns it, so a frame reports nothing from earlier ones.
        return std::exchange(_diary, {});
    }

    TestRuntime _runtime;
    UpdateLoopManager _loop;
    NullConnection _connection;
    IslandTimeCounter _clock{{20, 10}, _loop, _connection};
    std::vector<std::string> _diary;
};

TEST_F(IslandClock, FiresOneEventAFrameAndSignalsAJumpOnce) {
    Plan("event", 2);
    Plan("vote", 1.999f);
    EXPECT_THROW(Plan("another", 2), std::invalid_argument);

    EXPECT_THAT(Frame(0.5f), ElementsAre());
    // Goes from 0.5 to 3.5 and passes three years, but signals once. Both events are due, and the
    // earlier one fires first. The other waits for the next frame, even though no time passes in
    // it.
    EXPECT_THAT(Frame(3), ElementsAre("vote", "new year"));
    EXPECT_THAT(Frame(0), ElementsAre("event"));
    EXPECT_THAT(Frame(0.25f), ElementsAre());
    EXPECT_THAT(Frame(0.25f), ElementsAre("new year"));
    EXPECT_FLOAT_EQ(_clock.YearsProgress(), 4);
}

TEST_F(IslandClock, FollowsTheHostWithoutSignallingAYearTwice) {
    _connection.RequestReceived.Raise(GameTimeMessage{4});
    EXPECT_THAT(Frame(0), ElementsAre("new year"));
    _connection.RequestReceived.Raise(GameTimeMessage{3.5f});
    EXPECT_THAT(Frame(0.25f), ElementsAre());
    EXPECT_FLOAT_EQ(_clock.YearsProgress(), 3.75f);
    // Goes from 3.75 to 4.25 and so passes year 4 again, which was signalled before the host set
    // the clock back.
    EXPECT_THAT(Frame(0.5f), ElementsAre());
}

TEST_F(IslandClock, FastForwardingDropsWhatLiesBetween) {
    Plan("vote", 19.999f);
    _clock.FastForwardToYearCheat(20);
    // The vote planned just before the end is dropped, and the end takes the place of a new year.
    EXPECT_THAT(Frame(0), ElementsAre("the end"));
    EXPECT_THAT(Frame(0), ElementsAre());
}

TEST(IslandTimeSettings, ComeFromTheDesignData) {
    const TestRuntime runtime;
    const auto read = [](const std::string& yearTime) {
        return IslandTimeSettings(DataImporterModelRepository(
            {{"Settings", ">Time System\nGame Duration,20\nYear Time," + yearTime}}));
    };
    EXPECT_EQ(read("22.5").GameDuration, 20);
    EXPECT_EQ(read("22.5").YearTime, 22.5f);
    EXPECT_THROW(read("0"), DesignDataError);
}

} // namespace
} // namespace Vornhal::Network
