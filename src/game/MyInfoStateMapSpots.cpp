// Timed effects at spots of the map (message 636): the spot's time, its place in the spot
// table, the effect at the place, a notice and the spot's icon.
#include <cstring>

#include "core/MapNumbers.h"
#include "core/TextUtil.h"
#include "data/CItemManager.h"
#include "game/CheckedTextFormat.h"
#include "game/MyInfoState.h"
#include "game/MyInfoStateTimedItems.h"
#include "media/misc/CSystemMsg.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"

// Starts or ends a timed effect at a spot of the map when message 636 arrives. The message's kind
// picks a row of kKinds, which names the time member, the place, the item record, the effect and
// the notices to use. Time and place are stored first, then one of three groups decides who gets a
// notice and an icon. A time above 0 means the spot runs; 0 or less means it has ended.
SpotPos g_aSpotPos[5];
SpotPos g_SideSpotPos[2];
SpotPos g_NamedSpotPosA;
SpotPos g_NamedSpotPosB;
// Holds the kind of the last named spot, 7 to 10, and goes back to 0 when the end of one is
// handled.
int32_t g_nNamedSpotKind = 0;
char g_szNamedSpotName[20] = {};

namespace {

enum class SpotGroup : uint8_t { Plain, Named, Side };

// One kind of spot: its time member, its place, the icon item, the effect and the notices
// (the second only for the named kinds, shown when the spot ends).
struct SpotKind {
    uint16_t kind;
    SpotGroup group;
    // A pointer to member lets one statement in ApplyMapSpot store the time for whichever kind
    // arrived.
    int32_t MyInfoState::*time;
    SpotPos* pos;
    int32_t item;
    int effect;
    int notice, endNotice;
    int side;   // the side kinds: 0 or 1
    int theme;  // the side kinds: the team-match map's theme
};

// Rows share storage: kinds 7 to 10 use one time member, 8 to 10 one place, and 100 and 110 the
// first side place. A message for one of them therefore overwrites what another left there.
const SpotKind kKinds[] = {
    {1, SpotGroup::Plain, &MyInfoState::m_nSpotTime1, &g_aSpotPos[0], 8871411, 2605, 1100133, 0, 0, 0},
    {2, SpotGroup::Plain, &MyInfoState::m_nSpotTime2, &g_aSpotPos[1], 8871421, 2606, 1100027, 0, 0, 0},
    {3, SpotGroup::Plain, &MyInfoState::m_nSpotTime3, &g_aSpotPos[2], 8871431, 2607, 1022077, 0, 0, 0},
    {4, SpotGroup::Plain, &MyInfoState::m_nSpotTime4, &g_aSpotPos[3], 8871441, 2608, 1073104, 0, 0, 0},
    {5, SpotGroup::Plain, &MyInfoState::m_nSpotTime5, &g_aSpotPos[4], 8871451, 2609, 1015033, 0, 0, 0},
    {7, SpotGroup::Named, &MyInfoState::m_nNamedSpotTime, &g_NamedSpotPosA, 8871412, 2616, 1074026, 1074027, 0, 0},
    {8, SpotGroup::Named, &MyInfoState::m_nNamedSpotTime, &g_NamedSpotPosB, 8871413, 2750, 1015220, 1015221, 0, 0},
    {9, SpotGroup::Named, &MyInfoState::m_nNamedSpotTime, &g_NamedSpotPosB, 8871414, 2801, 1074612, 1074613, 0, 0},
    {10, SpotGroup::Named, &MyInfoState::m_nNamedSpotTime, &g_NamedSpotPosB, 8871415, 2802, 1074623, 1074624, 0, 0},
    {100, SpotGroup::Side, &MyInfoState::m_nSideSpotTime100, &g_SideSpotPos[0], 8871465, 2739, 1052019, 0, 0, 10},
    {101, SpotGroup::Side, &MyInfoState::m_nSideSpotTime101, &g_SideSpotPos[1], 8871466, 2740, 1052021, 0, 1, 10},
    {110, SpotGroup::Side, &MyInfoState::m_nSideSpotTime110, &g_SideSpotPos[0], 8871467, 2739, 1052020, 0, 0, 15},
    {111, SpotGroup::Side, &MyInfoState::m_nSideSpotTime111, &g_SideSpotPos[1], 8871468, 2740, 1052022, 0, 1, 15},
};

void Notice(int text, const char16_t* name) {
    // Without a name the text is shown as it stands; with one, the text is a format that takes the
    // name.
    if (!name) {
        g_SystemMsg.AddMsg(GetStringText(text), 50, 255, 50, 1600);
        return;
    }
    char16_t line[256];
    FormatWithText(line, 256, GetStringText(text), name);
    g_SystemMsg.AddMsg(line, 50, 255, 50, 1600);
}

void CreateEffect(int kind, int x, int y, int32_t time) {
    jObject_Effect* e = g_MyStage.CreateCharEffect(-1, kind, x, y, 1, 2, 0, 1);
    if (!e) return;
    // An ended spot still creates the effect, but switched off and without a loop.
    e->m_bActive = time > 0;
    e->SetLoop(time > 0);
}

}  // namespace

