#include "support/DevServerProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

namespace BrixelTest {
namespace {

constexpr const char* ListeningPrefix = "[DevServer]Listening 127.0.0.1:";

int PortIn(const std::string& line) {
    const std::size_t at = line.find(ListeningPrefix);
    return at == std::string::npos ? 0
                                   : std::atoi(line.c_str() + at + std::strlen(ListeningPrefix));
}

}  // namespace

DevServerProcess::DevServerProcess()
    : temp_(std::make_unique<TempDir>("brixel-devserver")), dataDir_(temp_->Path() / "data") {}

DevServerProcess::~DevServerProcess() {
    Kill();
}

std::filesystem::path DevServerProcess::CertDir() {
    return BRIXEL_DEVSERVER_CERTS;
}
std::filesystem::path DevServerProcess::CAFile() {
    return CertDir() / "ca.pem";
}
std::filesystem::path DevServerProcess::OtherCAFile() {
    return CertDir() / "other-ca.pem";
}
std::filesystem::path DevServerProcess::StoreKeyFile() {
    return CertDir() / "store-signing.key";
}
std::filesystem::path DevServerProcess::ServerSettingsFile() {
    return std::filesystem::path(BRIXEL_SOURCE_DIR) / "resources/Preset/Settings.json";
}

std::string DevServerProcess::WssUrl() const {
    return "wss://localhost:" + std::to_string(port_);
}
std::string DevServerProcess::WsUrl() const {
    return "ws://localhost:" + std::to_string(plainPort_);
}

std::filesystem::path DevServerProcess::WriteClientSettings(bool plain) const {
    std::ifstream in(ServerSettingsFile());
    nlohmann::ordered_json settings = nlohmann::ordered_json::parse(in);
    const std::string url = plain ? WsUrl() : WssUrl();
    settings["WebSocketUrls"] = {url, url, url};
    settings["WebSocketCAFile"] = CAFile().string();
    const std::filesystem::path path =
        temp_->Path() / (plain ? "client-settings-ws.json" : "client-settings.json");
    std::ofstream(path) << settings.dump(2);
    return path;
}

bool DevServerProcess::Start(Options options) {
    options_ = std::move(options);
    std::vector<std::string> args = {"--port", "0"};
    if (options_.plain) {
        args.insert(args.end(), {"--plain-port", "0"});
    }
    return Launch(args, options_.plain ? 2 : 1);
}

bool DevServerProcess::Restart() {
    if (Running()) {
        Stop();
    }
    std::vector<std::string> args = {"--port", std::to_string(port_)};
    if (options_.plain) {
        args.insert(args.end(), {"--plain-port", std::to_string(plainPort_)});
    }
    return Launch(args, options_.plain ? 2 : 1);
}

bool DevServerProcess::Launch(const std::vector<std::string>& portArgs, int expectedListens) {
    const std::filesystem::path source = BRIXEL_SOURCE_DIR;
    std::vector<std::string> args = {BRIXEL_DEVSERVER_PATH};
    args.insert(args.end(), portArgs.begin(), portArgs.end());
    const std::vector<std::string> rest = {"--data-dir",
                                           dataDir_.string(),
                                           "--settings",
                                           ServerSettingsFile().string(),
                                           "--content",
                                           (source / "content/config").string(),
                                           "--server-content",
                                           (source / "content/server").string(),
                                           "--cert",
                                           (CertDir() / "server.pem").string(),
                                           "--key",
                                           (CertDir() / "server.key").string(),
                                           "--store-key",
                                           StoreKeyFile().string(),
                                           "--config-set",
                                           options_.configSet,
                                           "--control"};
    args.insert(args.end(), rest.begin(), rest.end());
    args.insert(args.end(), options_.extraArgs.begin(), options_.extraArgs.end());

    int input[2];
    int output[2];
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) {
        return false;
    }
    std::size_t from = 0;
    {
        std::lock_guard lock(mutex_);
        from = lines_.size();
        outputEnded_ = false;
    }
    // Made before the fork: the child of a threaded process may not allocate.
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(input[0], STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        dup2(output[1], STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(input[0]);
    close(output[1]);
    if (pid < 0) {
        close(input[1]);
        close(output[0]);
        return false;
    }
    pid_ = pid;
    stdinFd_ = input[1];
    if (reader_.joinable()) {
        reader_.join();
    }
    reader_ = std::thread([this, fd = output[0]] { ReadOutput(fd); });

    std::unique_lock lock(mutex_);
    std::vector<int> ports;
    const bool listening = changed_.wait_for(lock, std::chrono::seconds(30), [&] {
        ports.clear();
        for (std::size_t i = from; i < lines_.size(); ++i) {
            if (const int port = PortIn(lines_[i])) {
                ports.push_back(port);
            }
        }
        return static_cast<int>(ports.size()) >= expectedListens || outputEnded_;
    });
    if (!listening || static_cast<int>(ports.size()) < expectedListens) {
        const bool ended = outputEnded_;
        lock.unlock();
        if (ended) {
            Wait();
        } else {
            Kill();
        }
        return false;
    }
    port_ = ports[0];
    if (expectedListens > 1) {
        plainPort_ = ports[1];
    }
    return true;
}

void DevServerProcess::ReadOutput(int fd) {
    std::string pending;
    char chunk[4096];
    while (true) {
        const ssize_t got = read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        pending.append(chunk, static_cast<std::size_t>(got));
        std::size_t end = 0;
        while ((end = pending.find('\n')) != std::string::npos) {
            std::lock_guard lock(mutex_);
            lines_.push_back(pending.substr(0, end));
            pending.erase(0, end + 1);
            changed_.notify_all();
        }
    }
    close(fd);
    std::lock_guard lock(mutex_);
    if (!pending.empty()) {
        lines_.push_back(pending);
    }
    outputEnded_ = true;
    changed_.notify_all();
}

std::string DevServerProcess::Command(const std::string& line, std::chrono::milliseconds timeout) {
    if (!Running()) {
        return {};
    }
    std::size_t from = 0;
    {
        std::lock_guard lock(mutex_);
        from = lines_.size();
    }
    const std::string text = line + "\n";
    if (write(stdinFd_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        return {};
    }
    std::unique_lock lock(mutex_);
    std::string answer;
    changed_.wait_for(lock, timeout, [&] {
        for (std::size_t i = from; i < lines_.size(); ++i) {
            if (lines_[i] == "ok" || lines_[i].rfind("error: ", 0) == 0) {
                answer = lines_[i];
                return true;
            }
        }
        return outputEnded_;
    });
    return answer;
}

bool DevServerProcess::WaitForLine(const std::string& text, std::size_t from,
                                   std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] {
        for (std::size_t i = from; i < lines_.size(); ++i) {
            if (lines_[i].find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    });
}

std::vector<std::string> DevServerProcess::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

void DevServerProcess::Wait() {
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    pid_ = -1;
    close(stdinFd_);
    stdinFd_ = -1;
    if (reader_.joinable()) {
        reader_.join();
    }
}

int DevServerProcess::Stop() {
    if (pid_ <= 0) {
        return -1;
    }
    kill(pid_, SIGTERM);
    Wait();
    return exitCode_;
}

int DevServerProcess::EndInput(std::chrono::milliseconds timeout) {
    if (pid_ <= 0) {
        return -1;
    }
    close(stdinFd_);
    stdinFd_ = -1;
    bool ended = false;
    {
        std::unique_lock lock(mutex_);
        ended = changed_.wait_for(lock, timeout, [this] { return outputEnded_; });
    }
    if (!ended) {
        Kill();
        return -2;
    }
    Wait();
    return exitCode_;
}

void DevServerProcess::Kill() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        Wait();
    }
    if (reader_.joinable()) {
        reader_.join();
    }
}

}  // namespace BrixelTest
