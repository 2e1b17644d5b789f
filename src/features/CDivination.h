#pragma once
// The fortune-telling window: the field server's divination result is played out on a card
// table (a pen writes on a scroll, a lucky and a monster card are dealt and picked, a board
// shows both fortunes and the reward). While it is open the GUI takes no input and the stage
// routes its mouse to it.
#include <cstdint>
#include <string>

class jSprite;
class jMotion;
class jObject;
struct PKT_SC_2060;

class CDivination {
public:
    static constexpr int kCards = 8;

    CDivination() = default;
    ~CDivination();
    CDivination(const CDivination&) = delete;
    CDivination& operator=(const CDivination&) = delete;

    // Asked all over the client; the one window's open flag.
    static bool IsOpen();
    bool Load();
    void Release();
    bool Open();
    void SetState(int state);
    void SetEndState(bool again);
    void Layout();
    bool OnResult(const PKT_SC_2060& record);
    void OnMouseMove(int x, int y);
    void OnLButtonDown(int x, int y);
    void OnLButtonUp(int x, int y);
    void Update();
    void Render();

    int m_nButtonState = 0;
    const char16_t* m_pLuckyText = nullptr;
    const char16_t* m_pMonsterText = nullptr;
    std::u16string m_strReward;
    jSprite* m_pLuckyCardSprite = nullptr;
    jSprite* m_pMonsterCardSprite = nullptr;
    jSprite* m_pEtcSprite = nullptr;
    jSprite* m_pLuckyTextSprite = nullptr;
    jSprite* m_pMonsterTextSprite = nullptr;
    jMotion* m_pCardMotion = nullptr;
    jMotion* m_pPenMotion = nullptr;
    uint8_t m_bOpen = 0;
    int m_nPaperX = 0, m_nPaperY = 0;
    int m_nRowX = 0, m_nRowY = 0;
    int m_nBoardX = 0, m_nBoardY = 0;
    int m_nButtonX = 0, m_nButtonY = 0;
    int m_nGap = 30;
    int m_nState = 0;
    int m_nSubState = 0;
    int m_nTicks = 0;
    uint8_t m_bLoaded = 0;
    jObject* m_pPen = nullptr;
    jObject* m_apCard[kCards] = {};
    jObject* m_pLuckyCard = nullptr;
    jObject* m_pMonsterCard = nullptr;
    int m_nHoverCard = 0;
    float m_fPenDistance = 0.0f;
    int m_nLuckyResult = 0;
    int m_nMonsterResult = 0;
    int m_nLuckyShown = 0;
    int m_nMonsterShown = 0;

    // Frames of the table pieces sprite.
    int EtcWidth(int frame) const;
    // The resting place of card place k of a row.
    int PlaceX(int k) const { return m_nRowX + 9 + k * (m_nGap + 102); }
    int PlaceY() const { return m_nRowY + 10; }
    // Whether (x, y) lies in box 0 of a frame of the table pieces moved by (ox, oy).
    bool HitsBox(int frame, int ox, int oy, int x, int y) const;

private:
    bool LoadSprite(jSprite*& sprite, const char16_t* fileName);
    jObject* CreateCard(jSprite* sprite, jMotion* motion, int id, int action, int x, int y, int coordMode,
                        int8_t direction, float scale);
    static void SetCardMotion(jObject* card);
    bool CardHit(int first, int last, int x, int y);
    void UpdatePen();
    void UpdateDeal(bool lucky);
    void UpdateChosen(bool lucky);
    void UpdateBoard();
    void RenderBoard();
    void RenderRows();
    void RenderPaper();
    void RenderFace(bool lucky);
};
extern CDivination g_Divination;

// The set-item table holds a set entry for the item.
bool IsSetItem(int32_t itemId);
// The field server's divination result (2060).
void OnDivinationResult(const PKT_SC_2060& record);
