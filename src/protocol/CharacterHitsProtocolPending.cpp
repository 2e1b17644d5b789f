// TODO(protocol): replaced by the field-server handlers that set these.
#include "protocol/CharacterHitsProtocolPending.h"

std::set<int> g_ConditionImmunities;
bool g_bMasteredBuff31202 = false;
int g_nPvPDamageCut = 0;

bool IsConditionImmune(int kind) { return g_ConditionImmunities.count(kind) != 0; }
bool HasMasteredBuff31202() { return g_bMasteredBuff31202; }
