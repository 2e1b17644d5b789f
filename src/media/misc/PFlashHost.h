#pragma once
// Owns the Flash player, its hidden host and the 24-bit frame buffer it renders into.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat::flash {
class Player;
}

struct FlashRect {
    int32_t x = 0, y = 0, width = 0, height = 0;
};

class PFlashHost {
public:
    // Results of CheckVersion.
    enum {
        kUsable = 1,
        kCreateFailed = -1,
        kNoInterface = -2,
        kNoWindow = -3,
        kNoControl = -4,
        kNoFlashInterface = -5,
        kNullFlashInterface = -6,
        kVersionMismatch = -7,
        kTooOld = -8,
    };
    static constexpr uint32_t kClassNotRegistered = 0x80040154u;

    PFlashHost();
    ~PFlashHost();
    PFlashHost(const PFlashHost&) = delete;
    PFlashHost& operator=(const PFlashHost&) = delete;

    int CheckVersion(int minimum);
    void Open(const std::u16string& path, int x, int y, int width, int height);
    uint8_t* CreateDib(int width, int height);
    int Update();
    void Close();

    int32_t m_nCurrentFrame = 0;
    int32_t m_nTotalFrames = 0;
    std::unique_ptr<plat::flash::Player> m_pPlayer;  // stands for the control and its window
    int32_t m_nDibWidth = 0;
    int32_t m_nDibHeight = 0;
    int32_t m_nDibPitch = 0;
    std::vector<uint8_t> m_DibBits;
    FlashRect m_rcRender;
    uint8_t m_bFinished = 0;
    int32_t m_nVersion = 0;
};

// The last frame number drawn into a frame buffer, shared by all hosts (-1 at first).
extern int g_nLastFlashFrame;
