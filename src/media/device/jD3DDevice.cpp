/*
 * Owns the software Direct3D device and what depends on it: creation, frame presentation, resets,
 * blend state, a pool of textures and screenshots. Create builds the present parameters, tries to
 * make the device and then sets its default states and shader constants; a reset goes through
 * RestoreAfterReset to put the same state back. Pool textures are addressed by slot number, and
 * the slot last selected is remembered so it can be bound again. Presenting, resetting and reading
 * the back buffer take the device's mutex, because other threads may use the device.
 */
#include "media/device/jD3DDevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>

#include "media/device/DialogRelayout.h"
#include "core/ScreenSize.h"
#include "media/device/DisplayFrame.h"
#include "core/MainWindow.h"
#include "core/jWinApp.h"
#include "media/misc/CSystemMsg.h"
#include "core/SystemHelpers.h"
#include "core/CSystemReport.h"
#include "core/CharacterName.h"
#include "media/device/SafeFormat.h"
#include "platform/FileSystem.h"
#include "platform/FrameHandoff.h"
#include "platform/GfxPublished.h"
#include "platform/GfxMath.h"
#include "platform/ImageFile.h"
#include "platform/MessageBox.h"
#include "platform/RefreshClock.h"
#include "platform/Registry.h"
#include "platform/Window.h"
#include "tables/StringTbl.h"

using plat::gfx::BlendFactor;
using plat::gfx::Fmt;

jD3DDevice* g_pD3DDevice = nullptr;
int g_nLiveTextures = 0;
// Four corners of a unit square centred on the origin, stored as x, y, z; SetSpriteQuadZ rewrites
// every third value.
float g_SpriteQuad[12] = {-0.5f, -0.5f, 1.0f, 0.5f, -0.5f, 1.0f, 0.5f, 0.5f, 1.0f, -0.5f, 0.5f, 1.0f};
RECT g_rcClip = {0, 0, 1024, 768};
VdDisplayEnvironment g_DisplayEnvironment;

void SetSpriteQuadZ(float z) {
    for (int i = 0; i < 4; ++i) g_SpriteQuad[3 * i + 2] = z;
}

namespace {

// Pixel-format table: format, bytes, then (right, left) shifts for red, green, blue, alpha.
struct FormatRow {
    Fmt fmt;
    int bytes;
    // A channel is shifted right to drop its low bits, then left into place. Red in R5G6B5 is {3,
    // 11}: 255 becomes 31, then 0xF800. A right shift of 8 or more marks a channel the format does
    // not store.
    int shift[4][2];
};
// Rows are found by index through PoolEntry::tableRow, so moving a row means updating kRowA4R4G4B4
// as well.
const FormatRow kFormatTable[9] = {
    {Fmt::R5G6B5, 2, {{3, 11}, {2, 5}, {3, 0}, {8, 0}}},
    {Fmt::R8G8B8, 3, {{0, 16}, {0, 8}, {0, 0}, {8, 0}}},
    {Fmt::A1R5G5B5, 2, {{3, 10}, {3, 5}, {3, 0}, {7, 15}}},
    {Fmt::X1R5G5B5, 2, {{3, 10}, {3, 5}, {3, 0}, {8, 16}}},
    {Fmt::R3G3B2, 1, {{5, 5}, {5, 2}, {6, 0}, {8, 0}}},
    {Fmt::A4R4G4B4, 2, {{4, 8}, {4, 4}, {4, 0}, {4, 12}}},
    {Fmt::A8R8G8B8, 4, {{0, 16}, {0, 8}, {0, 0}, {0, 24}}},
    {Fmt::A8R3G3B2, 2, {{5, 5}, {5, 2}, {6, 0}, {0, 8}}},
    {Fmt::X8R8G8B8, 4, {{0, 16}, {0, 8}, {0, 0}, {8, 24}}},
};
constexpr int kRowA4R4G4B4 = 5;

// Takes 8-bit channels. In the A4R4G4B4 row, white with alpha 128 gives 0x0FFF for the colours and
// 8 << 12 for alpha, together 0x8FFF.
uint32_t PackThroughRow(const FormatRow& row, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    const uint32_t ch[4] = {r, g, b, a};
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
        if (row.shift[i][0] >= 8) continue;  // channel dropped
        v |= (ch[i] >> row.shift[i][0]) << row.shift[i][1];
    }
    return v;
}

