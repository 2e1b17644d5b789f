/*
 * Passes the process result on to g_MyInfoState without any checks.
 */
#include "protocol/ItemProcessHandlers.h"

#include "game/MyInfoState.h"
#include "net/PacketRecords.h"

void OnProcessResult(const PKT_SC_733& r) { g_MyInfoState.OnProcessResult(r); }
