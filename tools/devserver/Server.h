#pragma once

#include <memory>
#include <string>

#include "devserver/DevServerOptions.h"

namespace DevServer {

class GameService;
class FrameCodec;
class PlayerStore;
class Transport;

// The network side: TLS and cleartext listeners on 127.0.0.1, WebSocket
// upgrades at "/8006/" and "/8056/", the HTTPS configuration download, the
// signals and the control lines, on one I/O thread; the game service and its
// store run on a store thread of their own (StoreThread), so that the network
// never waits for the database.
class Server {
  public:
    Server(const DevServerOptions& options, FrameCodec& codec);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Binds the listeners; false, with `fault`, when a port is taken or the
    // certificate cannot be read.
    bool Listen(std::string& fault);
    int Port() const;
    int PlainPort() const;
    // What the game service sends through.
    Transport& Network();
    // Runs until SIGTERM or SIGINT, the service on the store thread with `store`, the store
    // the service was made with.
    void Run(GameService& service, PlayerStore& store);

    class Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace DevServer
