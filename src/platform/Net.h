#pragma once
// Sockets with window-message notifications: POSIX TCP and UDP behind the calls the game's
// connections make of Winsock. Errors come back as the Winsock numbers the game compares
// (10035 would block, 10053 aborted, 10054 reset, 10061 refused, ...), kept per thread.
//
// AsyncSelect binds a socket to a window message; a poller thread then posts
// (message, wParam = socket, lParam = MAKELPARAM(event, error)) into the window queue, which
// wakes an idle wait of the message loop:
//   FD_READ  once while data wait, re-armed by the next Recv / RecvFrom;
//   FD_WRITE after the binding and after a send that would have blocked;
//   FD_CLOSE once at the end of the stream (after the last FD_READ while data remained) or
//            at a reset (error 10054) or abort (10053).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat::net {

using Sock = int;
constexpr Sock kInvalid = -1;
enum : uint32_t { FdRead = 1, FdWrite = 2, FdClose = 32 };

// Winsock numbers of the errors the game and its tests tell apart.
enum : int {
    kWsaEintr = 10004,
    kWsaEbadf = 10009,
    kWsaEacces = 10013,
    kWsaEfault = 10014,
    kWsaEinval = 10022,
    kWsaEmfile = 10024,
    kWsaEwouldblock = 10035,
    kWsaEinprogress = 10036,
    kWsaEalready = 10037,
    kWsaEnotsock = 10038,
    kWsaEmsgsize = 10040,
    kWsaEafnosupport = 10047,
    kWsaEaddrinuse = 10048,
    kWsaEaddrnotavail = 10049,
    kWsaEnetdown = 10050,
    kWsaEnetunreach = 10051,
    kWsaEconnaborted = 10053,
    kWsaEconnreset = 10054,
    kWsaEnobufs = 10055,
    kWsaEisconn = 10056,
    kWsaEnotconn = 10057,
    kWsaEshutdown = 10058,
    kWsaEtimedout = 10060,
    kWsaEconnrefused = 10061,
    kWsaEhostunreach = 10065,
};

// A 16-byte IPv4 socket address as Winsock lays it out: family, port and address in
// network order, eight zero bytes.
struct SockAddr4 {
    uint16_t family = 2;
    uint16_t port = 0;     // network order
    uint32_t address = 0;  // network order
    uint8_t zero[8] = {};
};
static_assert(sizeof(SockAddr4) == 16);

// One network adapter as the gateway discovery reads it.
struct AdapterInfo {
    std::string name;
    int type = 6;  // 6 Ethernet, 9 Token Ring, 15 FDDI, 23 PPP, 24 loopback, 28 SLIP, other
    std::string gateway;  // first gateway as dotted text, "0.0.0.0" when none
};

bool Startup();
void Cleanup();
int LastError();
void SetLastError(int wsaError);
// The Winsock number of an errno value.
int WsaFromErrno(int err);

Sock Tcp();
bool NoDelay(Sock s);
// Connects within timeoutMs (negative: no limit). A Close of the socket from another thread
// aborts the wait (error 10053) and the connecting thread closes it.
bool Connect(Sock s, std::string_view ip, uint16_t port, int timeoutMs = -1);
// Bytes sent, or -1 with LastError (10035 when the socket buffer is full).
int Send(Sock s, const void* data, int length);
// Bytes read, 0 at the end of the stream, -1 with LastError; re-arms FD_READ.
int Recv(Sock s, void* out, int length);
// Bytes waiting to be read, or -1.
int Pending(Sock s);
void Close(Sock s);
// Shutdown and close alone, for a crash handler: async-signal-safe, no lock and no poller
// bookkeeping. The shutdown makes the peer see the end even where another process still holds
// the descriptor.
void CloseInSignal(Sock s);

Sock Udp();
bool Bind(Sock s, uint16_t port);  // any local address
bool BindLoopback(Sock s, uint16_t port);
uint16_t LocalPort(Sock s);
void Buffers(Sock s, int sendBytes, int receiveBytes);
int SendTo(Sock s, const void* data, int length, const SockAddr4& to);
int RecvFrom(Sock s, void* out, int length, SockAddr4* from);

// Binds s to window message msg of wnd for the given FD_ events and makes it non-blocking;
// callable from any thread. events 0 or msg 0 ends the binding.
bool AsyncSelect(Sock s, uint32_t wnd, uint32_t msg, uint32_t events);

// The dotted-address parser; 0xFFFFFFFF (INADDR_NONE) for text that is not an address.
uint32_t InetAddr(std::string_view dotted);
// Strict "a.b.c.d" (four parts of one to three digits, each 0-255, nothing else) as the four
// address bytes in network order; false for anything else. For addresses from outside input.
bool ParseDottedIPv4(std::string_view text, uint32_t& networkOrder);
std::string AddrText(uint32_t networkOrder);
SockAddr4 MakeAddr(std::string_view dotted, uint16_t port);
// The host's first IPv4 address as dotted text, empty when the lookup fails.
std::string LocalIPv4();

// Adapters with their first gateway as the routing table gives them; nullopt when the
// table cannot be read.
std::optional<std::vector<AdapterInfo>> Adapters();
// Reads the kernel's route table text (/proc/net/route): one adapter per interface in order
// of first appearance, each with the gateway of its first gateway route.
std::vector<AdapterInfo> ParseRouteTable(std::string_view text);
std::optional<std::string> DefaultGateway();

}  // namespace plat::net
