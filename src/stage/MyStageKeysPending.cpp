// The keyboard sections that later work builds (the window, chat, Escape and developer keys),
// each empty so that the call goes on, and the feature state the entry checks read.
#include "stage/MyStage.h"
#include "stage/MyStageKeysPending.h"

uint8_t g_abPendingState[4] = {};
int g_nUiLockMode = 0;
uint8_t g_bGembleBusy = 0;
uint8_t g_bWeddingBusy = 0;
uint8_t g_bKBQuizMap = 0;
uint8_t g_bWhisperOfMonsterHold = 0;

// TODO(stage): the HUD upkeep's key sections.
bool MyStage::ProcessCaptureAndChatKeys(jObject_MyPlayer*) { return false; }
bool MyStage::ProcessDeadEscapeKey(jObject_MyPlayer*) { return false; }
bool MyStage::ProcessDeveloperSwitches(jObject_MyPlayer*) { return false; }
bool MyStage::ProcessCashShopKeys(jObject_MyPlayer*) { return false; }
bool MyStage::ProcessWhisperOfMonsterKeys(jObject_MyPlayer*) { return false; }
bool MyStage::ProcessViewModeKeys(jObject_MyPlayer*) { return false; }
bool MyStage::ProcessGameBlockKeys(jObject_MyPlayer*) { return false; }
bool MyStage::ProcessEscapeKey(jObject_MyPlayer*) { return false; }
bool MyStage::ProcessWindowKeys(jObject_MyPlayer*) { return false; }
bool MyStage::ProcessEnterAndTabKeys(jObject_MyPlayer*) { return false; }
bool MyStage::ProcessDeveloperKeys(jObject_MyPlayer*) { return false; }
