#pragma once
// The intro scene (scene 0): the logo centred on a white screen, faded in and out, while its
// thread loads the shared GUI sprites; then the server-list request and the next scene.
#include <atomic>
#include <cstdint>

#include "net/Monitor.h"
#include "scenes/CMyChapter.h"

class jSprite;

class MyIntro : public CMyChapter, public Thread {
public:
    static constexpr int kStartCountdown = 160;
    static constexpr int kSecondCountdown = 200;
    static constexpr int kFadeFromCountdown = 80;
    static constexpr int kLogoStep = 5;

    MyIntro() = default;
    ~MyIntro() override;

    void Init() override;
    void FadeIn() override;
    int Render() override;
    void Update() override;
    void FadeOut() override;
    void Quit() override;
    // The loading thread: a short pause, the shared GUI sprites, then it stops itself.
    int Run() override;

    int m_bInitialised = 0;
    int m_nCountdown = kStartCountdown;
    int m_nLogoAlpha = 0;
    uint8_t m_bLogoShown = 0;
    int m_bExtraWait = 0;
    jSprite* m_pLogo = nullptr;
    // Set when the thread has loaded the sprites; nothing waits on it.
    std::atomic<int> m_nLoaded{0};

private:
    void ReleaseLogo();
    void StopThread();
};

extern MyIntro g_MyIntro;
