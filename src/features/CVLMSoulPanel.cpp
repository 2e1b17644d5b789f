// The soul state of the local VLM character: the slots the server sends, the equipped soul's
// skill steps, the equip request and its cooldown, the resonance glow and the level effects.
#include "features/CVLMSoulPanel.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/CLog.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "data/CItemManager.h"
#include "data/M000011Tbl.h"
#include "features/WhisperOfMonsterMaps.h"
#include "features/CSeanceAlbum.h"
#include "game/CheckedTextFormat.h"
#include "game/MyInfoState.h"
#include "gui/GuiEvents.h"
#include "gui/UILoaders.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/EffectSound.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "platform/Clock.h"
#include "protocol/PlayerStateSteps.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "world/jProject.h"

// Keeps the client's record of the souls in step with the server and runs the timed parts around
// it. OnSoulList fills m_aSlot, OnSoulEquip moves the equipped slot and OnSoulExp updates its
// experience; the query methods answer from those slots and from the tables that Init copies in.
// Init therefore has to run before FindSoulKind can find anything. Update is the clock: it
// advances the cooldown, the glows and the blinking, and plays the effects queued by OnSoulList
// one after another. m_nSelected and m_nEquipped are slot numbers, with -1 for none.
CVLMSoulPanel g_VLMSoulPanel;
int32_t g_nSoulValueCell = 0;
SoulSecondCounters g_SoulSecondCounters;

namespace {

struct KindRowSoul {
    int32_t id;
    // text is a string id and base the skill id of step 0: a base of 2020 puts step 4 at skill
    // 2024. type is compared with the player's faction plus one.
    int text, element, type, base;
};
// Paired ids such as 8843802 and 8843812 repeat the same text, element, type and base, so the two
// must be edited together. The two souls with element 0 can't resonate, because UpdateResonance
// refuses that element.
constexpr KindRowSoul kKindRowsSoul[] = {
    {8843801, 1020068, 0, 1, 2010}, {8843802, 1020069, 2, 1, 2020}, {8843803, 1020071, 6, 1, 2030},
    {8843804, 1020072, 4, 1, 2040}, {8843901, 1020076, 0, 2, 3010}, {8843902, 1020077, 1, 2, 3020},
    {8843903, 1020078, 3, 2, 3030}, {8843904, 1020079, 5, 2, 3040}, {8843812, 1020069, 2, 1, 2020},
    {8843814, 1020072, 4, 1, 2040}, {8843912, 1020077, 1, 2, 3020}, {8843913, 1020078, 3, 2, 3030},
    {8843813, 1020071, 6, 1, 2030}, {8843914, 1020079, 5, 2, 3040},
};
constexpr SoulPicture kPictureRowsSoul[] = {
    {8843801, 0, 1},  {8843802, 4, 5},   {8843812, 4, 5},  {8843803, 12, 13}, {8843813, 12, 13},
    {8843804, 8, 9},  {8843814, 8, 9},   {8843901, 2, 3},  {8843902, 6, 7},   {8843912, 6, 7},
    {8843903, 10, 11}, {8843913, 10, 11}, {8843904, 14, 15}, {8843914, 14, 15},
};
// Souls that count as one for registration.
constexpr int32_t kSoulPairsSoul[][2] = {{8843802, 8843812}, {8843804, 8843814}, {8843902, 8843912},
                                     {8843903, 8843913}, {8843803, 8843813}, {8843904, 8843914}};
// The element sound and the attached effect of an equipped soul.
struct EquipLookSoul {
    // The two ids that share a look; a soul without a twin has its own id in both.
    int32_t a, b;
    const char16_t* sound;
    // vlmEffect is used when the wearer is a VLM character, otherEffect for the rest.
    int soundSlot, vlmEffect, otherEffect;
};
constexpr EquipLookSoul kEquipLooksSoul[] = {
    {8843801, 8843801, u"sound/VLM_SND/vd_w_white.wav", 2613, 152, 150},
    {8843901, 8843901, u"sound/VLM_SND/vd_w_black.wav", 2614, 151, 150},
    {8843802, 8843812, u"sound/VLM_SND/vd_w_ice.wav", 2629, 153, 145},
    {8843803, 8843813, u"sound/VLM_SND/vd_w_life.wav", 2661, 183, 146},
    {8843902, 8843912, u"sound/VLM_SND/vd_w_fire.wav", 2630, 154, 144},
    {8843804, 8843814, u"sound/VLM_SND/vd_w_gust.wav", 2659, 161, 147},
    {8843903, 8843913, u"sound/VLM_SND/vd_w_stone.wav", 2660, 162, 149},
    {8843904, 8843914, u"sound/VLM_SND/vd_w_poison.wav", 2662, 184, 148},
};
const EquipLookSoul* FindLookSoul(int32_t soul) {
    for (const EquipLookSoul& l : kEquipLooksSoul)
        if (l.a == soul || l.b == soul) return &l;
    return nullptr;
}

// A quest missing from the map counts as not done; find is used so that asking doesn't add an
// entry.
bool QuestDoneSoul(int32_t quest) {
    const auto it = g_MyInfoState.m_QuestData.find(quest);
    return it != g_MyInfoState.m_QuestData.end() && it->second.state == 2;
}
// The faction a soul skill asks for (-1 none): the record's tenth cell.
int SkillFactionSoul(const SkillDataRec& rec) { return rec.v10; }
bool LocalVlmSoul() { return g_pMyPlayer && g_pMyPlayer->m_bVlm; }
// The soul level a step asks for: steps 0 and 1 need 1, step 2 needs 3, step 3 needs 5 and step 4
// needs 7.
int DistanceSoul(int step) { return std::abs(2 * step - 1); }
bool ValidSlotSoul(int slot) { return slot >= 0 && slot < CVLMSoulPanel::kSlots; }

// The soul glow an equip attached in front of a player.
template <typename P>
void DropSoulGlowSoul(P* p) {
    if (!p) return;
    // Clearing the pointer after the delete lets a second drop pass harmlessly, as deleting null
    // does nothing.
    delete p->m_MusaAuraEffect;
    p->m_MusaAuraEffect = nullptr;
}

}  // namespace

