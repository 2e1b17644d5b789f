#pragma once
// TODO(features): the card album, lottery, gamble and
// Yut-nori features replace these; the toolkit only calls and reads them.
#include <cstdint>

#include <string>

#include "features/FeatureCallsPending.h"

class CGUIDialog;
class CSeanceAlbum {
public:
    // TODO(features): the album's full reset (pages, card images, texts, trade table); here
    // the selection closes and the call is counted.
    static void Reset() {
        ++s_nResets;
        s_bOpen = false;
    }
    static inline int s_nResets = 0;
    static bool IsOpen();
    static bool HandleMouse(int id, uint32_t msg, uintptr_t wp, intptr_t lp);
    // The album's step and fourth value of a slot.
    static int GetStep(int slot);
    static int GetValue4(int slot);
    // The step value of album slot 0 or 1 (s_anStep); -1 for any other slot.
    static int GetSlotStep(int slot);
    static int s_anStep[8];
    static int s_anValue4[8];
    static bool s_bOpen;
    static int s_nCalls;
    static void Close() { s_bOpen = false; }
    // A card picked from the NPC dialogue (its answer id and value): counted, the last one kept.
    static void PickCard(int id, int value) {
        ++s_nCardPicks;
        s_anLastPick[0] = id, s_anLastPick[1] = value;
    }
    static inline int s_nCardPicks = 0;
    static inline int s_anLastPick[2] = {-1, -1};
    // The summon state the stage reads: summoned, ready to summon, the cards of slots 0 and 1
    // (-1 empty), and the summon display (counted).
    static int GetSlotCardId(int slot) { return slot == 0 || slot == 1 ? s_anSlotCard[slot] : -1; }
    // The second value of album slot 0 or 1 (0 for any other slot).
    static int GetSlotCardValue(int slot) { return slot == 0 || slot == 1 ? s_anSlotCardValue[slot] : 0; }
    static inline int s_anSlotCardValue[2] = {};
    static void ShowSummon() { ++s_nSummonShows; }
    static inline bool s_bSummoned = false, s_bSummonReady = false;
    static inline int s_anSlotCard[2] = {-1, -1};
    static inline int s_nSummonShows = 0;
    // The seance switches to the previous or next card registered in the album (counted).
    static void SelectPrev() { ++s_nSelectPrevs; }
    static void SelectNext() { ++s_nSelectNexts; }
    static inline int s_nSelectPrevs = 0, s_nSelectNexts = 0;
    // The album's key button looks up the key of action 13 again (counted).
    static void RefreshKeyCap() { ++s_nKeyCapRefreshes; }
    static inline int s_nKeyCapRefreshes = 0;
    // The album's field messages (recorded).
    VD_FEATURE_CALL(CSeanceAlbum, ShowMixResult)
    VD_FEATURE_CALL(CSeanceAlbum, SetPage)
    VD_FEATURE_CALL(CSeanceAlbum, SetMixSlots)
    VD_FEATURE_CALL(CSeanceAlbum, SetCardFlags)
    VD_FEATURE_CALL(CSeanceAlbum, SetTab)
};
// Yut-nori's throw gauge.
void StartYutGauge();
void StopYutGauge(bool onTarget);
bool IsYutGaugeSwinging();
