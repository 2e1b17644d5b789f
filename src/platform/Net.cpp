/*
 * Wraps POSIX IPv4 sockets in calls that report Winsock error numbers, and turns socket readiness
 * into posted window messages. AsyncSelect makes a socket non-blocking and registers it with a
 * single epoll thread. That thread posts a read or write message once, then stays quiet about it
 * until a receive or a blocked send arms it again. Close must respect two shared tables: a socket
 * inside Connect is only flagged and woken, while another is taken from the poller before its
 * descriptor is released. The last error is kept per thread, so it must be read on the thread that
 * made the call.
 */
#include "platform/Net.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <unordered_map>

#include "platform/Window.h"

namespace plat::net {
namespace {

// Success does not clear it, so the value means something only right after a call has reported
// failure.
thread_local int t_lastError = 0;

struct ErrnoRow {
    int err, wsa;
};
// Several errno values share one Winsock number. EPIPE, from a send on a broken connection, reads
// as a reset just as ECONNRESET does.
constexpr ErrnoRow kErrnoRows[] = {
    {EINTR, kWsaEintr},
    {EBADF, kWsaEnotsock},
    {EACCES, kWsaEacces},
    {EPERM, kWsaEacces},
    {EFAULT, kWsaEfault},
    {EINVAL, kWsaEinval},
    {EMFILE, kWsaEmfile},
    {ENFILE, kWsaEmfile},
    {EAGAIN, kWsaEwouldblock},
    {EINPROGRESS, kWsaEinprogress},
    {EALREADY, kWsaEalready},
    {ENOTSOCK, kWsaEnotsock},
    {EMSGSIZE, kWsaEmsgsize},
    {EAFNOSUPPORT, kWsaEafnosupport},
    {EADDRINUSE, kWsaEaddrinuse},
    {EADDRNOTAVAIL, kWsaEaddrnotavail},
    {ENETDOWN, kWsaEnetdown},
    {ENETUNREACH, kWsaEnetunreach},
    {ECONNABORTED, kWsaEconnaborted},
    {ECONNRESET, kWsaEconnreset},
    {EPIPE, kWsaEconnreset},
    {ENOBUFS, kWsaEnobufs},
    {ENOMEM, kWsaEnobufs},
    {EISCONN, kWsaEisconn},
    {ENOTCONN, kWsaEnotconn},
    {ESHUTDOWN, kWsaEshutdown},
    {ETIMEDOUT, kWsaEtimedout},
    {ECONNREFUSED, kWsaEconnrefused},
    {EHOSTUNREACH, kWsaEhostunreach},
};

int Fail(int wsa) {
    t_lastError = wsa;
    return -1;
}
// Reads errno, so it must run before another system call can change it.
int FailErrno() { return Fail(WsaFromErrno(errno)); }

bool IsStream(Sock s) {
    int type = 0;
    socklen_t len = sizeof type;
    // A failed query counts as "not a stream", and Handle then applies the datagram rules.
    return getsockopt(s, SOL_SOCKET, SO_TYPE, &type, &len) == 0 && type == SOCK_STREAM;
}

// Sockets inside Connect: a Close from another thread wakes the wait through the event
// descriptor and leaves the closing to the connecting thread, so the descriptor number is
// never reused under it.
struct ConnectWait {
    // Connect creates and closes this descriptor. Close writes to it only under g_connectLock
    // while the entry exists, and Connect removes the entry under the same lock before closing it.
    int wakeFd = -1;
    bool closeRequested = false;
};
std::mutex g_connectLock;
std::unordered_map<Sock, ConnectWait> g_connecting;

// The one poller: an epoll thread that turns readiness into window messages.
class Poller {
public:
    ~Poller() { Stop(); }

    bool Start() {
        std::lock_guard<std::mutex> g(m_lock);
        // An open epoll descriptor means the thread is running. Bind calls this each time, so the
        // first binding starts the poller even without Startup.
        if (m_epoll >= 0) return true;
        m_epoll = epoll_create1(EPOLL_CLOEXEC);
        m_wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (m_epoll < 0 || m_wake < 0) {
            // Puts both descriptors back to -1, so a later Start can try again.
            CloseFds();
            return false;
        }
        epoll_event ev{};
        ev.events = EPOLLIN;
        ev.data.u64 = kWakeKey;
        epoll_ctl(m_epoll, EPOLL_CTL_ADD, m_wake, &ev);
        m_stop = false;
        m_thread = std::thread([this] { Loop(); });
        return true;
    }

