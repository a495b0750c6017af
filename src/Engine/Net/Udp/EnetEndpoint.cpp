/*
 * Runs one ENet host on the network thread and turns its events into calls of the
 * `TransportEvents` handlers. The ticker, the socket watcher and posted calls all lead to
 * `Service`, which lets ENet send and receive and passes on what it reports. A server greets a new
 * peer with a frame that holds its id; a client counts as accepted only when that frame arrives,
 * and its own frames wait in `_earlyFrames` until then. `Listen` or `Connect` must come before the
 * other calls. `Close` silences the handlers, and `ShutDown` follows at once or from a later tick.
 */
#include "Engine/Net/Udp/EnetEndpoint.h"

#include <enet/enet.h>
#include <fmt/format.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <span>
#include <utility>

namespace Vornhal {
namespace {

using namespace std::chrono_literals;

enum Channel : enet_uint8 { FRAME_CHANNEL, HEARTBEAT_CHANNEL, CHANNEL_COUNT };
// Stands in the first four bytes of a frame and tells an id from text. `OnReceive` ignores frames
// with any other number.
enum Group : std::uint32_t { ID_GROUP = 0, TEXT_GROUP = 10000 };

// ENet is serviced without waiting, so on a quiet socket these ticks are what drives its resends.
// They also set how finely time-outs are measured.
constexpr Milliseconds TICK_INTERVAL = 10ms;
constexpr Milliseconds HEARTBEAT_INTERVAL = 250ms;
constexpr enet_uint32 LONGEST_RESEND_WAIT_MS = 200;
constexpr std::size_t LARGEST_PACKET = 256 * 1024;
constexpr std::size_t MOST_WAITING_DATA = 8 * LARGEST_PACKET;
constexpr int MOST_EVENTS_PER_TURN = 256;
// About 49.7 days. `Milliseconds::max()` would not do: comparing it with a `Clock` duration
// converts it to the clock's finer unit, which overflows.
constexpr Milliseconds NEVER = std::chrono::duration<std::uint32_t, std::milli>::max();

/// A longer gap between ticks means that this device slept, which is not the others' silence.
constexpr Milliseconds LONGEST_TICK = 500ms;

static_assert(std::endian::native == std::endian::little, "numbers are copied as they stand");

// Four bytes, lowest first: 10000, or 0x2710, becomes 10 27 00 00.
std::string BytesOf(std::uint32_t number) {
    return {reinterpret_cast<const char*>(&number), sizeof number};
}

/// Takes a number off the front of `bytes`.
std::optional<std::uint32_t> TakeNumber(std::string_view& bytes) {
    std::uint32_t number;
    if (bytes.size() < sizeof number) return std::nullopt;
    std::memcpy(&number, bytes.data(), sizeof number);
    bytes.remove_prefix(sizeof number);
    return number;
}

void SendPacket(ENetPeer& peer, Channel channel, std::string_view bytes) {
    const auto flags =
        channel == FRAME_CHANNEL ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
    // ENet owns the packet only once it has accepted it. It refuses while the peer is not
    // connected, as during a handshake or a farewell; the packet is then freed here and nobody is
    // told.
    if (packet && enet_peer_send(&peer, channel, packet) != 0) enet_packet_destroy(packet);
}

void SendFrame(ENetPeer& peer, Group group, std::string_view content) {
    SendPacket(peer, FRAME_CHANNEL, BytesOf(group).append(content));
}

/// ENet doubles its wait with every resend, which stalls a lossy link for many seconds.
void HurryResends(ENetPeer& peer) {
    ENetList* sent = &peer.sentReliableCommands;
    for (auto node = enet_list_begin(sent); node != enet_list_end(sent); node = node->next) {
        // A wait that has doubled from 150 to 300 ms is cut to 200; shorter ones stay as they are.
        auto& wait = reinterpret_cast<ENetOutgoingCommand*>(node)->roundTripTimeout;
        wait = std::min(wait, LONGEST_RESEND_WAIT_MS);
    }
    // ENet looks for overdue packets only from this moment on, which it had worked out from the
    // longer waits. Setting it to the present makes the next service look at once.
    peer.nextTimeout = peer.host->serviceTime;
}

/// The endpoint whose host ENet is servicing on this thread: its hook carries no data of ours.
thread_local EnetEndpoint* servicing = nullptr;

std::string DottedForm(const ENetAddress& address) {
    std::array<char, 16> text{};
    enet_address_get_host_ip(&address, text.data(), text.size());
    return text.data();
}

} // namespace

EnetEndpoint::EnetEndpoint(NetworkThread& thread, TransportEvents events)
    : _thread(thread), _events(std::move(events)), _host(nullptr, enet_host_destroy) {}

void EnetEndpoint::Listen(std::uint16_t port, int maxConnections) {
    const ENetAddress address{ENET_HOST_ANY, port};
    _host.reset(enet_host_create(&address, maxConnections, CHANNEL_COUNT, 0, 0));
    if (!_host) {
        const std::errc code{errno};
        throw NetworkError(fmt::format("open port {}", port), code);
    }
    _isServer = true;
    Start();
}

void EnetEndpoint::Connect(const std::string& address, std::uint16_t port) {
    ENetAddress server{ENET_HOST_ANY, port};
    enet_address_set_host_ip(&server, address.c_str());
    _host.reset(enet_host_create(nullptr, 1, CHANNEL_COUNT, 0, 0));
    ENetPeer* peer = _host ? enet_host_connect(_host.get(), &server, CHANNEL_COUNT, 0) : nullptr;
    if (!peer) {
        const std::errc code{errno};
        throw NetworkError("connect to " + address, code);
    }
    // The host's link exists before the handshake, so that its silence counts from now.
    // `OnReceive` does not reset it until the id has come, which makes this time-out the limit for
    // the whole way to acceptance.
    _links[HOST_ID] = {peer, Transport::CONNECT_TIMEOUT};
    _earlyFrames.emplace();
    Start();
}

void EnetEndpoint::Start() {
    _host->maximumPacketSize = LARGEST_PACKET;
    _host->maximumWaitingData = MOST_WAITING_DATA;
    _host->intercept = BeforeDatagram;
    // This handler and the watcher's keep the endpoint alive until `ShutDown` releases them, so
    // the endpoint must already belong to a `shared_ptr`.
    _ticker = _thread.Every(TICK_INTERVAL, [self = shared_from_this()] { self->Tick(); });
    _watcher = _thread.Watch(_host->socket, [self = shared_from_this()] { self->Service(); });
    ServiceSoon();
}

// A frame for an id without a link is dropped: the client may have gone while the call was queued.
void EnetEndpoint::Send(NetworkId receiver, std::string_view text) {
    if (_earlyFrames) {
        _earlyFrames->emplace_back(text);
    } else if (const auto link = _links.find(receiver); link != _links.end()) {
        SendFrame(*link->second.Peer, TEXT_GROUP, text);
        ServiceSoon();
    }
}

void EnetEndpoint::SetTimeout(NetworkId id, Milliseconds timeout) {
    if (const auto link = _links.find(id); link != _links.end()) {
        link->second.Timeout = timeout;
        link->second.Silence = {};
    }
}

void EnetEndpoint::Disconnect(NetworkId id) {
    if (const auto link = _links.find(id); link != _links.end()) {
        enet_peer_disconnect_later(link->second.Peer, 0);
        // Nothing that the client sends is handed on after this, so no heartbeat resets its
        // silence, and the link ends even if the farewell goes unanswered.
        SetTimeout(id, Transport::CLOSING_TIME);
        ServiceSoon();
    }
}

void EnetEndpoint::Broadcast(std::uint16_t port, std::span<const std::uint8_t> datagram) {
    const ENetAddress everybody{ENET_HOST_BROADCAST, port};
    const ENetBuffer buffer{const_cast<std::uint8_t*>(datagram.data()), datagram.size()};
    if (enet_socket_send(_host->socket, &everybody, &buffer, 1) < 0) {
        const std::errc code{errno};
        throw NetworkError("broadcast", code);
    }
}

void EnetEndpoint::Close() {
    _closingDeadline = Clock::now() + Transport::CLOSING_TIME;
    for (const auto& [id, link] : _links) enet_peer_disconnect_later(link.Peer, 0);
    // A peer that had not finished its handshake is reset on the spot and reports no event later.
    // Left in the map, it would hold the socket open until the deadline.
    std::erase_if(_links, [](const auto& entry) {
        return entry.second.Peer->state == ENET_PEER_STATE_DISCONNECTED;
    });
    if (_links.empty()) return ShutDown();
    ServiceSoon();
}

void EnetEndpoint::CutClosingShort() {
    if (_closingDeadline) ShutDown();
}

void EnetEndpoint::ShutDown() {
    for (const auto& [id, link] : _links) enet_peer_disconnect_now(link.Peer, 0);
    _links.clear();
    // Whoever called still holds this endpoint, as the ticker's running callback does for `Tick`,
    // so its members may be used after this.
    _ticker.reset();
    // The watcher has to let go of the socket before the host closes it.
    _watcher.reset();
    _host.reset();
}

void EnetEndpoint::Tick() {
    const auto now = Clock::now();
    if (now >= _nextHeartbeat) {
        _nextHeartbeat = now + HEARTBEAT_INTERVAL;
        for (const auto& [id, link] : _links) SendPacket(*link.Peer, HEARTBEAT_CHANNEL, {"\0", 1});
    }
    // Comes before the silent links are dropped, so that what waited in the socket during a sleep
    // counts as a sign of life.
    Service();
    // A device that wakes after 60 s adds only 0.5 s to each silence, so a link with a time-out of
    // 10 s is not dropped for the sleep alone.
    DropSilentLinks(std::min<Clock::duration>(now - std::exchange(_lastTick, now), LONGEST_TICK));
    if (_closingDeadline && (_links.empty() || now >= *_closingDeadline)) ShutDown();
}

void EnetEndpoint::DropSilentLinks(Clock::duration elapsed) {
    for (auto next = _links.begin(); next != _links.end();) {
        // Moves on first, because `Forget` erases the current entry.
        auto& [id, link] = *next++;
        link.Silence += elapsed;
        if (link.Silence < link.Timeout) continue;
        // ENet reports no event for this kind of farewell, so the link is forgotten by hand.
        enet_peer_disconnect_now(link.Peer, 0);
        Forget(id);
    }
}

void EnetEndpoint::Service() {
    if (!_host) return;
    // Connections still being made too: a handshake that waits out ENet's back-off under loss
    // takes longer than a client waits to be accepted.
    for (ENetPeer& peer : std::span(_host->peers, _host->peerCount)) {
        if (peer.state != ENET_PEER_STATE_DISCONNECTED) HurryResends(peer);
    }

    // A failure is a junk datagram or a route that went away. Neither ends the connections.
    ENetEvent event;
    // The limit gives other work on the thread its turn during a flood; the rest follows in a
    // queued call.
    for (int turn = 0; turn < MOST_EVENTS_PER_TURN; ++turn) {
        servicing = this;
        const int result = enet_host_service(_host.get(), &event, 0);
        servicing = nullptr;
        PassOnHeldPackets(); // They came before whatever ENet reports now.
        if (result <= 0) return;
        switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT: OnConnect(*event.peer); break;
        case ENET_EVENT_TYPE_DISCONNECT:
            if (const auto link = FindLink(*event.peer); link != _links.end()) Forget(link->first);
            break;
        default:
            OnReceive(*event.peer, event.channelID, *event.packet);
            enet_packet_destroy(event.packet);
        }
    }
    ServiceSoon();
}

