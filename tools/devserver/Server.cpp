/*
 * Moves work between two threads. The network thread runs `io_` with the listeners, timers and
 * connection map, and hands each service call to the store thread through `OnStore`. There the
 * service's sends, drops and silences only pile up in `held_`; after the batch's commit `Settle`
 * posts them back and `Release` carries them out. `Listen` has to succeed before `Run`, which
 * blocks until a stop is asked for.
 */
#include "devserver/Server.h"

#include <boost/asio/post.hpp>
#include <cstdio>
#include <iostream>
#include <thread>
#include <utility>

#include "devserver/ServerImpl.h"

// The listeners, the signals, the tick and the control lines; the connections
// are in Server{Plain,Tls}<Part>.cpp.
namespace DevServer {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;

namespace {

// Said to the open connections when the server stops.
constexpr std::uint16_t GoingAway = 1001;
// The pause before accepting again after a failed accept.
constexpr std::chrono::milliseconds AcceptRetry{50};

}  // namespace

// `options` and `codec` are kept by reference, so both must outlive the server. The acceptors
// start closed, and a closed `plainAcceptor_` later tells `Run` that no cleartext port was asked
// for.
Server::Impl::Impl(const DevServerOptions& options, FrameCodec& codec)
    : options_(options),
      codec_(codec),
      tls_(asio::ssl::context::tls_server),
      tlsAcceptor_(io_),
      plainAcceptor_(io_),
      signals_(io_, SIGINT, SIGTERM),
      tick_(io_),
      tlsAcceptRetry_(io_),
      plainAcceptRetry_(io_) {}

// Needs no lock, since `held_` is touched on the store thread alone. The order of appending is the
// order of release, so a reply followed by a drop is sent first.
void Server::Impl::Send(uint64_t client, const std::string& json) {
    held_.push_back({Held::Kind::Send, client, json, 0});
}

void Server::Impl::Drop(uint64_t client) {
    held_.push_back({Held::Kind::Drop, client, {}, 0});
}

void Server::Impl::Silence(uint64_t client, int seconds) {
    held_.push_back({Held::Kind::Silence, client, {}, seconds});
}

void Server::Impl::Deliver(uint64_t client, std::string text) {
    // `Release` erases a count that reaches 0, so an entry here means a message is still on its
    // way. `QuickReply` runs on this thread while the store thread may be inside another service
    // call, so it must not rely on state those calls change.
    if (!inFlight_.contains(client)) {
        if (std::optional<std::string> quick = service_->QuickReply(text)) {
            if (auto connection = Find(client)) {
                connection->Send(*quick);
            }
            return;
        }
    }
    OnStore([this, client, text = std::move(text)] { service_->Receive(client, text); }, client);
}

void Server::Impl::Refused(uint64_t client, std::string fault) {
    // Counted like a message that did read, so a later heartbeat cannot overtake the refusal's
    // reply.
    OnStore([this, client, fault = std::move(fault)] { service_->Refuse(client, fault); }, client);
}

// Call it on the network thread, which owns `inFlight_`. Two messages of one client raise its
// count to 2; once both have run, `answered_` holds the id twice and `Release` brings the count
// back to 0. Calls without a client, such as ticks, are not counted.
void Server::Impl::OnStore(std::function<void()> call, std::optional<uint64_t> client) {
    if (client) {
        ++inFlight_[*client];
    }
    storeThread_->Post([this, call = std::move(call), client] {
        call();
        if (client) {
            answered_.push_back(*client);
        }
    });
}

// After the batch's commit: its command answers are printed, and what it sent leaves on the
// network thread; a failed commit turns each reply into its StoreFailed form.
void Server::Impl::Settle(bool committed) {
    // The exchange leaves `held_` empty for the next batch. Drops and silences pass through
    // unchanged even when the commit failed.
    std::vector<Held> held = std::exchange(held_, {});
    for (Held& item : held) {
        if (!committed && item.kind == Held::Kind::Send) {
            item.text = GameService::FailedForm(item.text);
        }
        if (item.kind == Held::Kind::Print) {
            std::printf("%s\n", committed ? item.text.c_str() : "error: the store failed");
            std::fflush(stdout);
        }
    }
    // The answered ids travel with the replies, so a client's count falls only after those replies
    // were handed to its connection.
    asio::post(io_, [this, held = std::move(held), answered = std::exchange(answered_, {})] {
        Release(held, answered);
    });
}

void Server::Impl::Release(const std::vector<Held>& held, const std::vector<uint64_t>& answered) {
    for (const Held& item : held) {
        // Print items were dealt with in `Settle`, and a connection may have gone since the
        // service answered it; both are skipped.
        auto connection = item.kind != Held::Kind::Print ? Find(item.client) : nullptr;
        if (!connection) {
            continue;
        }
        if (item.kind == Held::Kind::Send) {
            connection->Send(item.text);
        } else if (item.kind == Held::Kind::Drop) {
            connection->Drop();
        } else {
            connection->Silence(item.seconds);
        }
    }
    for (const uint64_t client : answered) {
        // `Remove` may already have erased the count. Ids are not reused, so a late answer cannot
        // lower the count of a newer connection.
        const auto found = inFlight_.find(client);
        if (found != inFlight_.end() && --found->second == 0) {
            inFlight_.erase(found);
        }
    }
}

uint64_t Server::Impl::Add(std::weak_ptr<detail::Connection> connection, bool secure) {
    // Ids start at 1. `Connected` is posted before the caller learns the id, hence ahead of any
    // message delivered under it.
    const uint64_t id = ++lastId_;
    connections_[id] = std::move(connection);
    OnStore([this, id, secure] { service_->Connected(id, secure); });
    return id;
}

void Server::Impl::Remove(uint64_t id) {
    // A second call for the same id finds nothing to erase, so `Disconnected` is posted once per
    // connection.
    if (connections_.erase(id) > 0) {
        inFlight_.erase(id);
        OnStore([this, id] { service_->Disconnected(id); });
    }
}

// Null both for an unknown id and for a connection already destroyed, since the map holds only
// weak pointers and keeps none alive.
std::shared_ptr<detail::Connection> Server::Impl::Find(uint64_t client) {
    const auto found = connections_.find(client);
    return found != connections_.end() ? found->second.lock() : nullptr;
}

bool Server::Impl::Bind(tcp::acceptor& acceptor, int requested, int& bound, std::string& fault) {
    error_code error;
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"),
                                 static_cast<unsigned short>(requested));
    acceptor.open(endpoint.protocol(), error);
    if (!error) {
        // Has to come before the bind to take effect; it lets a restarted server take its port
        // while old connections still linger in the system.
        acceptor.set_option(asio::socket_base::reuse_address(true), error);
    }
    if (!error) {
        acceptor.bind(endpoint, error);
    }
    if (!error) {
        acceptor.listen(asio::socket_base::max_listen_connections, error);
    }
    if (error) {
        fault = "cannot listen on 127.0.0.1:" + std::to_string(requested) + ": " + error.message();
        return false;
    }
    // Read back from the socket because a requested port of 0 lets the system choose one.
    bound = acceptor.local_endpoint().port();
    return true;
}

