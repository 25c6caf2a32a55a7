#pragma once

#include "core/mgr/BaseComponentMgr.h"

namespace QuorelCore {

// HTTP GET and form POST requests with a time-out, run as routines on this component; the
// requests come with the HTTP client. Main thread only.
class HttpMgr : public BaseComponentMgr<HttpMgr> {};

}  // namespace QuorelCore