constexpr int kDepthD32 = 71;  // D3DFMT_D32
// One set per creation attempt, in order; Create stores the set of the attempt that succeeded.
constexpr int kCreateFlagSets[4] = {0x24, 0x84, 0x44, 0x54};

constexpr char16_t kShellFolders[] = u"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr size_t kPersonalBytes = 260;

// A text of the string table ("NonData" when the table lacks it).
std::u16string Text(int id) { return GetStringText(id); }

void ShowBox(const std::u16string& text, const std::u16string& caption) { plat::dialog::MessageBox(text, caption); }

// The documents folder of the user's shell folders, when registered and short enough.
bool ReadPersonalFolder(std::u16string& folder) {
    auto key = plat::reg::Key::Open(plat::reg::Root::CurrentUser, kShellFolders, false);
    return key && key->GetString(u"Personal", folder, kPersonalBytes);
}

}  // namespace

// Gives the short number shown in the "Error[n]" caption, or -1 for a code outside the table. The
// comparison is made unsigned because failure codes have the top bit set and are negative as
// HRESULT; 0x8876086C gives 2.
int MapCreateDeviceError(HRESULT hr) {
    static const struct {
        uint32_t hr;
        int number;
    } kTable[] = {
        {0x8876017C, 0},  {0x8876086A, 1},  {0x8876086C, 2},  {0x0876086F, 3},  {0x88760821, 4},
        {0x8876081E, 5},  {0x88760826, 6},  {0x88760868, 7},  {0x88760869, 8},  {0x88760827, 9},
        {0x8876086B, 10}, {0x88760867, 11}, {0x88760866, 12}, {0x8876081D, 13}, {0x8876081C, 14},
        {0x8876081B, 15}, {0x8876081A, 16}, {0x88760819, 17}, {0x8876081F, 18}, {0x88760822, 19},
        {0x88760818, 20}, {0x80004005, 21}, {0x80070057, 22}, {0x8007000E, 23},
    };
    for (const auto& e : kTable)
        if (e.hr == static_cast<uint32_t>(hr)) return e.number;
    return -1;
}

// Drops control characters and those Windows forbids in file names, so the result cannot add a
// folder level to a path. It may come back empty.
std::u16string SanitizeFileNamePart(const std::u16string& name) {
    std::u16string out;
    for (char16_t c : name) {
        if (c < 0x20 || c == u'/' || c == u'\\' || c == u':' || c == u'*' || c == u'?' || c == u'"' || c == u'<' ||
            c == u'>' || c == u'|')
            continue;
        out.push_back(c);
    }
    // Runs after the character filter, since removing a character can bring two dots together:
    // "a.:.b" first becomes "a..b" and then "ab". The search restarts after each removal, so
    // "a...b" ends as "a.b".
    for (size_t at; (at = out.find(u"..")) != std::u16string::npos;) out.erase(at, 2);
    return out;
}

jD3DDevice::jD3DDevice() = default;

jD3DDevice::~jD3DDevice() { Release(); }

int jD3DDevice::CheckDirectXVersion() const {
    const auto& env = g_DisplayEnvironment;
    // An unknown version counts as too old.
    if (!env.directXVersionKnown || env.directXMajor < 9) return plat::gfx::kErrNotAvailable;
    return 0;
}

