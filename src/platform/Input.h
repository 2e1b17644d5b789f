#pragma once
// Keyboard and first game controller in place of DirectInput 8. The keyboard state is
// indexed by DirectInput scan code (set-1 codes, +0x80 for E0 keys), bit 7 set while
// down; the controller has two axes in -1000..1000 and 32 buttons. Both are foreground
// devices: reads fail while the window is in the background, and a device must be
// acquired again after the focus comes back.
//
// The state is fed from SDL2 events (HandleSdlEvent, called by the shell's event pump
// for every event) or, headless, set directly by tests.
#include <cstdint>
#include <memory>

union SDL_Event;

namespace plat::input {

struct JoyState {
    int32_t x = 0;
    int32_t y = 0;
    uint8_t buttons[32] = {};
};

class Keyboard {
public:
    bool Acquire();
    void Unacquire();
    // Copies the 256-byte state; false while not acquired or in the background.
    bool Read(uint8_t state[256]);

private:
    uint64_t m_epoch = 0;  // focus epoch at acquisition, 0 = not acquired
};

class Joystick {
public:
    ~Joystick();
    bool Acquire();
    void Unacquire();
    bool Read(JoyState& state);

private:
    friend std::unique_ptr<Joystick> CreateFirstJoystick();
    void* m_sdlJoystick = nullptr;
    uint64_t m_epoch = 0;
};

// Whether the input service exists (the DirectInput object could be created).
bool Available();
std::unique_ptr<Keyboard> CreateKeyboard();
// Null when no game controller is attached.
std::unique_ptr<Joystick> CreateFirstJoystick();

// Feeding from the shell: every SDL event (keys, controller, window focus).
void HandleSdlEvent(const SDL_Event& event);
// Window focus; losing it releases every key and unacquires the devices.
void SetFocused(bool focused);
bool IsFocused();

// The DirectInput scan code of an SDL scancode, 0 when it has none.
int DikFromSdlScancode(int scancode);

// Headless: chooses test-fed devices instead of SDL's (default from PLAT_BACKEND).
void SetHeadless(bool headless);
// Tests (and the SDL event feed) set the states here.
void SetKey(int dik, bool down);
void ReleaseAllKeys();
void SetJoystickPresent(bool present);
void SetJoyAxes(int32_t x, int32_t y);
void SetJoyButton(int button, bool down);
// Back to the start state: focused, no key down, no controller, centred axes.
void ResetForTest();

}  // namespace plat::input
