#pragma once
// The names the messenger questions keep for their answers; each question fills its own
// buffer before it asks, and its answer reads and clears it.
#include <cstdint>

struct AskedNames {
    // Kind 37543: the player asked to join the guild (opcode 3100).
    char16_t szGuildInvitee[20] = {};
    // The guild the guild window's remove (kind 37585, opcode 3160) or war (37587, opcode 3400)
    // question names.
    char16_t szNamed3160[20] = {};
    // Set once the guild invitation of kind 37543 went out.
    uint8_t bGuildInviteSent = 0;
};
extern AskedNames g_AskedNames;
