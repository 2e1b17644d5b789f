/*
 * Keeps one process-wide input state that SDL events or direct setter calls fill and that Keyboard
 * and Joystick objects copy out on request. Acquiring stores the current focus epoch in the
 * device, and a read succeeds only while the window is focused and that epoch is still current.
 * Losing focus advances the epoch, so earlier acquisitions lapse without the state having to know
 * its devices. The mutex is not recursive, so the setters and reads, which lock it themselves,
 * must not be called with it held.
 */
#include "platform/Input.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace plat::input {

namespace {

struct State {
    std::mutex mutex;
    uint8_t keys[256] = {};
    JoyState joy;
    bool focused = true;
    // Starts at 1 so that a device's 0, meaning not acquired, can never match it.
    uint64_t epoch = 1;  // grows at every focus loss
    bool joyPresent = false;
    // SDL's instance id of the open controller; -1 means none, and controller events with another
    // id are ignored.
    int32_t sdlJoyId = -1;
    int headless = -1;  // -1: not chosen yet
};

State& S() {
    static State s;
    return s;
}

// The environment is consulted once, on the first call that finds no choice made. A SetHeadless
// call before that wins, and one after it replaces the stored answer.
bool Headless() {
    State& s = S();
    if (s.headless < 0) {
        const char* env = std::getenv("PLAT_BACKEND");
        s.headless = env && std::strcmp(env, "headless") == 0 ? 1 : 0;
    }
    return s.headless == 1;
}

// Full deflection of 32767 gives 1000 and 16384 gives 500. Division truncates toward zero, so raw
// values from -32 to 32 read as 0, and -32768 gives -1000.
int32_t ScaleAxis(int16_t v) {
    return std::clamp<int32_t>(static_cast<int32_t>(v) * 1000 / 32767, -1000, 1000);
}

// SDL scancode -> DirectInput scan code.
struct DikTable {
    // Entries left at 0 mean the key has no DirectInput code.
    uint8_t map[SDL_NUM_SCANCODES] = {};
    DikTable() {
        const char* letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        const uint8_t letterDik[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                       0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                       0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
        // Relies on SDL numbering A to Z consecutively. The codes in letterDik follow the
        // keyboard's rows instead, so they have to be listed one by one.
        for (int i = 0; letters[i]; ++i) map[SDL_SCANCODE_A + i] = letterDik[i];
        // SDL places 0 after 9, as the DirectInput codes do, so the key 0 is reached at i = 9 and
        // gets 0x0B.
        for (int i = 0; i < 10; ++i) map[SDL_SCANCODE_1 + i] = static_cast<uint8_t>(0x02 + i);  // 1..9, 0
        // Covers F1 to F10, 0x3B to 0x44. F11 and later break the run and are in the pairs below.
        for (int i = 0; i < 10; ++i) map[SDL_SCANCODE_F1 + i] = static_cast<uint8_t>(0x3B + i);
        const struct { int sdl; uint8_t dik; } pairs[] = {
            {SDL_SCANCODE_ESCAPE, 0x01},       {SDL_SCANCODE_MINUS, 0x0C},
            {SDL_SCANCODE_EQUALS, 0x0D},       {SDL_SCANCODE_BACKSPACE, 0x0E},
            {SDL_SCANCODE_TAB, 0x0F},          {SDL_SCANCODE_LEFTBRACKET, 0x1A},
            {SDL_SCANCODE_RIGHTBRACKET, 0x1B}, {SDL_SCANCODE_RETURN, 0x1C},
            {SDL_SCANCODE_LCTRL, 0x1D},        {SDL_SCANCODE_SEMICOLON, 0x27},
            {SDL_SCANCODE_APOSTROPHE, 0x28},   {SDL_SCANCODE_GRAVE, 0x29},
            {SDL_SCANCODE_LSHIFT, 0x2A},       {SDL_SCANCODE_BACKSLASH, 0x2B},
            {SDL_SCANCODE_NONUSHASH, 0x2B},    {SDL_SCANCODE_COMMA, 0x33},
            {SDL_SCANCODE_PERIOD, 0x34},       {SDL_SCANCODE_SLASH, 0x35},
            {SDL_SCANCODE_RSHIFT, 0x36},       {SDL_SCANCODE_KP_MULTIPLY, 0x37},
            {SDL_SCANCODE_LALT, 0x38},         {SDL_SCANCODE_SPACE, 0x39},
            {SDL_SCANCODE_CAPSLOCK, 0x3A},     {SDL_SCANCODE_NUMLOCKCLEAR, 0x45},
            {SDL_SCANCODE_SCROLLLOCK, 0x46},   {SDL_SCANCODE_KP_7, 0x47},
            {SDL_SCANCODE_KP_8, 0x48},         {SDL_SCANCODE_KP_9, 0x49},
            {SDL_SCANCODE_KP_MINUS, 0x4A},     {SDL_SCANCODE_KP_4, 0x4B},
            {SDL_SCANCODE_KP_5, 0x4C},         {SDL_SCANCODE_KP_6, 0x4D},
            {SDL_SCANCODE_KP_PLUS, 0x4E},      {SDL_SCANCODE_KP_1, 0x4F},
            {SDL_SCANCODE_KP_2, 0x50},         {SDL_SCANCODE_KP_3, 0x51},
            {SDL_SCANCODE_KP_0, 0x52},         {SDL_SCANCODE_KP_PERIOD, 0x53},
            {SDL_SCANCODE_NONUSBACKSLASH, 0x56}, {SDL_SCANCODE_F11, 0x57},
            {SDL_SCANCODE_F12, 0x58},          {SDL_SCANCODE_F13, 0x64},
            {SDL_SCANCODE_F14, 0x65},          {SDL_SCANCODE_F15, 0x66},
            {SDL_SCANCODE_KP_EQUALS, 0x8D},    {SDL_SCANCODE_KP_ENTER, 0x9C},
            {SDL_SCANCODE_RCTRL, 0x9D},        {SDL_SCANCODE_KP_DIVIDE, 0xB5},
            {SDL_SCANCODE_PRINTSCREEN, 0xB7},  {SDL_SCANCODE_RALT, 0xB8},
            {SDL_SCANCODE_PAUSE, 0xC5},        {SDL_SCANCODE_HOME, 0xC7},
            {SDL_SCANCODE_UP, 0xC8},           {SDL_SCANCODE_PAGEUP, 0xC9},
            {SDL_SCANCODE_LEFT, 0xCB},         {SDL_SCANCODE_RIGHT, 0xCD},
            {SDL_SCANCODE_END, 0xCF},          {SDL_SCANCODE_DOWN, 0xD0},
            {SDL_SCANCODE_PAGEDOWN, 0xD1},     {SDL_SCANCODE_INSERT, 0xD2},
            {SDL_SCANCODE_DELETE, 0xD3},       {SDL_SCANCODE_LGUI, 0xDB},
            {SDL_SCANCODE_RGUI, 0xDC},         {SDL_SCANCODE_APPLICATION, 0xDD},
        };
        for (const auto& p : pairs) map[p.sdl] = p.dik;
    }
};

}  // namespace

// The table is built on the first call and is constant afterwards, so lookups need no lock. The
// range test has to precede the indexing.
int DikFromSdlScancode(int scancode) {
    static const DikTable table;
    if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return 0;
    return table.map[scancode];
}

// ---- feeding ----------------------------------------------------------------------

void SetHeadless(bool headless) { S().headless = headless ? 1 : 0; }

// Code 0 is refused because it stands for a key without a code, so the event handler can pass on
// the result of DikFromSdlScancode unchecked.
void SetKey(int dik, bool down) {
    if (dik <= 0 || dik > 255) return;
    std::lock_guard lock(S().mutex);
    S().keys[dik] = down ? 0x80 : 0;
}

void ReleaseAllKeys() {
    std::lock_guard lock(S().mutex);
    std::memset(S().keys, 0, sizeof S().keys);
}

void SetJoystickPresent(bool present) {
    std::lock_guard lock(S().mutex);
    S().joyPresent = present;
}

void SetJoyAxes(int32_t x, int32_t y) {
    std::lock_guard lock(S().mutex);
    S().joy.x = std::clamp(x, -1000, 1000);
    S().joy.y = std::clamp(y, -1000, 1000);
}

void SetJoyButton(int button, bool down) {
    if (button < 0 || button >= 32) return;
    std::lock_guard lock(S().mutex);
    S().joy.buttons[button] = down ? 0x80 : 0;
}

// Only the change from focused to unfocused counts; a repeated loss leaves the epoch alone. With
// the epoch going from 1 to 2, a device that stored 1 still fails to read after focus returns,
// until it acquires again. Keys are cleared because their release may go to another window and
// would otherwise leave them held down. Axes and buttons keep their values.
void SetFocused(bool focused) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (s.focused && !focused) {
        ++s.epoch;
        std::memset(s.keys, 0, sizeof s.keys);
    }
    s.focused = focused;
}

