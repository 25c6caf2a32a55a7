// The opening of a cleartext client socket, and where it is made.
#include "support/DevServerSocketConnect.ipp"

namespace BrixelTest {

template bool DevServerSocketOf<DevServerPlainWs>::Connect(
    const boost::asio::ip::tcp::resolver::results_type& endpoints, const std::string& host,
    int port, const std::string& path, std::string& fault);

std::unique_ptr<DevServerSocket> MakePlainDevServerSocket(boost::asio::io_context& io, int& pongs) {
    return std::make_unique<DevServerSocketOf<DevServerPlainWs>>(pongs, io);
}

}  // namespace BrixelTest
