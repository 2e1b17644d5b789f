// Placing the NPCs, equipment NPCs and Seances of a map and tying the NPCs to their scripts:
// the chat and own script paths, the NPC registry and the quest-state check.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/ResourceConfig.h"
#include "core/CLog.h"
#include "core/TextUtil.h"
#include "data/CItemManager.h"
#include "game/LuaDispatcher.h"
#include "game/ScriptEngine.h"
#include "game/ScriptFiles.h"
#include "platform/Clock.h"
#include "stage/MyStage.h"
#include "world/NpcRegistry.h"
#include "world/jProject.h"

// Turns NPC and Seance definitions into active objects taken from the project's pools. Both NPC
// record layouts are first brought into one NpcStart, which a shared template applies to the slot;
// registration and, for equipment NPCs, dressing follow only when that succeeded. This map holds
// plain pointers to pool objects by kind, so a later NPC of the same kind replaces the earlier
// entry. Seances take a separate path without registration, and their script path has a strict
// length limit.
std::map<int32_t, jObject*> g_mapNpcByKind;

namespace {
constexpr int32_t kNpcIdBase = 4000000;
constexpr int32_t kSeanceIdBase = 6000000;
constexpr size_t kSeancePathBytes = 64;
constexpr size_t kPathBytes = 1024;

// Without a resource configuration the folder is empty, and the NPC script paths then begin with
// the slash.
const char16_t* ScriptFolder() { return g_pResourceCfg ? g_pResourceCfg->GetScriptFolder() : u""; }

std::string Narrow(const std::u16string& wide) {
    // The buffer is overwritten by each call, but the result is returned as a copy, so the two
    // paths built in PlaceTalker do not disturb each other.
    static char out[kPathBytes];
    WideToAnsi(out, wide.c_str(), g_nCodePage, static_cast<int>(sizeof out));
    return out;
}

std::u16string Decimal(int64_t v) {
    const std::string s = std::to_string(v);
    return std::u16string(s.begin(), s.end());
}

// What the two definition layouts give a placed NPC, in one form.
struct NpcStart {
    // The text pointers still belong to the definition record; a start is meant to be used up
    // within the placing call.
    const char16_t* name;
    int32_t id;
    int32_t key;  // the registration value
    const char16_t* sprite;
    const char16_t* motion;
    int32_t action;
    // Only zero or non-zero matters: it becomes m_bFlag4.
    uint8_t gravity;
    float walkSpeed;
    int32_t moveType;
    int32_t extra;
};

// The float value is kept as its four bytes in an int field of the record.
float FloatOf(int32_t bits) {
    // The bytes are copied, not converted: the int 0x3F800000 becomes 1.0f, where a cast would
    // give 1065353216.0f.
    float f = 0.0f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// The two layouts use the short fields in opposite ways: here sValue1 is the move type and sValue2
// the extra value, in the equipment record it is the reverse. The extra value is read as unsigned,
// so -1 arrives as 65535.
NpcStart StartOf(const NPCDefinitionRecord& d) {
    return {d.szName, d.nId, d.nValue, d.szSpriteName, d.szMotionName, d.nAction, d.byValue,
            FloatOf(d.nValue2), d.sValue1, static_cast<uint16_t>(d.sValue2)};
}

NpcStart StartOf(const EquipNPCDefinitionRecord& d) {
    return {d.szName, d.nId, d.nValue4, d.szSpriteName, d.szMotionName, d.nValue2, d.byValue2,
            FloatOf(d.nValue3), d.sValue2, static_cast<uint16_t>(d.sValue1)};
}

// The placement, or a caller's point with its fractions.
struct Where {
    double x, y;
    int direction;
    float scale;
};

// Fills a free slot, or returns null when there is no slot, sprite or motion. Both resources are
// loaded before the first write, so a failed load leaves the object as it was. T has to offer the
// talk members, such as the two script paths, besides those of a world object.
template <typename T>
T* PlaceTalker(jProject& p, T* o, const NpcStart& s, const Where& at, int coordMode, bool shown, bool walkSpeed) {
    if (!o) return nullptr;
    jSprite* sprite = p.LoadObjectSpriteData(s.sprite);
    if (!sprite) return nullptr;
    jMotion* motion = p.LoadObjectMotionData(s.motion);
    if (!motion) return nullptr;  // the slot stays free
    o->SetSprite(sprite);
    o->m_pMotion = motion;
    o->m_nKind = s.id;
    o->m_strName = s.name;
    const std::u16string folder = ScriptFolder();
    o->m_strChatScript = Narrow(folder + u"/chat.luc");
    // The file number is the id less the base: id 4300121 gives npc_300121.luc. The subtraction is
    // done in 64 bits, so no id can overflow it.
    o->m_strScript = Narrow(folder + u"/npc_" + Decimal(int64_t{s.id} - kNpcIdBase) + u".luc");
    o->ClearChat();
    o->m_nNpcKey = s.key;
    o->m_bActive = true;
    o->SetDirection(static_cast<int8_t>(at.direction));
    o->SetScale(at.scale);
    o->m_bShow = shown;
    o->SetLoop(true);
    o->SetAction(s.action);
    o->SetFrame(0);
    o->SetPos(at.x, at.y);
    o->m_nCoordMode = coordMode;
    o->m_byLayer = 1;
    o->m_fParam2 = walkSpeed ? s.walkSpeed : 0.0f;
    o->m_fSpeed = 0.0f;
    o->m_nState = s.moveType;
    o->m_nExtra = s.extra;
    // Home is read back from the object, so this has to follow SetPos.
    o->SetHome(o->GetX(), o->GetY());
    o->m_bFlag4 = s.gravity != 0;
    o->ResetTime();
    o->m_dwColor = 0xFFFFFFFF;
    return o;
}

// The registry entry, then the quest-state check of the NPC's own script.
void Register(jObject& o, const NpcTalk& talk) {
    // The entry is made before the script runs, so it stays even when there is no script path or
    // the script fails.
    g_mapNpcByKind[o.m_nKind] = &o;
    if (talk.m_strScript.empty()) return;
    if (RunScriptFile(g_pLuaState, talk.m_strScript.c_str()) != 0) return;
    // Constructing the dispatcher with the kind as its argument is the whole step; the object is
    // not used afterwards.
    LuaDispatcher check(g_pLuaState, "chkQState", 0, o.m_nKind);
}

jObject_EquipNPC* Dress(jObject_EquipNPC* o, const EquipNPCDefinitionRecord& d) {
    // The layers are cleared first so that the new outfit does not mix with what the slot wore
    // before.
    for (int i = 0; i < jObject_EquipNPC::kDressedLayers; ++i) o->ClearLayer(static_cast<EquipLayer>(i));
    const int32_t* e = d.anValue;  // e1-e9; e10 is never in the file, e11 follows
    // The arguments do not follow the record's order: they are e8, e6, e7, e9, e4, e5, e1, e2, e3,
    // then -1 in the place of e10 and nValue1 for e11.
    g_MyStage.DressEquipNPC(o, e[7], e[5], e[6], e[8], e[3], e[4], e[0], e[1], e[2], -1, d.nValue1);
    return o;
}

// fromPlacement decides two things: whether the record's walk speed is used or 0, and whether key
// 0 is enough to register. The NPC starts with m_bShow false.
jObject_NPC* PlainNpc(jProject& p, const NPCDefinitionRecord& d, const Where& at, int coordMode, bool fromPlacement) {
    const NpcStart s = StartOf(d);
    jObject_NPC* o = PlaceTalker(p, p.GetFreeNPC(), s, at, coordMode, false, fromPlacement);
    // A placed NPC is registered from 0 on, one added by a caller only above 0.
    if (o && (fromPlacement ? s.key >= 0 : s.key > 0)) Register(*o, *o);
    return o;
}

// Unlike a plain NPC, this one starts shown, keeps its walk speed and registers from key 0 on,
// whether it comes from a placement or a caller.
jObject_EquipNPC* EquipNpc(jProject& p, const EquipNPCDefinitionRecord& d, const Where& at, int coordMode) {
    const NpcStart s = StartOf(d);
    jObject_EquipNPC* o = PlaceTalker(p, p.GetFreeEquipNPC(), s, at, coordMode, true, true);
    if (!o) return nullptr;
    if (s.key >= 0) Register(*o, *o);
    return Dress(o, d);
}

Where AtPlacement(const PlacementRecord& r) { return {double(r.nX), double(r.nY), r.cDirection, r.fScale}; }
}  // namespace

// Writes the narrow path into out and returns true, or empties out and returns false. With folder
// "abc" and id 6000012 the result is "./abc/npc_12.luc". A null folder counts as empty.
bool FormatSeanceScriptPath(const char16_t* folder, int32_t id, std::string& out) {
    char narrow[kPathBytes];
    WideToAnsi(narrow, folder ? folder : u"", g_nCodePage, static_cast<int>(sizeof narrow));
    char path[kSeancePathBytes];
    const int n = std::snprintf(path, sizeof path, "./%s/npc_%lld.luc", narrow,
                                static_cast<long long>(id) - kSeanceIdBase);
    // snprintf returns the length the full text would have, so 64 or more means the path was cut;
    // 63 characters is the longest accepted.
    if (n < 0 || static_cast<size_t>(n) >= sizeof path) {
        g_Log.Write("Seance %d: script path longer than %d bytes refused", id, int(kSeancePathBytes - 1));
        out.clear();
        return false;
    }
    out = path;
    return true;
}

jObject_NPC* jProject::PlaceNPC(const PlacementRecord* placement, int coordMode) {
    // The cast does not check the record's type: a placement pointing to an equipment definition
    // must go to PlaceEquipNPC instead.
    const auto* def = placement ? static_cast<const NPCDefinitionRecord*>(placement->pDefinition) : nullptr;
    return def ? PlainNpc(*this, *def, AtPlacement(*placement), coordMode, true) : nullptr;
}

jObject_EquipNPC* jProject::PlaceEquipNPC(const PlacementRecord* placement, int coordMode) {
    const auto* def = placement ? static_cast<const EquipNPCDefinitionRecord*>(placement->pDefinition) : nullptr;
    return def ? EquipNpc(*this, *def, AtPlacement(*placement), coordMode) : nullptr;
}

jObject_NPC* jProject::AddNPC(const NPCDefinitionRecord* def, double x, double y, int coordMode, int direction,
                              float scale) {
    return def ? PlainNpc(*this, *def, {x, y, direction, scale}, coordMode, false) : nullptr;
}

jObject_EquipNPC* jProject::AddEquipNPC(const EquipNPCDefinitionRecord* def, double x, double y, int coordMode,
                                        int direction, float scale) {
    return def ? EquipNpc(*this, *def, {x, y, direction, scale}, coordMode) : nullptr;
}

// Sets up a Seance from resources the caller has already loaded, and returns null if either is
// missing or no slot is free. No position is set here, so the caller has to place the object.
jObject_Seance* jProject::AddSeance(jSprite* sprite, jMotion* motion, int32_t id, int action, int coordMode,
                                    int direction, float scale, bool reserved) {
    if (!sprite || !motion) return nullptr;
    jObject_Seance* o = nullptr;
    if (reserved) {
        // The reserved Seance always takes slot 0, and whatever was there is reset.
        o = m_Seances.Get(0);
        o->Reset();
    } else {
        o = GetFreeSeance();  // slot 0 is never handed out here
    }
    if (!o) return nullptr;
    o->SetSprite(sprite);
    o->m_pMotion = motion;
    o->m_nKind = id;
    // The result is not checked: a refused path leaves the script empty and the Seance is still
    // placed.
    FormatSeanceScriptPath(ScriptFolder(), id, o->m_strScript);
    if (const ItemRec6800000* card = g_ItemManager.FindItem6800000(id)) o->m_bTrail = jObject_Seance::HasTrail(*card);
    o->m_bActive = true;
    o->SetDirection(static_cast<int8_t>(direction));
    o->SetScale(scale);
    o->m_bShow = true;
    o->SetLoop(true);
    o->SetAction(action);
    o->SetFrame(0);
    o->m_fSpeed = 0.0f;
    o->m_nCoordMode = coordMode;
    o->ResetTime();
    o->m_byLayer = 1;
    o->m_bFlag4 = true;
    o->m_dwColor = 0xFFFFFFFF;
    return o;
}