CVLMSoulPanel::CVLMSoulPanel() = default;

CVLMSoulPanel::~CVLMSoulPanel() { ClearEffects(); }

// Both lists hold raw pointers that the panel owns, so they are deleted before the lists are
// cleared. Unlike StopEffect, this also throws away effects still waiting in the queue.
void CVLMSoulPanel::ClearEffects() {
    for (CParticleManager* p : m_apParticles) delete p;
    m_apParticles.clear();
    for (int* k : m_apEffectQueue) delete k;
    m_apEffectQueue.clear();
    m_bEffectRunning = 0;
    m_fEffectAngle = m_fEffectRadius = m_fEffectSpread = 0.0f;
}

void CVLMSoulPanel::ResetState() {
    m_bPickOpen = 0;
    m_nTooltipKind = m_nSelected = m_nEquipped = m_nHoverStep = -1;
    m_bFromList = m_bWaitEquip = m_bJustGained = m_bTransformed = 0;
    m_nTipIndex = 0;
    m_bResonance = m_bResonanceUp = 0;
    m_nResonanceGlow = m_nResonanceEffect = 0;
    m_dwEquipTime = m_dwSecondTime = m_dwBlinkTime = 0;
    // 60 is the full count and means no cooldown is running.
    m_nEquipCooldown = 60;
    m_bBlink = 0;
    std::memset(m_anPickList, 0, sizeof m_anPickList);
    m_nPickStart = m_nPickSlot = m_nPickCount = 0;
    m_nSoulPoints = m_nSoulCount = 0;
    m_nSlotCount = 4;
    m_nPictureLow = m_nPictureHigh = -1;
    for (SoulSlot& s : m_aSlot) s = SoulSlot{};
    m_bHelpBlink = m_bHelpBlinkUp = 0;
    m_nHelpGlow = 0;
    m_nDeleteSlot = -1;
    ClearEffects();
}

