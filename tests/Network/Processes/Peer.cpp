/*
 * Runs one device over real UDP in a process of its own, commanded through standard input and
 * answering on standard output. RunPeer alternates between waiting briefly for a line and stepping
 * the device, and Peer looks the line's first word up among questions, which return a value, and
 * commands, which act and return "done". What happens between lines is gathered in counters and
 * flags by event handlers and read out by later questions.
 */
#include "Peer.h"

#include <poll.h>

#include <iostream>

#include "../SampleGame.h"
#include "Engine/Net/Udp/UdpTransport.h"
#include "Network/Protocol/ConnectionSettings.h"

namespace Vornhal::Network {
namespace {

// On Linux the steady clock starts at the same point for all processes, so times from different
// peers can be compared.
double SecondsSinceBoot() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// A device that a test in another process commands and questions.
class Peer {
public:
    Peer() {
        _subscriptions += _device.Holder()->LostConnection.Subscribe([this] { _isLost = true; });
        _subscriptions += _device.Holder()->AnnouncementFailed.Subscribe(
            [this](const NetworkError& error) { _failure = EnumName(error.Reason()); });
        _subscriptions += _device.Holder()->QuorumAchieved.Subscribe(this, &Peer::WatchGame);
    }

    void Step() {
        const double now = SecondsSinceBoot();
        // The exchange stores the new time and returns the old one, so the device steps by the
        // real time since the last call. Calls at 100.000 and 100.016 give 0.016 seconds.
        _device.Step(now - std::exchange(_lastStep, now));
        if (_numbersToSend > 0) {
            --_numbersToSend;
            // Fills 400 elements with the running number: all 0 in the first request, all 1 in the
            // second. One request goes out per step, so a count of 100 takes 100 steps.
            _device.Send(UseAbilityRequest{.Payload = std::vector(400, _numbersSent++)});
        }
    }

    std::string Answer(const std::string& line) try {
        const std::string word = line.substr(0, line.find(' '));
        if (const auto question = _questions.find(word); question != _questions.end()) {
            return question->second();
        }
        // Without a space the search returns the largest position, and adding one wraps it to 0,
        // so the command gets the whole line as its argument. Commands that take none ignore it.
        // An unknown word makes the lookup throw, which is not caught here.
        _commands.at(word)(line.substr(line.find(' ') + 1));
        return "done";
    } catch (const NetworkError& error) {
        // A network error becomes the answer, as the name of its cause, so the test can check for
        // it and the peer goes on.
        return std::string(EnumName(error.Reason()));
    }

private:
    // Runs on QuorumAchieved and watches the connection that the device has at that moment.
    void WatchGame() {
        IConnection& connection = _device.GetConnection();
        _subscriptions += connection.PlayerDisconnected.Subscribe([this] { ++_drops; });
        _subscriptions += connection.On<UseAbilityRequest>(
            [this](const UseAbilityRequest& request, NetworkId sender) {
                // A peer's own requests come back to it as well and must not count as heard.
                if (sender == _device.Id()) return;
                // The number is counted up even after a mismatch, since this operator evaluates
                // its right side regardless. Hearing 0, 1, 3 compares 3 with 2 and leaves the flag
                // false for good. One counter serves all senders, so the order holds for one
                // counting peer at a time.
                _isInOrder &= request.Payload.at(0) == _numbersHeard++;
            });
    }

    void Play() {
        const auto clan = Spawn(_device);
        clan->Members.Add(Spawn(_device));
        _device.Send(ClanSelectionEndedMessage());
        // Each new year adds a member before disposing of the oldest, so the clan keeps one member
        // while its entities change. The clan is captured by value, as this function returns long
        // before the first year ends.
        _subscriptions += _device.Get<IslandTimeCounter>()->NewYearStarted.Subscribe([=, this] {
            clan->Members.Add(Spawn(_device));
            clan->Members[0]->Dispose();
            clan->Counter.SetValue(clan->Counter.Value() + 1);
        });
    }

    std::string State() {
        if (_isLost) return "lost";
        return _device.IsInGame() ? "playing" : _device.IsAdmitted() ? "admitted" : "alone";
    }

    /// When the island clock must have started, which all processes can compare.
    double ClockStart() {
        // Uses the time of the last step, not the present, because the island clock moves in
        // steps. With years of ten seconds, two years of progress at second 100 give a start at
        // 80.
        return _lastStep - _device.Get<IslandTimeCounter>()->YearsProgress() * YEAR_TIME;
    }

    using Text = const std::string&;

    const std::map<std::string, std::function<void(Text argument)>> _commands{
        {"host", [this](Text) { _device.Holder()->Host("Amber II"); }},
        {"join", [this](Text) { _device.FindAndJoin(); }},
        {"spectate", [this](Text) { _device.FindAndSpectate(); }},
        {"connect",
         [this](Text ip) {
             _device.Holder()->Join({ip, ConnectionSettings::SERVER_PORT, false});
         }},
        {"start", [this](Text) { _device.Holder()->SendStartRequest(); }},
        {"play", [this](Text) { Play(); }},
        {"count", [this](Text count) { _numbersToSend = std::stoi(count); }},
        {"suspend", [this](Text) { _device.Get<ServerConnection>()->OnSystemPause(true); }},
        {"resume", [this](Text) { _device.Get<ServerConnection>()->OnSystemPause(false); }},
    };

    const std::map<std::string, std::function<std::string()>> _questions{
        {"state?", [this] { return State(); }},
        {"address?", [this] { return _device.Get<Transport>()->LocalIp(); }},
        {"failure?", [this] { return _failure; }},
        {"entities?", [this] { return Snapshot(_device); }},
        {"clock?", [this] { return std::to_string(ClockStart()); }},
        {"drops?", [this] { return std::to_string(_drops); }},
        {"counted?", [this] { return _isInOrder ? std::to_string(_numbersHeard) : "disorder"; }},
    };

    TestDevice _device{std::make_shared<UdpTransport>(), 1, SampleGame()};
    // Read after the device is built, so that the first step does not include the time its setup
    // took.
    double _lastStep = SecondsSinceBoot();
    bool _isLost = false;
    std::string _failure = "none";
    int _drops = 0;
    int _numbersToSend = 0;
    int _numbersSent = 0;
    int _numbersHeard = 0;
    bool _isInOrder = true;
    // Declared last and so destroyed first, before the device and the fields that the handlers
    // use.
    Subscriptions _subscriptions;
};

} // namespace

int RunPeer() {
    constexpr int FRAME_MILLISECONDS = 16;
    Peer peer;
    // The step is the loop's increment, so it also runs after a wait without input and after an
    // answered line.
    for (pollfd input{STDIN_FILENO, POLLIN};; peer.Step()) {
        if (poll(&input, 1, FRAME_MILLISECONDS) <= 0) continue;
        std::string line;
        // The end of the input means that the commanding side has closed it, and the peer ends
        // with it.
        if (!std::getline(std::cin, line)) return EXIT_SUCCESS;
        // Flushes with the line end, as the other process waits for the answer.
        std::cout << peer.Answer(line) << std::endl;
    }
}

} // namespace Vornhal::Network
