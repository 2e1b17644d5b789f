/*
 * Starts and stops a private X server process and reads windows back from it through Xlib. The
 * server is spawned with a pipe on which it reports its display number, and that number becomes
 * the display name passed to the other functions. Free functions open a short connection per call,
 * while XConnection keeps one open; both share the title search. Grabs and searches swap in a
 * process-wide error handler with one shared error variable, so they must not overlap on two
 * threads. The test fixture starts the server, then points the environment at it, and stops it at
 * the end.
 */
#include "XvfbDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

// Last: Xlib defines macros (None, Bool, Status) that other headers may use as names.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

// The X11, D-Bus and OpenGL driver libraries that SDL loads keep allocations to the end of
// the process, some in modules already unloaded by then, which the leak checker cannot
// place or suppress; the same code of ours is leak-checked by the headless test folders.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace x11test {
namespace {

// Empty PATH entries are skipped, although a shell would read them as the current directory. The
// result is empty when PATH is unset or no entry holds an executable of that name.
std::string FindInPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        if (dir.empty()) continue;
        std::string full = dir + "/" + name;
        if (access(full.c_str(), X_OK) == 0) return full;
    }
    return {};
}

// Keeps the end of the file, where a failing server's last words stand. A file that cannot be
// opened gives an empty string, which the caller takes as nothing to report.
std::string Tail(const std::string& file, size_t max) {
    std::ifstream in(file, std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return all.size() > max ? all.substr(all.size() - max) : all;
}

// Xlib reports protocol errors through a callback; a grab records them here instead of exiting.
int g_xError = 0;
// Keeps only the latest error code, so callers zero g_xError before the request they want to
// judge. Xlib's default handler would end the whole test process instead.
int RecordError(::Display*, XErrorEvent* e) {
    g_xError = e->error_code;
    return 0;
}

// Closes the display on every return path. dpy is null when the connection was refused, so each
// user tests it before any Xlib call.
struct Connection {
    explicit Connection(const std::string& name) : dpy(XOpenDisplay(name.c_str())) {}
    ~Connection() {
        if (dpy) XCloseDisplay(dpy);
    }
    ::Display* dpy;
};

// Prefers the UTF-8 _NET_WM_NAME and falls back to WM_NAME when that is missing, empty or of
// another type. The length 1024 counts 32-bit units, so up to 4096 bytes of title are read.
std::string WindowTitle(::Display* dpy, ::Window w) {
    Atom netName = XInternAtom(dpy, "_NET_WM_NAME", False);
    Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(dpy, w, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) == Success &&
        data) {
        if (type == utf8 && format == 8) title.assign(reinterpret_cast<char*>(data), count);
        // Xlib allocates the buffer even for a property of a type that is not used here, so it is
        // freed whether or not the title was taken.
        XFree(data);
    }
    if (!title.empty()) return title;
    char* name = nullptr;
    if (XFetchName(dpy, w, &name) && name) {
        title = name;
        XFree(name);
    }
    return title;
}

}  // namespace

