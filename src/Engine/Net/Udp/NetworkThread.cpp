/*
 * Runs one Asio loop on one thread and builds repeating tasks on it. A `RepeaterTask` starts its
 * `Repeater` when it is made and stops it when it is destroyed, both through `Invoke`; in between,
 * each wait that ends calls the handler and then begins the next wait. Because starting, handling
 * and stopping all happen on the loop's thread, the repeaters need no locks.
 */
#include "Engine/Net/Udp/NetworkThread.h"

// Asio's queue already orders all work by its mutex, and ThreadSanitizer cannot follow fences.
#define ASIO_DISABLE_FENCED_BLOCK

#include <fmt/format.h>

#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>
#include <asio/posix/stream_descriptor.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <future>
#include <thread>

namespace Vornhal {
namespace {

using asio::ip::udp;

/// Waits for something again and again until it is stopped. Each pending wait keeps it alive, so
/// its own handler may stop it.
class Repeater : public std::enable_shared_from_this<Repeater> {
public:
    virtual ~Repeater() = default;

    virtual void Wait() = 0;

    void Stop() {
        // A wait may already have ended well, with its callback still queued. `Cancel` cannot take
        // that back, so the flag keeps the callback from running its step.
        _isStopped = true;
        Cancel();
    }

protected:
    virtual void Cancel() = 0;

    /// Wraps what is to be done when a wait ends, and waits again afterwards.
    auto Then(auto step) {
        return [self = shared_from_this(), step](std::error_code error, auto... results) {
            if (!self->_isStopped && !error) step(results...);
            // Asked again, because the step itself may have stopped the repeater. After an error
            // the step is skipped but the waiting goes on.
            if (!self->_isStopped) self->Wait();
        };
    }

private:
    bool _isStopped = false;
};

class Ticker final : public Repeater {
public:
    Ticker(asio::io_context& context, Milliseconds interval, std::function<void()> handler)
        : _timer(context), _interval(interval), _handler(std::move(handler)) {}

    // The interval starts anew after each handler, so calls never pile up: 10 ms with a handler
    // that takes 3 ms gives a call about every 13 ms.
    void Wait() override {
        _timer.expires_after(_interval);
        _timer.async_wait(Then([this] { _handler(); }));
    }

private:
    void Cancel() override { _timer.cancel(); }

    asio::steady_timer _timer;
    Milliseconds _interval;
    std::function<void()> _handler;
};

class SocketWatcher final : public Repeater {
public:
    SocketWatcher(asio::io_context& context, int socket, std::function<void()> handler)
        : _socket(context, socket), _handler(std::move(handler)) {}

    void Wait() override {
        // Waits for readiness and reads nothing. The handler must empty the socket, or the next
        // wait ends at once.
        _socket.async_wait(asio::posix::descriptor_base::wait_read, Then([this] { _handler(); }));
    }

private:
    // Ends the wait but leaves the socket open, since it belongs to somebody else. The
    // descriptor's destructor would otherwise close it.
    void Cancel() override { _socket.release(); }

    asio::posix::stream_descriptor _socket;
    std::function<void()> _handler;
};

class DatagramReceiver final : public Repeater {
public:
    DatagramReceiver(asio::io_context& context, std::uint16_t port,
                     Transport::DatagramHandler handler)
        : _socket(context, udp::v4()), _handler(std::move(handler)) {
        // Must come before `bind`, which is when the system checks it.
        _socket.set_option(udp::socket::reuse_address(true));
        _socket.bind({udp::v4(), port});
    }

    void Wait() override {
        _socket.async_receive_from(asio::buffer(_buffer), _sender, Then([this](std::size_t size) {
                                       _handler(_sender.address().to_string(),
                                                std::span(_buffer).first(size));
                                   }));
    }

private:
    void Cancel() override { _socket.close(); }