// Returns false on refusal, with the failing stage, 1 to 6, in m_nStatus and no device left
// behind.
bool jD3DDevice::Create(void* hWnd, int width, int height, bool windowed) {
    const auto& env = g_DisplayEnvironment;
    m_hWnd = hWnd;
    // Must be set before BuildPresentParams, which copies it into the parameters.
    m_bWindowed = windowed;
    auto refuse = [this](uint8_t status) {
        // The first failure is kept; a later failed attempt does not overwrite it.
        if (m_nStatus == 0) m_nStatus = status;
        m_pDevice.reset();
        return false;
    };
    if (CheckDirectXVersion() != 0) {
        ShowBox(Text(1150013), Text(100010));
        return refuse(1);
    }
    if (!env.direct3DAvailable) return refuse(2);
    // Power-of-two-only hardware is accepted when it allows other sizes conditionally.
    if (env.caps.pow2Only && !env.caps.nonPow2Conditional) return refuse(3);
    if (BuildPresentParams(width, height) != 0) return refuse(4);
    HRESULT last = 0;
    for (int i = 0; i < 4; ++i) {
        // The environment states how many attempts fail. With 2, attempts 0 and 1 record
        // createFailure and attempt 2 makes the device with the third flag set; with 4 or more, no
        // device is made.
        if (i < env.failingCreateAttempts) {
            last = env.createFailure;
            continue;
        }
        // A zero size means the window's client size, as a windowed device takes it; without
        // a sized window that is the configured resolution.
        if (m_PresentParams.backBufferWidth == 0) m_PresentParams.backBufferWidth = GetScreenWidth();
        if (m_PresentParams.backBufferHeight == 0) m_PresentParams.backBufferHeight = GetScreenHeight();
        // Still unusable after the fallback to the configured size, so the attempt fails and its
        // code ends up in the caption.
        if (m_PresentParams.backBufferWidth <= 0 || m_PresentParams.backBufferHeight <= 0) {
            last = plat::gfx::kErrInvalidCall;
            continue;
        }
        m_pDevice = std::make_unique<plat::gfx::Device>(m_PresentParams.backBufferWidth,
                                                        m_PresentParams.backBufferHeight, windowed,
                                                        m_PresentParams.backBufferFormat);
        m_pDevice->SetCaps(env.caps);
        m_nCreateFlags = kCreateFlagSets[i];
        break;
    }
    if (!m_pDevice) {
        const std::u16string caption = FormatSafe(u"Error[%d]", {static_cast<int64_t>(MapCreateDeviceError(last))});
        ShowBox(Text(1140343), caption);
        g_SystemReport.WriteAll(g_pWinApp ? g_pWinApp->m_hWnd : 0);
        g_SystemReport.WriteReport();
        return refuse(5);
    }
    // The defaults come first because CreateVertexShader can still refuse, and that refusal
    // destroys the device again.
    SetDefaultStates();
    Clear(0, 1.0f);
    if (CreateVertexShader() != 0) return refuse(6);
    return true;
}

void jD3DDevice::Release() {
    // Textures go before the device, and the global count drops once per occupied slot. A second
    // call finds the slots empty and changes nothing.
    for (auto& e : m_Pool) {
        if (e.texture) --g_nLiveTextures;
        e = PoolEntry{};
    }
    m_pDevice.reset();
}

// Starts from a fresh structure, so nothing from an earlier mode survives. m_bWindowed must
// already hold the wanted mode.
int jD3DDevice::BuildPresentParams(int width, int height) {
    m_PresentParams = VdPresentParams{};
    m_PresentParams.backBufferWidth = width;
    m_PresentParams.backBufferHeight = height;
    m_PresentParams.backBufferFormat = g_DisplayEnvironment.displayFormat;
    m_PresentParams.backBufferCount = 1;
    m_PresentParams.windowed = m_bWindowed;
    m_PresentParams.autoDepthStencil = true;
    m_PresentParams.depthFormat = FindDepthFormat(g_DisplayEnvironment.displayFormat);
    m_PresentParams.lockableBackBuffer = true;
    return 0;
}

int jD3DDevice::FindDepthFormat(Fmt) const {
    // The software device keeps a float depth buffer, which matches the first candidate.
    return kDepthD32;
}

void jD3DDevice::SetDefaultStates() {
    if (!m_pDevice) return;
    auto& d = *m_pDevice;
    d.SetZEnable(false);
    d.SetAlphaTest(true, 0);
    d.SetAlphaBlend(true);
    d.SetBlend(BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha);
    d.SetColorAdd(false);
    d.SetFilter(plat::gfx::Filter::Linear);
    // Forces the next call through: SetBlendMode skips a mode equal to the stored one, and -1
    // differs from 0 in the blend bits, so the device's factors are set to match the record.
    m_nBlendMode = -1;
    SetBlendMode(0);
}