bool IsFocused() {
    std::lock_guard lock(S().mutex);
    return S().focused;
}

// The epoch is advanced, not set back to 1, so that devices acquired before the reset cannot match
// it by chance. The headless choice and the SDL controller id are kept.
void ResetForTest() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    std::memset(s.keys, 0, sizeof s.keys);
    s.joy = JoyState{};
    s.focused = true;
    ++s.epoch;
    s.joyPresent = false;
}

void HandleSdlEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            SetKey(DikFromSdlScancode(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
            break;
        case SDL_JOYAXISMOTION:
            // The id test drops events from controllers other than the opened one, and the axis
            // test keeps just the first two axes.
            if (e.jaxis.which == S().sdlJoyId && e.jaxis.axis < 2) {
                std::lock_guard lock(S().mutex);
                (e.jaxis.axis == 0 ? S().joy.x : S().joy.y) = ScaleAxis(e.jaxis.value);
            }
            break;
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            if (e.jbutton.which == S().sdlJoyId) SetJoyButton(e.jbutton.button, e.type == SDL_JOYBUTTONDOWN);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocused(false);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocused(true);
            break;
        default:
            break;
    }
}

// ---- devices ----------------------------------------------------------------------

bool Available() { return true; }

std::unique_ptr<Keyboard> CreateKeyboard() { return std::make_unique<Keyboard>(); }

