#pragma once
// The client's one display device: fixed render states, the sprite vertex program's
// constants, a pool of lockable glyph textures, frame bracketing, lost-device recovery,
// window-mode switching and screenshots, over the software device of the platform layer.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/GfxDevice.h"
#include "platform/WinRect.h"

using HRESULT = int32_t;
constexpr HRESULT kE_FAIL = plat::gfx::kErrFail;

// Present parameters kept for creation and every reset.
struct VdPresentParams {
    int backBufferWidth = 0, backBufferHeight = 0;
    plat::gfx::Fmt backBufferFormat = plat::gfx::Fmt::Unknown;
    int backBufferCount = 0;
    bool windowed = true;
    bool autoDepthStencil = false;
    int depthFormat = 0;  // D3DFMT_D16 and friends
    bool lockableBackBuffer = false;
};

// What device creation finds on this machine; tests change it to reach each refusal.
struct VdDisplayEnvironment {
    bool directXVersionKnown = true;
    int directXMajor = 9, directXMinor = 0;
    bool direct3DAvailable = true;
    plat::gfx::Caps caps;
    plat::gfx::Fmt displayFormat = plat::gfx::Fmt::R5G6B5;
    int failingCreateAttempts = 0;  // leading behaviour-flag sets that fail
    HRESULT createFailure = plat::gfx::kErrNotAvailable;
    bool shaderFails = false;
};
extern VdDisplayEnvironment g_DisplayEnvironment;

// Image file formats of SaveScreenshot.
enum { kImageBmp = 0, kImageJpg = 1, kImageTga = 2, kImagePng = 3 };

class jD3DDevice {
public:
    struct PoolEntry {
        std::unique_ptr<plat::gfx::Texture> texture;
        plat::gfx::Fmt format = plat::gfx::Fmt::Unknown;
        int tableRow = -1;
        int width = 0, height = 0;
    };
    static constexpr int kPoolSize = 256;

    jD3DDevice();
    ~jD3DDevice();

    bool Create(void* hWnd, int width, int height, bool windowed);
    bool Init(void* hWnd, int width, int height, bool windowed) { return Create(hWnd, width, height, windowed); }
    void Release();
    void Clear(uint32_t argb, float z);
    void BeginScene();
    void EndScene();
    void Present();
    HRESULT CheckDevice();
    HRESULT TestDevice() { return CheckDevice(); }
    int Resize(int width, int height);
    int ToggleFullScreen();
    void SetTextureFilter(int filter);  // D3DTEXF_NONE 0, POINT 1, LINEAR 2
    void SetBlendMode(int mode);
    void DrawPolygon(const plat::gfx::RhwVertex* vertices, int count, int mode, uint32_t colour);
    void SetScreenTransform(int width, int height);
    void SetProjection(float fov, float zNear, float zFar, float aspect);
    HRESULT SaveScreenshot(int width, int height, int imageFormat, const std::u16string& text, std::u16string* pathOut,
                           const RECT* rect);
    HRESULT GetFrontBufferData(const std::u16string& title, int width, int height, int imageFormat,
                               const std::u16string& text, std::u16string* fileOut);
    bool CheckTextureFormat(plat::gfx::Fmt format) const;
    int CheckDirectXVersion() const;

    int CreatePoolTexture(int width, int height);
    void ReleasePoolTexture(int slot);
    uint8_t* LockPoolTexture(int slot, int* pitch);
    void UnlockPoolTexture(int slot);
    void WritePoolPixels(int slot, const uint8_t* source, int x, int row, int width, int height, int sourcePitch,
                         const uint8_t* palette);
    void SetPoolTexture(int slot);

    int BuildPresentParams(int width, int height);
    int FindDepthFormat(plat::gfx::Fmt displayFormat) const;
    void SetDefaultStates();
    HRESULT CreateVertexShader();

    plat::gfx::Device* GetDevice() { return m_pDevice.get(); }
    uint8_t GetStatus() const { return m_nStatus; }
    bool IsWindowed() const { return m_bWindowed; }
    void* GetWindow() const { return m_hWnd; }
    int GetCreateFlags() const { return m_nCreateFlags; }
    int GetBlendWord() const { return m_nBlendMode; }
    int GetCurrentPoolSlot() const { return m_nCurPoolSlot; }
    const PoolEntry& GetPoolEntry(int slot) const { return m_Pool[slot & 0xFF]; }
    const VdPresentParams& GetPresentParams() const { return m_PresentParams; }
    const float* GetProjection() const { return m_fProjection; }

private:
    void RestoreAfterReset();

    uint8_t m_nStatus = 0;
    std::unique_ptr<plat::gfx::Device> m_pDevice;
    VdPresentParams m_PresentParams;
    int m_nAdapter = 0;
    void* m_hWnd = nullptr;
    bool m_bWindowed = true;
    PoolEntry m_Pool[kPoolSize];
    int m_nBlendMode = -1;
    int m_nCurPoolSlot = -1;
    int m_nCreateFlags = 0;
    float m_fProjection[16] = {};
};

extern jD3DDevice* g_pD3DDevice;
extern int g_nLiveTextures;
extern float g_SpriteQuad[12];
extern RECT g_rcClip;

void SetSpriteQuadZ(float z);
// The number shown in "Error[%d]" for a device-creation result.
int MapCreateDeviceError(HRESULT hr);
// A character name made safe as part of a file name: path characters and ".." removed.
std::u16string SanitizeFileNamePart(const std::u16string& name);