HRESULT jD3DDevice::CreateVertexShader() {
    if (!m_pDevice) return kE_FAIL;
    // The transform is uploaded before the failure check, so it is in place even when this returns
    // kE_FAIL.
    SetScreenTransform(GetScreenWidth(), GetScreenHeight());
    if (g_DisplayEnvironment.shaderFails) return kE_FAIL;
    const float ones[4] = {1, 1, 1, 1};
    m_pDevice->SetVertexShaderConstantF(2, ones, 1);
    return 0;
}

void jD3DDevice::SetScreenTransform(int width, int height) {
    if (!m_pDevice) return;
    using namespace plat::gfx;
    // Maps pixel coordinates to clip space with y pointing down, since the top is 0 and the bottom
    // is height. The half-pixel shift lines texels up with pixel centres as Direct3D 9 rasterises
    // them: at width 1024, x 512.5 becomes 512 and lands on 0.
    const Mat4 m = Multiply(Translation(-0.5f, -0.5f, 0.0f),
                            OrthoOffCenterLH(0.0f, static_cast<float>(width), static_cast<float>(height), 0.0f, 0.0f, 1.0f));
    // The matrices are built for row vectors and transposed for upload, one row per constant
    // register: 8 to 11 hold the screen transform, 4 to 7 an identity.
    const Mat4 t = Transpose(m);
    m_pDevice->SetVertexShaderConstantF(8, &t.m[0][0], 4);
    const Mat4 id = Identity();
    m_pDevice->SetVertexShaderConstantF(4, &id.m[0][0], 4);
}

void jD3DDevice::SetProjection(float fov, float zNear, float zFar, float aspect) {
    // Kept for callers that read it; the sprite path uses its own screen transform.
    const float w = static_cast<float>(m_PresentParams.backBufferWidth);
    // A height of 0 is replaced by 1 to keep the ratio finite.
    const float h = static_cast<float>(m_PresentParams.backBufferHeight > 0 ? m_PresentParams.backBufferHeight : 1);
    // The aspect argument scales the back buffer's own ratio rather than replacing it. At 1024x768
    // with aspect 1 and a 90 degree fov, ys is 1 and xs is 0.75.
    const float a = (w / h) * aspect;
    const float ys = 1.0f / std::tan(fov * 0.5f), xs = ys / a;
    std::memset(m_fProjection, 0, sizeof m_fProjection);
    m_fProjection[0] = xs;
    m_fProjection[5] = ys;
    // Together with element 14 this maps depth zNear to 0 and zFar to 1, so the two must differ.
    m_fProjection[10] = zFar / (zFar - zNear);
    m_fProjection[11] = 1.0f;
    m_fProjection[14] = -zNear * zFar / (zFar - zNear);
}

void jD3DDevice::Clear(uint32_t argb, float z) {
    if (m_pDevice) m_pDevice->Clear(argb, z);
}
void jD3DDevice::BeginScene() {
    if (m_pDevice) m_pDevice->BeginScene();
}
void jD3DDevice::EndScene() {
    if (m_pDevice) m_pDevice->EndScene();
}
void jD3DDevice::Present() {
    if (!m_pDevice) return;
    {
        // Held until the frame is handed over, so a reset under the same lock cannot change the
        // back buffer in between.
        std::lock_guard lk(m_pDevice->Mutex());
        m_pDevice->Present();
        // Hand the frame to the window layer, whose main thread shows it: the presented bytes
        // are shared, not copied again.
        const plat::gfx::Surface* back = m_pDevice->BackBuffer();
        const Fmt f = back->Format();
        // Frames in other formats are presented but not published. X8R8G8B8 is passed on as
        // A8R8G8B8, which has the same byte layout.
        if (f == Fmt::R5G6B5 || f == Fmt::X1R5G5B5 || f == Fmt::A8R8G8B8 || f == Fmt::X8R8G8B8)
            plat::win::PublishFrame(plat::gfx::PublishedBytes(), back->W(), back->H(), back->Pitch(),
                                    f == Fmt::R5G6B5     ? plat::win::PixelFormat::R5G6B5
                                    : f == Fmt::X1R5G5B5 ? plat::win::PixelFormat::X1R5G5B5
                                                         : plat::win::PixelFormat::A8R8G8B8);
        ++m_nPresentCount;
    }
    // Presentation keeps to the display's refresh; other threads may use the device meanwhile.
    plat::win::WaitForRefresh();
}

