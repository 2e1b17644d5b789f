/*
 * Polls the keyboard and controller once per Update and turns their raw state into pressed and
 * held flags for game actions. Inputs share one action map: key codes at 0-255, buttons from 256,
 * stick directions from 288, with -1 for an unmapped entry. SetupDevices has to run before Update,
 * since it creates the keyboard and fills the map from the key file or the defaults. The keyboard
 * pass overwrites an action's flags while the controller pass only adds to them, so their order
 * matters. The queries read what the last step left behind.
 */
#include "media/input/cInputLayer.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/CLog.h"
#include "platform/FileSystem.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"

cInputLayer* g_pInputLayer = nullptr;

namespace {

// Each left key has a smaller code than its right twin, so ProcessKeys has already refreshed the
// left key's state when its loop reaches the right one.
constexpr int kLMenu = 56, kRMenu = 184, kLControl = 29, kRControl = 157, kLShift = 42, kRShift = 54;

// Pressed on the first active step, held on every active step.
void Step(uint8_t& pressed, uint8_t& held) {
    // Runs only while the input is active; the callers zero both flags on release. An input active
    // for three steps gives pressed 1, 0, 0 and held 1, 1, 1.
    if (!held) {
        pressed = 1;
        held = 1;
    } else {
        pressed = 0;
    }
}

// One action with up to three map entries that trigger it; unused places are -1 and are skipped
// when the default map is filled.
struct DefaultBinding {
    int action;
    int entries[3];
};

// Map entries: key codes, 256 + controller button.
const DefaultBinding kDefaults[] = {
    {0, {31, -1, -1}},    {1, {23, -1, -1}},        {2, {50, -1, -1}},        {3, {16, -1, -1}},
    {4, {32, -1, -1}},    {5, {33, -1, -1}},        {6, {35, -1, -1}},        {7, {18, -1, -1}},
    {9, {57, 256 + 4, -1}}, {10, {41, 256 + 7, -1}}, {11, {29, 157, 256 + 6}}, {12, {42, 54, 256 + 5}},
    {13, {56, 184, -1}},  {14, {44, 256 + 0, -1}},  {15, {45, 256 + 1, -1}},  {16, {46, 256 + 2, -1}},
    {17, {47, 256 + 3, -1}}, {18, {48, 256 + 8, -1}}, {19, {49, 256 + 9, -1}}, {26, {210, -1, -1}},
    {27, {199, -1, -1}},  {28, {201, -1, -1}},      {29, {211, -1, -1}},      {30, {207, -1, -1}},
    {31, {209, -1, -1}},  {32, {60, -1, -1}},       {33, {61, -1, -1}},       {34, {62, -1, -1}},
    {35, {63, -1, -1}},   {36, {64, -1, -1}},       {37, {65, -1, -1}},       {38, {66, -1, -1}},
    {41, {17, -1, -1}},   {42, {59, -1, -1}},       {43, {15, -1, -1}},       {44, {40, -1, -1}},
    {46, {34, -1, -1}},   {51, {79, -1, -1}},       {52, {80, -1, -1}},       {53, {81, -1, -1}},
    {54, {75, -1, -1}},   {55, {76, -1, -1}},       {56, {25, -1, -1}},       {57, {26, -1, -1}},
    {58, {27, -1, -1}},   {59, {30, -1, -1}},       {63, {51, -1, -1}},       {64, {52, -1, -1}},
    {65, {53, -1, -1}},
};

// Parses "ActionMapped_ID<index> = <action>" with free whitespace; false otherwise.
bool ParseLine(const std::string& line, long& index, long& action) {
    static const char kPrefix[] = "ActionMapped_ID";
    const char* p = line.c_str();
    while (*p == ' ' || *p == '\t') ++p;
    // The prefix is compared without its terminating zero, hence the size minus one here and in
    // the step past it.
    if (std::strncmp(p, kPrefix, sizeof kPrefix - 1) != 0) return false;
    p += sizeof kPrefix - 1;
    char* end = nullptr;
    // strtol would skip blanks by itself, so this check makes the number follow the prefix
    // directly. A signed index still parses; ParseKeyConfig rejects the negative ones.
    if (!std::isdigit(static_cast<unsigned char>(*p)) && *p != '-' && *p != '+') return false;
    index = std::strtol(p, &end, 10);
    if (end == p) return false;
    p = end;
    while (*p == ' ' || *p == '\t') ++p;
    if (*p != '=') return false;
    ++p;
    while (*p == ' ' || *p == '\t') ++p;
    action = std::strtol(p, &end, 10);
    // Fails when no digits follow the equals sign. Text after the number is ignored, so the
    // carriage return that FormatMap writes does no harm: "ActionMapped_ID57 = 9" gives index 57
    // and action 9 with or without it.
    return end != p;
}

}  // namespace

