#pragma once
// The sound player on the headless audio backend, with the sound switch on, installed as
// g_pMSound for the object's life (the backend and the player put back afterwards).
#include <memory>

class CMSound;

namespace fixture {

class HeadlessMixer {
public:
    HeadlessMixer();
    ~HeadlessMixer();
    HeadlessMixer(const HeadlessMixer&) = delete;
    HeadlessMixer& operator=(const HeadlessMixer&) = delete;
    // Whether the player came up.
    bool Ready() const { return m_bReady; }
    CMSound& Sound() { return *m_sound; }

private:
    std::unique_ptr<CMSound> m_sound;
    bool m_bReady = false;
};

}  // namespace fixture
