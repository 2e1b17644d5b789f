#pragma once
// The yut board game of window 71642: the server decides every throw, the client swings the
// gauge, animates the four sticks flying and falling, shows the result picture and moves the
// horse and the board items it was sent.
#include <cstdint>

class jSprite;

// One stick: its face (0 flat side up, 1 curved side up) and its place on the screen.
struct CYutStick {
    uint8_t byFace = 1;
    int32_t nX = 0, nY = 0;
};

class CYutNori {
public:
    static constexpr int kPositions = 21;  // 0 off the board, 1-20 round it
    static constexpr int kCells = 5;
    static constexpr int kSticks = 4;
    // The sprite sets, in their order.
    enum Sprite { Sticks, Horse, Items, ResultImage, Pinpoint, Gauge, Back800, Back1024, kSprites };

    CYutNori() = default;
    ~CYutNori();
    CYutNori(const CYutNori&) = delete;
    CYutNori& operator=(const CYutNori&) = delete;

    void Open();
    void Start(int mode);
    void Reset();
    void ResetSticks();
    void Release();
    void Update();
    void Draw();
    bool SendThrow();
    // Message 699 and message 953, whole records.
    void OnThrowAnswer(const uint8_t* record, int size);
    void OnPrizeMsg(const uint8_t* record, int size);
    void SetStickFaces(int result);
    // The throw button pressed and released over itself.
    void StartGauge();
    void StopGauge();
    // One frame of the swing, then whether the gauge's end lies in the target window.
    void StepGauge();
    void UpdateHitFlag();
    // The board place of an item cell value (1-20), or 0 when it shows nothing.
    static int CellPosition(int32_t value, int* frame);

    int32_t m_nBoardState = 0;
    int32_t m_nGauge = 0;  // gauge width, -2..174
    uint8_t m_bGaugeRising = 0, m_bGaugeRunning = 0, m_bButtonReleased = 0;
    int32_t m_nGaugeTarget = 0;
    uint8_t m_bHit = 0;
    jSprite* m_apSprites[kSprites] = {};
    int32_t m_nAnimCountdown = 0;
    CYutStick m_aSticks[kSticks];
    struct Place {
        int32_t x = 0, y = 0;
    } m_aPositions[kPositions];
    int32_t m_nThrowResult = 0;
    int32_t m_nPieceCell = 0;       // the target position from the server
    int32_t m_nPieceShownCell = 0;  // the horse's shown position
    int32_t m_anItemCell[kCells] = {};
    int32_t m_anItemShownCell[kCells] = {};
    int32_t m_nServerCounter = 0;
    int16_t m_nResultAlpha = 0;
    float m_fResultScale = 0.0f;
    // Set while the board game is on the stage; monsters then touch nobody.
    uint8_t m_bBoardActive = 0;

private:
    void SlideIn(int stick, int endX, int next, bool sound);
    void ShowButton(int id, bool shown);
    void SetNumber(int id, int value);
};
extern CYutNori g_YutNori;
