// The local game server under load: N clients (1 to 100) on persistent TLS
// connections log in again and again, first as new players and then as
// returning ones; then N clients send heartbeats one after another while other
// connections keep logging new players in. Beside it, a bare Beast TLS
// WebSocket echo peer in this process is measured the same way, as the floor
// of what the transport costs. Prints logins per second and the round trips
// (median and 99th percentile).
//
// bench_devserver [--clients N] [--logins L] [--beats K] [--loggers M] [--server PATH]

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using Socket = websocket::stream<beast::ssl_stream<tcp::socket>>;

// Holds the certificate authority the clients trust and the certificate and key used by both
// servers, so one client context can verify either peer.
const std::filesystem::path Certs = BRIXEL_DEVSERVER_CERTS;

// One client's connection, opened and upgraded.
std::unique_ptr<Socket> Open(asio::io_context& io, ssl::context& tls, int port) {
    // Connects in three layers, TCP, then TLS, then the WebSocket upgrade, and each must finish
    // before the next. A failure at any step throws. The io_context must outlive the returned
    // socket.
    auto ws = std::make_unique<Socket>(io, tls);
    tcp::resolver resolver(io);
    asio::connect(beast::get_lowest_layer(*ws),
                  resolver.resolve("127.0.0.1", std::to_string(port)));
    // The server name travels in the first TLS message, so it has to be set before the handshake.
    SSL_set_tlsext_host_name(ws->next_layer().native_handle(), "localhost");
    // The connection goes to a numeric address, so the certificate is checked against the name
    // "localhost" explicitly. Without this callback only the chain would be verified, not the
    // host.
    ws->next_layer().set_verify_callback(ssl::host_name_verification("localhost"));
    ws->next_layer().handshake(ssl::stream_base::client);
    ws->handshake("localhost:" + std::to_string(port), "/8006/");
    return ws;
}

// Sends one message and takes the next one that arrives as its answer, so a connection may serve
// only one exchange at a time. Errors throw.
std::string Exchange(Socket& ws, const std::string& text) {
    ws.text(true);
    ws.write(asio::buffer(text));
    beast::flat_buffer buffer;
    ws.read(buffer);
    return beast::buffers_to_string(buffer.data());
}

// Runs `work(i)` on N threads at once; the wall time in seconds.
double Concurrently(int n, const std::function<void(int)>& work) {
    // The clock runs from before the first thread is created until the slowest one ends. `work`
    // must catch its own exceptions, since one that escapes a thread terminates the process.
    // Joining before the return keeps whatever it captured by reference alive.
    std::vector<std::thread> threads;
    const auto start = Clock::now();
    for (int i = 0; i < n; ++i) {
        threads.emplace_back(work, i);
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Percentiles {
    double median = 0;
    double p99 = 0;
};

// Takes a copy so that the caller's order survives the sort. An empty set gives zeros.
Percentiles Of(std::vector<double> micros) {
    if (micros.empty()) {
        return {};
    }
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) {
        // Picks a measured value without interpolating: with 10 values the median is index 5 and
        // the 99th percentile index 9, the largest. The min keeps the index inside the vector.
        return micros[std::min(micros.size() - 1, static_cast<std::size_t>(q * micros.size()))];
    };
    return {at(0.5), at(0.99)};
}

// brixel_devserver on a free port with a data folder of its own.
class ServerProcess {
  public:
    // If the pipe fails, the port stays 0, which is how the caller recognises a server that did
    // not start.
    ServerProcess(const std::string& program, const std::filesystem::path& dataDir) {
        int output[2];
        if (pipe(output) != 0) {
            return;
        }
        // Made before the fork: the child may not allocate.
        const std::string source = BRIXEL_SOURCE_DIR;
        const std::string content = source + "/content/config";
        const std::string serverContent = source + "/content/server";
        const std::string settings = source + "/resources/Preset/Settings.json";
        const std::string cert = (Certs / "server.pem").string();
        const std::string key = (Certs / "server.key").string();
        pid_ = fork();
        if (pid_ == 0) {
            dup2(output[1], STDOUT_FILENO);
            close(output[0]);
            // Port 0 lets the system choose a free port, which the server then announces in its
            // output. The cast matters because a variadic call needs a real char pointer as its
            // end mark.
            execl(program.c_str(), program.c_str(), "--port", "0", "--data-dir", dataDir.c_str(),
                  "--content", content.c_str(), "--server-content", serverContent.c_str(),
                  "--settings", settings.c_str(), "--cert", cert.c_str(), "--key", key.c_str(),
                  static_cast<char*>(nullptr));
            // Reached only when execl fails. _exit skips the exit handlers and the stdio buffers
            // copied from the parent, and the closed pipe then ends the parent's wait.
            _exit(127);
        }
        // The parent must give up its write end, or reads would never report the end of the output
        // after the server exits, and both loops below would hang.
        close(output[1]);
        // Reads the output until the Listening line names the port; later
        // lines go nowhere (the pipe is drained on a thread).
        std::string text;
        char chunk[512];
        ssize_t got = 0;
        const char* marker = "[DevServer]Listening 127.0.0.1:";
        while (port_ == 0 && (got = read(output[0], chunk, sizeof chunk)) > 0) {
            text.append(chunk, static_cast<std::size_t>(got));
            const std::size_t at = text.find(marker);
            // Waits for the line end because a read may split the number: "50" followed by "123\n"
            // would otherwise be taken as port 50. If the output ends first, the port stays 0.
            if (at != std::string::npos && text.find('\n', at) != std::string::npos) {
                port_ = std::atoi(text.c_str() + at + std::strlen(marker));
            }
        }
        // Without a reader the pipe would fill up and block the server in a write. The thread owns
        // the descriptor from here on and closes it when the server's output ends.
        drain_ = std::thread([fd = output[0]] {
            char sink[4096];
            while (read(fd, sink, sizeof sink) > 0) {
            }
            close(fd);
        });
    }
    ~ServerProcess() {
        // The pid is still -1 when the pipe or the fork failed, and kill with -1 would signal
        // every process the user may signal.
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            // Reaps the child before the join: the draining thread ends only once the server's end
            // of the pipe is closed, so joining first would wait forever.
            waitpid(pid_, nullptr, 0);
        }
        if (drain_.joinable()) {
            drain_.join();
        }
    }
    int Port() const { return port_; }

  private:
    pid_t pid_ = -1;
    int port_ = 0;
    std::thread drain_;
};

