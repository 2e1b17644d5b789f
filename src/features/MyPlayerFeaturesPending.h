#pragma once
// TODO(features): the attribute panel, the event and war windows, the tutorial and the quiz
// map test that the local player reads; the feature windows replace these.
#include <cstdint>

#include "features/FeatureCallsPending.h"
#include "features/PropertyRateTable.h"

class jObject_Effect;

class CPropertyInven {
public:
    // The element rolls of an attack and of the local player's armour, and the condition an
    // element hit leaves on the local player; each roll remembers its row and level.
    bool WeaponPropertyRoll(int element, int level, int defenderElement, int defenderLevel);
    bool ArmorPropertyRoll(int element, int level, int attackerElement, int attackerLevel);
    void ApplyElementHitCondition(const jObject_Effect* hit);
    int16_t GetReactionCode() const { return static_cast<int16_t>(0x100 | (m_nReaction & 7)); }
    void ShowReaction(int kind, int) { m_nLastShown = kind; }
    // The rate tables, read from the property data file when the object is made.
    PropertyRateTable m_Rates;
    // The row (weapon element, or armour element + 5) and level of the last roll.
    int32_t m_nReaction = 0, m_nReactionLevel = 0;
    uint8_t m_byShownReaction = 0, m_byShownLevel = 0;
    int32_t m_nLastShown = -1;
    // The window's two open flags (its first and ninth bytes), read by the busy check.
    uint8_t m_byOpenA = 0, m_byOpenB = 0;
    // The window's per-frame steps that the player state's clock runs; counted until the
    // window's timers, effects and glow are built.
    void UpdateTimers() { ++m_nTimerSteps; }
    void UpdateEffects() { ++m_nEffectSteps; }
    void UpdateGlow() { ++m_nGlowSteps; }
    int32_t m_nTimerSteps = 0, m_nEffectSteps = 0, m_nGlowSteps = 0;
};
extern CPropertyInven* g_pPropertyInven;
// The resource preload's step: the object made anew with the rates of the file at path.
void RecreatePropertyInven(const char16_t* path);

struct CTraGrEvent {
    // The event's field messages, passed as received (recorded).
    VD_FEATURE_CALL(CTraGrEvent, SetState)
    VD_FEATURE_CALL(CTraGrEvent, OnJoinResult)
    VD_FEATURE_CALL(CTraGrEvent, ApplyItemTimer)
    VD_FEATURE_CALL(CTraGrEvent, StartTimer)
    VD_FEATURE_CALL(CTraGrEvent, SetValue)
    VD_FEATURE_CALL(CTraGrEvent, SetFlag)
    VD_FEATURE_CALL(CTraGrEvent, ShowStatus)
    int nState = 0;
    uint8_t bBlocking = 0;
    int GetState() const { return nState; }
    // The gold store 71900 and the result 71914, appended to the GUI manager's list
    // (FeatureDialogsPending.cpp); then the dialogs count as built.
    void BuildDialogs();
    uint8_t bDialogsBuilt = 0;
};
extern CTraGrEvent* g_pTraGrEvent;

struct CTutorialPending {
    uint8_t bHold = 0;
};
extern CTutorialPending* g_pTutorial;

// War and event states (1 running) and the league flags.
extern int g_nFateWarState, g_nChaosWarState, g_nChaosServerWarState;
extern uint8_t g_bLeagueFlag, g_bLeagueObjectFlag;

bool IsLeagueArenaMap();   // theme 105, stages 11-20
bool IsLeagueArenaMap2();  // the same arenas
bool IsTraGrGameMap();     // theme 106, stages 3-11
bool IsQuizMapPending();   // theme 100, stage 40 (COXQuiz::IsQuizMap)
bool IsKBQuizMap();        // theme 100, stage 43 (asked while the KB quiz object exists)
