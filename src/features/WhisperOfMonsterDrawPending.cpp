// TODO(features): replaced by the WhisperOfMonster event.
#include "features/WhisperOfMonsterDrawPending.h"

uint8_t g_byWhisperState = 0;
int CWhisperOfMonster::s_nMyStateDraws = 0;
