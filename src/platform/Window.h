#pragma once
// Windows, window classes and the one message queue of the main thread.
//
// Every source of messages (the SDL event translator, socket notifications, timers, posts
// from other threads, test injection) lands in one queue. Peek with and without removal,
// Get, Translate and Dispatch behave as the game's loops expect of Win32.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat::win {

using Wnd = uint32_t;  // 0 = none
using WndProc = intptr_t (*)(Wnd, uint32_t msg, uintptr_t wp, intptr_t lp);

struct Point {
    int x = 0, y = 0;
};
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};
struct Msg {
    Wnd wnd = 0;
    uint32_t msg = 0;
    uintptr_t wp = 0;
    intptr_t lp = 0;
    uint32_t time = 0;
    Point pt;
};
// Position record of WM_WINDOWPOSCHANGING / WM_WINDOWPOSCHANGED (lParam points at it).
struct WindowPos {
    Wnd wnd = 0;
    Wnd after = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    uint32_t flags = 0;
};
struct DisplayMode {
    int width = 0, height = 0, bitsPerPixel = 32, frequency = 60;
};

// Packs two 16-bit values as Windows' MAKELPARAM does; the words read back the same way.
inline intptr_t MakeLParam(int lo, int hi) {
    return static_cast<intptr_t>(static_cast<uint32_t>((static_cast<uint32_t>(lo) & 0xFFFFu) |
                                                       ((static_cast<uint32_t>(hi) & 0xFFFFu) << 16)));
}
inline uint16_t LoWord(uintptr_t v) { return static_cast<uint16_t>(v & 0xFFFF); }
inline uint16_t HiWord(uintptr_t v) { return static_cast<uint16_t>((v >> 16) & 0xFFFF); }

// What a backend provides for the one main window; the queue logic is shared.
class Backend {
public:
    virtual ~Backend() = default;
    virtual bool IsHeadless() const = 0;
    // Creates the real main window with the given client size at the given outer position.
    virtual bool OpenWindow(const std::string& titleUtf8, int x, int y, int clientW, int clientH) = 0;
    virtual void CloseWindow() = 0;
    virtual void SetTitle(const std::string& titleUtf8) = 0;
    virtual void SetGeometry(int x, int y, int clientW, int clientH) = 0;
    virtual void ShowWindow(bool visible) = 0;
    // Moves waiting OS events into the queue; main thread only.
    virtual void PumpEvents() = 0;
    // Waits up to ms for an OS event or a wake-up; main thread only.
    virtual void WaitEvents(uint32_t ms) = 0;
    // Wakes a WaitEvents from any thread.
    virtual void Wake() = 0;
    // Shows the latest published frame; main thread only.
    virtual void ShowFrame() = 0;
    virtual Point DesktopSize() const = 0;
};

// Chooses the backend; the first call of any window function picks headless when none was set.
void UseHeadless();
bool UseSdl();  // false when SDL cannot start a video driver (then headless is used)
bool IsHeadless();
Backend* CurrentBackend();
// Drops every window, class, timer, queued message and the quit state (tests).
void ResetForTest();

// Time source for message times and timers (milliseconds, wrapping at 2^32).
void SetClock(std::function<uint32_t()> ms);
uint32_t NowMs();

// Window classes and windows. Narrow texts are in the code page given.
bool RegisterClass(std::string_view name, WndProc proc, uint32_t classStyle);
bool ClassExists(std::string_view name);
Wnd CreateWindow(std::string_view className, std::string_view title, uint32_t style, int x, int y,
                 int width, int height, Wnd parent, int codePage);
