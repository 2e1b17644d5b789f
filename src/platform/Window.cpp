/*
 * Models a small Win32-style window system: classes, windows, a message queue, timers, focus,
 * capture and key state live in one process-wide state, and a headless or SDL backend supplies the
 * real window. Input enters through the Inject functions, which mostly update key or cursor state
 * and queue a message. The main thread takes messages out with PeekMessage or GetMessage, and
 * Translate and Dispatch carry them on to the window procedures. Frames travel apart from this,
 * under their own lock, from PublishFrame to the readers of the latest one. Window procedures run
 * with the state mutex released, because they may call back into this layer.
 */
#include "platform/Window.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/FrameHandoff.h"
#include "platform/HeadlessHooks.h"
#include "platform/HeadlessWindow.h"
#include "platform/Ime.h"
#include "platform/MessageBox.h"
#include "platform/RefreshClock.h"
#include "platform/SdlWindow.h"
#include "platform/WinCodes.h"

namespace plat::win {
namespace {

// The frame is arithmetic only: ClientOf, ClientOrigin and AdjustWindowRect must use the same two
// sizes or client and outer rectangles stop matching.
constexpr int kCaptionHeight = 23;
constexpr int kDialogFrame = 3;
constexpr uint32_t kDoubleClickMs = 500;
// Full width of the box. The click test takes half of it, so the second press may lie 2 pixels
// away on either axis.
constexpr int kDoubleClickBox = 4;
// GetMessage looks again at least this often (a signal cannot wake a wait).
constexpr uint32_t kGetMessageWaitMs = 50;

struct ClassRec {
    WndProc proc = nullptr;
    uint32_t style = 0;
};

// proc and classStyle are copied from the class at creation, so dispatching needs no class lookup.
// outer is in screen coordinates with the frame included; the client area is not stored but
// derived from outer and style.
struct WindowRec {
    std::string className;
    WndProc proc = nullptr;
    uint32_t classStyle = 0;
    uint32_t style = 0;
    Rect outer;
    Wnd parent = 0;
    bool visible = false;
    std::string text;
    int codePage = 0;
};

// last is the time the timer was set or last fired. The timer is due once now - last reaches
// period.
struct TimerRec {
    Wnd wnd = 0;
    uint32_t id = 0;
    uint32_t period = 0;
    uint32_t last = 0;
};

// The latest press that may still become the first half of a double click; valid is cleared once
// it has been used.
struct ClickRec {
    bool valid = false;
    uint32_t time = 0;
    int x = 0, y = 0;
    Button button = Button::Left;
};

struct State {
    // Not recursive: nothing that takes it may be called while it is held. PostLocked, KeyTarget,
    // MouseTarget and MouseKeyFlags take no lock and expect the caller to hold it.
    std::mutex mutex;  // queue, windows, timers, keys
    std::deque<Msg> queue;
    bool quitPending = false;
    int quitCode = 0;
    std::map<std::string, ClassRec> classes;
    std::map<Wnd, WindowRec> windows;
    // Counts up from 1 and is not put back by ResetForTest, so 0 can mean no window and a handle
    // from before a reset does not name a new window.
    Wnd nextWnd = 1;
    Wnd mainWnd = 0;
    std::vector<TimerRec> timers;
    Wnd focus = 0;
    Wnd capture = 0;
    // Indexed by virtual-key code, mouse buttons included. It changes when input is injected, not
    // when its message is read, so it can run ahead of the queue.
    bool keys[256] = {};
    Point cursor;  // client position of the main window
    ClickRec lastClick;
    std::thread::id mainThread;
    bool mainThreadSet = false;
    int processorOverride = 0;
    // Stands in for the steady clock when set. It is called with the mutex held in several places,
    // so it must not call back into this layer.
    std::function<uint32_t()> clock;
    std::function<std::string(std::string_view, int)> toUtf8;
    std::function<std::string(std::string_view)> toClient;

    std::mutex frameMutex;
    SharedFrame frame;

    std::mutex backendMutex;
    std::unique_ptr<Backend> backend;
};

State& S() {
    static State* s = new State;  // lives to the end of the process: threads may post late
    return *s;
}

uint32_t SteadyMs() { return plat::clock::Ms(); }

// Falls back to a headless backend when none was chosen before the first use. The lock covers only
// the lookup, so the backend must not be replaced while a caller still uses the reference.
Backend& B() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.backendMutex);
    if (!s.backend) s.backend = MakeHeadlessBackend();
    return *s.backend;
}

// Hands the pointer out so that the caller can run the procedure unlocked; null for a window that
// does not exist or is already destroyed.
WndProc ProcOf(Wnd wnd) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.windows.find(wnd);
    return it == s.windows.end() ? nullptr : it->second.proc;
}

std::string Utf8Of(std::string_view narrow, int codePage) {
    State& s = S();
    if (s.toUtf8) return s.toUtf8(narrow, codePage);
    return text::ToMbString(text::kCpUtf8, text::ToWideString(codePage, narrow));
}