// The bare peer: a TLS WebSocket server that echoes every frame.
class EchoPeer {
  public:
    EchoPeer()
        : tls_(ssl::context::tls_server), acceptor_(io_, {asio::ip::make_address("127.0.0.1"), 0}) {
        tls_.use_certificate_chain_file((Certs / "server.pem").string());
        tls_.use_private_key_file((Certs / "server.key").string(), ssl::context::pem);
        // The first accept must be pending before the thread starts, because run() returns at once
        // when it has no work.
        Accept();
        thread_ = std::thread([this] { io_.run(); });
    }
    ~EchoPeer() {
        // Stopping makes run() return even though an accept and perhaps some reads are still
        // pending; only then can the thread be joined.
        asio::post(io_, [this] { io_.stop(); });
        thread_.join();
    }
    // The acceptor was bound to port 0, so the real port has to be read back from the socket.
    int Port() const { return acceptor_.local_endpoint().port(); }

  private:
    // A session has no owner but its pending handlers: each captures a shared pointer to it. When
    // a step fails no new operation is started, the last pointer goes and the socket closes. It
    // must therefore be created through make_shared.
    struct Session : std::enable_shared_from_this<Session> {
        Session(tcp::socket socket, ssl::context& tls) : ws(std::move(socket), tls) {}
        void Start() {
            auto self = shared_from_this();
            ws.next_layer().async_handshake(ssl::stream_base::server, [self](beast::error_code e) {
                if (!e) {
                    self->ws.async_accept([self](beast::error_code e2) {
                        if (!e2) {
                            self->Read();
                        }
                    });
                }
            });
        }
        void Read() {
            auto self = shared_from_this();
            // A session alternates one read and one write, and all handlers run on the peer's
            // single thread, so neither the stream nor the buffer needs a lock.
            ws.async_read(buffer, [self](beast::error_code e, std::size_t) {
                if (e) {
                    return;
                }
                // Answers in the kind of frame that came in, text or binary.
                self->ws.text(self->ws.got_text());
                self->ws.async_write(self->buffer.data(),
                                     [self](beast::error_code e2, std::size_t) {
                                         // The write sends straight from this buffer, so it may be
                                         // emptied only once the write is done. If it were never
                                         // emptied, the next read would append and the second echo
                                         // would repeat the first message.
                                         self->buffer.consume(self->buffer.size());
                                         if (!e2) {
                                             self->Read();
                                         }
                                     });
            });
        }
        Socket ws;
        beast::flat_buffer buffer;
    };
    void Accept() {
        acceptor_.async_accept([this](beast::error_code e, tcp::socket socket) {
            if (!e) {
                std::make_shared<Session>(std::move(socket), tls_)->Start();
            }
            // Accepts again after an error as well, so one failed connection does not stop the
            // peer.
            Accept();
        });
    }

    asio::io_context io_;
    ssl::context tls_;
    tcp::acceptor acceptor_;
    std::thread thread_;
};

