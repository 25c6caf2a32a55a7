// The opening of a TLS client socket, and where it is made.
#include "support/DevServerSocketConnect.ipp"

namespace BrixelTest {

template bool DevServerSocketOf<DevServerTlsWs>::Connect(
    const boost::asio::ip::tcp::resolver::results_type& endpoints, const std::string& host,
    int port, const std::string& path, std::string& fault);

std::unique_ptr<DevServerSocket> MakeTlsDevServerSocket(boost::asio::io_context& io,
                                                        boost::asio::ssl::context& tls,
                                                        int& pongs) {
    return std::make_unique<DevServerSocketOf<DevServerTlsWs>>(pongs, io, tls);
}

}  // namespace BrixelTest