// Size only, placed at (0, 0). With a caption, an outer 806x629 leaves a client of 800x600. A
// window smaller than its frame gets 0, not a negative size.
Rect ClientOf(const WindowRec& w) {
    Rect r{0, 0, w.outer.Width(), w.outer.Height()};
    if (w.style & WS_CAPTION) {
        r.right -= 2 * kDialogFrame;
        r.bottom -= kCaptionHeight + 2 * kDialogFrame;
    }
    r.right = std::max(r.right, 0);
    r.bottom = std::max(r.bottom, 0);
    return r;
}

// In screen coordinates: an outer corner at (100, 50) with a caption puts the client at (103, 76).
Point ClientOrigin(const WindowRec& w) {
    if (w.style & WS_CAPTION) return {w.outer.left + kDialogFrame, w.outer.top + kCaptionHeight + kDialogFrame};
    return {w.outer.left, w.outer.top};
}

// Reads the key table, so a button's new state must be stored before this is called: a left press
// then carries MK_LBUTTON and its release does not.
uintptr_t MouseKeyFlags() {
    State& s = S();
    uintptr_t f = 0;
    if (s.keys[VK_LBUTTON]) f |= MK_LBUTTON;
    if (s.keys[VK_RBUTTON]) f |= MK_RBUTTON;
    if (s.keys[0x04]) f |= MK_MBUTTON;
    if (s.keys[VK_SHIFT]) f |= MK_SHIFT;
    if (s.keys[VK_CONTROL]) f |= MK_CONTROL;
    return f;
}

// Yields 0 when there is neither a focused nor a main window; a message queued for 0 is dropped by
// Dispatch.
Wnd KeyTarget() {
    State& s = S();
    return s.focus ? s.focus : s.mainWnd;
}

// There is no hit test by position: a window other than the main one gets injected moves and
// buttons only while it holds the capture.
Wnd MouseTarget() {
    State& s = S();
    return s.capture ? s.capture : s.mainWnd;
}

// Stamps the time and the cursor at posting, so a message read late still tells when and where it
// happened. Waking the backend is left to the caller, after the mutex is released.
void PostLocked(State& s, Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp) {
    Msg m;
    m.wnd = wnd;
    m.msg = msg;
    m.wp = wp;
    m.lp = lp;
    m.time = s.clock ? s.clock() : SteadyMs();
    m.pt = s.cursor;
    s.queue.push_back(m);
}

}  // namespace

void UseHeadless() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.backendMutex);
    s.backend = MakeHeadlessBackend();
    dialog::SetHeadless(true);  // no display: boxes are recorded and answered, not shown
}

// A failed start still leaves a working backend, the headless one, and reports false.
bool UseSdl() {
    auto sdl = MakeSdlBackend();
    State& s = S();
    std::lock_guard<std::mutex> lock(s.backendMutex);
    if (!sdl) {
        s.backend = MakeHeadlessBackend();
        return false;
    }
    s.backend = std::move(sdl);
    dialog::SetHeadless(false);  // boxes are real once there is a display
    DisplayRefresh().SetRate(SdlRefreshRate());
    return true;
}

bool IsHeadless() { return B().IsHeadless(); }
Backend* CurrentBackend() { return &B(); }

// Windows vanish without WM_DESTROY, and the calling thread becomes the main one. The text
// converters are kept. The state and frame locks are taken one after the other, not nested.
void ResetForTest() {
    State& s = S();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.queue.clear();
        s.quitPending = false;
        s.quitCode = 0;
        s.classes.clear();
        s.windows.clear();
        s.mainWnd = 0;
        s.timers.clear();
        s.focus = 0;
        s.capture = 0;
        std::fill(std::begin(s.keys), std::end(s.keys), false);
        s.cursor = {};
        s.lastClick = {};
        s.mainThread = std::this_thread::get_id();
        s.mainThreadSet = true;
        s.processorOverride = 0;
        s.clock = nullptr;
    }
    {
        std::lock_guard<std::mutex> lock(s.frameMutex);
        s.frame = SharedFrame{};
    }
    UseHeadless();
}

void SetClock(std::function<uint32_t()> ms) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.clock = std::move(ms);
}

uint32_t NowMs() {
    State& s = S();
    std::function<uint32_t()> c;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        c = s.clock;
    }
    return c ? c() : SteadyMs();
}

// A name already taken is refused and keeps its first procedure.
bool RegisterClass(std::string_view name, WndProc proc, uint32_t classStyle) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::string key(name);
    if (s.classes.count(key)) return false;
    s.classes[key] = ClassRec{proc, classStyle};
    return true;
}

bool ClassExists(std::string_view name) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.classes.count(std::string(name)) != 0;
}