const char* TextArgument(int argc, char** argv, const char* name) {
    // The bound guarantees that a value follows the name, so an option given last without a value
    // is ignored. The first match wins.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0) {
            return argv[i + 1];
        }
    }
    return nullptr;
}

int ArgumentOr(int argc, char** argv, const char* name, int fallback) {
    const char* text = TextArgument(argc, argv, name);
    // atoi turns text that is not a number into 0, which main then limits: "--clients abc" ends up
    // as 1 client.
    return text != nullptr ? std::atoi(text) : fallback;
}

double Micros(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

std::string Login(const nlohmann::json& uid, const nlohmann::json& heldSet) {
    // A null uid asks for a new player. The second argument is the settings hash the client
    // already holds, or null when it holds none.
    return nlohmann::json{
        {"type", "C2S_reg_login"},
        {"data",
         {{"crypt_info", {{"uid", uid}}},
          {"extra_fields", {"invite_wakeup", "invite", "redeem_spec_coin_history"}},
          {"game_settings", true},
          {"game_settings_info", {{"hash", heldSet}, {"zip", true}}}}}}
        .dump();
}

// The server's side of the run: persistent clients logging in, then beating while others log
// new players in.
int MeasureServer(const std::string& program, ssl::context& tls, int clients, int logins, int beats,
                  int loggers) {
    // The process id in the name keeps simultaneous runs apart, and clearing the folder first
    // makes the server start without players.
    const std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("bench-devserver-" + std::to_string(getpid()));
    std::filesystem::remove_all(dataDir);
    int status = 0;
    {
        // The inner scope ends the server before its data folder is removed below.
        ServerProcess server(program, dataDir);
        if (server.Port() == 0) {
            std::fprintf(stderr, "bench_devserver: the server did not start\n");
            return 1;
        }
        // Counts threads that gave up, not failed logins: the first exception ends a thread's
        // loop, so one client can add at most one per phase.
        std::atomic<int> failures{0};
        std::mutex mutex;
        std::string heldSet;
        // Each client thread touches only its own slot, so these need no lock, unlike the shared
        // hash.
        std::vector<std::string> uids(static_cast<std::size_t>(clients));
        // Declared before the sockets so that it is destroyed after them, as each socket uses its
        // context to the end.
        std::vector<std::unique_ptr<asio::io_context>> ios;
        std::vector<std::unique_ptr<Socket>> sockets;
        for (int i = 0; i < clients; ++i) {
            ios.push_back(std::make_unique<asio::io_context>());
            sockets.push_back(Open(*ios.back(), tls, server.Port()));
        }
        // One login on a client's connection; the uid it was given.
        const auto logIn = [&](Socket& ws, const nlohmann::json& uid) {
            std::string held;
            {
                // The lock covers only the copy. Holding it during the exchange would line the
                // clients up one behind another and spoil the measurement.
                std::lock_guard lock(mutex);
                held = heldSet;
            }
            // Only a login with a uid sends the held hash; new players send null even when a hash
            // is known.
            const auto reply = nlohmann::json::parse(
                Exchange(ws, Login(uid, uid.is_null() || held.empty() ? nlohmann::json()
                                                                      : nlohmann::json(held))));
            const auto& data = reply.at("data");
            if (reply.value("err", "") != "" || !data.is_object()) {
                throw std::runtime_error("login refused");
            }
            std::lock_guard lock(mutex);
            // The first reply that carries a settings object supplies the hash, which all
            // returning logins then share; later replies leave it alone.
            if (heldSet.empty() && data.at("game_settings_info").is_object()) {
                heldSet = data["game_settings_info"]["hash"].get<std::string>();
            }
            return data.at("uid").get<std::string>();
        };
        const auto loginPhase = [&](bool returning) {
            return Concurrently(clients, [&](int i) {
                try {
                    for (int n = 0; n < logins; ++n) {
                        const std::string uid = logIn(
                            *sockets[i], returning ? nlohmann::json(uids[i]) : nlohmann::json());
                        // Each new login overwrites the last, so the returning phase, which must
                        // run second, logs in the player each client created last.
                        uids[i] = uid;
                    }
                } catch (const std::exception&) {
                    ++failures;
                }
            });
        };
        const double fresh = loginPhase(false);
        const double returning = loginPhase(true);
        // Rates are the planned logins over the wall time of the phase: 100 clients with 20 logins
        // each, done in 4 seconds, print as 500.0.
        std::printf(
            "devserver: %d clients on their connections, %d logins each: %.1f new logins/s, "
            "%.1f returning logins/s\n",
            clients, logins, clients * logins / fresh, clients * logins / returning);

        // Beats while `loggers` other connections log new players in without pause.
        std::atomic<bool> beating{true};
        std::atomic<int> newDuring{0};
        std::vector<std::thread> loggerThreads;
        for (int l = 0; l < loggers; ++l) {
            loggerThreads.emplace_back([&] {
                try {
                    asio::io_context io;
                    auto ws = Open(io, tls, server.Port());
                    // The flag is read between logins, so one already under way is finished and
                    // counted.
                    while (beating) {
                        logIn(*ws, nlohmann::json());
                        ++newDuring;
                    }
                } catch (const std::exception&) {
                    ++failures;
                }
            });
        }
        std::vector<double> rtts;
        const double beatTime = Concurrently(clients, [&](int i) {
            // Samples are gathered per thread and merged under the lock at the end, so the clients
            // do not wait for each other between beats. The merge lies outside the try, so a
            // client that fails still contributes its finished beats.
            std::vector<double> mine;
            try {
                for (int b = 0; b < beats; ++b) {
                    const auto start = Clock::now();
                    Exchange(*sockets[i], R"({"type":"C2S_heartbeat","data":null})");
                    mine.push_back(Micros(start));
                }
            } catch (const std::exception&) {
                ++failures;
            }
            std::lock_guard lock(mutex);
            rtts.insert(rtts.end(), mine.begin(), mine.end());
        });
        // Must come before the joins, since the logging threads run until they see it.
        beating = false;
        for (std::thread& thread : loggerThreads) {
            thread.join();
        }
        const Percentiles beat = Of(rtts);
        std::printf(
            "devserver: heartbeat round trip at %d clients while %d connections log new "
            "players in (%.1f/s): median %.0f us, p99 %.0f us (%zu beats)\n",
            clients, loggers, newDuring / beatTime, beat.median, beat.p99, rtts.size());
        // A single failure is enough to turn the exit status to 1, though the figures above are
        // still printed.
        if (failures > 0) {
            std::printf("devserver: %d clients failed\n", failures.load());
            status = 1;
        }
    }
    std::filesystem::remove_all(dataDir);
    return status;
}

void MeasureEcho(ssl::context& tls, int clients, int beats) {
    EchoPeer peer;
    std::vector<double> rtts;
    std::mutex mutex;
    // Unlike the server run, connections are opened inside the timed part, so the handshake rate
    // also carries the echoes, as the printed line says.
    const double handshakes = Concurrently(clients, [&](int) {
        try {
            asio::io_context io;
            auto ws = Open(io, tls, peer.Port());
            // Lives inside the try, so a client that fails loses all its samples. That shows in
            // the printed count: 100 clients with 50 echoes each should give 5000.
            std::vector<double> mine;
            for (int b = 0; b < beats; ++b) {
                const auto start = Clock::now();
                // Sends the same text as the server's heartbeat, so both round trips start from
                // the same payload.
                Exchange(*ws, R"({"type":"C2S_heartbeat","data":null})");
                mine.push_back(Micros(start));
            }
            std::lock_guard lock(mutex);
            rtts.insert(rtts.end(), mine.begin(), mine.end());
        } catch (const std::exception&) {
        }
    });
    const Percentiles echo = Of(rtts);
    std::printf("bare TLS echo: %d clients: %.1f handshakes/s (with %d echoes each)\n", clients,
                clients / handshakes, beats);
    std::printf("bare TLS echo: round trip: median %.0f us, p99 %.0f us (%zu echoes)\n",
                echo.median, echo.p99, rtts.size());
}

}  // namespace

int main(int argc, char** argv) {
    const int clients = std::clamp(ArgumentOr(argc, argv, "--clients", 100), 1, 100);
    const int logins = std::max(1, ArgumentOr(argc, argv, "--logins", 20));
    const int beats = std::max(1, ArgumentOr(argc, argv, "--beats", 50));
    // Zero is allowed here, unlike the other counts, and measures the heartbeats with no logins
    // beside them.
    const int loggers = std::max(0, ArgumentOr(argc, argv, "--loggers", 10));
    const char* program = TextArgument(argc, argv, "--server");
    ssl::context tls(ssl::context::tls_client);
    tls.load_verify_file((Certs / "ca.pem").string());
    // The authority and verify mode are set before any stream is made, because a TLS stream takes
    // its settings from the context when it is created.
    tls.set_verify_mode(ssl::verify_peer);
    const int status = MeasureServer(program != nullptr ? program : BRIXEL_DEVSERVER_PATH, tls,
                                     clients, logins, beats, loggers);
    // Runs after the server process has ended, so the two measurements do not compete for the
    // processor. Only the server's run decides the exit status.
    MeasureEcho(tls, clients, beats);
    return status;
}
