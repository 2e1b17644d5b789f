#pragma once
// The guild benefits window's rows as a static's left press: who may choose, which row of each
// benefit type answers, and the confirmation box of a row.
#include <cstdint>

class CGUIStatic;

// The row the guild's master pressed last on each benefit page (1-based, 0 when none), which the
// page's purchase question then buys.
struct GuildBenefitChoices {
    int32_t nPendingType2 = 0, nPendingType3 = 0, nPendingType4 = 0, nPendingType5 = 0;
    void Reset() { *this = GuildBenefitChoices(); }
};
extern GuildBenefitChoices g_GuildBenefitChoices;

// Whether the local player may choose: the player's name, in the client code page, is the master's
// name of the guild record the messenger keeps. A hint only: the server decides who buys.
bool IsGuildBenefitLeader();

// The press on 71180-71189, 71200-71203, 71209-71212 or 71218-71223; false for other ids.
bool GuildBenefitPress(CGUIStatic& s);
// The confirmation of a row: type, control id, first id of the group and the box kind.
void ShowBenefitConfirm(CGUIStatic& s, int type, int controlId, int firstId, int boxKind);