cInputLayer::cInputLayer(bool wantController) : m_bDirectInput(false), m_nJoyX(0), m_nJoyY(0), m_bJoyEnabled(0) {
    std::memset(m_abJoyButton, 0, sizeof m_abJoyButton);
    std::memset(m_abKeyState, 0, sizeof m_abKeyState);
    ClearKeyFlags();
    ClearControllerState();
    // Both maps start unmapped, so nothing can trigger an action until SetupDevices has run.
    for (int i = 0; i < kMapEntries; ++i) m_anActionMap[i] = m_anDefaultMap[i] = -1;
    std::memset(m_abActionHeld, 0, sizeof m_abActionHeld);
    std::memset(m_abActionPressed, 0, sizeof m_abActionPressed);

    // A second instance is reported but still takes over the global pointer.
    if (g_pInputLayer) plat::dialog::MessageBox(u"cInputLayer already initialized!", u"message");
    g_pInputLayer = this;

    m_bDirectInput = plat::input::Available();
    // With no input system the object stays usable but idle: both device pointers are null, so
    // Update just clears the actions.
    if (!m_bDirectInput) {
        plat::dialog::MessageBox(u"DirectInput8 object could not be created", u"message");
        return;
    }
    // The controller is opened here, the keyboard only in SetupDevices.
    if (wantController) {
        m_pJoystick = plat::input::CreateFirstJoystick();
        m_bJoyEnabled = m_pJoystick ? 1 : 0;
    }
}

cInputLayer::~cInputLayer() {
    if (m_bDirectInput) {
        if (m_pKeyboard) m_pKeyboard->Unacquire();
        m_pKeyboard.reset();
        if (m_pJoystick) m_pJoystick->Unacquire();
        m_pJoystick.reset();
    }
    // Cleared only if it still points here, so destroying an older instance does not unhook a
    // newer one.
    if (g_pInputLayer == this) g_pInputLayer = nullptr;
}

void cInputLayer::ClearKeyFlags() {
    std::memset(m_abKeyPressed, 0, sizeof m_abKeyPressed);
    std::memset(m_abKeyHeld, 0, sizeof m_abKeyHeld);
}

void cInputLayer::ClearControllerState() {
    std::memset(m_abJoyPressed, 0, sizeof m_abJoyPressed);
    std::memset(m_abJoyHeld, 0, sizeof m_abJoyHeld);
    std::memset(m_abDirPressed, 0, sizeof m_abDirPressed);
    std::memset(m_abDirHeld, 0, sizeof m_abDirHeld);
    std::memset(m_abJoyButton, 0, sizeof m_abJoyButton);
    m_nJoyX = m_nJoyY = 0;
}

void cInputLayer::SetupDevices(void*) {
    // Returning here leaves both maps at -1 and the key file untouched.
    if (!m_bDirectInput) return;
    m_pKeyboard = plat::input::CreateKeyboard();
    if (m_bJoyEnabled) {
        if (!m_pJoystick) {
            m_bJoyEnabled = 0;
        } else {
            ClearControllerState();
        }
    }
    ClearKeyFlags();
    // The default map must be built before LoadKeyConfig, which writes it out when there is no key
    // file.
    SetDefaultActionMap();
    LoadKeyConfig();
}

void cInputLayer::SetDefaultActionMap() {
    std::memset(m_abActionHeld, 0, sizeof m_abActionHeld);
    std::memset(m_abActionPressed, 0, sizeof m_abActionPressed);
    // Only the default map is filled below. The live map is left entirely at -1, so a caller has
    // to load or copy bindings afterwards.
    for (int i = 0; i < kMapEntries; ++i) m_anActionMap[i] = m_anDefaultMap[i] = -1;
    for (const DefaultBinding& b : kDefaults)
        for (int e : b.entries)
            if (e >= 0) m_anDefaultMap[e] = b.action;
}

void cInputLayer::ClearActionMap() {
    for (int& e : m_anActionMap) e = -1;
}

void cInputLayer::Update() {
    // Every step starts from no action; the devices set what they see.
    std::memset(m_abActionHeld, 0, sizeof m_abActionHeld);
    // Without this reset an action would stay on after its entry was remapped or its device
    // stopped answering.
    std::memset(m_abActionPressed, 0, sizeof m_abActionPressed);
    // The keyboard goes first because FeedAction stores zeros as well as ones; run second, a
    // released key would wipe out a button bound to the same action.
    if (m_pKeyboard) PollKeyboard();
    if (m_pJoystick) PollController();
}

