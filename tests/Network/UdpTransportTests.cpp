// The transport on real sockets, on its own. Its tests live here because only this program runs in
// a private network.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "Engine/Net/Udp/UdpTransport.h"
#include "Network/Protocol/ConnectionSettings.h"
#include "Support/Network/PrivateNetwork.h"

namespace Vornhal::Network {
namespace {

using namespace std::chrono_literals;

/// What one end of a connection was told, in the order told.
class Witness {
public:
    TransportEvents Events() {
        return {[this](const PlayerRecord& record) { Tell("in", record.Id); },
                [this](NetworkId, std::string_view text) { Tell(std::string(text.substr(0, 2))); },
                [this](NetworkId id) { Tell("gone", id); }};
    }

    std::vector<std::string> Heard() const {
        std::lock_guard lock(_mutex);
        return _heard;
    }

    /// The id that the other end has here, once it has come.
    bool AwaitArrival(NetworkId& id) {
        std::unique_lock lock(_mutex);
        const bool arrived = _changed.wait_for(lock, 5s, [&] { return _arrived.has_value(); });
        if (arrived) id = *_arrived;
        return arrived;
    }

    bool AwaitDeparture(std::chrono::seconds most) {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(
            lock, most, [&] { return !_heard.empty() && _heard.back().starts_with("gone"); });
    }

private:
    void Tell(std::string word, std::optional<NetworkId> id = std::nullopt) {
        std::lock_guard lock(_mutex);
        if (word == "in") _arrived = id;
        if (word == "gone") word += fmt::format(" {}", *id);
        if (word != "in") _heard.push_back(std::move(word));
        _changed.notify_all();
    }

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::optional<NetworkId> _arrived;
    std::vector<std::string> _heard;
};

/// Keeps a transport's network thread from doing anything, as a device asleep would.
class Nap {
public:
    explicit Nap(Transport& line)
        : _task(line.Every(1ms, [this] {
              std::unique_lock lock(_mutex);
              _isNapping = true;
              _changed.notify_all();
              _changed.wait(lock, [this] { return _isOver; });
          })) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _isNapping; });
    }

    ~Nap() {
        {
            std::lock_guard lock(_mutex);
            _isOver = true;
        }
        _changed.notify_all();
        _task.reset();
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _isNapping = false;
    bool _isOver = false;
    std::unique_ptr<NetworkTask> _task;
};

enum class Sleeper { Client, Server };

class UdpTransports : public testing::TestWithParam<Sleeper> {
protected:
    void SetUp() override { RequirePrivateNetwork(); }
};

INSTANTIATE_TEST_SUITE_P(, UdpTransports, testing::Values(Sleeper::Client, Sleeper::Server),
                         [](const auto& info) {
                             return info.param == Sleeper::Client ? "ClientAsleep" : "ServerAsleep";
                         });

// A device that sleeps while the other end sends its last frames and closes reads them all in one
// go on waking, the farewell among them. Every frame that had arrived must still be handed on, and
// only then the farewell. A few KB leave far fewer datagrams, resends over the closing time
// included, than one service call reads and the socket holds.
TEST_P(UdpTransports, ASleeperWakesToEveryFrameThatArrivedAndThenToTheFarewell) {
    const bool isClientAsleep = GetParam() == Sleeper::Client;
    Witness atServer, atClient;
    UdpTransport serverLine, clientLine;
    auto server = serverLine.Listen(ConnectionSettings::SERVER_PORT, 4, atServer.Events());
    auto client =
        clientLine.Connect("127.0.0.1", ConnectionSettings::SERVER_PORT, atClient.Events());
    NetworkId clientId = 0, ownId = 0;
    ASSERT_TRUE(atServer.AwaitArrival(clientId));
    ASSERT_TRUE(atClient.AwaitArrival(ownId));
    ASSERT_EQ(clientId, ownId);

    std::vector<std::string> expected;
    {
        Nap nap(isClientAsleep ? clientLine : serverLine);
        for (int frame = 0; frame < 8; ++frame) {
            std::string text = fmt::format("{:02}", frame) + std::string(1000, 'x');
            if (isClientAsleep) {
                server->Send(clientId, std::move(text));
            } else {
                client->Send(std::move(text));
            }
            expected.push_back(fmt::format("{:02}", frame));
        }
        if (isClientAsleep) {
            server.reset();
        } else {
            client.reset();
        }
        // The closing end gives up waiting for acknowledgements and says farewell.
        std::this_thread::sleep_for(Transport::CLOSING_TIME + 500ms);
    }

    Witness& sleeper = isClientAsleep ? atClient : atServer;
    ASSERT_TRUE(sleeper.AwaitDeparture(3s)) << testing::PrintToString(sleeper.Heard());
    expected.push_back(fmt::format("gone {}", isClientAsleep ? HOST_ID : clientId));
    EXPECT_EQ(sleeper.Heard(), expected);
}

} // namespace
} // namespace Vornhal::Network