/// Going round the queue once lets the frames of one burst share their datagrams.
void EnetEndpoint::ServiceSoon() {
    if (std::exchange(_isServiceQueued, true)) return;
    _thread.Post([self = shared_from_this()] {
        self->_isServiceQueued = false;
        self->Service();
    });
}

// On reading a farewell, ENet empties that connection's queues, and with them what it had received
// in order but not yet handed out. So before every datagram that it reads, take that out to pass on
// later. A connection that this side is closing hands on nothing more, as in ENet itself.
int EnetEndpoint::BeforeDatagram(ENetHost* /*host*/, ENetEvent* /*event*/) {
    if (servicing) servicing->HoldReceivedPackets();
    return 0; // ENet reads the datagram as usual.
}

void EnetEndpoint::HoldReceivedPackets() {
    for (const auto& [id, link] : _links) {
        if (link.Peer->state != ENET_PEER_STATE_CONNECTED) continue;
        enet_uint8 channel = 0;
        while (ENetPacket* packet = enet_peer_receive(link.Peer, &channel)) {
            _held.push_back({link.Peer, channel, {packet, enet_packet_destroy}});
        }
    }
}

void EnetEndpoint::PassOnHeldPackets() {
    for (const HeldPacket& held : std::exchange(_held, {})) {
        OnReceive(*held.Peer, held.Channel, *held.Packet);
    }
}