// The order matters: the record is stored first, because Send finds the procedure through it; then
// the main window is opened in the backend, WM_CREATE is sent, and the window is shown last. A
// failure after the record is stored takes it out again and returns 0.
Wnd CreateWindow(std::string_view className, std::string_view title, uint32_t style, int x, int y,
                 int width, int height, Wnd parent, int codePage) {
    State& s = S();
    Wnd wnd = 0;
    bool isMain = false;
    Rect client;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        auto it = s.classes.find(std::string(className));
        if (it == s.classes.end()) return 0;
        WindowRec w;
        w.className = std::string(className);
        w.proc = it->second.proc;
        w.classStyle = it->second.style;
        w.style = style;
        w.outer = {x, y, x + width, y + height};
        w.parent = parent;
        w.text = std::string(title);
        w.codePage = codePage;
        wnd = s.nextWnd++;
        client = ClientOf(w);
        s.windows[wnd] = w;
        // While there is no main window, the first one without a parent and without WS_POPUP takes
        // the role. It alone gets a real window from the backend; the others exist just as
        // records.
        if (parent == 0 && s.mainWnd == 0 && !(style & WS_POPUP)) {
            s.mainWnd = wnd;
            isMain = true;
        }
    }
    if (isMain) {
        Rect outer = WindowRect(wnd);
        WindowRec copy;
        {
            std::lock_guard<std::mutex> lock(s.mutex);
            copy = s.windows[wnd];
        }
        Point origin = ClientOrigin(copy);
        // The backend is given the client area's place and size, not the outer rectangle.
        if (!B().OpenWindow(Utf8Of(title, codePage), origin.x, origin.y, client.Width(), client.Height())) {
            std::lock_guard<std::mutex> lock(s.mutex);
            s.windows.erase(wnd);
            s.mainWnd = 0;
            return 0;
        }
        (void)outer;
    }
    // As in Win32, -1 from WM_CREATE refuses the window. It then gets WM_DESTROY as well, through
    // DestroyWindow.
    if (Send(wnd, WM_CREATE, 0, 0) == -1) {
        DestroyWindow(wnd);
        return 0;
    }
    if (style & WS_VISIBLE) ShowWindow(wnd, SW_SHOW);
    return wnd;
}

// WM_DESTROY goes out while the record still exists, so the procedure can still query its window.
// Timers, focus and capture are cleared afterwards so that none of them names a dead handle.
// Messages already queued for the window stay there, and Dispatch drops them because it finds no
// procedure.
bool DestroyWindow(Wnd wnd) {
    State& s = S();
    if (!IsWindow(wnd)) return false;
    Send(wnd, WM_DESTROY, 0, 0);
    bool wasMain = false;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.timers.erase(std::remove_if(s.timers.begin(), s.timers.end(), [&](const TimerRec& t) { return t.wnd == wnd; }),
                       s.timers.end());
        if (s.focus == wnd) s.focus = 0;
        if (s.capture == wnd) s.capture = 0;
        wasMain = (s.mainWnd == wnd);
        if (wasMain) s.mainWnd = 0;
        s.windows.erase(wnd);
    }
    if (wasMain) B().CloseWindow();
    return true;
}

bool IsWindow(Wnd wnd) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    return wnd != 0 && s.windows.count(wnd) != 0;
}

Wnd MainWindow() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.mainWnd;
}

// Any command but SW_HIDE counts as showing, and the flag and the WS_VISIBLE bit change together.
// The main window takes the focus only if no window has it, so showing it again does not pull the
// focus away from another.
void ShowWindow(Wnd wnd, int cmd) {
    State& s = S();
    bool isMain = false;
    bool visible = cmd != SW_HIDE;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        auto it = s.windows.find(wnd);
        if (it == s.windows.end()) return;
        it->second.visible = visible;
        if (visible) it->second.style |= WS_VISIBLE;
        else it->second.style &= ~WS_VISIBLE;
        isMain = (wnd == s.mainWnd);
    }
    if (isMain) {
        B().ShowWindow(visible);
        // Showing a top-level window activates it and gives it the keyboard focus.
        if (visible && Focus() == 0) SetFocus(wnd);
    }
}

bool IsVisible(Wnd wnd) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.windows.find(wnd);
    return it != s.windows.end() && it->second.visible;
}

// Has the backend show a frame now instead of at the next PeekMessage. Windows other than the main
// one are left alone, having no backend window.
void UpdateWindow(Wnd wnd) {
    if (wnd == MainWindow()) B().ShowFrame();
}

// Replaces the bits and nothing else: IsVisible and the backend do not follow a changed
// WS_VISIBLE, while a changed WS_CAPTION alters what ClientRect returns at once.
void SetStyle(Wnd wnd, uint32_t style) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.windows.find(wnd);
    if (it != s.windows.end()) it->second.style = style;
}

uint32_t Style(Wnd wnd) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.windows.find(wnd);
    return it == s.windows.end() ? 0 : it->second.style;
}

