// The writing part of the plain ("ws://") session.
#include "net/WebSocketSessionWrite.ipp"

namespace Net::detail {

template void WebSocketSession<false>::Enqueue(Frame frame);
template void WebSocketSession<false>::WriteNext();
template void WebSocketSession<false>::OnWritten(boost::beast::error_code ec);

}  // namespace Net::detail
