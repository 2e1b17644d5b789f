// The war object: its map terms, kill table, punished players, per-step and per-frame state
// work, and its resources.
#include "features/fatewar/CFateWar.h"

#include <cstring>
#include <limits>

#include "core/FrameCounter.h"
#include "core/CLog.h"
#include "core/MapNumbers.h"
#include "core/TrafficRecord.h"
#include "features/fatewar/FateWarPlayer.h"
#include "features/PunishedList.h"
#include "gui/UILoaders.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "objects/jObject.h"
#include "objects/jObject_PET.h"
#include "scenes/MyCharSelect.h"
#include "tables/StringTbl.h"
#include "world/jMap.h"
#include "world/jProject.h"

CFateWar g_FateWar;

namespace {

// Takes the pointer by reference so that it reads null afterwards, which lets Release run again
// from the destructor. The deleted types must be complete here, hence the includes of their
// headers.
template <typename T>
void FateWarDelete(T*& p) {
    delete p;
    p = nullptr;
}

}  // namespace

bool CFateWar::IsFateWarMap(int theme, int stage) { return (theme == 10 || theme == 15) && stage >= 21 && stage <= 28; }

bool CFateWar::IsExcludedMap(int theme, int stage) { return theme == 64 || (theme == 1 && stage == 96); }

int CFateWar::LevelBand(int level) {
    if (level >= 40 && level <= 70) return 0;
    if (level >= 71 && level <= 100) return 1;
    if (level >= 101 && level <= 130) return 2;
    if (level >= 131 && level <= 194) return 3;
    return -1;
}

int CFateWar::KillIconCount(int kills) {
    // Each threshold reached adds one icon: 149 kills give 3, 5000 give 10. DrawKillMarks has room
    // for twelve layers, the plate, ten icons and the enemy mark, and frame 11 is that mark, so a
    // further tier needs changes there too.
    static constexpr int kTiers[] = {10, 40, 80, 150, 250, 400, 600, 1000, 2000, 5000};
    int icons = 0;
    for (int t : kTiers)
        if (kills >= t) ++icons;
    return icons;
}

// Reset leaves the join count and the briefing fields alone, so they are set here. For the same
// reason a Reset does not stop a running briefing.
CFateWar::CFateWar() {
    Reset();
    m_nJoinCount = 0;
    m_nBriefTick = m_nBriefStep = m_nBriefWidth = m_nBriefMsgStep = 0;
    m_bBriefing = 0;
    m_nBriefPage = -1;
}

CFateWar::~CFateWar() { Release(); }

bool CFateWar::IsWarZoneActive() const { return IsFateWarMap(g_nTheme, g_nStage) && m_nState == 1; }

// Stricter than IsWarZoneActive: the channel index must also be 5.
bool CFateWar::IsWarBattle() const {
    return m_nState == 1 && g_MyCharSelect.GetChannelIndex() == 5 && IsFateWarMap(g_nTheme, g_nStage);
}

// Keeps the table and the index in step by dropping the slot's old id before the new one is
// entered. The slot must be within 0-999, and the id must not already hold another slot;
// SetKillCount checks both before calling.
void CFateWar::IndexKillSlot(int slot, int32_t id) {
    KillEntry& e = m_KillTable[slot];
    if (e.nId != -1) m_KillIndex.erase(e.nId);
    e.nId = id;
    if (id != -1) m_KillIndex[id] = slot;
}

// A known id is updated where it stands and a new one takes the first empty slot. The hint counts
// only when all 1000 slots are taken; the player in that slot is then replaced.
void CFateWar::SetKillCount(int slotHint, int playerId, int count) {
    // Id -1 marks an empty slot: a record with it would claim one.
    if (playerId == -1) return;
    if (auto it = m_KillIndex.find(playerId); it != m_KillIndex.end()) {
        m_KillTable[it->second].nCount = count;
        return;
    }
    int slot = -1;
    // The index holds one entry for each used slot, so a size below 1000 means the scan finds an
    // empty one.
    if (static_cast<int>(m_KillIndex.size()) < kKillEntries) {
        for (int i = 0; i < kKillEntries; ++i)
            if (m_KillTable[i].nId == -1) {
                slot = i;
                break;
            }
    } else if (slotHint >= 0 && slotHint < kKillEntries) {
        slot = slotHint;
    }
    if (slot < 0) {
        g_Log.Write("FateWar: kill count of player %d dropped, table full and slot hint %d outside 0-999", playerId,
                    slotHint);
        return;
    }
    IndexKillSlot(slot, playerId);
    m_KillTable[slot].nCount = count;
}

// Players not in the table read as 0 kills.
int CFateWar::GetKillCount(int playerId) const {
    if (auto it = m_KillIndex.find(playerId); it != m_KillIndex.end()) return m_KillTable[it->second].nCount;
    return 0;
}

// Does nothing until the project, the local player and the marker object exist. Adding also shows
// the marker, since DrawPunishMarkers draws nothing while it is hidden.
void CFateWar::OnPunishTargetMsg(uint8_t add, int32_t playerId) {
    if (!g_pProject || !fatewar::Me() || !m_pPunishObj) return;
    if (add == 1) m_pPunishObj->m_bShow = true;
    ChangePunishedList(m_PunishTargets, add, playerId);
}