// The rectangle is stored between the two position messages, so a handler of WM_WINDOWPOSCHANGING
// still reads the old one and a handler of WM_WINDOWPOSCHANGED the new. WM_MOVE carries the
// client's origin, not the outer corner.
void SetWindowPos(Wnd wnd, int x, int y, int width, int height) {
    State& s = S();
    if (!IsWindow(wnd)) return;
    WindowPos pos{wnd, 0, x, y, width, height, 0};
    Send(wnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<intptr_t>(&pos));
    WindowRec copy;
    bool isMain = false;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        // Looked up afresh, since the handler just called may have destroyed the window.
        auto it = s.windows.find(wnd);
        if (it == s.windows.end()) return;
        it->second.outer = {x, y, x + width, y + height};
        copy = it->second;
        isMain = (wnd == s.mainWnd);
    }
    Rect client = ClientOf(copy);
    Point origin = ClientOrigin(copy);
    if (isMain) B().SetGeometry(origin.x, origin.y, client.Width(), client.Height());
    Send(wnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<intptr_t>(&pos));
    Send(wnd, WM_MOVE, 0, MakeLParam(origin.x, origin.y));
}

Rect WindowRect(Wnd wnd) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.windows.find(wnd);
    return it == s.windows.end() ? Rect{} : it->second.outer;
}

Rect ClientRect(Wnd wnd) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.windows.find(wnd);
    return it == s.windows.end() ? Rect{} : ClientOf(it->second);
}

// The way back from ClientOf: with a caption, (0, 0, 800, 600) becomes (-3, -26, 803, 603), which
// is 806x629. Without one the rectangle comes back unchanged.
Rect AdjustWindowRect(Rect client, uint32_t style) {
    if (style & WS_CAPTION) {
        client.left -= kDialogFrame;
        client.right += kDialogFrame;
        client.top -= kCaptionHeight + kDialogFrame;
        client.bottom += kDialogFrame;
    }
    return client;
}

// The bytes are kept as given, along with their code page, and Text returns them unconverted. Only
// the title handed to the backend becomes UTF-8.
void SetText(Wnd wnd, std::string_view text, int codePage) {
    State& s = S();
    bool isMain = false;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        auto it = s.windows.find(wnd);
        if (it == s.windows.end()) return;
        it->second.text = std::string(text);
        it->second.codePage = codePage;
        isMain = (wnd == s.mainWnd);
    }
    if (isMain) B().SetTitle(Utf8Of(text, codePage));
}

std::string Text(Wnd wnd) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.windows.find(wnd);
    return it == s.windows.end() ? std::string() : it->second.text;
}

void SetTextConverter(std::function<std::string(std::string_view, int)> toUtf8) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.toUtf8 = std::move(toUtf8);
}

void SetInputTextConverter(std::function<std::string(std::string_view)> toClient) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.toClient = std::move(toClient);
}

std::string InputTextToClient(std::string_view utf8) {
    State& s = S();
    std::function<std::string(std::string_view)> c;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        c = s.toClient;
    }
    // Runs on a copy, outside the lock, so the converter is free to call this layer.
    if (c) return c(utf8);
    // Without a code-page table only plain ASCII can be passed on unchanged.
    std::string out;
    for (char ch : utf8)
        if (static_cast<unsigned char>(ch) < 0x80) out.push_back(ch);
    return out;
}

// May be called from any thread. The handle is not checked here. The wake follows the push, so a
// main thread roused by it finds the message in the queue.
void Post(Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp) {
    State& s = S();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        PostLocked(s, wnd, msg, wp, lp);
    }
    B().Wake();
}

// Matches by message and wp whatever the window, and keeps the order of the rest.
void DropPosted(uint32_t msg, uintptr_t wp) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.queue.erase(std::remove_if(s.queue.begin(), s.queue.end(), [&](const Msg& m) { return m.msg == msg && m.wp == wp; }),
                  s.queue.end());
}

// Sets a flag instead of queueing, so messages already posted are read before WM_QUIT. A second
// call before that only replaces the code.
void PostQuit(int code) {
    State& s = S();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.quitPending = true;
        s.quitCode = code;
    }
    B().Wake();
}

// Unless SetMainThread or ResetForTest ran earlier, the first thread to ask becomes the main one,
// so the real main thread has to get here before any worker.
bool IsMainThread() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.mainThreadSet) {
        s.mainThread = std::this_thread::get_id();
        s.mainThreadSet = true;
    }
    return s.mainThread == std::this_thread::get_id();
}

void SetMainThread() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.mainThread = std::this_thread::get_id();
    s.mainThreadSet = true;
}

// Pumps the backend first, so that fresh input can be returned by this same call, then offers
// posted messages, a pending quit and due timers in that order; a queue that never empties holds
// timers back. With remove false nothing is consumed and the next call may return the same
// message. Off the main thread it returns false without pumping.
bool PeekMessage(Msg& out, bool remove) {
    if (!IsMainThread()) return false;
    Backend& b = B();
    b.PumpEvents();
    b.ShowFrame();
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.queue.empty()) {
        out = s.queue.front();
        if (remove) s.queue.pop_front();
        return true;
    }
    uint32_t now = s.clock ? s.clock() : SteadyMs();
    if (s.quitPending) {
        out = Msg{};
        out.msg = WM_QUIT;
        out.wp = static_cast<uintptr_t>(s.quitCode);
        out.time = now;
        if (remove) s.quitPending = false;
        return true;
    }
    for (TimerRec& t : s.timers) {
        // Unsigned subtraction survives the 32-bit wrap: last 0xFFFFFFF0 and now 0x10 give 32 ms.
        if (now - t.last >= t.period) {
            out = Msg{};
            out.wnd = t.wnd;
            out.msg = WM_TIMER;
            out.wp = t.id;
            out.time = now;
            // Counts on from now, not from the time it was due, so missed ticks are not made up: a
            // 10 ms timer set at 0 and first read at 45 fires once and is next due at 55.
            if (remove) t.last = now;
            return true;
        }
    }
    return false;
}

