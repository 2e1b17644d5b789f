#pragma once
// The guild benefits window's rows as a static's left press: who may choose, which row of each
// benefit type answers, and the confirmation box of a row.
#include <cstdint>

class CGUIStatic;

// What the client holds of the guild for the benefit rows (set by the guild messages). The
// leader names are code-page text converted to wide text; a leader id of 0 is not known.
struct GuildBenefitRights {
    char16_t aszLeader[2][20] = {};
    int32_t anLeaderId[2] = {};
    int32_t nGuildLevel = 0;
    int32_t nChosenType3 = 0;  // the order number of the chosen type-3 row, 0 when none yet
    bool bType4Active = false;
    int32_t anType5Place[2] = {};  // the row of an active type-5 benefit in each place, 0 free
    int32_t nPendingType3 = 0, nPendingType4 = 0, nPendingType5 = 0;
    void Reset() { *this = GuildBenefitRights(); }
};
extern GuildBenefitRights g_GuildBenefitRights;
// The local character's id as the guild records know it (0: not known).
extern int32_t g_nLocalCharacterId;

// Whether the local player may choose: by character id where both ids are known, otherwise
// by the display name. Either way a hint only: the server decides by character id.
bool IsGuildBenefitLeader();

// The press on 71180-71189, 71200-71203, 71209-71212 or 71218-71223; false for other ids.
bool GuildBenefitPress(CGUIStatic& s);
// The confirmation of a row: type, control id, first id of the group and the box kind.
void ShowBenefitConfirm(CGUIStatic& s, int type, int controlId, int firstId, int boxKind);