bool Server::Impl::Listen(std::string& fault) {
    using context = asio::ssl::context;
    error_code error;
    tls_.set_options(context::default_workarounds | context::no_sslv2 | context::no_sslv3 |
                     context::no_tlsv1 | context::no_tlsv1_1);
    tls_.use_certificate_chain_file(options_.cert.string(), error);
    if (!error) {
        tls_.use_private_key_file(options_.key.string(), context::pem, error);
    }
    if (error) {
        fault = "cannot read the certificate " + options_.cert.string() + " and key " +
                options_.key.string() + ": " + error.message();
        return false;
    }
    if (!Bind(tlsAcceptor_, options_.port, port, fault)) {
        return false;
    }
    // Without a plain port this succeeds with `plainAcceptor_` still closed and `plainPort` still
    // 0.
    return !options_.plainPort || Bind(plainAcceptor_, *options_.plainPort, plainPort, fault);
}

void Server::Impl::Accept(tcp::acceptor& acceptor, bool secure) {
    acceptor.async_accept(io_, [this, &acceptor, secure](error_code error, tcp::socket socket) {
        // Closing the acceptor in `Stop` completes the pending accept with an error; leaving here
        // keeps that from being logged and retried as a failure.
        if (stopping_ || !acceptor.is_open()) {
            return;
        }
        int& failures = secure ? tlsAcceptFailures_ : plainAcceptFailures_;
        if (error) {
            AcceptFailed(acceptor, secure, error);
            return;
        }
        if (failures > 0) {
            detail::Log("Accepting again after " + std::to_string(failures) + " failed accepts");
            failures = 0;
        }
        socket.set_option(tcp::no_delay(true), error);
        if (secure) {
            detail::AcceptTls(*this, std::move(socket));
        } else {
            detail::AcceptPlain(*this, std::move(socket));
        }
        // Each accept arms the next one, so a listener has one pending at a time. After a failure
        // the retry timer does this instead.
        Accept(acceptor, secure);
    });
}