// Returns -1 off the main thread, 0 for WM_QUIT and 1 for any other message. Each wait is cut
// short so that the backend is pumped regularly even when nothing wakes it.
int GetMessage(Msg& out) {
    if (!IsMainThread()) return -1;
    for (;;) {
        if (PeekMessage(out, true)) return out.msg == WM_QUIT ? 0 : 1;
        WaitMessage(kGetMessageWaitMs);
    }
}

// Returns at once when a message, a quit or a due timer is there to be read, and otherwise sleeps
// no longer than the nearest timer allows: asked for 50 ms with a 30 ms timer set 12 ms ago, it
// waits at most 18. The mutex is released before the wait, or no other thread could post.
void WaitMessage(uint32_t ms) {
    if (!IsMainThread()) return;
    State& s = S();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (!s.queue.empty() || s.quitPending) return;
        const uint32_t now = s.clock ? s.clock() : SteadyMs();
        for (const TimerRec& t : s.timers) {
            const uint32_t since = now - t.last;
            if (since >= t.period) return;
            ms = std::min(ms, t.period - since);
        }
    }
    if (ms == 0) return;
    // Every post, injected input and published frame wakes the backend (Backend::Wake).
    B().WaitEvents(ms);
}

// Makes characters for Backspace, Tab, Enter, Escape and Ctrl with a letter (Ctrl+C gives 3).
// Other keys yield none here; typed text comes in as WM_CHAR through InjectText.
bool Translate(const Msg& m) {
    if (m.msg != WM_KEYDOWN && m.msg != WM_SYSKEYDOWN) return false;
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    int vk = static_cast<int>(m.wp);
    int ch = -1;
    bool ctrl = s.keys[VK_CONTROL];
    bool alt = s.keys[VK_MENU];
    if (vk == VK_BACK) ch = 8;
    else if (vk == VK_TAB) ch = 9;
    else if (vk == VK_RETURN) ch = 13;
    else if (vk == VK_ESCAPE) ch = 27;
    else if (ctrl && !alt && vk >= 'A' && vk <= 'Z') ch = vk - 'A' + 1;
    if (ch < 0) return false;
    Msg c = m;
    c.msg = (m.msg == WM_SYSKEYDOWN) ? WM_SYSCHAR : WM_CHAR;
    c.wp = static_cast<uintptr_t>(ch);
    s.queue.push_front(c);  // the character comes before anything queued after the key
    return true;
}

intptr_t Dispatch(const Msg& m) {
    if (m.wnd == 0) return 0;
    WndProc proc = ProcOf(m.wnd);
    if (!proc) return 0;
    return proc(m.wnd, m.msg, m.wp, m.lp);
}

// Runs the procedure at once on the calling thread, past the queue, and so must not be called with
// the mutex held. A missing window gives 0, which looks the same as a procedure answering 0.
intptr_t Send(Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp) {
    WndProc proc = ProcOf(wnd);
    if (!proc) return 0;
    return proc(wnd, msg, wp, lp);
}

// Closing runs in steps: Alt+F4 posts WM_SYSCOMMAND, that sends WM_CLOSE, and that destroys the
// window. A procedure can halt it at any step by not passing the message on to here.
intptr_t DefProc(Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp) {
    switch (msg) {
    case WM_CLOSE:
        DestroyWindow(wnd);
        return 0;
    case WM_SYSCOMMAND:
        // Windows keeps the low four bits of this wp for its own use, so they are masked off
        // before the comparison.
        if ((wp & 0xFFF0) == SC_CLOSE) Send(wnd, WM_CLOSE, 0, 0);
        return 0;
    // VK_F1 + 3 is F4, and bit 29 of lp is the Alt flag that InjectKey sets.
    case WM_SYSKEYDOWN:
        // Alt+F4 closes the window.
        if (wp == static_cast<uintptr_t>(VK_F1 + 3) && (lp & (1 << 29))) Post(wnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
    case WM_SETTEXT:
        return 1;
    default:
        return 0;
    }
}

// Peeks without removing first, so a WM_QUIT stays pending for the loop that has to end on it. The
// result is 0 as well when there was nothing to do.
intptr_t PumpOneMessage() {
    Msg m;
    if (!PeekMessage(m, false) || m.msg == WM_QUIT) return 0;
    PeekMessage(m, true);
    Translate(m);
    return Dispatch(m);
}

size_t QueueLength() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.queue.size();
}