// Stops any server this object already runs, so it can be started again. On failure the reason is
// written through why, which must not be null, and no server is left running.
bool Xvfb::Start(std::string* why, int width, int height) {
    Stop();
    std::string exe = FindInPath("Xvfb");
    if (exe.empty()) {
        *why = "Xvfb is not installed or not on PATH; install the xvfb package (scripts/setup does)";
        return false;
    }
    int fds[2];
    if (pipe(fds) != 0) {
        *why = std::string("pipe failed: ") + std::strerror(errno);
        return false;
    }
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);  // only the writing end goes to the server
    char errTemplate[] = "/tmp/vd-xvfb-XXXXXX";
    int errFd = mkstemp(errTemplate);
    std::string errFile = errTemplate;
    const std::string fdArg = std::to_string(fds[1]);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // -noreset: by default the server resets whenever its last client goes, and the tests' own
    // short connections (the start check, each look for a window) are often the only ones, so
    // under load a client connecting in one of those resets was refused and ran headless.
    const char* argv[] = {"Xvfb", "-displayfd", fdArg.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                          "-noreset", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // The server's stderr goes to a temporary file, so that a failed start can quote its last 600
    // bytes. Without that file the start still goes ahead, only with less to report.
    if (errFd >= 0) posix_spawn_file_actions_adddup2(&actions, errFd, 2);
    pid_t pid = -1;
    int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the writing end has to go: while it stayed open, a server that died
    // early would never show as end of file on the reading end.
    close(fds[1]);
    if (errFd >= 0) close(errFd);
    if (rc != 0) {
        close(fds[0]);
        unlink(errFile.c_str());
        *why = "could not start " + exe + ": " + std::strerror(rc);
        return false;
    }
    m_pid = pid;

    // The server writes its display number and a line feed once it takes connections.
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    bool done = false;
    while (!done && std::chrono::steady_clock::now() < deadline) {
        pollfd p{fds[0], POLLIN, 0};
        // Waits at most 200 ms at a time, so the deadline is checked again even when the server
        // stays silent.
        if (poll(&p, 1, 200) <= 0) continue;
        char buf[32];
        ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0) break;  // the server went away
        // The number may arrive in pieces, so digits gather until the line feed: "9" and then
        // "9\n" give "99", and the display name ":99".
        for (ssize_t i = 0; i < n; ++i) {
            if (buf[i] == '\n') done = true;
            else number.push_back(buf[i]);
        }
    }
    close(fds[0]);
    if (!done || number.empty()) {
        std::string log = Tail(errFile, 600);
        unlink(errFile.c_str());
        Stop();
        *why = "Xvfb did not come up within 20 s" + (log.empty() ? std::string() : ": " + log);
        return false;
    }
    // The name can go while the server still writes to the file; the system frees the storage once
    // the last descriptor closes.
    unlink(errFile.c_str());
    m_display = ":" + number;
    Connection c(m_display);
    if (!c.dpy) {
        Stop();
        *why = "Xvfb announced display " + m_display + " but refuses connections";
        return false;
    }
    return true;
}

// Asks with SIGTERM first, so the server can remove its own lock and socket, and polls 100 times
// at 50 ms, about 5 seconds, before SIGKILL. waitpid also reaps the child, so no zombie stays
// behind. Calling it again, or without a server, does nothing.
void Xvfb::Stop() {
    if (m_pid <= 0) return;
    kill(m_pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 100; ++i) {
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (m_pid > 0) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, &status, 0);
        m_pid = -1;
    }
    m_display.clear();
}

bool GrabWindow(const std::string& display, uint64_t window, Screenshot* out, std::string* why) {
    Connection c(display);
    if (!c.dpy) {
        *why = "cannot open display " + display;
        return false;
    }
    // Set after the connection opens and put back before it closes. The handler belongs to the
    // whole process, not to this display, so every path below runs through the restore at the end.
    auto previous = XSetErrorHandler(RecordError);
    g_xError = 0;
    bool ok = false;
    XWindowAttributes a{};
    if (!XGetWindowAttributes(c.dpy, static_cast<::Window>(window), &a) || g_xError) {
        *why = "no such window";
    } else if (a.map_state != IsViewable) {
        *why = "window is not viewable";
    } else if (XImage* img = XGetImage(c.dpy, static_cast<::Window>(window), 0, 0, static_cast<unsigned>(a.width),
                                       static_cast<unsigned>(a.height), AllPlanes, ZPixmap)) {
        // The channel positions come from the image's own masks, not from an assumed layout. A
        // channel that is not 8 bits wide is refused, as its value would not fit the byte it gets
        // in the result.
        const unsigned long masks[3] = {img->red_mask, img->green_mask, img->blue_mask};
        bool eightBit = true;
        for (unsigned long m : masks) eightBit = eightBit && std::popcount(m) == 8;
        if (!eightBit) {
            *why = "the server's visual does not have 8 bits per channel";
        } else {
            out->width = a.width;
            out->height = a.height;
            out->rgb.assign(static_cast<size_t>(a.width) * a.height, 0);
            int shifts[3];
            for (int i = 0; i < 3; ++i) shifts[i] = std::countr_zero(masks[i]);
            for (int y = 0; y < a.height; ++y)
                for (int x = 0; x < a.width; ++x) {
                    unsigned long p = XGetPixel(img, x, y);
                    uint32_t v = 0;
                    // Red, green and blue are shifted in from the top. With masks FF0000, FF00 and
                    // FF the shifts are 16, 8 and 0, and a pixel C63031 builds up as C6, C630,
                    // C63031.
                    for (int i = 0; i < 3; ++i) v = (v << 8) | static_cast<uint32_t>((p & masks[i]) >> shifts[i]);
                    out->rgb[static_cast<size_t>(y) * a.width + x] = v;
                }
            ok = true;
        }
        XDestroyImage(img);
    } else {
        *why = "XGetImage failed (X error " + std::to_string(g_xError) + ")";
    }
    // Errors arrive asynchronously, so outstanding ones are drawn out while RecordError is still
    // in place; later they would reach the previous handler.
    XSync(c.dpy, False);
    XSetErrorHandler(previous);
    return ok;
}