void MyInfoState::ApplyMapSpot(const PKT_BUFF_636& r) {
    if (!m_bLoaded) return;
    const uint16_t kind = r.Get<uint16_t>(12);
    const SpotKind* k = nullptr;
    for (const SpotKind& c : kKinds)
        if (c.kind == kind) k = &c;
    // An unknown kind is dropped before anything is stored.
    if (!k) return;
    const int x = r.Get<int16_t>(14), y = r.Get<int16_t>(16);
    const int32_t time = r.Get<int32_t>(20);
    const int icons = timedbar::IconCount();
    auto showIcon = [&](int32_t id) { timedbar::Show(id, icons); };
    auto removeIcon = [&](int32_t id) { timedbar::Remove(id, icons); };
    // Time and place are kept even when the item record is missing and the group code below
    // returns early.
    this->*k->time = time;
    k->pos->x = x;
    k->pos->y = y;
    switch (k->group) {
        case SpotGroup::Plain: {
            const ItemRec8800000* item = g_ItemManager.FindItem8800000(k->item);
            // A plain spot without its item record gets no effect, notice or icon.
            if (!item) return;
            CreateEffect(k->effect, x, y, time);
            if (time > 0) {
                Notice(k->notice, nullptr);
                showIcon(item->id);
            } else {
                removeIcon(item->id);
            }
            return;
        }
        case SpotGroup::Named: {
            g_nNamedSpotKind = kind;
            // The name as sent, cut to its field's 19 characters.
            std::memset(g_szNamedSpotName, 0, sizeof g_szNamedSpotName);
            // The last byte stays 0 from the memset, so the name is terminated even when the
            // message fills the field.
            std::memcpy(g_szNamedSpotName, r.Data() + 24, sizeof g_szNamedSpotName - 1);
            // For named spots the record is only a condition for going on; no icon is shown or
            // removed.
            if (!g_ItemManager.FindItem8800000(k->item)) return;
            char16_t name[257];
            AnsiToWide(name, g_szNamedSpotName, g_nCodePage, 257);
            if (time > 0) {
                Notice(k->notice, name);
            } else {
                Notice(k->endNotice, name);
                // Cleared after the end notice, so the kind is set only while a spot runs.
                g_nNamedSpotKind = 0;
            }
            CreateEffect(k->effect, x, y, time);
            return;
        }
        case SpotGroup::Side: {
            const ItemRec8800000* item = g_ItemManager.FindItem8800000(k->item);
            // The effect comes before the checks on item and side, so players of either side get
            // it; the notice and icon are for one side.
            CreateEffect(k->effect, x, y, time);
            if (!item) return;
            // Without a player object the side is -1, which matches neither side 0 nor side 1, and
            // m_cFaction alone decides.
            const int side = g_pMyPlayer ? g_pMyPlayer->m_byMatchTeam : -1;
            // Kind 101, for example, needs side 1 by faction or match team, and theme 10.
            const bool ours = (m_cFaction == k->side || side == k->side) && g_nTheme == k->theme;
            if (!ours) return;
            if (time > 0) {
                Notice(k->notice, nullptr);
                showIcon(item->id);
            } else {
                removeIcon(item->id);
            }
            return;
        }
    }
}