void cInputLayer::FeedAction(int entry, uint8_t pressed, uint8_t held) {
    int action = m_anActionMap[entry];
    // Unmapped entries hold -1 and end here; the upper bound protects the flag arrays, which have
    // kActions elements.
    if (action < 0 || action >= kActions) return;
    m_abActionPressed[action] = pressed;
    m_abActionHeld[action] = held;
}

// Takes a full 256-byte key state in which bit 0x80 means down, updates the edge flags and feeds
// the mapped actions.
void cInputLayer::ProcessKeys(const uint8_t* state) {
    for (int k = 0; k < kKeys; ++k) {
        // A key that has just gone up loses both flags, so its next press counts as new.
        if (state[k] != m_abKeyState[k] && !(state[k] & 0x80)) {
            m_abKeyPressed[k] = 0;
            m_abKeyHeld[k] = 0;
        }
        m_abKeyState[k] = state[k];
        if (state[k] & 0x80) Step(m_abKeyPressed[k], m_abKeyHeld[k]);
        // Twins are bound to the same action by default, and the later feed wins. With action 11
        // on 29 and 157, holding only 29 would set the action and the idle 157 would clear it
        // again, so the right key is skipped while the left one is down.
        if (k == kRMenu && (m_abKeyState[kLMenu] & 0x80)) continue;
        if (k == kRControl && (m_abKeyState[kLControl] & 0x80)) continue;
        if (k == kRShift && (m_abKeyState[kLShift] & 0x80)) continue;
        FeedAction(k, m_abKeyPressed[k], m_abKeyHeld[k]);
    }
}

void cInputLayer::PollKeyboard() {
    uint8_t state[kKeys];
    if (!m_pKeyboard->Read(state)) {
        // A failed read may mean the device was lost, so it is acquired and read once more. If
        // that fails too, the key flags keep their last values, but Update has already cleared the
        // actions.
        if (!m_pKeyboard->Acquire() || !m_pKeyboard->Read(state)) return;
    }
    ProcessKeys(state);
}

void cInputLayer::ClearKeyboardState() {
    // Feeding an all-up state through the normal path clears key flags and mapped actions
    // together. A key still physically down at the next poll then counts as newly pressed.
    static const uint8_t kReleased[kKeys] = {};
    ProcessKeys(kReleased);
}

void cInputLayer::PollController() {
    plat::input::JoyState js;
    if (!m_pJoystick->Read(js)) {
        if (!m_pJoystick->Acquire() || !m_pJoystick->Read(js)) return;
    }
    // Unlike FeedAction, this never lowers a flag that is already set. If key 57 and button 4 both
    // carry action 9, holding the key keeps the action on although the button feeds zeros.
    auto feed = [this](int entry, uint8_t pressed, uint8_t held) {
        int action = m_anActionMap[entry];
        if (action < 0 || action >= kActions) return;
        if (!m_abActionPressed[action]) m_abActionPressed[action] = pressed;
        if (!m_abActionHeld[action]) m_abActionHeld[action] = held;
    };
    for (int b = 0; b < kButtons; ++b) {
        if (js.buttons[b] != m_abJoyButton[b] && !(js.buttons[b] & 0x80)) {
            m_abJoyPressed[b] = 0;
            m_abJoyHeld[b] = 0;
        }
        m_abJoyButton[b] = js.buttons[b];
        if (m_bJoyEnabled && (js.buttons[b] & 0x80)) Step(m_abJoyPressed[b], m_abJoyHeld[b]);
        feed(256 + b, m_abJoyPressed[b], m_abJoyHeld[b]);
    }
    m_nJoyX = js.x;
    m_nJoyY = js.y;
    for (int d = 0; d < kDirections; ++d) {
        // Directions 0-3 are negative Y, positive Y, negative X and positive X. A value of exactly
        // 500 either way is neither inside nor pushed, so the flags then stay as they were.
        bool inside = (d == 0 && m_nJoyY > -kAxisThreshold) || (d == 1 && m_nJoyY < kAxisThreshold) ||
                      (d == 2 && m_nJoyX > -kAxisThreshold) || (d == 3 && m_nJoyX < kAxisThreshold);
        if (m_abDirHeld[d] && inside) {
            m_abDirPressed[d] = 0;
            m_abDirHeld[d] = 0;
        }
        if (IsJoyDirection(d)) Step(m_abDirPressed[d], m_abDirHeld[d]);
        feed(288 + d, m_abDirPressed[d], m_abDirHeld[d]);
    }
}