    udp::socket _socket;
    udp::endpoint _sender;
    // Reused for each datagram, so the handler's span is valid only during the call. Whatever goes
    // beyond 1500 bytes is cut off.
    std::array<std::uint8_t, 1500> _buffer{};
    Transport::DatagramHandler _handler;
};

/// Runs a repeater for as long as it lives.
class RepeaterTask final : public NetworkTask {
public:
    RepeaterTask(NetworkThread& thread, std::shared_ptr<Repeater> repeater)
        : _thread(thread), _repeater(std::move(repeater)) {
        _thread.Invoke([this] { _repeater->Wait(); });
    }

    ~RepeaterTask() override {
        // Waits for `Stop`, so no handler is running or will run once this returns to another
        // thread. The task's reference is also given up on the loop's thread.
        _thread.Invoke([this] { std::exchange(_repeater, nullptr)->Stop(); });
    }

private:
    NetworkThread& _thread;
    std::shared_ptr<Repeater> _repeater;
};

} // namespace

struct NetworkThread::Loop {
    asio::io_context Context;
    asio::executor_work_guard<asio::io_context::executor_type> KeepRunning{Context.get_executor()};
    // Declared last, so that it starts after the context and the guard exist.
    std::jthread Thread{[this] { Context.run(); }};
};

NetworkThread::NetworkThread() : _loop(std::make_unique<Loop>()) {}

NetworkThread::~NetworkThread() {
    // Without the guard, `run` returns once no wait or queued work is left, which lets a closing
    // endpoint finish. The thread is joined while `_loop` is still in place, because that endpoint
    // ends its own tasks through it.
    _loop->KeepRunning.reset();
    _loop->Thread.join();
}

void NetworkThread::Post(std::function<void()> work) {
    asio::post(_loop->Context, std::move(work));
}

void NetworkThread::Invoke(const std::function<void()>& work) {
    // On the thread itself, queueing the work and waiting for it would block forever.
    if (_loop->Context.get_executor().running_in_this_thread()) return work();

    std::exception_ptr failure;
    // Shared, because the caller may wake and return while `set_value` is still finishing on the
    // other thread.
    const auto done = std::make_shared<std::promise<void>>();
    Post([&work, &failure, done] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        done->set_value();
    });
    done->get_future().wait();
    if (failure) std::rethrow_exception(failure);
}

std::unique_ptr<NetworkTask> NetworkThread::Every(Milliseconds interval,
                                                  std::function<void()> handler) {
    return std::make_unique<RepeaterTask>(
        *this, std::make_shared<Ticker>(_loop->Context, interval, std::move(handler)));
}

std::unique_ptr<NetworkTask> NetworkThread::Watch(int socket, std::function<void()> handler) {
    return std::make_unique<RepeaterTask>(
        *this, std::make_shared<SocketWatcher>(_loop->Context, socket, std::move(handler)));
}

std::unique_ptr<NetworkTask> NetworkThread::ReceiveDatagrams(std::uint16_t port,
                                                             Transport::DatagramHandler handler) {
    try {
        return std::make_unique<RepeaterTask>(
            *this, std::make_shared<DatagramReceiver>(_loop->Context, port, std::move(handler)));
    } catch (const std::system_error& error) {
        throw NetworkError(fmt::format("listen on port {}", port), std::errc(error.code().value()));
    }
}

std::string NetworkThread::SourceAddressFor(const std::string& destination) {
    constexpr std::uint16_t ANY_PORT = 9;
    try {
        udp::socket probe(_loop->Context, udp::v4());
        // Without this option the system refuses to connect to the broadcast address.
        probe.set_option(udp::socket::broadcast(true));
        // For UDP this only picks a route and a local address. Text that is not an IPv4 address
        // throws here and is reported in the same way.
        probe.connect({asio::ip::make_address_v4(destination), ANY_PORT});
        return probe.local_endpoint().address().to_string();
    } catch (const std::system_error& error) {
        throw NetworkError("reach " + destination, std::errc(error.code().value()));
    }
}

} // namespace Vornhal