void CVLMSoulPanel::Init() {
    ResetState();
    for (SoulPoint& p : m_aptStep) p = SoulPoint{};
    // Grows by 1000 a level: 5000 for level 1, 6000 for level 2, 7000 for level 3.
    for (int l = 1; l <= kKinds; ++l) m_anExpNeed[l - 1] = 4000 + 1000 * l;
    for (SoulPicture& p : m_aPicture) p = SoulPicture{};
    for (size_t i = 0; i < sizeof kPictureRowsSoul / sizeof kPictureRowsSoul[0]; ++i) m_aPicture[i] = kPictureRowsSoul[i];
    for (SoulKind& k : m_aKind) k = SoulKind{};
    for (size_t i = 0; i < sizeof kKindRowsSoul / sizeof kKindRowsSoul[0]; ++i) {
        SoulKind& k = m_aKind[i];
        const KindRowSoul& r = kKindRowsSoul[i];
        k.nItemId = r.id, k.nElement = r.element, k.nType = r.type, k.nSkillBase = r.base;
        // Without the string table only the name is skipped; the ids and numbers above are already
        // in place.
        if (g_pStringTbl) {
            char name[256] = {};
            g_pStringTbl->StringA(r.text, name, sizeof name);
            // At most 11 bytes of the name and its terminating zero.
            const size_t n = std::min(std::strlen(name), sizeof k.szName - 1);
            std::memcpy(k.szName, name, n);
            k.szName[n] = 0;
        }
    }
}

// Leaves the tables from Init alone, so it can run again without refilling them.
void CVLMSoulPanel::Reset() {
    ResetState();
    m_nPickCount = 5;
    g_bCharWindowExpanded = false;
    g_bCharWindowSecondState = true;
    RestoreLayout();
}

const SoulKind* CVLMSoulPanel::FindSoulKind(int32_t soulItemId) const {
    // Empty slots hold id 0, so they are turned away before the search.
    if (soulItemId <= 0) return nullptr;
    for (const SoulKind& k : m_aKind)
        if (k.nItemId == soulItemId) return &k;
    return nullptr;
}

// Levels outside 1 to kKinds are clamped, so level 0 gives the 5000 of level 1 and the index stays
// inside the table.
int CVLMSoulPanel::ExpNeeded(int level) const {
    const int l = level < 1 ? 1 : level > kKinds ? kKinds : level;
    return m_anExpNeed[l - 1];
}

void CVLMSoulPanel::CountSouls() {
    m_nSoulCount = 0;
    for (int i = 0; i < m_nSlotCount && i < kSlots; ++i) m_nSoulCount += m_aSlot[i].nItemId > 0;
}

// Adds one slot for each threshold reached: level 75 passes 30, 50 and 70 and gives 7, and level
// 170 gives the most, 12.
void CVLMSoulPanel::UpdateSlotCount() {
    m_nSlotCount = 4;
    for (int threshold : {30, 50, 70, 90, 110, 130, 150, 170}) m_nSlotCount += g_MyInfoState.m_byLevel >= threshold;
}

// The list holds slot numbers, not item ids, and only the first m_nPickCount entries are current.
// With 7 open slots and a start of 5 the order is 5, 6, 0, 1 and so on. It must be rebuilt after
// the slots or the start change.
void CVLMSoulPanel::RebuildPickList() {
    CountSouls();
    m_nPickCount = 0;
    if (m_nSlotCount <= 0) return;
    if (m_nPickStart < 0 || m_nPickStart >= m_nSlotCount) m_nPickStart = 0;
    // Every open slot is visited once from the start, so a soul behind an empty slot is listed.
    for (int k = 0; k < m_nSlotCount && m_nPickCount < kPickRows; ++k) {
        const int i = (m_nPickStart + k) % m_nSlotCount;
        if (m_aSlot[i].nItemId > 0) m_anPickList[m_nPickCount++] = i;
    }
}

