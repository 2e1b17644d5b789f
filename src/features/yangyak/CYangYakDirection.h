#pragma once
// The YangYak event's story on the in-game screen: a message box with an illustration that
// slides in, a four-page picture story, a title animation and two timed sequences that chain
// them. The in-game stage owns one and runs it every update step and every frame.
#include <cstdint>

class jSprite;
class jMotion;
class jObject;

// One falling petal of the YangYak maps, as handed to the world's particle manager.
struct YangYakPetal {
    int effect = 0;  // effect id of the petal's sprite and motion (155-160)
    float x = 0.0f, y = 0.0f;
    int variant = 0;
    float sway = 0.0f, fall = 0.0f, drift = 0.0f, spin = 0.0f;
};

class CYangYakDirection {
public:
    static constexpr int kMsgChars = 512;
    static constexpr int kSeq2Chars = 256;

    CYangYakDirection() { Reset(); }
    ~CYangYakDirection() { Release(); }
    CYangYakDirection(const CYangYakDirection&) = delete;
    CYangYakDirection& operator=(const CYangYakDirection&) = delete;

    void Reset();
    void LoadSprites();
    void Release();
    void Reload();
    void StartMessage(int illustFrame, int nameFrame, int hold, int plateFrame, uint8_t illustDir,
                      const char16_t* text, uint8_t autoClose);
    void StartDirection(int firstPage);
    void StartTitle();
    void Update();
    void Render();
    void SpawnPetals();
    // The event text of the second sequence: shown once its countdown has run out.
    void SetSeq2Text(const char16_t* text);

    // The petals of one update step: none, one, or three; the random draws in their order.
    static int PlanPetals(int screenW, int screenH, int cameraX, int cameraY, YangYakPetal out[3]);

    uint8_t m_bMsgVisible = 0;
    uint8_t m_bDirActive = 0;
    int32_t m_nMsgWidth = 0;
    int32_t m_nTextX = 0;
    uint8_t m_bMsgAutoClose = 0;
    int32_t m_nMsgHold = 0;
    int32_t m_nMsgAlpha = 0;
    int32_t m_nTextAlpha = 0;
    int32_t m_nMsgPhase = 0;
    int32_t m_nIllustFrame = -1;
    int32_t m_nNameFrame = -1;
    int32_t m_nPlateFrame = -1;
    int32_t m_nBarWidth = 0;
    uint8_t m_byIllustDir = 0;
    int32_t m_nDirState = 0;
    int32_t m_nDirSub = 0;
    int32_t m_nDirCounter = 0;
    int32_t m_nPage = 0;
    jSprite* m_pDirectionSprite = nullptr;  // "Yangyak_Direction.spr": panels and lines
    jSprite* m_pMessageSprite = nullptr;    // "Yangyak_Message.spr": the pages
    jSprite* m_pIllustSprite = nullptr;     // "InDun_ILLUST.spr"
    jSprite* m_pNameSprite = nullptr;       // "InDun_NAME.spr"
    jSprite* m_pPlateSprite = nullptr;      // "InDun_NAMEBG.spr"
    jSprite* m_pTitleSprite = nullptr;      // "yangyak_title.spr"
    jMotion* m_pTitleMotion = nullptr;      // "yangyak_title.mot"
    jObject* m_pTitle = nullptr;
    char16_t m_szMsg[kMsgChars] = {};
    uint8_t m_bSeqActive = 0;
    int32_t m_nSeqTimer = 0;
    int32_t m_nSeqStep = 0;
    int32_t m_nSeq2Step = 0;
    char16_t m_szSeq2Text[kSeq2Chars] = {};
    int32_t m_nSeq2Timer = 0;

private:
    void UpdateMessage();
    void UpdateDirection();
    void UpdateDirectionState(int n, int W);
    void UpdateDirectionSub(int n);
    void NextPage();
    void UpdateSequences();
    void UpdateTitle();
    void DrawDirection();
    void DrawMessage();
};