    void Stop() {
        {
            std::lock_guard<std::mutex> g(m_lock);
            if (m_epoll < 0) return;
            m_stop = true;
            const uint64_t one = 1;
            [[maybe_unused]] ssize_t w = write(m_wake, &one, sizeof one);
        }
        // Joined without the lock: Loop takes m_lock before it tests m_stop, so holding it here
        // would deadlock. The descriptors are closed only after the join, when the thread can no
        // longer be waiting on them.
        if (m_thread.joinable()) m_thread.join();
        std::lock_guard<std::mutex> g(m_lock);
        CloseFds();
        // The sockets themselves stay open, but each needs a new AsyncSelect to get messages after
        // a restart.
        m_bindings.clear();
    }

    bool Bind(Sock s, uint32_t wnd, uint32_t msg, uint32_t events) {
        if (!Start()) return false;
        std::lock_guard<std::mutex> g(m_lock);
        auto it = m_bindings.find(s);
        const bool fresh = it == m_bindings.end();
        Binding& b = m_bindings[s];
        b.wnd = wnd;
        b.msg = msg;
        b.events = events;
        // Both directions start armed, so a socket that is already writable gets its first FdWrite
        // soon after binding, if asked for.
        b.readArmed = true;
        b.writeArmed = true;
        b.closed = false;
        b.stream = IsStream(s);
        // A rebind keeps its generation and a new binding takes the next one. An event already
        // fetched for an earlier socket with the same number then fails the comparison in Handle.
        if (fresh) b.gen = ++m_nextGen;
        epoll_event ev = Interest(s, b);
        if (epoll_ctl(m_epoll, fresh ? EPOLL_CTL_ADD : EPOLL_CTL_MOD, s, &ev) != 0) {
            FailErrno();
            m_bindings.erase(s);
            return false;
        }
        return true;
    }

    // The message the socket was bound to, 0 when it was not bound.
    uint32_t Unbind(Sock s) {
        std::lock_guard<std::mutex> g(m_lock);
        auto it = m_bindings.find(s);
        if (it == m_bindings.end()) return 0;
        // Handed back so that Close can drop the messages still queued under this number.
        const uint32_t msg = it->second.msg;
        m_bindings.erase(it);
        if (m_epoll >= 0) epoll_ctl(m_epoll, EPOLL_CTL_DEL, s, nullptr);
        return msg;
    }

    // A receive or a blocked send asks for the next notification of its kind.
    void Rearm(Sock s, bool read) {
        std::lock_guard<std::mutex> g(m_lock);
        auto it = m_bindings.find(s);
        // Receives on sockets that were never bound also come through here and are ignored. A
        // closed binding stays disarmed, so its FdClose is not posted twice.
        if (it == m_bindings.end() || it->second.closed) return;
        (read ? it->second.readArmed : it->second.writeArmed) = true;
        epoll_event ev = Interest(s, it->second);
        // Modifying the registration also re-enables it after its one shot and checks readiness at
        // once, so data already waiting are reported without new ones having to arrive.
        epoll_ctl(m_epoll, EPOLL_CTL_MOD, s, &ev);
    }

private:
    // Read and changed under m_lock. Once closed is set, no more messages are posted until Bind
    // clears it.
    struct Binding {
        uint32_t wnd = 0, msg = 0, events = 0, gen = 0;
        bool readArmed = true, writeArmed = true, closed = false, stream = true;
    };
    // No socket key can equal this: the low half would have to be descriptor -1.
    static constexpr uint64_t kWakeKey = ~uint64_t{0};

    static epoll_event Interest(Sock s, const Binding& b) {
        epoll_event ev{};
        // One shot: after each report the socket is quiet until the poller or a caller
        // arms it again, so a level that nobody consumes cannot spin the thread.
        ev.events = EPOLLONESHOT;
        // FdClose alone also needs these bits, since the peer's end shows up as EPOLLRDHUP. After
        // an FdRead both are left out, so a half-closed peer is noticed only once a receive has
        // armed them again.
        if (b.readArmed && (b.events & (FdRead | FdClose))) ev.events |= EPOLLIN | EPOLLRDHUP;
        if (b.writeArmed && (b.events & FdWrite)) ev.events |= EPOLLOUT;
        // Generation in the high half, descriptor in the low: generation 3 on descriptor 7 gives
        // 0x0000000300000007, which Loop splits again.
        ev.data.u64 = (uint64_t{b.gen} << 32) | static_cast<uint32_t>(s);
        return ev;
    }