// Reads the raw key state, whatever the action map says; IsKeyPressed is true only for the step in
// which the key went down.
bool cInputLayer::IsKeyDown(int key) const { return key >= 0 && key < kKeys && (m_abKeyState[key] & 0x80); }
bool cInputLayer::IsKeyPressed(int key) const { return key >= 0 && key < kKeys && m_abKeyPressed[key]; }

bool cInputLayer::IsJoyButtonPressed(int button) const {
    return m_bJoyEnabled && button >= 0 && button < kButtons && m_abJoyPressed[button];
}

// Tests the current axis position, while IsJoyDirectionPressed reports only the step on which the
// push began.
bool cInputLayer::IsJoyDirection(int direction) const {
    if (!m_bJoyEnabled) return false;
    switch (direction) {
        case 0: return m_nJoyY < -kAxisThreshold;
        case 1: return m_nJoyY > kAxisThreshold;
        case 2: return m_nJoyX < -kAxisThreshold;
        case 3: return m_nJoyX > kAxisThreshold;
        default: return false;
    }
}

bool cInputLayer::IsJoyDirectionPressed(int direction) const {
    return m_bJoyEnabled && direction >= 0 && direction < kDirections && m_abDirPressed[direction];
}

bool cInputLayer::IsActionDown(int action) const { return action >= 0 && action < kActions && m_abActionHeld[action]; }
bool cInputLayer::IsActionPressed(int action) const {
    return action >= 0 && action < kActions && m_abActionPressed[action];
}

void cInputLayer::ParseKeyConfig(const std::string& text) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // The last line may lack a line feed; it then runs to the end of the text.
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        long index = 0, action = 0;
        if (!ParseLine(line, index, action)) continue;
        if (index < 0 || index >= kMapEntries) continue;
        // An action of -1 is accepted silently as "unmapped"; other values outside 0-66 are logged
        // and stored as -1.
        if (action < -1 || action >= kActions) {
            g_Log.Write("key.cfg: action %ld of entry %ld is out of range, left unmapped", action, index);
            action = -1;
        }
        // Entries the text does not name keep their value, and a repeated index takes the last
        // line's action.
        m_anActionMap[index] = static_cast<int32_t>(action);
    }
}

namespace {
std::string FormatMap(const int32_t* map, int entries) {
    std::string out;
    char line[64];
    for (int i = 0; i < entries; ++i) {
        // Unmapped entries are left out; LoadKeyConfig clears the map before parsing, so they come
        // back as -1.
        if (map[i] < 0) continue;
        std::snprintf(line, sizeof line, "ActionMapped_ID%d = %d\r\n", i, map[i]);
        out += line;
    }
    return out;
}
}  // namespace

std::string cInputLayer::FormatKeyConfig() const { return FormatMap(m_anActionMap, kMapEntries); }

namespace {
bool WriteText(const std::string& text) {
    plat::fs::File f;
    if (!f.Open(std::string_view(cInputLayer::kKeyConfigPath), plat::fs::Mode::TruncateBin)) return false;
    // A short write counts as failure, though the old contents are already truncated by then.
    return f.Write(text.data(), text.size()) == static_cast<int>(text.size());
}
}  // namespace

void cInputLayer::LoadKeyConfig() {
    plat::fs::File in;
    if (in.Open(std::string_view(kKeyConfigPath), plat::fs::Mode::ReadBin)) {
        std::string text;
        char buf[4096];
        for (int n; (n = in.Read(buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
        // The file replaces the whole map rather than adding to the defaults, so an empty file
        // leaves every entry unmapped.
        ClearActionMap();
        ParseKeyConfig(text);
        return;
    }
    // No file: it is made from the default map, which becomes the action map.
    // A first start has none: nothing to alarm anybody about, but the log says so.
    LogMissingFile(u"./Data/key.cfg", "the default key map is used and written to it", false);
    if (!WriteText(FormatMap(m_anDefaultMap, kMapEntries))) return;
    // SetupDevices has just set the action map to -1, so copying the mapped entries alone
    // reproduces the default map.
    for (int i = 0; i < kMapEntries; ++i)
        if (m_anDefaultMap[i] >= 0) m_anActionMap[i] = m_anDefaultMap[i];
}

void cInputLayer::SaveKeyConfig() {
    if (!WriteText(FormatKeyConfig())) g_Log.Write("key.cfg could not be written");
}
