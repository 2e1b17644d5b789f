/*
 * Checks that a Flash player is usable, loads a movie into it and draws its frames into a 24-bit
 * buffer. Open comes before CreateDib, because it closes the previous movie and frees its buffer.
 * Update then polls the player and draws only when the frame number differs from the last one
 * drawn by any host.
 */
#include "media/misc/PFlashHost.h"

#include "core/CLog.h"
#include "platform/Flash.h"

int g_nLastFlashFrame = -1;

PFlashHost::PFlashHost() = default;

PFlashHost::~PFlashHost() { Close(); }

int PFlashHost::CheckVersion(int minimum) {
    const int first = plat::flash::Version();
    if (first == 0) {
        // No player here: the missing-player path, told once in the log instead of a box.
        static bool told = false;
        if (!told) {
            told = true;
            g_Log.Write("CoCreateInstance error, code: %08x", kClassNotRegistered);
        }
        return kCreateFailed;
    }
    m_nVersion = first;
    std::unique_ptr<plat::flash::Player> probe = plat::flash::Create();
    if (!probe) return kNoControl;
    // The version is read again once a player exists; it must equal the first reading before it is
    // held against the minimum.
    const int second = plat::flash::Version();
    if (second != first) return kVersionMismatch;
    if (second < minimum) return kTooOld;
    return kUsable;
}

void PFlashHost::Open(const std::u16string& path, int, int, int, int) {
    Close();
    m_pPlayer = plat::flash::Create();
    if (!m_pPlayer) return;
    // A movie that fails to load leaves no player, so Update returns -1.
    if (!m_pPlayer->Load(path)) m_pPlayer.reset();
}

uint8_t* PFlashHost::CreateDib(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    m_nDibWidth = width;
    m_nDibHeight = height;
    // Rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and gets 16.
    m_nDibPitch = (width * 3 + 3) & ~3;
    m_DibBits.assign(static_cast<size_t>(m_nDibPitch) * height, 0);
    m_rcRender = {0, 0, width, height};
    // The pointer is good only until the next CreateDib or Close.
    return m_DibBits.data();
}

int PFlashHost::Update() {
    if (!m_pPlayer) return -1;
    m_nCurrentFrame = m_pPlayer->CurrentFrame();
    m_nTotalFrames = m_pPlayer->TotalFrames();
    const bool loop = m_pPlayer->Loop();
    // A looping movie counts as finished a little early: with 100 frames, from frame 96 on.
    if (loop && m_nCurrentFrame >= m_nTotalFrames - 4) m_bFinished = 1;
    if (m_nCurrentFrame != g_nLastFlashFrame) {
        g_nLastFlashFrame = m_nCurrentFrame;
        if (!m_DibBits.empty()) m_pPlayer->Draw(m_DibBits.data(), m_nDibPitch, m_nDibWidth, m_nDibHeight);
        return m_nCurrentFrame;
    }
    if (m_nCurrentFrame >= m_nTotalFrames - 1 && loop) m_bFinished = 1;
    return -1;
}

void PFlashHost::Close() {
    m_pPlayer.reset();
    m_DibBits.clear();
    m_DibBits.shrink_to_fit();
    m_nCurrentFrame = 0;
    m_nTotalFrames = 0;
}