void CFateWar::ClearPunishTargets() {
    if (m_pPunishObj) m_pPunishObj->m_bShow = false;
    for (int32_t& t : m_PunishTargets) t = -1;
}

void CFateWar::Update() {
    UpdateBriefing();
    // Counts down the steps left for the gain popup; DrawGainPopup derives its height from the
    // same number.
    if (m_nGainPopup > 0) --m_nGainPopup;
    // The clock runs on below zero until the server's next time, but never past the lowest value
    // a server's time can start it at.
    if (g_nFrameCount % 40 == 39 && m_nRemainSec > std::numeric_limits<int32_t>::min()) --m_nRemainSec;
    if (m_pPunishObj && m_pPunishObj->m_bShow) m_pPunishObj->Process(fatewar::View());
    if (IsWarZoneActive()) StartTrafficRecord(u"FateWar");
}

// A timer of 200 keeps the banner for 199 calls and removes it on the 200th. -1 means no banner.
void CFateWar::UpdateBanner() {
    if (m_nBanner == -1) return;
    if (--m_nBannerTimer <= 0) {
        m_nBannerTimer = 0;
        m_nBanner = -1;
    }
}

void CFateWar::ProcessState() {
    switch (m_nState) {
    // Runs on each call while the state is 0, so scores, names or kill counts stored in that state
    // are gone after the next render.
    case 0: Reset(); break;
    case 1:
        DrawAnnounceBand();
        // The mode test keeps SetMode from being called again on a pet already in mode 1.
        if (g_MyCharSelect.GetChannelIndex() == 5 && IsFateWarMap(g_nTheme, g_nStage) && g_pProject)
            if (jObject_PET* pet = g_pProject->GetPet(0); pet && pet->m_bActive && pet->GetMode() != 1) pet->SetMode(1);
        break;
    case 3: DrawAnnounceBand(); break;
    default: break;
    }
}

void CFateWar::Reset() {
    // The combined pictures are built from the kill sprite's images. Release calls Reset before it
    // deletes the sprites, so these go first.
    m_pKillMarks.reset();
    m_nState = 0;
    m_nMyKillCount = 0;
    m_nAnnounceStep = m_nAnnounceAlpha = m_nAnnounceHold = 0;
    m_nBanner = -1;
    m_nBannerTimer = 0;
    m_bDelayedOpen = 0;
    m_nDelayedOpenTimer = 0;
    m_nAnnouncedTeam = -1;
    m_bArmed = 0;
    for (int32_t& s : m_RankScore) s = 0;
    m_nMyGain = m_nMyTotal = m_nGainPopup = m_nRemainSec = 0;
    m_nRewardA = m_nRewardB = 0;
    std::memset(m_RankName, 0, sizeof m_RankName);
    for (int32_t& s : m_Score) s = 0;
    // The table and its index must be emptied together; an index entry left behind would lead a
    // lookup to a slot that no longer belongs to that player.
    for (KillEntry& e : m_KillTable) e = KillEntry{};
    m_KillIndex.clear();
    for (int32_t& t : m_PunishTargets) t = -1;
}

void CFateWar::LoadResources() {
    struct Named {
        jSprite** slot;
        const char16_t* file;
    } const sprites[] = {{&m_pIconSprite, u"FB_OutsideIcon.spr"},
                         {&m_pBoardSprite, u"Faction_War_Score_Board.spr"},
                         {&m_pNumberSprite, u"ChaosWar_Score_Number.spr"},
                         {&m_pBannerSprite, u"Faction_War_Start_End.spr"},
                         {&m_pKillSprite, u"fate_kill.spr"},
                         {&m_pPanelSprite, u"fatewar_timeAndScoreUI.spr"},
                         {&m_pStateSprite, u"fatewar_currstate.spr"},
                         {&m_pGainSprite, u"fatewar_mygetscore.spr"},
                         {&m_pTimeSprite, u"fatewar_timenumber.spr"},
                         {&m_pDirectionSprite, u"fatewar_direction.spr"},
                         {&m_pMessageSprite, u"fatewar_message.spr"},
                         {&m_pHelpSprite, u"static_fb_faction_help.spr"}};
    for (const Named& n : sprites) LoadSpriteByName(*n.slot, n.file);
    for (int i = 0; i < 3; ++i) m_szTooltip[i] = GetStringText(1063051 + i);
    // Loaded apart from the list because the marker needs a motion and a screen object besides its
    // sprite.
    LoadPunishMarker();
}

void CFateWar::Release() {
    // Reset also puts the state back to 0. The pointers below become null, which the drawing
    // methods test for before they use a sprite.
    Reset();
    for (jSprite** s : {&m_pIconSprite, &m_pBoardSprite, &m_pNumberSprite, &m_pBannerSprite, &m_pKillSprite,
                        &m_pPanelSprite, &m_pStateSprite, &m_pGainSprite, &m_pTimeSprite, &m_pDirectionSprite,
                        &m_pMessageSprite, &m_pHelpSprite, &m_pPunishSprite})
        FateWarDelete(*s);
    FateWarDelete(m_pPunishMotion);
    FateWarDelete(m_pPunishObj);
}
