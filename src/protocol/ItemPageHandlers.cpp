#include "protocol/ItemPageHandlers.h"

#include "game/MyInfoState.h"
#include "net/PacketRecords.h"

void OnGuildWarNames(const PKT_304& r) { g_MyInfoState.StoreGuildWarNames(r); }
