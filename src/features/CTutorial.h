#pragma once
// The tutorial maps' own state (theme 1 stages 91-96, theme 64 stage 91): the explanation
// animation played by area over the local player, the guide character sent beside him, the
// tutorial costume, a private character and inventory for the tutorial windows, and the lock
// bytes the input handling reads. The stage holds one while the local player is on those maps.
#include <cstdint>

#include "data/ItemInfo.h"

class jMotion;
class jObject;
class jObject_Player;
class jSprite;

// An explanation area: the action of "opening.mot" it plays and its map rectangle (bounds
// inclusive).
struct TUTORIAL_AREA {
    int32_t nAction = 0;
    int32_t nLeft = 0, nRight = 0, nTop = 0, nBottom = 0;
};

class CTutorial {
public:
    static constexpr int kEvents = 100;
    static constexpr int kItems = 385;  // 25 equipment slots, then five pages of 72
    static constexpr int kAreas = 15;   // 0-13 filled, 14 stays zero
    static constexpr int kFilledAreas = 14;
    static constexpr int kGuideAreas = 12;
    static constexpr int kGuideId = 9898;
    static constexpr int kGuideFlags = 15;  // active, visible, not in state 1, no countdown

    CTutorial();
    ~CTutorial();
    CTutorial(const CTutorial&) = delete;
    CTutorial& operator=(const CTutorial&) = delete;

    // A new own character, then Reset, LoadResources and SetupAreas.
    void Start();
    // Leaving the tutorial: its steps and locks go back to their start.
    void Stop() { Reset(); }
    void Reset();
    // Frees the resources and the own character and forgets the areas and the guide (the guide
    // character stays in the stage's pool).
    void Release();
    void LoadResources();
    // Dresses the local player in the costume and fills the areas; nothing without a map.
    void SetupAreas();
    // One update step: the areas, the explanation's frame, the guide, then the events cleared.
    void Update();
    void Render();
    // Stores value at index 1-99; other indexes are ignored.
    void SetEvent(int index, int value);
    int GetEvent(int index) const { return index >= 1 && index < kEvents ? m_aEvent[index] : 0; }
    // A player arrived on the map (messages 30 and 68): he wears the costume where it applies.
    void AddPlayer(int playerId) { DressTutorialCostume(playerId); }
    // Only on the two tutorial field maps: the local player, or every slot of that player id.
    void DressTutorialCostume(int playerId);

    // The explanation areas and the guide (CTutorialAreas.cpp).
    void CheckAreas();
    void UpdateGuide();
    void SpawnGuide(int area);
    jObject_Player* SpawnGuideNpc(const char16_t* name, int playerId, int gender, int action, int x, int y,
                                  int8_t facing);
    jObject_Player* SpawnStagePlayer(jSprite* sprite, jMotion* motion, int bodyKind, int action, double x, double y,
                                     int stateValue, int8_t facing, float scale, uint8_t colour);
    jObject* FindStagePlayer(int playerId, int flags);
    // The area of a position (the first that holds it), -1 for none.
    int AreaAt(int x, int y) const;

    int32_t m_nStep = 0;
    int32_t m_aEvent[kEvents] = {};
    int32_t m_nHighlightItem = -1;
    uint8_t m_nHighlightSlot[2] = {255, 255};
    jMotion* m_pArrowMotion = nullptr;
    jObject* m_pCursorObj = nullptr;
    jSprite* m_pRoundSprite = nullptr;
    jMotion* m_pRoundMotion = nullptr;
    jObject* m_pRoundObj = nullptr;
    jSprite* m_pExplainSprite = nullptr;
    jMotion* m_pExplainMotion = nullptr;
    jObject* m_pExplainObj = nullptr;
    uint8_t m_bPlayerLock = 0;
    uint8_t m_abKeyLock[2] = {};
    uint8_t m_bPlayerLockSlide = 0;
    uint8_t m_bDialogLock = 0;
    _ITEM_INFO m_Items[kItems];
    TUTORIAL_AREA m_Areas[kAreas];
    jObject_Player* m_pGuide = nullptr;
    uint8_t m_bGuideOut = 0;
    int32_t m_nGuideArea = -1;
    jObject_Player* m_pPlayer = nullptr;
    uint8_t m_bTargetKilled = 0;
    // The shop steps of the tutorial: a sale went to the shop, a quantity box was answered.
    uint8_t m_bSellingStepDone = 0;
    uint8_t m_bBuyingStepDone = 0;

private:
    void FreeResources();
    void ApplyGuideSetUp(int area, jObject_Player& guide);
    void FinishGuide(jObject* guide);
    bool Landed(jObject_Player& guide);
};

// The stage's tutorial object: null off the tutorial maps.
extern CTutorial* g_pTutorial;

// The two key groups the tutorial can lock (its key-lock bytes): the attack key, and the keys
// that move the player (jump, walk and down).
enum TutorialKeyGroup { kTutorialAttackKeys = 0, kTutorialMoveKeys = 1 };
// On a preview map with a tutorial object, whether the group's keys are held back.
bool TutorialKeysLocked(TutorialKeyGroup group);

// The costume values of a gender (1 man, others woman) in the dressing order.
void TutorialCostume(int gender, int32_t out[11]);
// Theme 1 stage 96 or theme 64 stage 91: the maps where the costume is worn.
bool IsTutorialFieldMap(int theme, int stage);