namespace {
// Looks only at direct children of the root, from the bottom of the stack up, so the lowest of
// several windows with the same title wins.
uint64_t FindTitled(::Display* dpy, const std::string& title) {
    auto previous = XSetErrorHandler(RecordError);
    ::Window root = DefaultRootWindow(dpy), parent = 0, *children = nullptr;
    unsigned int n = 0;
    uint64_t found = 0;
    if (XQueryTree(dpy, root, &root, &parent, &children, &n)) {
        for (unsigned int i = 0; i < n && !found; ++i) {
            // A window may vanish between the tree query and this look. Clearing the error for
            // each child makes such a window skip itself without spoiling the check of the next.
            g_xError = 0;
            XWindowAttributes a{};
            if (!XGetWindowAttributes(dpy, children[i], &a) || g_xError || a.map_state != IsViewable) continue;
            if (WindowTitle(dpy, children[i]) == title) found = children[i];
        }
        if (children) XFree(children);
    }
    XSync(dpy, False);
    XSetErrorHandler(previous);
    return found;
}
}  // namespace

uint64_t FindTopLevelByTitle(const std::string& display, const std::string& title) {
    Connection c(display);
    return c.dpy ? FindTitled(c.dpy, title) : 0;
}

bool CanConnect(const std::string& display) {
    Connection c(display);
    return c.dpy != nullptr;
}

uint64_t X11WindowOfSdl(void* sdlWindow) {
    if (!sdlWindow) return 0;
    SDL_SysWMinfo info;
    // SDL compares this version with its own before filling the structure, so it must be set
    // before the call. The subsystem is checked before the x11 member of the union is read.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(static_cast<SDL_Window*>(sdlWindow), &info) || info.subsystem != SDL_SYSWM_X11) return 0;
    return static_cast<uint64_t>(info.info.x11.window);
}

Cover::Cover(const std::string& display, int x, int y, int w, int h) {
    ::Display* dpy = XOpenDisplay(display.c_str());
    if (!dpy) return;
    m_dpy = dpy;
    XSetWindowAttributes a{};
    a.override_redirect = True;  // placed where asked, a window manager or not
    a.background_pixel = 0x00FF00FF;
    const ::Window root = DefaultRootWindow(dpy);
    const ::Window win = XCreateWindow(dpy, root, x, y, static_cast<unsigned>(w), static_cast<unsigned>(h), 0,
                                       CopyFromParent, InputOutput, CopyFromParent,
                                       CWOverrideRedirect | CWBackPixel, &a);
    // Exposure events must be selected before the window is mapped; otherwise the first Expose
    // would be missed and the loop below would wait forever.
    XSelectInput(dpy, win, ExposureMask);
    XMapRaised(dpy, win);
    // Mapped and painted before the caller looks at what it covers.
    for (XEvent e;;) {
        XNextEvent(dpy, &e);
        if (e.type == Expose && e.xexpose.window == win) break;
    }
    XSync(dpy, False);
    // Set only once the window has been exposed, so Shown() stays false when the display could not
    // be opened.
    m_window = win;
}

