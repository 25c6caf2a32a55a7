#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <thread>

#include "DevServerFixture.h"

namespace DevServerTests {
namespace {

// A plain TCP connection that only connects: the server must accept it to find out more.
class RawConnection {
  public:
    explicit RawConnection(int port) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ =
            fd_ >= 0 && connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawConnection() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    bool Connected() const { return connected_; }

  private:
    int fd_ = -1;
    bool connected_ = false;
};

std::size_t OpenDescriptors(pid_t pid) {
    const std::filesystem::path folder = "/proc/" + std::to_string(pid) + "/fd";
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                  std::filesystem::directory_iterator()));
}

std::size_t LinesWith(const BrixelTest::DevServerProcess& server, const std::string& text) {
    const std::vector<std::string> lines = server.Lines();
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) {
        return l.find(text) != std::string::npos;
    }));
}

class DevServerAccept : public DevServerFixture {
  protected:
    void SetUp() override { StartServer(); }
    void TearDown() override { Restore(); }

    // The server's descriptor table just big enough for `spare` more.
    void LimitDescriptors(std::size_t spare) {
        rlimit lowered{};
        ASSERT_EQ(prlimit(server.Pid(), RLIMIT_NOFILE, nullptr, &held_), 0);
        lowered = held_;
        lowered.rlim_cur = OpenDescriptors(server.Pid()) + spare;
        ASSERT_EQ(prlimit(server.Pid(), RLIMIT_NOFILE, &lowered, nullptr), 0);
        limited_ = true;
    }
    void Restore() {
        if (limited_ && server.Running()) {
            prlimit(server.Pid(), RLIMIT_NOFILE, &held_, nullptr);
        }
        limited_ = false;
    }

  private:
    rlimit held_{};
    bool limited_ = false;
};

// Running out of descriptors fails accepts; the listener must still take connections once
// descriptors are free again, and the run of failures is logged once, not once per retry.
TEST_F(DevServerAccept, AcceptingGoesOnAfterTheDescriptorsRunOut) {
    // One connection first: a sanitized server checks each new type it meets with a pipe, which
    // a full descriptor table would refuse; the connection's road is then known to it.
    {
        auto first = Connect();
        ASSERT_TRUE(first);
        LogIn(*first, std::nullopt);
    }
    const std::size_t from = server.Lines().size();
    LimitDescriptors(2);
    {
        std::vector<std::unique_ptr<RawConnection>> flood;
        for (int i = 0; i < 8; ++i) {
            flood.push_back(std::make_unique<RawConnection>(server.Port()));
            ASSERT_TRUE(flood.back()->Connected());
        }
        EXPECT_TRUE(server.WaitForLine("Accept failed", from, std::chrono::seconds(5)));
        // Long enough for many retries against the full table.
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
    }
    Restore();
    auto client = Connect();
    ASSERT_TRUE(client);
    const Json data = LogIn(*client, std::nullopt);
    EXPECT_FALSE(data.value("uid", "").empty());
    EXPECT_EQ(LinesWith(server, "Accept failed"), 1u);
    EXPECT_TRUE(server.WaitForLine("Accepting again", from));
}

}  // namespace
}  // namespace DevServerTests