void EnetEndpoint::OnConnect(ENetPeer& peer) {
    if (_closingDeadline) return enet_peer_disconnect_now(&peer, 0);

    // ENet's own time-outs are inexact and fire falsely under loss; its throttle drops heartbeats.
    enet_peer_timeout(&peer, 32, 0x7fffffff, 0x7fffffff);
    peer.packetThrottleDeceleration = 0;
    if (!_isServer) return;

    const NetworkId id = ++_lastId;
    _links[id] = {&peer, Transport::DEFAULT_TIMEOUT};
    // Queued first on the ordered channel, so that it arrives before any text.
    SendFrame(peer, ID_GROUP, BytesOf(id));
    _events.Connected({id, DottedForm(peer.address), peer.address.port});
}

void EnetEndpoint::OnReceive(const ENetPeer& peer, std::uint8_t channel, const ENetPacket& packet) {
    const auto link = FindLink(peer);
    if (link == _links.end() || _closingDeadline) return;
    if (!_earlyFrames) link->second.Silence = {};
    if (channel != FRAME_CHANNEL) return;

    std::string_view content(reinterpret_cast<char*>(packet.data), packet.dataLength);
    const auto group = TakeNumber(content);
    // A frame of fewer than four bytes has no group and matches neither case. A server has no
    // `_earlyFrames` and so ignores an id frame from a client. The text handed on points into the
    // packet and is valid only during the call.
    if (group == TEXT_GROUP && !_earlyFrames) {
        _events.FrameReceived(link->first, content);
    } else if (group == ID_GROUP && _earlyFrames) {
        if (const auto id = TakeNumber(content); id && *id != HOST_ID) OnAccepted(*id);
    }
}

void EnetEndpoint::OnAccepted(NetworkId ownId) {
    SetTimeout(HOST_ID, NEVER);
    _events.Connected({.Id = ownId});
    // Taken out before sending, or `Send` would append each frame to the very list that it is read
    // from.
    const auto frames = std::exchange(_earlyFrames, std::nullopt);
    for (const std::string& frame : *frames) Send(HOST_ID, frame);
}

EnetEndpoint::Links::iterator EnetEndpoint::FindLink(const ENetPeer& peer) {
    return std::ranges::find(_links, &peer, [](const auto& entry) { return entry.second.Peer; });
}

// Checking what was erased keeps a link from being reported twice, whichever of ENet and the
// time-out comes first.
void EnetEndpoint::Forget(NetworkId id) {
    if (_links.erase(id) > 0 && !_closingDeadline) _events.Disconnected(id);
}

} // namespace Vornhal