// Setting the same window and id again changes the period and restarts the count instead of adding
// a second timer. Periods below 10 ms are raised to 10; a period of 0 would be due at every look.
// A missing window is refused.
bool SetTimer(Wnd wnd, uint32_t id, uint32_t periodMs) {
    State& s = S();
    // Read before the lock, because NowMs takes the same mutex.
    uint32_t now = NowMs();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.windows.count(wnd)) return false;
    for (TimerRec& t : s.timers) {
        if (t.wnd == wnd && t.id == id) {
            t.period = std::max<uint32_t>(periodMs, 10);
            t.last = now;
            return true;
        }
    }
    s.timers.push_back(TimerRec{wnd, id, std::max<uint32_t>(periodMs, 10), now});
    return true;
}

// WM_TIMER is made up on reading and not stored in the queue, so no tick of this timer is left
// waiting after it is removed.
bool KillTimer(Wnd wnd, uint32_t id) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = std::find_if(s.timers.begin(), s.timers.end(), [&](const TimerRec& t) { return t.wnd == wnd && t.id == id; });
    if (it == s.timers.end()) return false;
    s.timers.erase(it);
    return true;
}

bool HasTimer(Wnd wnd, uint32_t id) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    return std::any_of(s.timers.begin(), s.timers.end(), [&](const TimerRec& t) { return t.wnd == wnd && t.id == id; });
}

Wnd Focus() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.focus;
}

// The new focus is stored before either window is told, so a handler that calls Focus already gets
// the new one. Setting the window that has the focus sends nothing. A result of 0 means either
// that nothing had the focus or that the window does not exist.
Wnd SetFocus(Wnd wnd) {
    State& s = S();
    Wnd old;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (wnd != 0 && !s.windows.count(wnd)) return 0;
        old = s.focus;
        if (old == wnd) return old;
        s.focus = wnd;
    }
    if (old) Send(old, WM_KILLFOCUS, wnd, 0);
    if (wnd) Send(wnd, WM_SETFOCUS, old, 0);
    return old;
}

void SetForeground(Wnd wnd) { SetFocus(wnd); }

// An unknown window leaves the present capture as it is.
void SetCapture(Wnd wnd) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.windows.count(wnd)) s.capture = wnd;
}

void ReleaseCapture() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.capture = 0;
}

Wnd Capture() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.capture;
}

// Adds the main window's client origin to the stored position: (10, 20) with the origin at (103,
// 76) gives (113, 96). Without a main window the stored position is returned as it is.
Point CursorPos() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.windows.find(s.mainWnd);
    if (it == s.windows.end()) return s.cursor;
    Point o = ClientOrigin(it->second);
    return {o.x + s.cursor.x, o.y + s.cursor.y};
}

bool KeyDown(int vk) {
    if (vk < 0 || vk > 255) return false;
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.keys[vk];
}

// No second key state is kept; both calls read the table as last injected.
bool AsyncKeyDown(int vk) { return KeyDown(vk); }

uint32_t KeyboardLayout() { return ime::CurrentLayout(); }  // the edition's layout

int WheelScrollLines() { return 3; }

// The caption and frame sizes are the ones ClientOf subtracts, so a caller that adds them to a
// client size gets a matching outer size. An index not listed gives 0.
int Metric(int index) {
    switch (index) {
    case SM_CXSCREEN: return DesktopSize().x;
    case SM_CYSCREEN: return DesktopSize().y;
    case SM_CYCAPTION: return kCaptionHeight;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return kDialogFrame;
    case SM_CXHSCROLL:
    case SM_CYVSCROLL: return 17;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return kDoubleClickBox;
    default: return 0;
    }
}

int ProcessorCount() {
    State& s = S();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.processorOverride > 0) return s.processorOverride;
    }
    // The standard library may answer 0 when it cannot tell, and callers are given at least 1.
    unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : static_cast<int>(n);
}

void SetProcessorCountForTest(int n) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.processorOverride = n;
}

// A real backend that lists no modes falls back to the headless list.
std::vector<DisplayMode> DisplayModes() {
    Backend& b = B();
    if (!b.IsHeadless()) {
        auto modes = SdlDisplayModes();
        if (!modes.empty()) return modes;
    }
    return HeadlessDisplayModes();
}

Point DesktopSize() { return B().DesktopSize(); }

// Copies the rows into a buffer of its own, so the caller may reuse its pixels on return. Padding
// is dropped: 100 pixels of 4 bytes at a pitch of 512 are stored at a pitch of 400. A null
// pointer, an empty size or a pitch shorter than a row publishes nothing.
void PublishFrame(const void* pixels, int width, int height, int pitchBytes, PixelFormat format) {
    if (!pixels || width <= 0 || height <= 0) return;
    int bpp = (format == PixelFormat::A8R8G8B8) ? 4 : 2;
    size_t row = static_cast<size_t>(width) * bpp;
    if (pitchBytes < static_cast<int>(row)) return;
    auto bytes = std::make_shared<std::vector<uint8_t>>(row * height);
    const uint8_t* src = static_cast<const uint8_t*>(pixels);
    for (int y = 0; y < height; ++y)
        std::memcpy(bytes->data() + row * y, src + static_cast<size_t>(pitchBytes) * y, row);
    PublishFrame(FrameBytes(std::move(bytes)), width, height, static_cast<int>(row), format);
}

