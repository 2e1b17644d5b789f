// Least forms of the neighbours of the checked field requests (see the header's markers).
#include "protocol/FieldSendersPending.h"

uint8_t g_bInventoryBusy = 0;
uint8_t g_bDirectServerMode = 0;
int g_nItemRestrictionPending = 0;
int g_nInvenCurrentPagePending = 0;
int g_nTeamBattleState = 0;
int g_nStageArenaPending = 0;
uint8_t g_bStageTheme77Pending = 0;
uint8_t g_byEntryClassPending = 0;

// Lets any slot through: the answer is true whatever the argument, so this check holds no item
// back.
bool CheckKind47ItemUse(int) { return true; }

// Only kind 1 has a list; another kind or theme gives false. The ranges include both ends: theme 1
// stage 43 matches, stage 44 does not.
bool IsMapOfKindPending(int kind, int theme, int stage) {
    if (kind != 1) return false;
    switch (theme) {
        case 1: return (stage >= 41 && stage <= 43) || (stage >= 50 && stage <= 52) || stage == 90;
        case 10: return stage >= 60 && stage <= 63;
        case 12: return stage == 2;
        case 16: return stage == 40;
        default: return false;
    }
}
