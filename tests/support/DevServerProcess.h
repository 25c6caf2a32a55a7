#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/TempDir.h"

namespace BrixelTest {

// The local game server (brixel_devserver) in a process of its own, for
// tests: it listens on free ports with a temporary data folder and takes
// control lines. Its output lines are collected as they come.
class DevServerProcess {
  public:
    struct Options {
        // Also a cleartext "ws://" listener.
        bool plain = false;
        // "content" or "builtin".
        std::string configSet = "content";
        std::vector<std::string> extraArgs;
    };

    DevServerProcess();
    // Kills a running server; the data folder goes with the object.
    ~DevServerProcess();
    DevServerProcess(const DevServerProcess&) = delete;
    DevServerProcess& operator=(const DevServerProcess&) = delete;

    // Starts the server and waits for its Listening line(s); false when it
    // exits or does not listen within the time.
    bool Start(Options options);
    bool Start() { return Start(Options{}); }
    // Stops (SIGTERM) and starts again on the same ports with the same data.
    bool Restart();
    // SIGTERM, then waits for the exit; the exit code (-1 when killed by a signal).
    int Stop();
    // Ends the server's standard input, as the end of the test process would, and waits for its
    // exit; the exit code, or -2 (and the server killed) when it still runs after `timeout`.
    int EndInput(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // SIGKILL: no chance to close anything.
    void Kill();
    bool Running() const { return pid_ > 0; }
    // The running server's process id (-1 when none runs), for tests that look at or limit the
    // process from outside.
    pid_t Pid() const { return pid_; }
    // The exit code of the last process that ended (-1 when a signal ended it).
    int ExitCode() const { return exitCode_; }

    // One control line; the server's answer ("ok" or "error: ..."), empty when
    // none came within the time.
    std::string Command(const std::string& line,
                        std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Waits for an output line containing `text`, from the line at `from` on.
    bool WaitForLine(const std::string& text, std::size_t from = 0,
                     std::chrono::milliseconds timeout = std::chrono::seconds(10));
    std::vector<std::string> Lines() const;

    int Port() const { return port_; }
    int PlainPort() const { return plainPort_; }
    // The client's view: "wss://localhost:{port}" (and "ws://localhost:{plain}").
    std::string WssUrl() const;
    std::string WsUrl() const;
    // The CA the client trusts, and the CA of the other host's certificate.
    static std::filesystem::path CAFile();
    static std::filesystem::path OtherCAFile();
    static std::filesystem::path CertDir();
    // The store's signing key, the server's own setting (the game does not hold it).
    static std::filesystem::path StoreKeyFile();
    // The settings document the server was given (the build's key and vector).
    static std::filesystem::path ServerSettingsFile();
    // A settings document for the client: the same key and vector, three
    // copies of the server's URL (wss, or ws when `plain`) and the CA file.
    std::filesystem::path WriteClientSettings(bool plain = false) const;
    const std::filesystem::path& DataDir() const { return dataDir_; }

  private:
    bool Launch(const std::vector<std::string>& args, int expectedListens);
    void ReadOutput(int fd);
    // Waits for the process and keeps its exit code.
    void Wait();

    std::unique_ptr<TempDir> temp_;
    std::filesystem::path dataDir_;
    Options options_;
    pid_t pid_ = -1;
    int stdinFd_ = -1;
    int port_ = 0;
    int plainPort_ = 0;
    int exitCode_ = -1;
    std::thread reader_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> lines_;
    bool outputEnded_ = false;
};

}  // namespace BrixelTest