Cover::~Cover() {
    auto* dpy = static_cast<::Display*>(m_dpy);
    if (!dpy) return;
    if (m_window) XDestroyWindow(dpy, static_cast<::Window>(m_window));
    // Waits until the server has handled the destruction, so the covered area is already uncovered
    // when the destructor returns.
    XSync(dpy, False);
    XCloseDisplay(dpy);
}

bool WindowPlace(const std::string& display, uint64_t window, int* x, int* y) {
    Connection c(display);
    if (!c.dpy) return false;
    ::Window child = 0;
    // Translates the window's own origin (0, 0) to root coordinates, which also holds when a
    // window manager has put it inside a frame. child is required by the call but not used.
    return XTranslateCoordinates(c.dpy, static_cast<::Window>(window), DefaultRootWindow(c.dpy), 0, 0, x, y, &child);
}

XConnection::XConnection(const std::string& display) : m_dpy(XOpenDisplay(display.c_str())) {}

XConnection::~XConnection() {
    if (m_dpy) XCloseDisplay(static_cast<::Display*>(m_dpy));
}

uint64_t XConnection::FindTopLevelByTitle(const std::string& title) {
    return m_dpy ? FindTitled(static_cast<::Display*>(m_dpy), title) : 0;
}

uint64_t XConnection::TransientFor(uint64_t window) {
    ::Window owner = 0;
    if (!m_dpy || !XGetTransientForHint(static_cast<::Display*>(m_dpy), static_cast<::Window>(window), &owner)) return 0;
    return owner;
}

std::vector<std::string> XConnection::WindowHints(uint64_t window) {
    std::vector<std::string> out;
    auto* dpy = static_cast<::Display*>(m_dpy);
    if (!dpy) return out;
    for (const char* property : {"_NET_WM_STATE", "_NET_WM_WINDOW_TYPE"}) {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(dpy, static_cast<::Window>(window), XInternAtom(dpy, property, False), 0, 64, False,
                               XA_ATOM, &type, &format, &count, &after, &data) != Success || !data)
            continue;
        // Xlib hands back format 32 items as an array of C longs, 8 bytes each on 64-bit Linux, so
        // they are read as Atom and not as uint32_t.
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && format == 32; ++i)
            if (char* name = XGetAtomName(dpy, atoms[i])) {
                out.emplace_back(name);
                XFree(name);
            }
        XFree(data);
    }
    return out;
}

void XConnection::Raise(uint64_t window) {
    auto* dpy = static_cast<::Display*>(m_dpy);
    if (!dpy) return;
    XRaiseWindow(dpy, static_cast<::Window>(window));
    XSync(dpy, False);
}

// XQueryTree lists children from bottom to top, and skipping hidden or vanished windows keeps that
// order.
std::vector<uint64_t> XConnection::Stacking() {
    std::vector<uint64_t> out;
    auto* dpy = static_cast<::Display*>(m_dpy);
    if (!dpy) return out;
    auto previous = XSetErrorHandler(RecordError);
    ::Window root = DefaultRootWindow(dpy), parent = 0, *children = nullptr;
    unsigned int n = 0;
    if (XQueryTree(dpy, root, &root, &parent, &children, &n)) {
        for (unsigned int i = 0; i < n; ++i) {
            g_xError = 0;
            XWindowAttributes a{};
            if (XGetWindowAttributes(dpy, children[i], &a) && !g_xError && a.map_state == IsViewable)
                out.push_back(children[i]);
        }
        if (children) XFree(children);
    }
    XSync(dpy, False);
    XSetErrorHandler(previous);
    return out;
}

void XvfbTest::SetUp() {
    std::string why;
    // A failed start leaves SetUp here, before the environment is touched. The variables must be
    // set before SDL starts its video, and processes started later inherit them.
    ASSERT_TRUE(m_xvfb.Start(&why, m_screenW, m_screenH)) << why;
    setenv("DISPLAY", m_xvfb.Display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    unsetenv("WAYLAND_DISPLAY");
}

void XvfbTest::TearDown() { m_xvfb.Stop(); }

}  // namespace x11test
