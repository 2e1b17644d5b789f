#pragma once
// Keyboard and game-controller input polled once per update step and turned into game
// actions through the editable action map kept in "./Data/key.cfg".
#include <cstdint>
#include <memory>
#include <string>

namespace plat::input {
class Keyboard;
class Joystick;
}  // namespace plat::input

class cInputLayer {
public:
    static constexpr int kKeys = 256;
    static constexpr int kButtons = 32;
    static constexpr int kDirections = 4;
    static constexpr int kMapEntries = 292;  // 0-255 keys, 256-287 buttons, 288-291 directions
    static constexpr int kActions = 67;
    static constexpr int kAxisThreshold = 500;
    static constexpr const char* kKeyConfigPath = "./Data/key.cfg";

    explicit cInputLayer(bool wantController);
    virtual ~cInputLayer();
    cInputLayer(const cInputLayer&) = delete;
    cInputLayer& operator=(const cInputLayer&) = delete;

    void SetupDevices(void* window);
    void Update();

    bool IsKeyDown(int key) const;
    bool IsKeyPressed(int key) const;
    bool IsJoyButtonPressed(int button) const;
    bool IsJoyDirection(int direction) const;
    bool IsJoyDirectionPressed(int direction) const;
    bool IsActionDown(int action) const;
    bool IsActionPressed(int action) const;

    void ClearKeyboardState();
    // The focus-loss name of the same step: every key reads as released.
    void ReleaseAllKeys() { ClearKeyboardState(); }
    void ClearActionMap();
    void SetDefaultActionMap();
    void LoadKeyConfig();
    void SaveKeyConfig();

    // Reads key.cfg text into the action map; lines that do not parse are skipped.
    void ParseKeyConfig(const std::string& text);
    // The key.cfg text of the current action map.
    std::string FormatKeyConfig() const;

    bool m_bDirectInput;
    std::unique_ptr<plat::input::Keyboard> m_pKeyboard;
    std::unique_ptr<plat::input::Joystick> m_pJoystick;
    uint8_t m_abJoyButton[kButtons];
    uint8_t m_abKeyState[kKeys];
    int32_t m_nJoyX;
    int32_t m_nJoyY;
    uint8_t m_abKeyPressed[kKeys];
    uint8_t m_abKeyHeld[kKeys];
    uint8_t m_abJoyPressed[kButtons];
    uint8_t m_abJoyHeld[kButtons];
    uint8_t m_abDirPressed[kDirections];
    uint8_t m_abDirHeld[kDirections];
    uint8_t m_bJoyEnabled;
    int32_t m_anActionMap[kMapEntries];
    int32_t m_anDefaultMap[kMapEntries];
    uint8_t m_abActionHeld[kActions];
    uint8_t m_abActionPressed[kActions];

private:
    void ClearKeyFlags();
    void ClearControllerState();
    void PollKeyboard();
    void PollController();
    void ProcessKeys(const uint8_t* state);
    void FeedAction(int entry, uint8_t pressed, uint8_t held);
};

extern cInputLayer* g_pInputLayer;
