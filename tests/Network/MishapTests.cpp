/*
 * Puts connections through cut lines, slow lines, suspension and long loading, and checks when
 * losses are noticed and that nothing sent goes missing. TimesOf records the simulated seconds at
 * which an event is raised, so a test sets up its recorders, causes the mishap, steps the network
 * and compares the times. Those times count from the call to TimesOf, so it belongs right before
 * the mishap.
 */
#include "SampleGame.h"

namespace Vornhal::Network {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;

class Mishaps : public testing::Test {
protected:
    /// Notes when an event is raised, in seconds from now.
    template <class... Args>
    std::vector<double>& TimesOf(const Event<Args...>& event) {
        std::vector<double>& times = _times.emplace_back();
        _subscriptions += event.Subscribe(
            [this, &times, start = _network.Now()] { times.push_back(_network.Now() - start); });
        return times;
    }

    TestNetwork _network{SampleGame()};
    // A deque, because the handlers and tests keep references to its vectors, which stay valid
    // when another is added at the end.
    std::deque<std::vector<double>> _times;
    // Declared last, so that the handlers are gone before the vectors they write to and the
    // network they ask for the time.
    Subscriptions _subscriptions;
};

TEST_F(Mishaps, APlayerOutOfRangeIsDroppedAfterSixSecondsAndNoticesEveryTen) {
    _network.StartGame(2);
    _network.Step();
    TestDevice& player = _network.Device(1);
    const auto& drops = TimesOf(_network.Host().GetConnection().PlayerDisconnected);
    const auto& silences = TimesOf(player.Holder()->ConnectionWentSilent);
    const auto& hostSilences = TimesOf(_network.Host().Holder()->ConnectionWentSilent);

    player.Line().SetCutOff(true);
    _network.StepSeconds(25);
    // The host gives the player up once, after six seconds. The player merely notes the silence,
    // and does so again after another ten.
    EXPECT_THAT(drops, ElementsAre(DoubleNear(6, 0.1)));
    EXPECT_THAT(silences, ElementsAre(DoubleNear(10, 0.1), DoubleNear(20, 0.1)));
    EXPECT_THAT(hostSilences, IsEmpty());
}

TEST_F(Mishaps, AShortGapOrASlowLineLosesNothing) {
    _network.StartGame(2);
    _network.StepSeconds(0.1f);
    TestDevice& player = _network.Device(1);
    const auto& arrivals = TimesOf(player.Get<ModelReplicator>()->ModelExtended);

    player.Line().SetCutOff(true);
    // Sent into the cut line. The gap of four seconds stays below the six after which the host
    // drops a player, so this arrives when the line is back.
    Spawn(_network.Host());
    _network.StepSeconds(4);
    player.Line().SetCutOff(false);
    player.Line().SetDelay(Milliseconds(500));
    const std::uint64_t bytesBefore = _network.Lan().BytesSent();
    Spawn(_network.Host());
    // The bytes that one spawn took become the line's bandwidth per second. The next spawn, of the
    // same size, thus needs one second on the line and half a second of delay, and arrives at 4 +
    // 1 + 0.5 = 5.5.
    player.Line().SetBandwidth(_network.Lan().BytesSent() - bytesBefore);
    Spawn(_network.Host());
    // The last spawn is still on its way here, so the slow line really holds something back.
    EXPECT_FALSE(_network.Lan().IsQuiet());
    _network.StepSeconds(3);

    EXPECT_THAT(arrivals,
                ElementsAre(DoubleNear(4, 0.1), DoubleNear(4.5, 0.1), DoubleNear(5.5, 0.1)));
}

TEST_F(Mishaps, WhileTheHostIsSuspendedNobodyTimesOut) {
    _network.StartGame(2, 1);
    TestDevice& host = _network.Host();
    TestDevice& player = _network.Device(1);
    const auto& drops = TimesOf(host.GetConnection().PlayerDisconnected);
    const auto& silences = TimesOf(player.Holder()->ConnectionWentSilent);

    host.Get<ServerConnection>()->OnSystemPause(true);
    host.IsFrozen = true;
    // The player's line stays suspended to the end, so the host hears nothing from this player
    // even after it resumes.
    player.Line().SetSuspended(true);
    while (_network.Now() < 60) {
        player.Holder()->Refresh();
        _network.Step();
    }
    host.IsFrozen = false;
    host.Get<ServerConnection>()->OnSystemPause(false);
    _network.StepSeconds(8);

    // The minute of suspension does not count against the player. The six seconds start when the
    // host resumes, at 60 + 6 = 66, and the spectator, whose line works, is not dropped.
    EXPECT_THAT(drops, ElementsAre(DoubleNear(66, 0.3)));
    EXPECT_THAT(silences, IsEmpty());
}

TEST_F(Mishaps, AHostWithoutANetworkIsToldOnceAndCanStillPlay) {
    TestDevice& host = _network.AddDevice();
    host.Line().SetCutOff(true);
    const auto& failures = TimesOf(host.Holder()->AnnouncementFailed);
    host.Holder()->Host("Amber I");
    _network.StepSeconds(5);
    // The failure is reported once, however many broadcasts fail in the five seconds.
    EXPECT_EQ(failures.size(), 1);
    EXPECT_EQ(host.Take(LogLevel::Info, "Sending broadcast failed"), 1);

    host.Holder()->SendStartRequest();
    EXPECT_TRUE(_network.StepUntil([&] { return host.IsInGame(); }, 1));
}

TEST_F(Mishaps, NothingIsLostWhileAGameLoadsHoweverLong) {
    TestDevice& host = _network.AddHost();
    TestDevice& player = _network.AddPlayer();
    TestDevice& spectator = _network.AddSpectator();
    host.LoadingSeconds = 12;
    // Longer than the host's loading, to show that the end of loading does not wait for
    // spectators.
    spectator.LoadingSeconds = 30;
    Inbox<LoadingFinishedMessage> finished(player);
    const auto& silences = TimesOf(spectator.Holder()->ConnectionWentSilent);
    host.Holder()->SendStartRequest();

    ASSERT_TRUE(_network.StepUntil([&] { return player.IsInGame(); }));
    // Sent while the host is still loading, which must keep the request until the host can handle
    // it.
    player.Send(ClanSelectionRequest{ClanType::Vertis});
    Inbox<ClanSelectionRequest> choices(host);
    _network.StepSeconds(11);
    EXPECT_THAT(choices, IsEmpty());
    EXPECT_THAT(finished, IsEmpty());
    // Takes the time to about 13 seconds, past the host's 12. The early request is now handled and
    // loading is declared finished.
    _network.StepSeconds(2);
    EXPECT_THAT(choices.Senders, ElementsAre(player.Id()));
    EXPECT_EQ(finished.size(), 1);

    // Changed while the spectator is still loading, so its state must include this once it is in
    // the game.
    Spawn(host)->Counter.SetValue(7);
    ASSERT_TRUE(_network.StepUntil([&] { return spectator.IsInGame(); }));
    EXPECT_EQ(Snapshot(spectator), Snapshot(host));
    EXPECT_THAT(silences, IsEmpty());
}

TEST_F(Mishaps, ALoadingDeviceLearnsOfItsLostHostOnceItListens) {
    TestDevice& host = _network.AddHost();
    TestDevice& player = _network.AddPlayer();
    player.LoadingSeconds = 3;
    const auto& losses = TimesOf(player.GetConnection().PlayerDisconnected);
    host.Holder()->SendStartRequest();
    _network.StepSeconds(1);
    host.Leave();
    _network.StepSeconds(3);

    // The host left after one second, but the player learns of it at three, when its loading is
    // over.
    EXPECT_THAT(losses, ElementsAre(DoubleNear(3, 0.1)));
    EXPECT_EQ(player.TakeErrors("Host disconnected."), 1);
}

TEST_F(Mishaps, LoadingFinishesWhenTheLastAwaitedPlayerLeaves) {
    TestDevice& host = _network.AddHost();
    TestDevice& eager = _network.AddPlayer();
    TestDevice& slow = _network.AddPlayer();
    slow.LoadingSeconds = 100;
    Inbox<LoadingFinishedMessage> finished(eager);
    host.Holder()->SendStartRequest();
    _network.StepSeconds(1);
    eager.Send(LoadingFinishedRequest());
    _network.StepSeconds(1);
    EXPECT_THAT(finished, IsEmpty());

    // The host was waiting for this player alone, so the leaving itself must complete the loading,
    // long before the 100 seconds are up.
    slow.Leave();
    _network.StepSeconds(1);
    EXPECT_EQ(finished.size(), 1);
    host.Get<ServerConnection>()->CheckPlayersPresence();
    // The host and the eager player remain; the one who left no longer belongs to the session.
    EXPECT_EQ(host.Get<GameSession>()->Players().size(), 2);
}

} // namespace
} // namespace Vornhal::Network
