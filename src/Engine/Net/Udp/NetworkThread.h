#pragma once

#include "Engine/Net/Transport.h"

namespace Vornhal {

/// The thread that owns a device's sockets and timers. It sleeps until one of them needs it.
class NetworkThread {
public:
    NetworkThread();

    /// Waits until the last task has ended.
    ~NetworkThread();

    /// Queues work and returns at once.
    void Post(std::function<void()> work);

    /// Runs work on the thread, waits for it, and passes on what it throws.
    void Invoke(const std::function<void()>& work);

    std::unique_ptr<NetworkTask> Every(Milliseconds interval, std::function<void()> handler);

    /// Calls the handler whenever somebody else's socket has something to read.
    std::unique_ptr<NetworkTask> Watch(int socket, std::function<void()> handler);

    std::unique_ptr<NetworkTask> ReceiveDatagrams(std::uint16_t port,
                                                  Transport::DatagramHandler handler);

    /// The address that datagrams to `destination` would come from. Nothing is sent to find out.
    /// Throws `NetworkError` when no route leads there.
    std::string SourceAddressFor(const std::string& destination);

private:
    struct Loop;
    std::unique_ptr<Loop> _loop;
};

} // namespace Vornhal