// Changes nothing locally; the equipped slot moves when the answer reaches OnSoulEquip.
void CVLMSoulPanel::SendEquip(int slot) {
    PKT_SOUL_EQUIP_REQ r;
    r.Init();
    r.Set<int32_t>(12, slot);
    g_FieldServer.Send(r.Data(), PKT_SOUL_EQUIP_REQ::kSize);
}

// Works on the selected slot, not the equipped one, and gives 0 when the step isn't open yet.
int CVLMSoulPanel::GetStepMaxLevel(int step) const {
    if (!g_pMyPlayer || step < 0 || step >= kSteps || !ValidSlotSoul(m_nSelected)) return 0;
    const SoulSlot& s = m_aSlot[m_nSelected];
    if (!FindSoulKind(s.nItemId)) return 0;
    const int level = s.nLevel, n = DistanceSoul(step), cap = step == 0 ? 20 : 8;
    if (level < n) return 0;
    // Step 2 opens at level 3: a level 5 soul gives 5 - 3 + 1 = 3, and from level 10 on the result
    // stays at 8. Step 0 follows the soul's level up to 20.
    if (level - n >= cap) return cap;
    return n > 2 ? level - n + 1 : level;
}

// Gives 1 when the step may be used, 0 when the soul's level is too low, -1 when the skill record
// is missing, 2 for the wrong faction and 3 when the skill wants a faction and the player has
// none.
int CVLMSoulPanel::CheckSkillUse(bool equipped, int step) const {
    const int slot = equipped ? m_nEquipped : m_nSelected;
    // These maps come before every other test, so there the answer is 1 even with no valid slot.
    if (IsWhisperOfMonsterField(g_nTheme, g_nStage) || IsWhisperOfMonsterLobby(g_nTheme, g_nStage)) return 1;
    const int level = ValidSlotSoul(slot) ? m_aSlot[slot].nLevel : 0;
    // An invalid slot has level 0, and the lowest need is 1, so it always ends here.
    if (level < DistanceSoul(step)) return 0;
    if (step <= 3) return 1;
    const SoulKind* kind = ValidSlotSoul(slot) ? FindSoulKind(m_aSlot[slot].nItemId) : nullptr;
    const SkillDataRec* rec = kind ? g_M000011Tbl.Find(kind->nSkillBase + step) : nullptr;
    if (!rec) return -1;
    const int f = g_MyInfoState.m_cFaction, wanted = SkillFactionSoul(*rec);
    if (f == -1 && wanted != -1) return 3;
    // Faction 0 matches a wanted value of 1, and faction 1 a wanted value of 2. Faction 2, or
    // either quest done, lifts the restriction.
    if (wanted != -1 && f + 1 != wanted && f != 2 && !QuestDoneSoul(2654) && !QuestDoneSoul(2655)) return 2;
    return 1;
}

bool CVLMSoulPanel::CanRegisterSoul(int32_t soulItemId) const {
    int32_t other = 0;
    for (const auto& p : kSoulPairsSoul) {
        if (p[0] == soulItemId) other = p[1];
        if (p[1] == soulItemId) other = p[0];
    }
    for (int i = 0; i < m_nSlotCount && i < kSlots; ++i) {
        const int32_t held = m_aSlot[i].nItemId;
        // The test on other matters: for a soul without a twin it is 0, and every empty slot would
        // otherwise count as a match.
        if (held == soulItemId || (other && held == other)) return false;
    }
    return true;
}

