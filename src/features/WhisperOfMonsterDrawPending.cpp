// TODO(features): replaced by the WhisperOfMonster event.
#include "features/WhisperOfMonsterDrawPending.h"

#include "core/MapNumbers.h"
#include "features/EditBoxFeaturesPending.h"

uint8_t g_byWhisperState = 0;
int CWhisperOfMonster::s_nMyStateDraws = 0;
int CWhisperOfMonster::s_nState = 0;

bool CWhisperOfMonster::IsProtectedHit(int aForm, int aSide, int dForm, int dSide, int dFlag) {
    if (!IsWhisperOfMonsterField(g_nTheme, g_nStage)) return false;
    if (s_nState != 3) return true;
    // In state 3 only form 6 against form 6 can be kept off, and sides 3 and 4 turn on the
    // defender's flag: side 1 hitting side 3 is kept off with the flag set, side 4 hitting side 3
    // with it clear.
    if (aForm != 6 || dForm != 6) return false;
    const bool mixed = dSide == 3 || dSide == 4;
    if (aSide == 1) return dSide == 2 || (mixed && dFlag);
    if (aSide == 2) return dSide == 1 || dSide == 2 || (mixed && dFlag);
    if (aSide == 3 || aSide == 4) return mixed && !dFlag;
    return false;
}