    static void Notify(const Binding& b, Sock s, uint32_t event, int error) {
        win::Post(b.wnd, b.msg, static_cast<uintptr_t>(s), win::MakeLParam(static_cast<int>(event), error));
    }

    void Loop() {
        epoll_event evs[64];
        for (;;) {
            const int n = epoll_wait(m_epoll, evs, 64, -1);
            // An interrupted wait gives -1, which skips the event loop below but still reaches the
            // test of m_stop.
            if (n < 0 && errno != EINTR) return;
            for (int i = 0; i < n; ++i) {
                if (evs[i].data.u64 == kWakeKey) {
                    uint64_t v;
                    // Reading resets the counter; the wake descriptor is not one-shot and would
                    // otherwise be reported again at once.
                    [[maybe_unused]] ssize_t r = read(m_wake, &v, sizeof v);
                    continue;
                }
                Handle(static_cast<Sock>(evs[i].data.u64 & 0xFFFFFFFFu), static_cast<uint32_t>(evs[i].data.u64 >> 32),
                       evs[i].events);
            }
            std::lock_guard<std::mutex> g(m_lock);
            if (m_stop) return;
        }
    }

    void Handle(Sock s, uint32_t gen, uint32_t events) {
        std::lock_guard<std::mutex> g(m_lock);
        auto it = m_bindings.find(s);
        // The event was fetched before the lock was taken, so the socket may meanwhile have been
        // unbound, or its number bound again under another generation.
        if (it == m_bindings.end() || it->second.gen != gen || it->second.closed) return;
        Binding& b = it->second;
        if (events & EPOLLERR) {
            int err = 0;
            socklen_t len = sizeof err;
            // Reading SO_ERROR also clears it. A datagram socket therefore loses the error here
            // and stays bound, while a stream with an error is finished.
            getsockopt(s, SOL_SOCKET, SO_ERROR, &err, &len);
            if (err != 0 && b.stream) {
                b.closed = true;
                if (b.events & FdClose) Notify(b, s, FdClose, err == ECONNRESET ? kWsaEconnreset : WsaFromErrno(err));
                // Leaving without EPOLL_CTL_MOD keeps the one-shot registration disabled, so the
                // finished socket stays silent.
                return;
            }
        }
        int pending = 0;
        if (ioctl(s, FIONREAD, &pending) != 0) pending = 0;
        const bool ended = (events & (EPOLLRDHUP | EPOLLHUP)) != 0;
        // A datagram may be empty, so for those EPOLLIN decides instead of the byte count. For a
        // stream, waiting bytes come before the end: if the peer sends 10 bytes and closes, the
        // first report finds 10 and posts FdRead. Once Recv has taken all 10, the next report
        // finds 0 with EPOLLRDHUP and posts FdClose.
        if (pending > 0 || (!b.stream && (events & EPOLLIN))) {
            if (b.readArmed && (b.events & FdRead)) {
                Notify(b, s, FdRead, 0);
                b.readArmed = false;
            }
        } else if (ended && b.stream) {
            // Everything sent before the end has been read: the stream is over.
            b.closed = true;
            if (b.events & FdClose) Notify(b, s, FdClose, 0);
            return;
        }
        if ((events & EPOLLOUT) && b.writeArmed && (b.events & FdWrite)) {
            Notify(b, s, FdWrite, 0);
            b.writeArmed = false;
        }
        // Registers only what is still armed. After an FdRead that leaves at most EPOLLOUT, until
        // a receive calls Rearm.
        epoll_event ev = Interest(s, b);
        epoll_ctl(m_epoll, EPOLL_CTL_MOD, s, &ev);
    }

    void CloseFds() {
        if (m_epoll >= 0) close(m_epoll);
        if (m_wake >= 0) close(m_wake);
        m_epoll = m_wake = -1;
    }