// Takes the buffer as it is, without a copy, so its bytes must not change while readers may hold
// it. A width of 100 at 4 bytes, 3 rows and a pitch of 512 needs 2 * 512 + 400 = 1424 bytes; a
// smaller buffer is refused and the previous frame stays.
void PublishFrame(FrameBytes pixels, int width, int height, int pitchBytes, PixelFormat format) {
    if (!pixels || width <= 0 || height <= 0) return;
    int bpp = (format == PixelFormat::A8R8G8B8) ? 4 : 2;
    size_t row = static_cast<size_t>(width) * bpp;
    if (pitchBytes < static_cast<int>(row)) return;
    // The last row need not be padded out to the pitch.
    if (pixels->size() < static_cast<size_t>(pitchBytes) * (height - 1) + row) return;
    State& s = S();
    FrameBytes previous;  // released outside the lock
    {
        std::lock_guard<std::mutex> lock(s.frameMutex);
        s.frame.width = width;
        s.frame.height = height;
        s.frame.format = format;
        s.frame.pitch = pitchBytes;
        previous = std::move(s.frame.pixels);
        s.frame.pixels = std::move(pixels);
        // Goes up by one for each accepted frame, so a reader can tell a new frame by comparing
        // serials.
        ++s.frame.serial;
        // Under the frame's lock, so that a reader of the latest frame finds its texts with it.
        headless::NoteFramePublished(s.frame.serial);
    }
    B().Wake();
}

uint64_t LatestFrameSerial() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.frameMutex);
    return s.frame.serial;
}

// Copies the record, not the pixels. The reader's share keeps the buffer alive after a newer frame
// has replaced it.
SharedFrame LatestSharedFrame() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.frameMutex);
    return s.frame;
}

Frame LatestFrame() {
    // A reader's own copy, rows tightly packed.
    const SharedFrame f = LatestSharedFrame();
    Frame out;
    out.width = f.width;
    out.height = f.height;
    out.format = f.format;
    out.serial = f.serial;
    if (!f.pixels) return out;
    const size_t row = static_cast<size_t>(f.width) * (f.format == PixelFormat::A8R8G8B8 ? 4 : 2);
    out.pixels.resize(row * f.height);
    for (int y = 0; y < f.height; ++y) std::memcpy(out.pixels.data() + row * y, f.Row(y), row);
    return out;
}

// Stores the key state first, then builds the Win32 lParam from it: repeat count 1, scan code from
// bit 16, extended key in bit 24, Alt in 29, previously down in 30, released in 31. Enter with
// scan code 0x1C gives 0x001C0001 when pressed and 0xC01C0001 when released.
void InjectKey(int vk, int scanCode, bool extended, bool down) {
    if (vk <= 0 || vk > 255) return;
    State& s = S();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        // Must be read before the table changes: a press of a key already down is a repeat and is
        // marked by bit 30.
        bool prev = s.keys[vk];
        s.keys[vk] = down;
        // The side-specific codes follow the generic ones.
        if (vk == VK_SHIFT) s.keys[scanCode == 0x36 ? VK_RSHIFT : VK_LSHIFT] = down;
        // Right Ctrl and right Alt are told by the extended flag, unlike Shift, which goes by its
        // scan code.
        if (vk == VK_CONTROL) s.keys[extended ? VK_RCONTROL : VK_LCONTROL] = down;
        if (vk == VK_MENU) s.keys[extended ? VK_RMENU : VK_LMENU] = down;
        bool alt = s.keys[VK_MENU];
        bool ctrl = s.keys[VK_CONTROL];
        // Releasing Alt has already cleared it in the table, so the Alt key itself is tested as
        // well to make its release a system message. With Ctrl held too, Alt combinations stay
        // ordinary key messages, F10 excepted.
        bool sys = (alt && !ctrl) || vk == VK_F10 || (vk == VK_MENU && !ctrl);
        uint32_t lp = 1u | ((static_cast<uint32_t>(scanCode) & 0xFF) << 16);
        if (extended) lp |= 1u << 24;
        if (alt) lp |= 1u << 29;
        if (down) {
            if (prev) lp |= 1u << 30;
        } else {
            lp |= (1u << 30) | (1u << 31);
        }
        uint32_t msg = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
        PostLocked(s, KeyTarget(), msg, static_cast<uintptr_t>(vk), static_cast<intptr_t>(lp));
    }
    B().Wake();
}

// Posts one WM_CHAR per byte, so a two-byte character arrives as two messages. The lock is held
// over the whole text, and no other thread's post can fall between its bytes.
void InjectText(std::string_view bytes) {
    State& s = S();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        for (unsigned char c : bytes) PostLocked(s, KeyTarget(), WM_CHAR, c, 1);
    }
    B().Wake();
}

