#pragma once
// The handlers of the field connection's own messages and its periodic requests.
#include <cstdint>

struct PKT_FIELD_WELCOME;

// Message 20: the connection is accepted; the login request answers it.
void OnConnectionStart(const PKT_FIELD_WELCOME& record);
// Request 21, every 5,000 ms in the stage (with the death report at 0 hit points).
void SendStatusReport();
// The server's UDP port that message 20 announced (host order).
extern uint16_t g_wServerUdpPort;
// Set while the login request is built and sent (the connection start keeps it).
extern uint8_t g_bOsVersionNew;
// The local player's team number in the guild-war battle (-1 none), also the team the stage's
// target rules hold for it. Field messages own it, but no message of the field tables names it,
// so it keeps -1.
extern int g_nMyTeamId;
// Taken from every player-skill hit on the local player where player combat is allowed; no
// message of the field tables sets it, so it keeps 0.
extern int g_nPvPDamageCut;