    // Loop uses the two descriptors without this lock, which works because Stop closes them only
    // after the thread has ended.
    std::mutex m_lock;
    int m_epoll = -1, m_wake = -1;
    bool m_stop = false;
    // Not reset by Stop, so numbering continues across a restart.
    uint32_t m_nextGen = 0;
    std::thread m_thread;
    std::unordered_map<Sock, Binding> m_bindings;
};

Poller& ThePoller() {
    // Built on first use; at normal exit its destructor stops and joins the thread.
    static Poller p;
    return p;
}

}  // namespace

int WsaFromErrno(int err) {
    for (const ErrnoRow& r : kErrnoRows)
        if (r.err == err) return r.wsa;
    // An errno value missing from the table is reported as an invalid argument.
    return err == 0 ? 0 : kWsaEinval;
}

int LastError() { return t_lastError; }
void SetLastError(int wsaError) { t_lastError = wsaError; }

bool Startup() { return ThePoller().Start(); }
void Cleanup() { ThePoller().Stop(); }

Sock Tcp() {
    const Sock s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) FailErrno();
    return s < 0 ? kInvalid : s;
}

Sock Udp() {
    const Sock s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (s < 0) FailErrno();
    return s < 0 ? kInvalid : s;
}

bool NoDelay(Sock s) {
    const int one = 1;
    if (setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one) != 0) return FailErrno(), false;
    return true;
}

bool Connect(Sock s, std::string_view ip, uint16_t port, int timeoutMs) {
    const uint32_t addr = InetAddr(ip);
    if (addr == 0xFFFFFFFFu) return Fail(kWsaEaddrnotavail), false;
    const int wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wake < 0) return FailErrno(), false;
    {
        std::lock_guard<std::mutex> g(g_connectLock);
        // Registered before the connection starts, so a Close during the wait finds the entry.
        g_connecting[s] = ConnectWait{wake, false};
    }
    const int flags = fcntl(s, F_GETFL);
    // Non-blocking mode makes connect return EINPROGRESS, which lets poll apply the time limit and
    // watch the wake descriptor too.
    fcntl(s, F_SETFL, flags | O_NONBLOCK);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(port);
    sa.sin_addr.s_addr = addr;
    int err = 0;
    if (connect(s, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0) {
        err = errno;
        if (err == EINPROGRESS) {
            pollfd fds[2] = {{s, POLLOUT, 0}, {wake, POLLIN, 0}};
            int r;
            do r = poll(fds, 2, timeoutMs < 0 ? -1 : timeoutMs);
            while (r < 0 && errno == EINTR);
            if (r == 0) {
                err = ETIMEDOUT;
            } else if (fds[1].revents & POLLIN) {
                // Tested before the socket's own result, so a Close wins over a connection that
                // completes at the same moment.
                err = ECONNABORTED;
            } else {
                socklen_t len = sizeof err;
                // A writable socket only says that the attempt has ended; SO_ERROR tells how, with
                // 0 for a connection.
                if (getsockopt(s, SOL_SOCKET, SO_ERROR, &err, &len) != 0) err = errno;
            }
        }
    }
    bool closeRequested;
    {
        std::lock_guard<std::mutex> g(g_connectLock);
        // Reading the flag and removing the entry under one lock settles who closes the socket. An
        // earlier Close has set the flag and the descriptor is closed below; a later one finds no
        // entry and closes it itself.
        closeRequested = g_connecting[s].closeRequested;
        g_connecting.erase(s);
    }
    close(wake);
    if (closeRequested) {
        close(s);
        return Fail(kWsaEconnaborted), false;
    }
    // Puts back the caller's blocking mode. After an ordinary failure the socket stays open and
    // still belongs to the caller.
    fcntl(s, F_SETFL, flags);
    if (err != 0) return Fail(WsaFromErrno(err)), false;
    return true;
}

// A send that would block asks for FD_WRITE once there is room again.
static int SendResult(Sock s, ssize_t n) {
    // A partial send is returned as it is: 1000 bytes with room for 400 gives 400. The caller
    // sends the rest, and only a send that finds no room asks for FdWrite.
    if (n >= 0) return static_cast<int>(n);
    const int e = errno;
    FailErrno();
    if (e == EAGAIN || e == EWOULDBLOCK) ThePoller().Rearm(s, false);
    return -1;
}

int Send(Sock s, const void* data, int length) {
    if (length < 0) return Fail(kWsaEinval);
    // MSG_NOSIGNAL turns a broken connection into an EPIPE error; otherwise SIGPIPE could end the
    // process.
    return SendResult(s, send(s, data, static_cast<size_t>(length), MSG_NOSIGNAL));
}

