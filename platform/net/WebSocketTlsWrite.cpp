// The writing part of the TLS ("wss://") session.
#include "net/WebSocketSessionWrite.ipp"

namespace Net::detail {

template void WebSocketSession<true>::Enqueue(Frame frame);
template void WebSocketSession<true>::WriteNext();
template void WebSocketSession<true>::OnWritten(boost::beast::error_code ec);

}  // namespace Net::detail