// Any failed accept (a full descriptor table, a connection reset in the backlog) leaves the
// listener open: it is logged once per run of failures and accepting goes on after a pause, since
// a full table stays full for a while and a retry at once would only spin.
void Server::Impl::AcceptFailed(tcp::acceptor& acceptor, bool secure, const error_code& error) {
    int& failures = secure ? tlsAcceptFailures_ : plainAcceptFailures_;
    // With three failures in a row, the first is logged here, the next two only raise the count,
    // and the next success reports 3 and resets it.
    if (failures++ == 0) {
        detail::Log(std::string("Accept failed on 127.0.0.1:") +
                    std::to_string(secure ? port : plainPort) + ": " + error.message() +
                    "; accepting goes on");
    }
    asio::steady_timer& retry = secure ? tlsAcceptRetry_ : plainAcceptRetry_;
    retry.expires_after(AcceptRetry);
    retry.async_wait([this, &acceptor, secure](error_code) {
        if (!stopping_) {
            Accept(acceptor, secure);
        }
    });
}

// Arms itself again after each second. The interval runs from this handler and not from the end of
// the service's tick, which may still be queued on the store thread.
void Server::Impl::Tick() {
    tick_.expires_after(std::chrono::seconds(1));
    tick_.async_wait([this](error_code error) {
        if (error || stopping_) {
            return;
        }
        OnStore([this] { service_->Tick(); });
        Tick();
    });
}

void Server::Impl::Stop() {
    // Set before anything is closed or cancelled, so that handlers already due to run see it and
    // do not arm themselves again.
    stopping_ = true;
    error_code ignored;
    tlsAcceptor_.close(ignored);
    plainAcceptor_.close(ignored);
    tick_.cancel();
    tlsAcceptRetry_.cancel();
    plainAcceptRetry_.cancel();
    for (auto& [id, weak] : connections_) {
        if (auto connection = weak.lock()) {
            connection->Close(GoingAway);
        }
    }
    // Whatever has not closed within a second is left to the process's end.
    auto deadline = std::make_shared<asio::steady_timer>(io_, std::chrono::seconds(1));
    // The handler holds the timer's own pointer, which keeps it alive until it fires. Stopping
    // `io_` explicitly matters because a signal wait may still be pending and would keep `run`
    // from returning.
    deadline->async_wait([this, deadline](error_code) { io_.stop(); });
}

void Server::Impl::ReadControl() {
    // A detached reader: the process ends without waiting for its input.
    std::thread([this] {
        std::string line;
        while (std::getline(std::cin, line)) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            // The reader thread goes through `io_` because `OnStore` belongs to the network
            // thread. The answer is held as a Print item, so it appears only after the command's
            // batch has settled.
            asio::post(io_, [this, line] {
                OnStore([this, line] {
                    held_.push_back({Held::Kind::Print, 0, service_->Command(line), 0});
                });
            });
        }
        // The end of the input is the end of whoever drove the server (a test process that
        // aborted, say): the server stops as it does on SIGTERM rather than outlive it.
        asio::post(io_, [this] { StopAsAsked(); });
    }).detach();
}

void Server::Impl::StopAsAsked() {
    // A signal and the end of the input can both arrive; the second changes nothing.
    if (!stopping_) {
        detail::Log("Stopping");
        Stop();
    }
}

void Server::Impl::Run(GameService& service, PlayerStore& store) {
    service_ = &service;
    // Must exist before accepting and ticking begin, as both lead to `OnStore`.
    storeThread_ =
        std::make_unique<StoreThread>(store, [this](bool committed) { Settle(committed); });
    signals_.async_wait([this](error_code error, int) {
        if (!error) {
            StopAsAsked();
        }
    });
    Accept(tlsAcceptor_, true);
    if (plainAcceptor_.is_open()) {
        Accept(plainAcceptor_, false);
    }
    Tick();
    detail::Log("Listening 127.0.0.1:" + std::to_string(port));
    if (plainAcceptor_.is_open()) {
        detail::Log("Listening 127.0.0.1:" + std::to_string(plainPort));
    }
    if (options_.control) {
        ReadControl();
    }
    io_.run();
    // What is still queued (the closed connections' ends) runs before the thread ends.
    storeThread_.reset();
    service_ = nullptr;
}

Server::Server(const DevServerOptions& options, FrameCodec& codec)
    : impl_(std::make_unique<Impl>(options, codec)) {}

// Defined here because destroying the `unique_ptr` needs the complete `Impl`, which the header
// only declares.
Server::~Server() = default;

bool Server::Listen(std::string& fault) {
    return impl_->Listen(fault);
}

// 0 until `Listen` has bound the port.
int Server::Port() const {
    return impl_->port;
}

int Server::PlainPort() const {
    return impl_->plainPort;
}

Transport& Server::Network() {
    return *impl_;
}

void Server::Run(GameService& service, PlayerStore& store) {
    impl_->Run(service, store);
}

}  // namespace DevServer