int Recv(Sock s, void* out, int length) {
    if (length < 0) return Fail(kWsaEinval);
    const ssize_t n = recv(s, out, static_cast<size_t>(length), 0);
    // Saved first because Rearm makes system calls that can overwrite errno. Arming happens after
    // a failed receive too, so one that would have blocked still gets its next FdRead.
    const int e = errno;
    ThePoller().Rearm(s, true);
    if (n < 0) return Fail(WsaFromErrno(e));
    return static_cast<int>(n);
}

int Pending(Sock s) {
    int n = 0;
    if (ioctl(s, FIONREAD, &n) != 0) return FailErrno();
    return n;
}

void Close(Sock s) {
    if (s < 0) return;
    {
        std::lock_guard<std::mutex> g(g_connectLock);
        auto it = g_connecting.find(s);
        if (it != g_connecting.end()) {
            it->second.closeRequested = true;
            const uint64_t one = 1;
            [[maybe_unused]] ssize_t w = write(it->second.wakeFd, &one, sizeof one);
            return;
        }
    }
    // The notifications still queued for it go with it: the next socket opened takes the same
    // number, and a close reported for this one would be read as that socket's.
    if (const uint32_t msg = ThePoller().Unbind(s)) win::DropPosted(msg, static_cast<uintptr_t>(s));
    // Closed last: while the descriptor is open its number cannot go to another socket, so the
    // unbinding and the dropping of messages concern this one alone.
    close(s);
}

void CloseInSignal(Sock s) {
    if (s < 0) return;
    shutdown(s, SHUT_RDWR);
    close(s);
}

static bool BindTo(Sock s, uint32_t addr, uint16_t port) {
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(port);
    sa.sin_addr.s_addr = addr;
    if (bind(s, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0) return FailErrno(), false;
    return true;
}

bool Bind(Sock s, uint16_t port) { return BindTo(s, htonl(INADDR_ANY), port); }
bool BindLoopback(Sock s, uint16_t port) { return BindTo(s, htonl(INADDR_LOOPBACK), port); }

// The port comes back in host order, 0 on failure. After a Bind to port 0 it tells which port the
// system picked.
uint16_t LocalPort(Sock s) {
    sockaddr_in sa{};
    socklen_t len = sizeof sa;
    if (getsockname(s, reinterpret_cast<sockaddr*>(&sa), &len) != 0) return 0;
    return ntohs(sa.sin_port);
}

void Buffers(Sock s, int sendBytes, int receiveBytes) {
    setsockopt(s, SOL_SOCKET, SO_SNDBUF, &sendBytes, sizeof sendBytes);
    setsockopt(s, SOL_SOCKET, SO_RCVBUF, &receiveBytes, sizeof receiveBytes);
}

int SendTo(Sock s, const void* data, int length, const SockAddr4& to) {
    if (length < 0) return Fail(kWsaEinval);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    // Port and address are already in network order and are copied unswapped. The family field of
    // the argument is not used.
    sa.sin_port = to.port;
    sa.sin_addr.s_addr = to.address;
    return SendResult(s, sendto(s, data, static_cast<size_t>(length), MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&sa), sizeof sa));
}

int RecvFrom(Sock s, void* out, int length, SockAddr4* from) {
    if (length < 0) return Fail(kWsaEinval);
    sockaddr_in sa{};
    socklen_t len = sizeof sa;
    // A datagram longer than the buffer is cut to length bytes and the rest is lost.
    const ssize_t n = recvfrom(s, out, static_cast<size_t>(length), 0, reinterpret_cast<sockaddr*>(&sa), &len);
    const int e = errno;
    ThePoller().Rearm(s, true);
    if (n < 0) return Fail(WsaFromErrno(e));
    if (from) {
        *from = SockAddr4{};
        // Kept in network order, so the result can be passed straight to SendTo as the reply
        // address.
        from->port = sa.sin_port;
        from->address = sa.sin_addr.s_addr;
    }
    return static_cast<int>(n);
}

bool AsyncSelect(Sock s, uint32_t wnd, uint32_t msg, uint32_t events) {
    if (s < 0) return Fail(kWsaEnotsock), false;
    const int flags = fcntl(s, F_GETFL);
    if (flags < 0 || fcntl(s, F_SETFL, flags | O_NONBLOCK) != 0) return FailErrno(), false;
    // Ending the binding leaves the socket non-blocking and, unlike Close, does not remove
    // messages already queued.
    if (events == 0 || msg == 0) {
        ThePoller().Unbind(s);
        return true;
    }
    return ThePoller().Bind(s, wnd, msg, events);
}

