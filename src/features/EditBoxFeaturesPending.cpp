// TODO(features): replaced by the cash shop and the WhisperOfMonster event.
#include "features/EditBoxFeaturesPending.h"

int g_nCashShopWindowState = 0;

bool IsWhisperOfMonsterLobby(int theme, int stage) { return theme == 103 && stage >= 1 && stage <= 3; }
bool IsWhisperOfMonsterField(int theme, int stage) { return theme == 103 && stage >= 11 && stage <= 15; }