// Gives the element minus one when the card in album slot 1 matches the soul, the slot's time when
// that is below 3, and -1 when the card, kind or match is missing. The glow is switched off before
// these checks, so each early exit after them leaves it off.
int CVLMSoulPanel::UpdateResonance(int32_t soulItemId) {
    if (!LocalVlmSoul()) return 0;
    const ItemRec6800000* card = g_ItemManager.FindItem6800000(g_SeanceAlbum.GetSlotCardId(1));
    const SoulKind* kind = FindSoulKind(soulItemId);
    m_bResonance = 0;
    m_nResonanceEffect = 0;
    if (!card || !kind) return -1;
    const int v = g_SeanceAlbum.GetSlotTime(1);
    if (v < 3) return v;
    // The card's element: the first byte after its name.
    const int element = card->b1;
    if (element == 0 || element != kind->nElement) return -1;
    static constexpr int32_t kGlowEffect[7] = {0, 9900003, 9900001, 9900006, 9900005, 9900004, 9900002};
    m_bResonance = m_bResonanceUp = 1;
    // Element 2 picks effect 9900001 and returns 1. The bound keeps a larger element from reading
    // past the seven entries.
    m_nResonanceEffect = element <= 6 ? kGlowEffect[element] : 0;
    return element - 1;
}

void CVLMSoulPanel::OnSoulList(const PKT_SC_613& r) {
    m_nSoulPoints = r.Get<int8_t>(13);
    m_nEquipped = r.Get<int8_t>(12);
    // The slot is used as an index further down, so an out-of-range value has to become -1 first.
    if (m_nEquipped < -1 || m_nEquipped >= kSlots) {
        g_Log.Write("soul list: equipped slot %d outside -1..11, taken as none", m_nEquipped);
        m_nEquipped = -1;
    }
    const uint8_t effect = r.Get<uint8_t>(124);
    if (effect == 1 || effect == 2) m_apEffectQueue.push_back(new int(effect));
    for (int i = 0; i < kSlots; ++i) {
        const int32_t id = r.Get<int32_t>(28 + 4 * i);
        // Compared before the slot is overwritten, since the old id shows that the slot was empty.
        // If several slots were filled at once, the last one is kept.
        if (m_aSlot[i].nItemId == 0 && id != 0) m_nPickSlot = i;
        m_aSlot[i].nItemId = id;
        m_aSlot[i].nLevel = r.Get<uint8_t>(14 + i);
        m_aSlot[i].nExp = r.Get<int32_t>(76 + 4 * i);
    }
    if (m_nEquipped == -1) m_nSelected = m_nPickSlot = -1;
    // A soul just gained takes precedence over the equipped one for the selection, and the flag is
    // cleared so that it counts for one list only.
    if (m_bJustGained) {
        m_nSelected = m_nPickSlot;
        SelectSoul(false, ValidSlotSoul(m_nSelected) ? m_aSlot[m_nSelected].nItemId : -1);
        OpenPanel();
        m_bJustGained = 0;
    } else if (m_nEquipped == -1) {
        SelectSoul(false, -1);
    } else {
        SelectSoul(true, m_aSlot[m_nEquipped].nItemId);
    }
    m_nPickStart = 0;
    RebuildPickList();
}

