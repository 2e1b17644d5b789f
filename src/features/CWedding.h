#pragma once
// The wedding in the hall maps (theme 101): the invitation card the couple writes, the card a
// guest receives and accepts, the gift money list the couple views and collects, the ceremony
// steps shown in the event ceremony panel with the couple as two display players, the banner
// with both names that ends a successful ceremony, the couple's costumes and the hall's petals.
#include <cstdint>

#include "gui/CGUIDialog.h"

class jSprite;
class jMotion;
class jObject_Player;
class CParticleManager;

class CWedding {
public:
    static constexpr int kCardDialog = 29528, kGetCardDialog = 29538, kMoneyListDialog = 29545;
    static constexpr int kCardItem = 8849016;
    static constexpr int kMoneyEntries = 60, kListedEntries = 54, kPageRows = 10, kPages = 6;
    static constexpr int kNameBytes = 20, kCardLines = 5, kLookIds = 13;
    static constexpr int kBannerSteps = 600, kBannerAlpha = 200;

    // One gift: the giver's two names (client code page, terminated) and the amount.
    struct MoneyEntry {
        char szFirst[kNameBytes];
        char szSecond[kNameBytes];
        int64_t nAmount;
    };
    static_assert(sizeof(MoneyEntry) == 48);

    CWedding();
    ~CWedding();
    CWedding(const CWedding&) = delete;
    CWedding& operator=(const CWedding&) = delete;

    // The loader's set-up: the values, then the sprites, costumes and dialogs.
    void InitAll();
    void Init();
    void BuildDialogs();
    void LoadSprites();
    // Before deletion: the dialogs' controls, the particles, sprites and costumes, then Reset.
    void Release();
    void Reset();

    // The field server's messages (the record as the dispatcher keeps it, and its size).
    static void OnResultMsg(const uint8_t* record, int size);
    static void OnMsg651(const uint8_t* record, int size);
    static void OnCardMsg(const uint8_t* record, int size);
    static void OnMoneyListMsg(const uint8_t* record, int size);
    static void OnCeremonyMsg(const uint8_t* record, int size);
    static void OnDateMsg(const uint8_t* record, int size);
    static void OnCoupleMsg(const uint8_t* record, int size);

    // The local player enters a map of this theme: off the hall the hall is left for good and
    // the hall's countdown stops.
    static void OnStageChange(int theme);
    void SortMoneyList();
    void Update();
    void Render();
    void UpdateTabButtons();
    void DrawLoverEndBanner();
    void AddLoverEndParticles();
    void AddHallPetals();
    int64_t GetMoneyTotal() const { return m_nMoneyTotal; }
    // The dialogs' one event callback.
    static void OnGUIEvent(int event, int controlId, CGUIControl* control);

    // The requests.
    static void SendEndRequest(uint8_t kind);
    void SendCardRequest();
    void SendCardAcceptRequest();
    static void SendGiftRequest(int32_t senderId, int32_t amount);
    void SendMoneyRequest();

    uint8_t m_bCoupleFlag = 0;
    // The couple page's number (written by the couple windows).
    int32_t m_nCoupleNumber = 0;
    int m_nHallState = 0;
    int m_nLoverEndAlpha = 0;
    int m_nLoverEndTimer = 0;
    int m_nCardSenderId = 0;
    int m_nCeremonyStep = 0;
    int64_t m_nMoneyTotal = 0;
    // The dialogs' and the banner's sprites.
    jSprite* m_pLoverEndSprite = nullptr;
    jSprite* m_pCardSprite = nullptr;
    jSprite* m_pMoneyListSprite = nullptr;
    jSprite* m_pCardOkSprite = nullptr;
    jSprite* m_pCardCancelSprite = nullptr;
    jSprite* m_pGetCardSprite = nullptr;
    jSprite* m_pGetCardOkSprite = nullptr;
    jSprite* m_pGetCardCancelSprite = nullptr;
    jSprite* m_pGetMoneySprite = nullptr;
    jSprite* m_pNumberSprite = nullptr;
    jSprite* m_apTabSprite[kPages] = {};
    char16_t m_szCardName[2][kNameBytes] = {};
    char16_t m_aszCardLine[kCardLines][kNameBytes] = {};
    CParticleManager* m_pParticles = nullptr;
    CGUIDialog m_CardDlg;
    CGUIDialog m_GetCardDlg;
    CGUIDialog m_MoneyListDlg;
    CGUIDialog m_UnusedDlgA;
    CGUIDialog m_UnusedDlgB;
    // The costumes: groom dress, bride dress, bride hair accessory.
    jSprite* m_pGroomSprite = nullptr;
    jMotion* m_pGroomMotion = nullptr;
    jSprite* m_pBrideSprite = nullptr;
    jMotion* m_pBrideMotion = nullptr;
    jSprite* m_pBrideAccSprite = nullptr;
    jMotion* m_pBrideAccMotion = nullptr;
    MoneyEntry m_aMoneyList[kMoneyEntries] = {};
    uint8_t m_abTabSelected[kPages] = {};
    // The groom's and the bride's look lists.
    int32_t m_anCoupleLook[2][kLookIds] = {};

    // The NPC's answer that puts the gift list away: hidden when shown, its listed records cleared.
    void PutAwayMoneyList();

private:
    void HideDialog(CGUIDialog& d);
    void ClearMoneyList();
    void ClearCard();
    void FreeResources();
};

extern CWedding* g_pWedding;
// The couple as the ceremony panel and the banner show them (owned by the wedding messages).
extern jObject_Player* g_pCoupleMan;
extern jObject_Player* g_pCoupleWoman;

// The loader's object: the old one released and deleted, a new one set up.
void RecreateWedding();
// Seven tries at one falling petal of the banner (effect 2906) in the given particles.
void AddLoverEndPetals(CParticleManager& particles);
void DeleteWedding();