void InjectMouseMove(int x, int y) {
    State& s = S();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        // Set before posting, because PostLocked copies the cursor into the message.
        s.cursor = {x, y};
        PostLocked(s, MouseTarget(), WM_MOUSEMOVE, MouseKeyFlags(), MakeLParam(x, y));
    }
    B().Wake();
}

// A double click replaces the second press: down, up, double click, up. It needs a target whose
// class has CS_DBLCLKS; the middle button sends a plain press each time.
void InjectMouseButton(Button b, bool down, int x, int y) {
    State& s = S();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.cursor = {x, y};
        int vk = b == Button::Left ? VK_LBUTTON : b == Button::Right ? VK_RBUTTON : 0x04;
        s.keys[vk] = down;
        uint32_t msg;
        if (down) {
            uint32_t now = s.clock ? s.clock() : SteadyMs();
            bool dbl = false;
            auto it = s.windows.find(MouseTarget());
            bool classWantsDbl = it != s.windows.end() && (it->second.classStyle & CS_DBLCLKS);
            // After a press at (100, 100) at 1000 ms, the same button at (102, 99) at 1500 ms
            // makes a double click, while (103, 100) lies too far off and starts a new pair.
            if (classWantsDbl && s.lastClick.valid && s.lastClick.button == b &&
                now - s.lastClick.time <= kDoubleClickMs && std::abs(x - s.lastClick.x) <= kDoubleClickBox / 2 &&
                std::abs(y - s.lastClick.y) <= kDoubleClickBox / 2) {
                dbl = true;
                s.lastClick.valid = false;  // a third click starts a new pair
            } else {
                s.lastClick = ClickRec{true, now, x, y, b};
            }
            if (b == Button::Left) msg = dbl ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
            else if (b == Button::Right) msg = dbl ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN;
            else msg = WM_MBUTTONDOWN;
        } else {
            msg = b == Button::Left ? WM_LBUTTONUP : b == Button::Right ? WM_RBUTTONUP : WM_MBUTTONUP;
        }
        PostLocked(s, MouseTarget(), msg, MouseKeyFlags(), MakeLParam(x, y));
    }
    B().Wake();
}

// Unlike moves and buttons, the wheel goes to the focused window and carries screen coordinates,
// as WM_MOUSEWHEEL does in Win32.
void InjectWheel(int notches, int x, int y) {
    State& s = S();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.cursor = {x, y};
        Point screen{x, y};
        auto it = s.windows.find(s.mainWnd);
        if (it != s.windows.end()) {
            Point o = ClientOrigin(it->second);
            screen = {o.x + x, o.y + y};
        }
        // Held keys go in the low word and the signed distance in the high one: one notch of -1 is
        // -120, or 0xFF88.
        uintptr_t wp = static_cast<uintptr_t>(MakeLParam(static_cast<int>(MouseKeyFlags()), notches * WHEEL_DELTA));
        PostLocked(s, KeyTarget(), WM_MOUSEWHEEL, wp, MakeLParam(screen.x, screen.y));
    }
    B().Wake();
}

void InjectFocus(bool gained) {
    Wnd main = MainWindow();
    if (gained) {
        if (main) SetFocus(main);
    } else {
        // The keys are cleared after WM_KILLFOCUS has gone out, and no key-up messages are made
        // for them.
        SetFocus(0);
        State& s = S();
        std::lock_guard<std::mutex> lock(s.mutex);
        // Keys held while the window loses focus are released as far as the game sees.
        std::fill(std::begin(s.keys), std::end(s.keys), false);
    }
}

// Posted rather than sent, so the close waits its turn behind earlier input and runs where the
// queue is read.
void InjectClose() {
    Wnd main = MainWindow();
    if (main) Post(main, WM_CLOSE, 0, 0);
}

// (x, y) is the client's new origin, and the outer rectangle moves by the same distance with its
// size unchanged: from origin (103, 76) to (203, 76), the outer left goes from 100 to 200. In
// contrast to SetWindowPos, the backend's geometry is not set and no WM_WINDOWPOSCHANGING is sent.
void InjectMove(int x, int y) {
    State& s = S();
    Wnd main = MainWindow();
    if (!main) return;
    WindowRec copy;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        auto it = s.windows.find(main);
        if (it == s.windows.end()) return;
        Rect& o = it->second.outer;
        Point origin = ClientOrigin(it->second);
        int dx = x - origin.x, dy = y - origin.y;
        o = {o.left + dx, o.top + dy, o.right + dx, o.bottom + dy};
        copy = it->second;
    }
    WindowPos pos{main, 0, copy.outer.left, copy.outer.top, copy.outer.Width(), copy.outer.Height(), 0};
    Send(main, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<intptr_t>(&pos));
    Send(main, WM_MOVE, 0, MakeLParam(x, y));
}

}  // namespace plat::win
