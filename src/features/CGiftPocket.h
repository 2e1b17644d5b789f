#pragma once
// The gift-pocket roulette: a pocket's possible contents from "./other/giftpocket.dat" flip
// past one by one, the client asks the server to use the pocket, and when the server names the
// won item (message 710) the flipping slows down and stops on it.
#include <cstdint>
#include <vector>

class jSprite;

struct GiftPocketEntry {
    char szName[64] = {};
    int16_t sValue = 0;
    int32_t nValue = 0;
    int32_t nValue2 = 0;
    jSprite* pIcon = nullptr;  // not owned
};

class CGiftPocket {
public:
    CGiftPocket() { Reset(); }

    void Open(int32_t pocketId, int page, int slot);
    void Reset();
    void Update();
    void Render();
    void SetResult(int32_t itemId);
    // Message 710: the won item id after the header.
    void OnResult(const uint8_t* record, int size);

    int32_t m_nPeriod = 6;
    uint8_t m_nSlot = 0xFF;
    uint8_t m_nPage = 0xFF;
    int32_t m_nPocketId = 0;
    int32_t m_nTick = 0;
    int32_t m_nIndex = -1;
    int32_t m_nReveal = 0;
    int32_t m_nState = 0;
    int32_t m_nTimer = 0;
    GiftPocketEntry* m_pResult = nullptr;
    std::vector<GiftPocketEntry> m_vecEntries;
};

extern CGiftPocket* g_pGiftPocket;

void OpenGiftPocket(int32_t pocketId, int page, int slot);
// Frees the roulette once it has shown its result, or whenever it has gone back to idle.
void CloseGiftPocketIfDone();
// The field message 710 while a roulette runs; ignored otherwise.
void OnGiftPocketResult(const uint8_t* record, int size);