// Fails in the background and then leaves m_epoch as it was. Calling it again while focused is
// harmless and renews a lapsed acquisition.
bool Keyboard::Acquire() {
    std::lock_guard lock(S().mutex);
    if (!S().focused) return false;
    m_epoch = S().epoch;
    return true;
}

void Keyboard::Unacquire() { m_epoch = 0; }

// The caller's buffer must hold 256 bytes; it is left untouched when the result is false.
bool Keyboard::Read(uint8_t state[256]) {
    std::lock_guard lock(S().mutex);
    if (!S().focused || m_epoch != S().epoch) return false;
    std::memcpy(state, S().keys, 256);
    return true;
}

// Headless mode returns a device without an SDL handle, and the missing handle later tells Read to
// go by joyPresent. Otherwise the joystick subsystem is started if needed and device 0 is opened.
std::unique_ptr<Joystick> CreateFirstJoystick() {
    std::unique_ptr<Joystick> joy(new Joystick());
    if (Headless()) {
        std::lock_guard lock(S().mutex);
        if (!S().joyPresent) return nullptr;
        return joy;
    }
    if (!SDL_WasInit(SDL_INIT_JOYSTICK) && SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return nullptr;
    if (SDL_NumJoysticks() < 1) return nullptr;
    SDL_Joystick* sdl = SDL_JoystickOpen(0);
    if (!sdl) return nullptr;
    joy->m_sdlJoystick = sdl;
    // Events carry the instance id, not the device index 0 used for opening, so this is the value
    // HandleSdlEvent must compare with.
    S().sdlJoyId = SDL_JoystickInstanceID(sdl);
    return joy;
}

// A headless device has no handle and skips this. For a real one, resetting the id makes late
// controller events match nothing.
Joystick::~Joystick() {
    if (m_sdlJoystick) {
        SDL_JoystickClose(static_cast<SDL_Joystick*>(m_sdlJoystick));
        S().sdlJoyId = -1;
    }
}

bool Joystick::Acquire() {
    std::lock_guard lock(S().mutex);
    if (!S().focused) return false;
    m_epoch = S().epoch;
    return true;
}

void Joystick::Unacquire() { m_epoch = 0; }

bool Joystick::Read(JoyState& state) {
    std::lock_guard lock(S().mutex);
    if (!S().focused || m_epoch != S().epoch) return false;
    // The presence flag matters only to a device without an SDL handle, so clearing it makes a
    // headless controller's reads fail even while it is acquired.
    if (!m_sdlJoystick && !S().joyPresent) return false;  // unplugged
    state = S().joy;
    return true;
}

}  // namespace plat::input