bool DestroyWindow(Wnd wnd);
bool IsWindow(Wnd wnd);
Wnd MainWindow();
void ShowWindow(Wnd wnd, int cmd);
bool IsVisible(Wnd wnd);
void UpdateWindow(Wnd wnd);
void SetStyle(Wnd wnd, uint32_t style);
uint32_t Style(Wnd wnd);
// Places the window (outer rectangle); sends WM_WINDOWPOSCHANGING/CHANGED and WM_MOVE.
void SetWindowPos(Wnd wnd, int x, int y, int width, int height);
Rect WindowRect(Wnd wnd);
Rect ClientRect(Wnd wnd);
// Outer rectangle of a client rectangle for a style (caption and dialog frame).
Rect AdjustWindowRect(Rect client, uint32_t style);
void SetText(Wnd wnd, std::string_view text, int codePage);
std::string Text(Wnd wnd);  // narrow text as last set
void SetTextConverter(std::function<std::string(std::string_view narrow, int codePage)> toUtf8);
// Typed text arrives as UTF-8 and reaches the window as bytes of the client code page.
void SetInputTextConverter(std::function<std::string(std::string_view utf8)> toClient);
std::string InputTextToClient(std::string_view utf8);

// The queue.
void Post(Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp);  // any thread
void PostQuit(int code);
bool PeekMessage(Msg& out, bool remove);  // main thread; other threads find nothing
// Takes every queued message of that number and first word out of the queue, whatever window.
void DropPosted(uint32_t msg, uintptr_t wp);  // any thread
int GetMessage(Msg& out);                 // 0 on WM_QUIT; main thread
// Sleeps until a message may be waiting (a post from any thread, an OS event, the quit
// request, a timer coming due) or ms have passed; at once when one waits. Main thread only.
void WaitMessage(uint32_t ms);
bool Translate(const Msg& m);
intptr_t Dispatch(const Msg& m);
intptr_t Send(Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp);  // direct call on this thread
intptr_t DefProc(Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp);
size_t QueueLength();
// Takes, translates and dispatches one waiting message (WM_QUIT stays queued); dispatch result or 0.
intptr_t PumpOneMessage();
bool IsMainThread();
void SetMainThread();  // the thread that calls this owns the queue (first user by default)

// Timers: WM_TIMER with the id, when nothing else waits.
bool SetTimer(Wnd wnd, uint32_t id, uint32_t periodMs);
bool KillTimer(Wnd wnd, uint32_t id);
bool HasTimer(Wnd wnd, uint32_t id);

// Focus, capture, keys and cursor.
Wnd Focus();
Wnd SetFocus(Wnd wnd);
void SetForeground(Wnd wnd);
void SetCapture(Wnd wnd);
void ReleaseCapture();
Wnd Capture();
Point CursorPos();  // screen position
bool KeyDown(int vk);
bool AsyncKeyDown(int vk);
uint32_t KeyboardLayout();

// System values.
int Metric(int index);
// Lines a wheel notch scrolls (SPI_GETWHEELSCROLLLINES): the Windows default, 3.
int WheelScrollLines();
int ProcessorCount();
void SetProcessorCountForTest(int n);  // 0 = ask the system
std::vector<DisplayMode> DisplayModes();
Point DesktopSize();

// The latest finished frame: the device publishes it from any thread, the main thread shows it.
enum class PixelFormat { R5G6B5, X1R5G5B5, A8R8G8B8 };
void PublishFrame(const void* pixels, int width, int height, int pitchBytes, PixelFormat format);
struct Frame {
    int width = 0, height = 0;
    PixelFormat format = PixelFormat::R5G6B5;
    std::vector<uint8_t> pixels;  // tightly packed rows
    uint64_t serial = 0;          // 0 = nothing published yet
};
Frame LatestFrame();
uint64_t LatestFrameSerial();

// Input from a backend or a test, turned into the Windows messages the game compares.
// Scan code is set-1 (extended keys flagged separately).
void InjectKey(int vk, int scanCode, bool extended, bool down);
void InjectText(std::string_view bytes);  // WM_CHAR per byte, in the client code page
enum class Button { Left, Right, Middle };
void InjectMouseMove(int x, int y);
void InjectMouseButton(Button b, bool down, int x, int y);
void InjectWheel(int notches, int x, int y);
void InjectFocus(bool gained);
void InjectClose();
void InjectMove(int x, int y);

}  // namespace plat::win