// Puts back the state that a reset loses. Its callers hold the device lock and call it only after
// Reset returned 0.
void jD3DDevice::RestoreAfterReset() {
    SetDefaultStates();
    Clear(0, 1.0f);
    CreateVertexShader();
    // Slot 0 means no texture was selected. A slot released since then holds no texture, so this
    // binds null.
    if (m_nCurPoolSlot > 0) SetPoolTexture(m_nCurPoolSlot);
}

HRESULT jD3DDevice::CheckDevice() {
    if (!m_pDevice) return plat::gfx::kErrInvalidCall;
    // The device lock is held across the reset, so a present on another thread finishes first.
    std::lock_guard lk(m_pDevice->Mutex());
    HRESULT hr = m_pDevice->TestCooperativeLevel();
    // Only the "not reset" state is handled here; a healthy or still lost device returns its code
    // unchanged.
    if (hr != plat::gfx::kErrDeviceNotReset) return hr;
    if (m_pDevice->Reset(m_PresentParams.backBufferWidth, m_PresentParams.backBufferHeight, m_PresentParams.windowed) ==
        0) {
        BuildPresentParams(GetScreenWidth(), GetScreenHeight());
        RestoreAfterReset();
    }
    // Asked again so the caller learns the state after the attempt, whether or not the reset
    // worked.
    return m_pDevice->TestCooperativeLevel();
}

// Reports 0 even without a device; the new size is then kept in the present parameters.
int jD3DDevice::Resize(int width, int height) {
    if (m_bWindowed && g_pWinApp) g_pWinApp->SetWindowMode(m_bWindowed, width, height);
    BuildPresentParams(width, height);
    if (m_pDevice) {
        std::lock_guard lk(m_pDevice->Mutex());
        if (m_pDevice->Reset(width, height, m_bWindowed) == 0) RestoreAfterReset();
    }
    // The font manager's device-reset hook does nothing, so nothing more is called here.
    return 0;
}

int jD3DDevice::ToggleFullScreen() {
    // Flipped first, because the present parameters, the reset and the window mode below all read
    // it.
    m_bWindowed = !m_bWindowed;
    CheckFullDesktopMode();
    const int w = GetScreenWidth(), h = GetScreenHeight();
    // The colour depth comes from the present parameters of the mode being left, before
    // BuildPresentParams rewrites them: 16 bits for R5G6B5, otherwise 32.
    if (m_bWindowed)
        RestoreDisplayMode();
    else
        ChangeDisplayMode(w, h, m_PresentParams.backBufferFormat == plat::gfx::Fmt::R5G6B5 ? 16 : 32);
    BuildPresentParams(w, h);
    if (m_pDevice) {
        std::lock_guard lk(m_pDevice->Mutex());
        if (m_pDevice->Reset(w, h, m_bWindowed) == 0) RestoreAfterReset();
    }
    if (g_pWinApp) g_pWinApp->SetWindowMode(m_bWindowed, w, h);
    Resize(w, h);
    // The screen and clip rectangles take the new size before the dialogs are laid out again.
    g_rcScreen.left = 0;
    g_rcScreen.top = 0;
    g_rcScreen.right = w;
    g_rcScreen.bottom = h;
    g_rcClip = {0, 0, w, h};
    RelayoutDialogsAfterReset();
    return 0;
}

void jD3DDevice::SetTextureFilter(int filter) {
    if (!m_pDevice) return;
    m_pDevice->SetFilter(filter == 2 ? plat::gfx::Filter::Linear
                         : filter == 1 ? plat::gfx::Filter::Point
                                       : plat::gfx::Filter::None);
}