bool ParseDottedIPv4(std::string_view text, uint32_t& networkOrder) {
    uint8_t bytes[4];
    size_t i = 0;
    for (int part = 0; part < 4; ++part) {
        if (part > 0) {
            if (i >= text.size() || text[i] != '.') return false;
            ++i;
        }
        int value = 0, digits = 0;
        // Three digits at most keep value below 1000. A fourth digit stops the loop and then fails
        // the test for a dot or the end. Leading zeros are decimal here, so "010" is 10, while
        // InetAddr reads it as octal 8.
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 3) {
            value = value * 10 + (text[i] - '0');
            ++digits;
            ++i;
        }
        if (digits == 0 || value > 255) return false;
        bytes[part] = static_cast<uint8_t>(value);
    }
    if (i != text.size()) return false;
    std::memcpy(&networkOrder, bytes, 4);  // the first byte first in memory: network order
    return true;
}

uint32_t InetAddr(std::string_view dotted) {
    // The view need not end in a zero byte, which inet_addr requires. That function also accepts
    // short forms: "127.1" means 127.0.0.1.
    const std::string text(dotted);
    return text.empty() ? 0xFFFFFFFFu : inet_addr(text.c_str());
}

std::string AddrText(uint32_t networkOrder) {
    char buf[INET_ADDRSTRLEN] = {};
    in_addr a{};
    a.s_addr = networkOrder;
    inet_ntop(AF_INET, &a, buf, sizeof buf);
    return buf;
}

SockAddr4 MakeAddr(std::string_view dotted, uint16_t port) {
    SockAddr4 a;
    a.port = htons(port);
    // Text that is not an address leaves 0xFFFFFFFF here, the only sign of the failure.
    a.address = InetAddr(dotted);
    return a;
}

std::string LocalIPv4() {
    char host[100] = {};
    // One byte is held back so that the name ends in a zero even if it was cut.
    if (gethostname(host, sizeof host - 1) != 0) return {};
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* res = nullptr;
    if (getaddrinfo(host, nullptr, &hints, &res) != 0 || !res) return {};
    // Only the first result counts. Where the hosts file maps the machine's own name to loopback,
    // this is a loopback address.
    std::string text = AddrText(reinterpret_cast<sockaddr_in*>(res->ai_addr)->sin_addr.s_addr);
    freeaddrinfo(res);
    return text;
}

std::vector<AdapterInfo> ParseRouteTable(std::string_view text) {
    std::vector<AdapterInfo> out;
    std::istringstream in{std::string(text)};
    std::string line;
    std::getline(in, line);  // column names
    while (std::getline(in, line)) {
        std::istringstream cols(line);
        std::string name, dest, gateway, flags;
        // Blank or short lines are skipped; columns after the fourth are not read.
        if (!(cols >> name >> dest >> gateway >> flags)) continue;
        AdapterInfo* a = nullptr;
        for (AdapterInfo& e : out)
            if (e.name == name) a = &e;
        if (!a) {
            // The type is judged by name alone: "lo" gives 24, "ppp0" gives 23, and another name
            // such as "wlan0" gives 6.
            out.push_back(AdapterInfo{name, name == "lo" ? 24 : (name.rfind("ppp", 0) == 0 ? 23 : 6), "0.0.0.0"});
            a = &out.back();
        }
        constexpr unsigned kRouteGateway = 0x2;
        const unsigned long f = std::strtoul(flags.c_str(), nullptr, 16);
        // The kernel prints the address word as stored, which is network order.
        const uint32_t gw = static_cast<uint32_t>(std::strtoul(gateway.c_str(), nullptr, 16));
        if ((f & kRouteGateway) && gw != 0 && a->gateway == "0.0.0.0") a->gateway = AddrText(gw);
    }
    return out;
}

std::optional<std::vector<AdapterInfo>> Adapters() {
    std::ifstream f("/proc/net/route");
    if (!f) return std::nullopt;
    std::stringstream ss;
    ss << f.rdbuf();
    return ParseRouteTable(ss.str());
}

std::optional<std::string> DefaultGateway() {
    auto list = Adapters();
    if (!list) return std::nullopt;
    // The first adapter in table order that has a gateway wins; route metrics play no part.
    for (const AdapterInfo& a : *list)
        if (a.gateway != "0.0.0.0") return a.gateway;
    return std::nullopt;
}

}  // namespace plat::net