// Serves both the local player and the others on the map. For the local player it also updates the
// panel; for the others it changes only the soul and effects on their character.
void CVLMSoulPanel::OnSoulEquip(const PKT_SC_616& r) {
    if (!pstate::MapLoaded()) return;
    const int32_t player = r.Get<int32_t>(12);
    const int32_t soul = static_cast<int32_t>(r.Get<uint32_t>(16));
    const int slot = r.Get<int8_t>(20);
    const bool equipped = r.Get<uint8_t>(21) == 1;
    if (slot < -1 || slot >= kSlots) {
        g_Log.Write("soul equip: slot %d outside -1..11, dropped", slot);
        return;
    }
    const EquipLookSoul* look = FindLookSoul(soul);
    if (player == g_nMyPlayerIndex) {
        if (!equipped) {
            if (LocalVlmSoul()) DropSoulGlowSoul(g_pMyPlayer);
            return;
        }
        // -1 passes the range check above but names no slot to equip.
        if (slot == -1) return;
        m_nEquipped = m_nSelected = m_nPickSlot = slot;
        SelectSoul(true, soul);
        UpdateResonance(soul);
        // Only an equip the panel was waiting for restarts the cooldown and can show the faction
        // notice; the soul is already equipped by then, so the notice blocks nothing.
        if (m_bWaitEquip) {
            m_nSelected = slot;
            m_nEquipCooldown = 0;
            m_bWaitEquip = 0;
            const int f = g_MyInfoState.m_cFaction;
            const SoulKind* kind = FindSoulKind(soul);
            if (kind && f != 2 && !QuestDoneSoul(2654) && !QuestDoneSoul(2655) && f + 1 != kind->nType)
                g_SystemMsg.AddMsg(GetStringText(1020062), 255, 0, 0, 1000);
        }
        if (!g_pMyPlayer) return;
        // Stored before the look is checked, so a soul without a look is still recorded on the
        // player.
        g_pMyPlayer->m_nSoulItem = soul;
        if (!look) return;
        const bool vlm = LocalVlmSoul();
        if (vlm) PlayEffectSound(look->soundSlot, look->sound, 0, 0);
        const int fx = vlm ? look->vlmEffect : look->otherEffect;
        g_MyStage.AttachMyPlayerEffect(g_pMyPlayer, GetEffectSprite(fx), GetEffectMotion(fx), fx, 0, true);
        return;
    }
    if (!g_pProject) return;
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        // Slots in the pool can be unused, so the active flag is checked along with the server id.
        if (!p || !p->m_bActive || p->m_nServerId != player) continue;
        if (equipped) {
            p->m_nSoulItem = soul;
            if (look) {
                const int fx = p->m_bVlm ? look->vlmEffect : look->otherEffect;
                g_MyStage.AttachPlayerEffect(p, GetEffectSprite(fx), GetEffectMotion(fx), fx, 0, true);
            }
        } else if (p->m_bVlm) {
            DropSoulGlowSoul(p);
        }
        return;
    }
}

void CVLMSoulPanel::OnSoulExp(const PKT_SC_618& r) {
    // Kept even when no soul is equipped, unlike the experience below.
    g_nSoulValueCell = r.Get<int32_t>(12);
    if (!ValidSlotSoul(m_nEquipped)) return;
    SoulSlot& s = m_aSlot[m_nEquipped];
    const SoulKind* kind = FindSoulKind(s.nItemId);
    if (!kind) return;
    if (const SkillDataRec* rec = g_M000011Tbl.Find(kind->nSkillBase)) {
        // The packet carries the new total, so it replaces the old value and is not added to it.
        s.nExp = r.Get<int32_t>(16);
        char16_t text[256];
        FormatWithText(text, 256, GetStringText(160625), rec->name);
        g_SystemMsg.AddMsg(text, 255, 255, 255, 1000);
    }
    // Experience stops at the level's need: a level 1 soul sent 6200 keeps 5000.
    const int most = ExpNeeded(s.nLevel);
    if (s.nExp > most) s.nExp = most;
}