void jD3DDevice::SetBlendMode(int mode) {
    if (mode == m_nBlendMode) return;
    const int previous = m_nBlendMode;
    m_nBlendMode = mode;
    // Only bits 0x700 select blend factors, so going from 0x110 to 0x100 updates the record
    // without touching the device. Without a device the mode is still recorded; SetDefaultStates
    // later clears that record.
    if (((mode ^ previous) & 0x700) == 0 || !m_pDevice) return;
    switch (mode & 0x700) {
    case 0x000: m_pDevice->SetBlend(BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha); break;
    case 0x100: m_pDevice->SetBlend(BlendFactor::SrcAlpha, BlendFactor::One); break;
    case 0x200: m_pDevice->SetBlend(BlendFactor::Zero, BlendFactor::SrcColor); break;
    case 0x300: m_pDevice->SetBlend(BlendFactor::Zero, BlendFactor::InvSrcColor); break;
    case 0x400: m_pDevice->SetBlend(BlendFactor::One, BlendFactor::One); break;  // blend op ADD
    // Modes 0x500 to 0x700 leave the factors already in force.
    default: break;
    }
}

void jD3DDevice::DrawPolygon(const plat::gfx::RhwVertex* vertices, int count, int mode, uint32_t colour) {
    SetBlendMode(mode);
    // The blend mode is applied even when nothing is drawn. Drawing needs bit 0x10: mode 0x110
    // draws additively, while 0x100 only switches the blending.
    if (!(mode & 0x10) || !m_pDevice || !vertices || count < 3) return;
    m_pDevice->DrawRhwFan(vertices, count, colour);
}

bool jD3DDevice::CheckTextureFormat(Fmt format) const { return m_pDevice && m_pDevice->CheckFormat(format); }

// --- texture pool -------------------------------------------------------------------------

int jD3DDevice::CreatePoolTexture(int width, int height) {
    if (!m_pDevice || width <= 0 || height <= 0 || width > 4096 || height > 4096) return 0;
    // Slot 0 is never handed out, so a return of 0 can stand for failure: a bad size, no device,
    // an unsupported format or a full pool.
    for (int slot = 1; slot < kPoolSize; ++slot) {
        PoolEntry& e = m_Pool[slot];
        if (e.texture) continue;
        if (!m_pDevice->CheckFormat(Fmt::A4R4G4B4)) continue;
        e.texture = std::make_unique<plat::gfx::Texture>(width, height, Fmt::A4R4G4B4);
        e.format = Fmt::A4R4G4B4;
        e.tableRow = kRowA4R4G4B4;
        e.width = width;
        e.height = height;
        ++g_nLiveTextures;
        return slot;
    }
    return 0;
}

void jD3DDevice::ReleasePoolTexture(int slot) {
    if (slot <= 0 || slot >= kPoolSize || !m_Pool[slot].texture) return;
    // Unbound before it is freed, or the device would keep a pointer to a destroyed texture.
    if (m_pDevice && m_pDevice->CurrentTexture() == m_Pool[slot].texture.get()) m_pDevice->SetTexture(nullptr);
    m_Pool[slot] = PoolEntry{};
    --g_nLiveTextures;
}

uint8_t* jD3DDevice::LockPoolTexture(int slot, int* pitch) {
    // On null the pitch is left untouched. After a successful lock the caller must call
    // UnlockPoolTexture.
    if (slot <= 0 || slot >= kPoolSize || !m_Pool[slot].texture) return nullptr;
    const plat::gfx::Locked l = m_Pool[slot].texture->Lock();
    if (pitch) *pitch = l.pitch;
    return l.bits;
}

void jD3DDevice::UnlockPoolTexture(int slot) {
    if (slot > 0 && slot < kPoolSize && m_Pool[slot].texture) m_Pool[slot].texture->Unlock();
}

