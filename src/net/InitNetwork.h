#pragma once
// Start-up of the socket service and the discovery of the default gateway.
#include <optional>
#include <vector>

namespace plat::net {
struct AdapterInfo;
}

// Holds the socket service for the life of the entry point's frame.
class CWinsockHolder {
public:
    ~CWinsockHolder();
    bool m_bStarted = false;
};

extern char g_szGatewayIP[20];
extern bool g_bGatewayFound;

// Starts the socket service into holder, then discovers the gateway; returns holder.
CWinsockHolder& InitNetwork(CWinsockHolder& holder);
// Every adapter in order names its kind in the log and leaves its first gateway in
// g_szGatewayIP, so the last adapter wins; a list that could not be read changes nothing.
void DiscoverGateway(const std::optional<std::vector<plat::net::AdapterInfo>>& adapters);
