/*
 * Runs the devices of a playtest together, in one process, and brings them from the main menu into
 * a game. On the simulated network, a step advances the network, then the devices, then the
 * table's clock, and last tells the subscribers. With real sockets there is a single device, and
 * steps are paced by the real clock. Whatever has to wait does so by stepping until a condition
 * holds, and throws `Stalled` when its time is up. Comparing the devices needs them all here, so
 * it finds nothing on real sockets.
 */
#include "playtest/Table.h"

#include <set>
#include <thread>

#include "Common/Clans/ClanSettings.h"
#include "Engine/Net/Udp/UdpTransport.h"
#include "Island/Villagers/VillagerView.h"
#include "Network/Connection/ConnectionHolder.h"
#include "Network/Replication/ModelMap.h"
#include "Rules/Villagers/VillagersStorage.h"

namespace Vornhal::Playtest {
namespace {

using Id = ApplicationSceneId;

constexpr int MOST_SETTLING_FRAMES = 240;
constexpr int QUIET_FRAMES = 4;
constexpr float PATIENCE_WITH_STRANGERS = 600;

std::map<int, Bytes> EntitiesOf(Device& device) {
    std::map<int, Bytes> entities;
    for (const auto& [id, entity] : device.Find<Network::ModelMap>()->Map()) {
        // With all bits of the mask set, the patch is asked for in full, so that two devices can
        // be compared byte by byte.
        entities[id] = entity->GetPatchByMask(~0ull);
    }
    return entities;
}

// Multisets keep duplicates, so both kinds of error show: with villagers 3 and 5 living, views of
// 3, 3 and 5 differ from them, and so does a lone view of 3.
bool ShowsEachVillagerOnce(Device& device) {
    std::multiset<int> living, shown;
    for (const auto& villager : device.Find<Villagers::VillagersStorage>()->Entities()) {
        living.insert(villager->Id());
    }
    // The scene is asked, so that a view which its keepers have forgotten counts too.
    const SceneObject& root = device.GetRuntime().Use<SceneManager>().Find("game")->Root();
    for (const auto* view : root.GetComponentsInChildren<Villagers::VillagerView>()) {
        if (view->Owner().IsActiveInHierarchy() && IsPlayable(view->Clan()))
            shown.insert(view->Id());
    }
    return shown == living;
}

bool IsInTouch(Device& device) {
    return device.IsIn(Id::Game) && !device.GetRuntime().IsSuspended() &&
           !device.Line().IsCutOff() && device.Find<Network::ConnectionHolder>()->GetConnection();
}

} // namespace

Table::Table(Options options) : _options(std::move(options)) {
    if (_options.UsesUdp) {
        _devices.emplace_back(std::make_shared<UdpTransport>(), _options, _options.Seed);
        return;
    }
    for (int i = 0; i < _options.Players + _options.Spectators; ++i) {
        _devices.emplace_back(std::make_shared<SimulatedTransport>(_lan), _options,
                              _options.Seed * 100 + i);
    }
}

void Table::Step() {
    if (_options.UsesUdp) {
        using namespace std::chrono;
        // Rooms are announced in real time, so a hurried search would miss them.
        const float speed = Host().IsIn(Id::Game) ? _options.Speed : 1;
        _nextFrame += duration_cast<nanoseconds>(duration<float>(FRAME / speed));
        // Taking the later of the two times drops any delay: after a slow frame the next one
        // starts at once, but the lost time is not made up in a burst of frames.
        std::this_thread::sleep_until(_nextFrame = std::max(_nextFrame, steady_clock::now()));
    }
    _lan.Advance(FRAME);
    for (Device& device : _devices) device.Step(FRAME);
    _now += FRAME;
    Stepped.Raise();
}

void Table::StepSeconds(float seconds) {
    for (const double end = _now + seconds; _now < end;) Step();
}

void Table::StepUntil(std::string_view what, const std::function<bool()>& condition,
                      float maxSeconds) {
    // The condition is tested before the first step, so one that already holds costs no frame. It
    // runs again after each step, and callers use that to try a press until it succeeds. The limit
    // is multiplied by the speed because the clock here counts game time: 60 seconds at speed 2
    // allow 120.
    for (const double deadline = _now + maxSeconds * _options.Speed; !condition(); Step()) {
        if (_now > deadline) throw Stalled(fmt::format("Waited in vain for {}", what));
    }
}

void Table::Press(Device& device, std::string_view name) {
    // Two waits are needed: the first repeats until the control can be pressed and the hand is
    // free, the second lasts until the tap is over, so that the caller can go straight on to the
    // next control.
    StepUntil(fmt::format("the control {}", name),
              [&] { return !device.IsHandBusy() && device.Press(name); });
    StepUntil("a tap", [&] { return !device.IsHandBusy(); });
}

void Table::UseConsole(const std::vector<std::string>& lines) {
    Device& host = Host();
    Press(host, "OpenConsole");
    Press(host, "Console/Command");
    for (const std::string& line : lines) host.Feed({TextEvent{line}, KeyEvent{Key::Enter}});
    // A line may end the game, and the console goes with it.
    StepUntil("the console to close", [&] {
        return !host.IsHandBusy() && (!host.IsIn(Id::Game) || host.Press("CloseConsole"));
    });
    StepUntil("a tap", [&] { return !host.IsHandBusy(); });
}

void Table::Gather() {
    if (_options.UsesUdp) return GatherOnRealSockets();
    for (Device& device : _devices) EnterLobby(device);

    // The last seat starts the game, so the spectators come before it.
    const int early = std::min(_options.Players, ClanSettings::Count - 1);
    // Seats are taken one at a time: device 0 waits for a count of 1, device 1 for 2. If there are
    // fewer players than clans, all are seated here and the host presses Start below. Otherwise
    // one player is held back to join last.
    for (int i = 0; i < early; ++i) Seat(At(i), i + 1);
    for (int i = _options.Players; i < std::ssize(_devices); ++i) Watch(At(i));
    if (early < _options.Players) {
        Press(At(early), "Join");
    } else {
        Press(Host(), "Start");
    }
    for (Device& device : _devices)
        StepUntil("the game scene", [&] { return device.IsIn(Id::Game); });
}

std::vector<std::string> Table::FindMismatches() {
    if (_options.UsesUdp) return {};
    // Lets messages under way arrive before comparing. The devices are stepped by 0 seconds and
    // the table's clock stands still, so the game does not move on meanwhile. A busy frame sets
    // the quiet count back to 0, and after 240 frames the comparison goes ahead anyway.
    for (int frame = 0, quiet = 0; frame < MOST_SETTLING_FRAMES && quiet < QUIET_FRAMES; ++frame) {
        _lan.Advance(FRAME);
        for (Device& device : _devices) device.Step(0);
        quiet = _lan.IsQuiet() ? quiet + 1 : 0;
    }
    std::vector<std::string> mismatches;
    for (int i = 0; i < std::ssize(_devices) && IsInTouch(Host()); ++i) {
        // A device that is suspended, cut off or out of the game may rightly lag behind, so it is
        // passed over. If the host itself is out of touch, the loop ends, as there is nothing to
        // compare with.
        if (!IsInTouch(At(i)) || _lan.IsForsaken(At(i).Line())) continue;
        if (!ShowsEachVillagerOnce(At(i))) {
            mismatches.push_back(fmt::format(
                "Device {} does not show exactly one view for each living villager", i));
        }
        if (i > 0 && EntitiesOf(At(i)) != EntitiesOf(Host())) {
            mismatches.push_back(
                fmt::format("The entities of device {} differ from the host's", i));
        }
    }
    return mismatches;
}

void Table::EnterLobby(Device& device) {
    StepUntil("the main menu",
              [&] { return device.CanPress("NextSlide") || device.CanPress("Play"); });
    while (device.CanPress("NextSlide")) Press(device, "NextSlide");
    Press(device, "Play");
    StepUntil("the lobby", [&] { return device.IsIn(Id::Lobby); });
}

void Table::Seat(Device& device, int playerCount) {
    int seated = 0;
    // Subscribed before the press, so that no count is missed. The wait also ends when the device
    // leaves the lobby, since the game may start before the expected count is seen.
    const Subscription counting =
        device.Find<Network::ConnectionHolder>()->PlayerCountUpdated.Subscribe(
            [&](int count) { seated = count; });
    Press(device, "Join");
    StepUntil(
        "the other players", [&] { return seated >= playerCount || !device.IsIn(Id::Lobby); },
        _options.UsesUdp ? PATIENCE_WITH_STRANGERS : 60);
}

void Table::Watch(Device& device) {
    bool isAdmitted = false;
    // The arrival of the room's name is taken as the sign of admission, so the subscription must
    // be in place before the room is pressed.
    const Subscription admission =
        device.Find<Network::ConnectionHolder>()->RoomNameReceived.Subscribe(
            [&] { isAdmitted = true; });
    Press(device, "Spectate");
    Press(device, "Room");
    StepUntil("a spectator's admission", [&] { return isAdmitted; });
}

void Table::GatherOnRealSockets() {
    Device& device = Host();
    EnterLobby(device);
    // A lobby whose room was lost starts afresh, and a person would try again.
    StepUntil(
        "the game scene",
        [&] {
            // This runs once per step, so a lobby that offers Join again is joined again. `Watch`
            // and `Seat` step the table themselves, and the time they take counts towards the
            // limit of this wait too.
            if (!device.IsHandBusy() && device.CanPress("Join")) {
                _options.Spectators > 0 ? Watch(device) : Seat(device, _options.Players);
            }
            if (!device.IsHandBusy()) device.Press("Start");
            return device.IsIn(Id::Game);
        },
        PATIENCE_WITH_STRANGERS);
}

} // namespace Vornhal::Playtest