void jD3DDevice::WritePoolPixels(int slot, const uint8_t* source, int x, int row, int width, int height,
                                 int sourcePitch, const uint8_t* palette) {
    // x is a byte offset into the row, while row, width and height count pixels. Source pixels, or
    // palette entries when a palette is given, are three bytes each.
    if (slot <= 0 || slot >= kPoolSize || !m_Pool[slot].texture || !source) return;
    PoolEntry& e = m_Pool[slot];
    const FormatRow& fr = kFormatTable[e.tableRow];
    int pitch = 0;
    uint8_t* bits = LockPoolTexture(slot, &pitch);
    if (!bits) return;
    // Writes stay inside the texture: rows and pixels beyond its edges are dropped.
    const int texBytes = e.width * fr.bytes;
    if (x < 0 || row < 0 || width <= 0 || height <= 0) {
        UnlockPoolTexture(slot);
        return;
    }
    const int rows = std::min(height, e.height - row);
    // Counts the whole pixels left after byte x: a 64 pixel wide texture at 2 bytes has 128 bytes,
    // so x = 20 leaves room for 54. A start beyond the right or bottom edge gives no positive
    // count, and the loops do nothing.
    const int maxPixels = (texBytes - x) / fr.bytes;
    const int cols = std::min(width, maxPixels);
    const auto pack = [&fr](const uint8_t* p) {
        const uint32_t b0 = p[0], b1 = p[1], b2 = p[2];
        // The third byte doubles as a coverage value. Below 255 the pixel is white with that byte
        // as alpha, so {0, 0, 128} packs to 0x8FFF in A4R4G4B4; at 255 it is opaque colour in
        // blue, green, red order, so {0, 0, 255} packs to 0xFF00.
        return b2 < 255 ? PackThroughRow(fr, 255, 255, 255, b2) : PackThroughRow(fr, b2, b1, b0, 255);
    };
    // Indexed pixels repeat a few palette entries over whole glyph bands: each entry is packed
    // once, when first met (the palette's length is not known, so no other entry is read).
    uint32_t packed[256];
    // Guards packed, which starts uninitialised: an entry is read only after its flag was set.
    bool known[256] = {};
    for (int r = 0; r < rows; ++r) {
        const uint8_t* s = source + static_cast<ptrdiff_t>(sourcePitch) * r;
        uint8_t* d = bits + static_cast<size_t>(pitch) * (row + r) + x;
        for (int i = 0; i < cols; ++i) {
            uint32_t v;
            if (palette) {
                const uint8_t index = s[i];
                if (!known[index]) {
                    packed[index] = pack(palette + 3 * index);
                    known[index] = true;
                }
                v = packed[index];
            } else {
                v = pack(s + 3 * i);
            }
            // Copies of a known length are plain stores, not calls.
            uint8_t* out = d + static_cast<size_t>(i) * fr.bytes;
            // Stores the low bytes of v, which relies on a little-endian machine.
            switch (fr.bytes) {
            case 1: std::memcpy(out, &v, 1); break;
            case 2: std::memcpy(out, &v, 2); break;
            case 3: std::memcpy(out, &v, 3); break;
            default: std::memcpy(out, &v, 4); break;
            }
        }
    }
    UnlockPoolTexture(slot);
}

void jD3DDevice::SetPoolTexture(int slot) {
    // Recorded even without a device, since RestoreAfterReset uses it to bind the texture again.
    m_nCurPoolSlot = slot;
    if (!m_pDevice) return;
    if (slot <= 0 || slot >= kPoolSize)
        m_pDevice->SetTexture(nullptr);
    else
        m_pDevice->SetTexture(m_Pool[slot].texture.get());
}

// --- screenshots --------------------------------------------------------------------------

