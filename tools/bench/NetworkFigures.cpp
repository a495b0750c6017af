/*
 * Measures message latency over UDP on the loopback address, with host and player in one process.
 * Each side has its own loop and thread queue, so the code decides when either side handles its
 * messages. The player is admitted first; then each sample sends one update and polls until the
 * player's handler sets the shared flag hasArrived.
 */
#include <thread>

#include "Engine/Net/Udp/UdpTransport.h"
#include "Network/Connection/ClientConnection.h"
#include "Network/Connection/ServerConnection.h"
#include "Network/Protocol/ConnectionSettings.h"
#include "bench/Bench.h"

namespace Vornhal::Bench {

/// From the host's `SendRequest` until a player's main-thread queue hands the message over. Each
/// send finds both network threads asleep, as most do in a game.
void MeasureNetwork() {
    using namespace Network;
    using namespace std::chrono_literals;
    constexpr int SENDS = 500;

    Runtime runtime(DeviceOptions());
    const Runtime::Scope scope(runtime);
    UpdateLoopManager hostLoop, playerLoop;
    ThreadSystem hostQueue(hostLoop), playerQueue(playerLoop);
    UdpTransport hostTransport, playerTransport;
    ServerConnection host(hostTransport, hostQueue, "Bench I");
    ClientConnection player(playerTransport, playerQueue,
                            {"127.0.0.1", ConnectionSettings::SERVER_PORT, false});

    bool hasArrived = false;
    const auto awaitArrival = [&](auto poll) {
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        // The exchange clears the flag as it reads it, so an arrival ends one wait only.
        while (!std::exchange(hasArrived, false)) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("no answer");
            poll();
            std::this_thread::yield();
        }
    };
    const auto admission = player.On<ConfigMessage>([&] { hasArrived = true; });
    const auto update = player.On<ModelUpdateMessage>([&] { hasArrived = true; });
    awaitArrival([&] { runtime.Step(0); });

    std::vector<double> samples;
    for (int i = 0; i < SENDS; ++i) {
        std::this_thread::sleep_for(2ms);
        // The host's loop gets its turn before the clock starts, so its work is not in the sample.
        hostLoop.NotifySubscribers();
        samples.push_back(MillisecondsOf([&] {
            host.SendRequest(ModelUpdateMessage{i, 0b101, "AAAAAAAAgD8AAABA"});
            awaitArrival([&] { playerLoop.NotifySubscribers(); });
        }));
    }
    Report("send_latency_ms", Median(samples), "ms");
}

} // namespace Vornhal::Bench