void CVLMSoulPanel::Update() {
    const uint32_t now = plat::clock::Ms();
    if (m_dwEquipTime) {
        // Unsigned subtraction keeps the elapsed time right when the millisecond clock wraps
        // round.
        const uint32_t elapsed = now - m_dwEquipTime;
        // Rises by at most one a call, about every 83 ms: going from 30 to 31 needs 2500 ms. After
        // 4000 ms the block below jumps the rest of the way to 60.
        if (m_nEquipCooldown < 60 && static_cast<uint32_t>(m_nEquipCooldown) * 5000u / 60u <= elapsed) ++m_nEquipCooldown;
        if (elapsed > 4000u) {
            m_nEquipCooldown = 60;
            m_dwEquipTime = 0;
        }
    }
    // Steps by call, not by time: from 0 it takes 50 calls to rise to 200 and 100 calls to fall
    // back. Switched off, it leaves the glow at its last value.
    auto pulse = [](uint8_t on, uint8_t& up, int32_t& glow) {
        if (!on) return;
        if (up) {
            glow += 4;
            if (glow >= 200) glow = 200, up = 0;
        } else {
            glow -= 2;
            if (glow <= 0) glow = 0, up = 1;
        }
    };
    pulse(m_bResonance, m_bResonanceUp, m_nResonanceGlow);
    if (LocalVlmSoul() && now - m_dwSecondTime >= 1000u) {
        SoulSecondCounters& c = g_SoulSecondCounters;
        if (c.bEventOn && c.nEvent > 0) --c.nEvent;
        // nValue stands still while either gate is above 0.
        if (c.nValue > 0 && c.anGate[0] <= 0 && c.anGate[1] <= 0) --c.nValue;
        // Set to the current time, so a long pause costs one count and not one for each second
        // missed.
        m_dwSecondTime = now;
    }
    CGUIDialog* help = FindGameDialog(18044);
    if (help && help->IsVisible() && now - m_dwBlinkTime >= 1000u) {
        m_bBlink = !m_bBlink;
        m_dwBlinkTime = now;
    }
    if (m_bEffectRunning && !m_apEffectQueue.empty()) {
        if (*m_apEffectQueue.front() == 1) {
            // A full turn takes 18 calls. The radius passes 140 after 71 calls, and the next one
            // ends the effect.
            m_fEffectAngle += 20.0f;
            if (m_fEffectAngle >= 360.0f) m_fEffectAngle = 0.0f;
            if (m_fEffectRadius <= 140.0f) m_fEffectRadius += 2.0f;
            else StopEffect();
        } else {
            const float s = m_fEffectSpread;
            // The spread opens fast and then slows, and stops growing once it is above 40.
            m_fEffectSpread += s <= 10.0f ? 3.0f : s <= 20.0f ? 2.0f : s <= 35.0f ? 1.0f : s <= 40.0f ? 0.2f : 0.0f;
            if (m_fEffectRadius <= 120.0f) m_fEffectRadius += 1.0f;
            else StopEffect();
        }
    }
    // Comes after the running effect has moved, so when that one ends the next in the queue starts
    // in the same call.
    StartQueuedEffect();
    pulse(m_bHelpBlink, m_bHelpBlinkUp, m_nHelpGlow);
}

// The entry stays at the front of the queue while its effect runs, because Update reads the kind
// from it; StopEffect removes it.
void CVLMSoulPanel::StartQueuedEffect() {
    if (m_bEffectRunning || m_apEffectQueue.empty()) return;
    const bool up = *m_apEffectQueue.front() == 1;
    auto* set = new CParticleManager;
    set->Start();
    constexpr int kUpItem = 9900005;
    set->AddEffect(up ? 1066 : 1067, GetItemIconSprite(kUpItem), GetItemSpritePack(kUpItem), 0, 0.0f, 0.0f, 1, 0.0f, 0,
                   false, 0, 0.0f, 0.0f, 0.0f, 1.0f, 1, true);
    m_apParticles.push_back(set);
    if (up) PlayEffectSound(2603, u"sound/VLM_SND/vd_s_up.wav", 0, 0);
    else PlayEffectSound(2604, u"sound/VLM_SND/vd_s_down.wav", 0, 0);
    m_fEffectAngle = m_fEffectRadius = m_fEffectSpread = 0.0f;
    m_bEffectRunning = 1;
}

// Drops the front entry only, so waiting effects still get their turn. Update must not read the
// front again after this call, as it may be deleted or belong to the next effect.
void CVLMSoulPanel::StopEffect() {
    m_fEffectAngle = m_fEffectRadius = m_fEffectSpread = 0.0f;
    m_bEffectRunning = 0;
    for (CParticleManager* p : m_apParticles) delete p;
    m_apParticles.clear();
    if (!m_apEffectQueue.empty()) {
        // Erasing a raw pointer from the list doesn't free it, so the delete has to come first.
        delete m_apEffectQueue.front();
        m_apEffectQueue.erase(m_apEffectQueue.begin());
    }
}