HRESULT jD3DDevice::SaveScreenshot(int width, int height, int imageFormat, const std::u16string& text,
                                   std::u16string* pathOut, const RECT* rect) {
    if (!m_pDevice) return kE_FAIL;
    const Fmt display = g_DisplayEnvironment.displayFormat;
    std::unique_ptr<plat::gfx::Surface> scratch;
    plat::image::Bitmap picture;
    {
        // Covers only the copy of the pixels; encoding and writing the file happen after it is
        // released, so they do not hold up presentation.
        std::lock_guard lk(m_pDevice->Mutex());
        plat::gfx::Surface* back = m_pDevice->BackBuffer();
        // A rectangle is honoured for these two display formats only; otherwise the whole back
        // buffer is taken.
        if (rect && (display == Fmt::R5G6B5 || display == Fmt::X8R8G8B8)) {
            const int rw = rect->right - rect->left, rh = rect->bottom - rect->top;
            if (rw <= 0 || rh <= 0 || rw > 16384 || rh > 16384) {
                ShowBox(u"CreateOffscreenPlainSurface - D3DERR_INVALIDCALL", u"error checking");
                return kE_FAIL;
            }
            scratch = std::make_unique<plat::gfx::Surface>(rw, rh, back->Format());
            // Only the part of the rectangle that lies on the back buffer is copied.
            const int bpp = back->Bpp();
            for (int y = 0; y < rh; ++y) {
                const int sy = rect->top + y;
                if (sy < 0 || sy >= back->H()) continue;
                // Clips the columns and keeps their place in the picture: with left -10, copying
                // starts at back buffer column 0 and at column 10 of the scratch surface.
                const int sx0 = std::max(rect->left, 0), sx1 = std::min(rect->right, back->W());
                if (sx0 >= sx1) continue;
                std::memcpy(scratch->Row(y) + static_cast<size_t>(sx0 - rect->left) * bpp,
                            back->Row(sy) + static_cast<size_t>(sx0) * bpp, static_cast<size_t>(sx1 - sx0) * bpp);
            }
            picture = plat::image::FromSurface(*scratch);
        } else {
            // The size is only checked here; the picture takes the dimensions of the back buffer.
            if (width <= 0 || height <= 0) {
                ShowBox(u"CreateOffscreenPlainSurface - D3DERR_INVALIDCALL", u"error checking");
                return kE_FAIL;
            }
            picture = plat::image::FromSurface(*back);
        }
    }

    std::u16string folder;
    bool documents = false;
    // With a registered documents folder the path is built from it; otherwise a folder text from
    // the string table is used. The flag later picks the matching notice.
    if (std::u16string personal; ReadPersonalFolder(personal)) {
        folder = FormatSafe(Text(1014002), {personal});
        documents = true;
    } else {
        folder = Text(1014009);
    }
    plat::fs::MakeDir(folder);

    std::time_t now = std::time(nullptr);
    std::tm tmv{};
    localtime_r(&now, &tmv);
    static const char16_t* kExt[4] = {u"bmp", u"jpg", u"tga", u"png"};
    // An unknown format number falls back to JPG, which also keeps the index into kExt in range.
    const int kind = (imageFormat >= 0 && imageFormat <= 3) ? imageFormat : kImageJpg;
    // The name becomes part of a path, so separators and ".." must be gone before it is formatted
    // in.
    const std::u16string name = SanitizeFileNamePart(GetCharacterName());
    // The pattern comes from the string table and takes its arguments in this order: folder, name,
    // year, month, day, hour, minute, second, extension. tm counts years from 1900 and months from
    // 0, hence the additions.
    const std::u16string path =
        FormatSafe(Text(1014018),
                   {folder, name, static_cast<int64_t>(tmv.tm_year + 1900), static_cast<int64_t>(tmv.tm_mon + 1),
                    static_cast<int64_t>(tmv.tm_mday), static_cast<int64_t>(tmv.tm_hour),
                    static_cast<int64_t>(tmv.tm_min), static_cast<int64_t>(tmv.tm_sec), std::u16string(kExt[kind])});

    std::vector<uint8_t> bytes;
    if (!plat::image::Encode(picture, static_cast<plat::image::Kind>(kind), bytes) ||
        !plat::fs::WriteAll(path, bytes))
        return kE_FAIL;
    // Set only once the file is written; the failure returns above leave the caller's string as it
    // was.
    if (pathOut) *pathOut = path;

    std::u16string notice;
    if (documents) {
        notice = Text(1014005);
    } else {
        // The slashes are changed in a copy for display; the path given back to the caller keeps
        // its own.
        std::u16string shown = path;
        for (size_t i = 0; i + 1 < shown.size(); ++i)
            if (shown[i] == u'\\') shown[i] = u'/';
        notice = FormatSafe(Text(1014016), {text, shown});
    }
    g_SystemMsg.AddMsg(notice, 255, 255, 255, 120);
    return 0;
}

HRESULT jD3DDevice::GetFrontBufferData(const std::u16string&, int width, int height, int imageFormat,
                                       const std::u16string& text, std::u16string* fileOut) {
    std::u16string path;
    // A null rectangle asks for the whole back buffer.
    const HRESULT hr = SaveScreenshot(width, height, imageFormat, text, &path, nullptr);
    if (fileOut) {
        *fileOut = hr == 0 ? path : std::u16string();
        // The path handed back is cut to 255 characters, though the file itself was written under
        // the full path. On failure the string is empty.
        if (fileOut->size() > 255) fileOut->resize(255);
    }
    return hr;
}
