/*
 * Starts the socket service and records its success in the caller's holder, whose destructor shuts
 * it down, then scans the adapters for a gateway address.
 */
#include "net/InitNetwork.h"

#include <cstdio>

#include "core/CLog.h"
#include "platform/Net.h"

char g_szGatewayIP[20] = {};
bool g_bGatewayFound = false;

namespace {
struct KindRow {
    int type;
    const char* line;
};
constexpr KindRow kKinds[] = {
    {6, "Ethernet adapter"}, {9, "Token Ring adapter"}, {15, "FDDI adapter"},
    {23, "PPP adapter"},     {24, "Loopback adapter"},  {28, "Slip adapter"},
};
const char* KindLine(int type) {
    for (const KindRow& k : kKinds)
        if (k.type == type) return k.line;
    // Any type missing from kKinds, such as 71, ends here.
    return "Other adapter";
}
}  // namespace

CWinsockHolder::~CWinsockHolder() {
    if (m_bStarted) plat::net::Cleanup();
    m_bStarted = false;
}

void DiscoverGateway(const std::optional<std::vector<plat::net::AdapterInfo>>& adapters) {
    // Cleared first, so a failed or empty list reports no gateway, though g_szGatewayIP keeps its
    // earlier text.
    g_bGatewayFound = false;
    if (!adapters) {
        g_Log.Write("GetAdaptersInfo failed with error %d", 1);
        return;
    }
    for (const plat::net::AdapterInfo& a : *adapters) {
        g_Log.Write("%s", KindLine(a.type));
        // Keeps at most 19 characters plus the terminator.
        std::snprintf(g_szGatewayIP, sizeof g_szGatewayIP, "%s", a.gateway.c_str());
        g_bGatewayFound = true;
    }
}

CWinsockHolder& InitNetwork(CWinsockHolder& holder) {
    holder.m_bStarted = plat::net::Startup();
    DiscoverGateway(plat::net::Adapters());
    return holder;
}
