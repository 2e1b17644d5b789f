/*
 * Runs a timed party match in which holding the pet earns ticks, from the opening countdown
 * through scoring to results and fireworks. Start clears the old match, copies the party records
 * into the entries and loads the sprites and particles; Update then advances one step per call
 * according to the phase. Forty steps make a second, as the result times show. The first party
 * member's client alone sends the pet request and the result, so the server gets each once. Reset
 * ends a match from any phase, and its mode of -1 makes Update idle.
 */
#include "features/minigame/CMiniGame.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/QuitFlag.h"
#include "core/SceneState.h"
#include "core/ScreenSize.h"
#include "core/TextUtil.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/UILoaders.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "media/device/jSprite.h"
#include "media/sound/EffectSound.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "objects/jObject_Player.h"
#include "platform/Crt.h"
#include "protocol/MessengerReplyKit.h"
#include "protocol/PartyTable.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListControl.h"
#include "ui/GameDialogs.h"
#include "ui/InvenDragDrop.h"
#include "ui/events/AnswerKit.h"
#include "world/jProject.h"

CMiniGame g_MiniGame;

namespace {

constexpr int kMiniGameResultList = 50007;
constexpr const char16_t* kMiniGameSpriteFiles[CMiniGame::kSprites] = {
    u"f_number1.spr",           u"f_number2.spr",           u"minigame_start.spr", u"minigame_end.spr",
    u"minigame_time_colon.spr", u"minigame_time_comma.spr", u"minigame_own_star.spr"};

// Null if the control is missing or of another type, so callers test the result.
CGUIListControl* MiniGameResultList() {
    return dynamic_cast<CGUIListControl*>(g_Dialog50005.GetControl(kMiniGameResultList, GUI_CONTROL_LISTCONTROL));
}
void HideMiniGameResultList() {
    if (CGUIControl* c = g_Dialog50005.FindControl(kMiniGameResultList)) c->SetVisible(false);
}

void SendLeaveParty() {
    uint8_t bare[12];
    if (InitHeaderOnlyRecord(325, bare, sizeof bare)) g_FieldServer.Send(bare, sizeof bare);
}

// A sound 50 pixels ahead of the local player and 5 lower, heard where the player stands.
void PlayMiniGameSound(int slot, const char16_t* path) {
    // The player is used unchecked here; the caller must have tested g_pMyPlayer.
    const float x = static_cast<float>(g_pMyPlayer->GetX()), y = static_cast<float>(g_pMyPlayer->GetY());
    const float ahead = g_pMyPlayer->GetDirection() == 1 ? 50.0f : -50.0f;
    PlayEffectSoundAt(slot, path, x, y, x + ahead, y + 5.0f);
}

std::u16string Ascii16(const char* text) { return std::u16string(text, text + std::strlen(text)); }

bool IsMiniGameMapPair(int theme, int stage) { return theme == 100 && stage >= 10 && stage <= 29; }

// The id is copied out bytewise because a record's place in the raw list need not be aligned. k is
// not checked, so callers must keep it within the party list.
int32_t PartyRecordMemberId(int k) {
    int32_t id = -1;
    std::memcpy(&id, g_PartyTable.m_List.Data() + kPartyListEntryOffset + k * kPartyListEntryBytes, 4);
    return id;
}

}  // namespace

// Both the current and the next map must be in range, so this turns false as soon as the next map
// lies outside, even if the current one is still a match map.
bool OnMiniGameMaps() {
    return IsMiniGameMapPair(g_nTheme, g_nStage) && IsMiniGameMapPair(g_nNextTheme, g_nNextStage);
}

bool IsFirstPartyRecordMember() { return PartyRecordMemberId(0) == g_nMyPlayerIndex; }

// Reset deletes what the pointers hold, so the sprite and particle pointers must already be null
// from their declarations. The move constructor relies on the same.
CMiniGame::CMiniGame() { Reset(); }

CMiniGame::~CMiniGame() {
    ReleaseSprites();
    delete m_pParticles;
}

CMiniGame::CMiniGame(CMiniGame&& other) noexcept { *this = std::move(other); }

CMiniGame& CMiniGame::operator=(CMiniGame&& other) noexcept {
    if (this == &other) return *this;
    ReleaseSprites();
    delete m_pParticles;
    std::memcpy(m_aEntries, other.m_aEntries, sizeof m_aEntries);
    m_nMode = other.m_nMode, m_nPhase = other.m_nPhase;
    for (int i = 0; i < kSprites; ++i) m_apSprites[i] = std::exchange(other.m_apSprites[i], nullptr);
    m_nTimeLimit = other.m_nTimeLimit, m_nElapsed = other.m_nElapsed, m_nCountdown = other.m_nCountdown;
    m_nClockMinutes = other.m_nClockMinutes, m_nClockSeconds = other.m_nClockSeconds;
    m_nClockHundredths = other.m_nClockHundredths;
    m_nRefereePetItem = other.m_nRefereePetItem;
    m_pParticles = std::exchange(other.m_pParticles, nullptr);
    m_pAnim = std::exchange(other.m_pAnim, nullptr);
    m_bRanksCounted = other.m_bRanksCounted;
    // Must follow the exchanges: Reset frees what the source still owns, and by now its sprite and
    // particle pointers are null.
    other.Reset();
    return *this;
}

void CMiniGame::Reset() {
    m_nMode = m_nPhase = m_nTimeLimit = m_nElapsed = m_nCountdown = -1;
    m_nClockMinutes = m_nClockSeconds = m_nClockHundredths = -1;
    m_nRefereePetItem = -1;
    for (MiniGameEntry& e : m_aEntries) {
        e.nTicks = 0;
        std::memset(e.szName, 0, sizeof e.szName);
        e.nId = -1;
        // Ranks start at 1 because ComputeRanks only adds to them.
        e.nRank = 1;
    }
    ReleaseSprites();
    delete m_pParticles;
    m_pParticles = nullptr;
    m_bRanksCounted = false;
}

void CMiniGame::Start(int mode, int phase, int timeLimit) {
    Reset();
    m_nMode = mode;
    m_nPhase = phase;
    // A limit of -1 asks for the standard time.
    m_nTimeLimit = timeLimit == -1 ? kStandardTime : timeLimit;
    m_nElapsed = 0;
    // The own pet goes back to its page-5 cell for the match.
    if (g_MyInfoState.m_aEquip[10].nItemID > 0) {
        PKT_ITEM_MOVE r = MakeItemMoveRequest(0, 10, 5, g_MyInfoState.m_nWornPetCell);
        r.Set<int32_t>(16, 1);
        g_FieldServer.SendReq108(r.Data());
    }
    if (g_Dialog50005.IsVisible()) g_Dialog50005.SetVisible(false);
    if (CGUIControl* list = g_Dialog50005.FindControl(kMiniGameResultList); list && list->m_bVisible)
        list->SetVisible(false);
    // Needs the Reset above: party slots without a member are skipped and must already be blank.
    LoadEntries();
    LoadSprites();
    m_nRefereePetItem = kRefereePetItem;
    m_pParticles = new CParticleManager();
    m_pParticles->Start();
}

void CMiniGame::LoadEntries() {
    for (int k = 0; k < kEntries; ++k) {
        const int32_t id = PartyRecordMemberId(k);
        if (id < 0) continue;
        MiniGameEntry& e = m_aEntries[k];
        e.nRank = 1, e.nTicks = 0, e.bHolding = false, e.nId = id;
        // The record's name field, bounded and terminated before it is converted.
        char narrow[kPartyNameChars + 2] = {};
        std::memcpy(narrow, g_PartyTable.m_List.Data() + kPartyListEntryOffset + k * kPartyListEntryBytes + 6,
                    sizeof narrow - 1);
        AnsiToWide(e.szName, narrow, g_nCodePage, MiniGameEntry::kNameChars);
    }
}

MiniGameEntry* CMiniGame::FindOwnEntry() {
    for (MiniGameEntry& e : m_aEntries)
        if (e.nId == g_nMyPlayerIndex) return &e;
    return nullptr;
}

// All or nothing: one failed load releases the sprites already loaded. Start does not look at the
// result, so a match can run with every sprite null.
bool CMiniGame::LoadSprites() {
    ReleaseSprites();
    for (int i = 0; i < kSprites; ++i) {
        if (!LoadSpriteByName(m_apSprites[i], kMiniGameSpriteFiles[i])) {
            ReleaseSprites();
            return false;
        }
    }
    return true;
}

void CMiniGame::ReleaseSprites() {
    for (jSprite*& s : m_apSprites) {
        delete s;
        s = nullptr;
    }
}

void CMiniGame::Update() {
    if (m_nMode != 1) return;
    const int W = GetScreenWidth(), H = GetScreenHeight();
    switch (m_nPhase) {
        case 1:
            // The countdown runs unsigned: -1 until the server gives the real one.
            if (static_cast<uint32_t>(m_nCountdown) <= 40 && !OnMiniGameMaps()) {
                // In the last second of the countdown the player must be on the match maps;
                // otherwise the client leaves the party, drops the match and asks to exit.
                SendLeaveParty();
                Reset();
                SendFieldRequest(159);
                SetGameExit(1);
                return;
            }
            // A negative countdown counts as a huge unsigned number and keeps falling, but it
            // makes no sound, since the tests below need 40 or more.
            if (static_cast<uint32_t>(m_nCountdown) > 0) --m_nCountdown;
            if (g_pMyPlayer) {
                // The remainder of 16 gives one beep a second, at 136, 96 and 56 for instance; at
                // 40 the start sound follows.
                if (m_nCountdown % 40 == 16 && m_nCountdown > 40)
                    PlayMiniGameSound(494, u"sound/ETC/countdown.wav");
                else if (m_nCountdown == 40)
                    PlayMiniGameSound(495, u"sound/ETC/countbegin.wav");
            }
            return;
        case 2:
            // True on the first step of a match with the standard limit, while nothing has elapsed
            // yet. A shorter limit never meets it, so no referee appears then.
            if (m_nTimeLimit - m_nElapsed == kStandardTime) {
                SpawnReferee(GetStringText(1160140), m_nRefereePetItem);
                if (IsFirstPartyRecordMember()) {
                    PKT_PET_CATCH_REQ r;
                    r.Init();
                    r.Set<int32_t>(12, kRefereeId);
                    g_FieldServer.Send(r.Data(), PKT_PET_CATCH_REQ::kSize);
                }
                // Set now for phase 3, where it runs down: 400 steps are ten seconds, with the
                // result sent at 280, three seconds in.
                m_nCountdown = 400;
            }
            // The step is scored before the clock advances and CheckLeave runs, because CheckLeave
            // may reset the entries.
            UpdateScores();
            ++m_nElapsed;
            CheckLeave();
            return;
        case 3:
            m_nTimeLimit = m_nElapsed = -1;
            if (m_nCountdown == 280 && IsFirstPartyRecordMember()) SendResult();
            // From 279 down to 0, about one step in four launches a firework; the unsigned
            // comparison keeps a negative countdown out.
            if (static_cast<uint32_t>(m_nCountdown) < 280 && (plat::Rand() & 3) == 0) LaunchFirework();
            if (m_nCountdown == 0) {
                g_Dialog50005.SetVisible(false);
                HideMiniGameResultList();
                if (CGUIListControl* list = MiniGameResultList()) list->RemoveAllItems();
                Reset();
            } else {
                --m_nCountdown;
            }
            // The Reset above may just have deleted the particle manager, hence the test.
            if (m_pParticles) m_pParticles->Update(W, H, 0, 0);
            return;
        default: return;
    }
}

void CMiniGame::LaunchFirework() {
    if (!m_pParticles) return;
    // A width of at least 1 keeps the modulo below from dividing by zero.
    const int W = GetScreenWidth() > 0 ? GetScreenWidth() : 1;
    const int kind = 118 + plat::Rand() % 5;
    // Ranges: a is 0.6 to 1.5 with either sign, b 1.5 to 2.4, c 1.1 to 2.0, d 0.12 to 0.3 and e
    // about 2.3 to 5.3.
    float a = static_cast<float>(plat::Rand() % 10 + 6) / 10.0f;
    if (plat::Rand() % 2 == 0) a = -a;
    const float b = static_cast<float>(plat::Rand() % 10 + 15) / 10.0f;
    const float x = static_cast<float>(plat::Rand() % W);
    const float c = static_cast<float>(plat::Rand() % 10 + 1) / 10.0f + 1.0f;
    const float d = static_cast<float>(plat::Rand() % 10 + 1) / 50.0f + 0.1f;
    const float e = static_cast<float>(plat::Rand() % 10 + 1) / 3.0f + 2.0f;
    m_pParticles->AddEffect(1003, GetEffectSprite(kind), GetEffectMotion(kind), 0, x, 0.0f, 1, d, 0, true, 0, a, b, e,
                            c, 1, true);
}

void CMiniGame::CreditEntry(int32_t playerId) {
    for (MiniGameEntry& e : m_aEntries) {
        if (e.nId != playerId) continue;
        ++e.nTicks;
        e.bHolding = true;
        return;
    }
}

// Credits at most one entry per step. A pet found for the local player settles it at once;
// otherwise the owners of active pets in state 0 are matched against the player pool.
void CMiniGame::UpdateScores() {
    for (MiniGameEntry& e : m_aEntries) e.bHolding = false;
    jProject* project = g_pProject;
    if (!project || !project->GetMap()) return;
    if (project->FindPet(g_nMyPlayerIndex, true)) {
        if (MiniGameEntry* own = FindOwnEntry()) {
            ++own->nTicks;
            own->bHolding = true;
        }
        return;
    }
    // The masters of the pet pool once, in id order, so each player is one look-up.
    int32_t masters[jProject::kPets];
    int count = 0;
    // Slot 0 is skipped, so the array of kPets ids cannot overflow.
    for (int i = 1; i < jProject::kPets; ++i) {
        jObject_PET* p = project->GetPet(i);
        if (p && p->m_bActive && p->m_pOwner && p->m_nState == 0) masters[count++] = p->m_pOwner->m_nServerId;
    }
    if (count == 0) return;
    // The binary search below works only on sorted ids.
    std::sort(masters, masters + count);
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* player = project->GetPlayer(i);
        // The referee is spawned with a pet item of his own, so he is passed over to leave the
        // tick for a real holder.
        if (!player || !player->m_bActive || player->m_nServerId == kRefereeId) continue;
        if (!std::binary_search(masters, masters + count, player->m_nServerId)) continue;
        CreditEntry(player->m_nServerId);
        // The first holder in pool order ends the search, even if CreditEntry finds no entry for
        // that player.
        return;
    }
}

void CMiniGame::CheckLeave() {
    if (m_nTimeLimit == -1 && m_nElapsed == -1) return;
    // Compared unsigned, so one test catches both ends: with a limit of 100, step 100 leaves 0 and
    // passes, while step 101 leaves -1, which wraps to a huge value and resets. More time left
    // than the standard resets too.
    if (static_cast<uint32_t>(m_nTimeLimit - m_nElapsed) > static_cast<uint32_t>(kStandardTime)) {
        Reset();
        return;
    }
    if (!OnMiniGameMaps()) Reset();
}

// Each pair of entries pushes the one with fewer ticks down a rank; on a tie the later one goes
// down, so ranks are distinct. Ticks 50, 80, 50 give ranks 2, 1, 3. A second run would add to the
// first, which m_bRanksCounted prevents until Reset.
void CMiniGame::ComputeRanks() {
    if (m_bRanksCounted) return;
    m_bRanksCounted = true;
    for (int i = 0; i < kEntries; ++i) {
        if (m_aEntries[i].nId == -1) continue;
        for (int j = i + 1; j < kEntries; ++j) {
            if (m_aEntries[j].nId == -1) continue;
            if (m_aEntries[i].nTicks < m_aEntries[j].nTicks)
                ++m_aEntries[i].nRank;
            else
                ++m_aEntries[j].nRank;
        }
    }
}

// The 64 bytes hold the count at 12, ranks from 16 and ticks from 40. That is room for six
// entries, so a larger kEntries needs a new layout. Empty entries go out as -1 in both tables but
// keep their position.
void CMiniGame::SendResult() {
    ComputeRanks();
    uint8_t r[64];
    if (!InitRecord(327, r, sizeof r)) return;
    int32_t count = 0;
    for (const MiniGameEntry& e : m_aEntries) count += e.nId != -1;
    std::memcpy(r + 12, &count, 4);
    for (int k = 0; k < kEntries; ++k) {
        const MiniGameEntry& e = m_aEntries[k];
        const int32_t rank = e.nId != -1 ? e.nRank : -1;
        const int32_t ticks = e.nId != -1 ? static_cast<int32_t>(e.nTicks) : -1;
        std::memcpy(r + 16 + 4 * k, &rank, 4);
        std::memcpy(r + 40 + 4 * k, &ticks, 4);
    }
    g_FieldServer.Send(r, sizeof r);
}

void CMiniGame::RemoveEntry(int index) {
    if (index < 0 || index >= kEntries) return;
    MiniGameEntry& e = m_aEntries[index];
    e.bHolding = false;
    e.nTicks = 0;
    std::memset(e.szName, 0, sizeof e.szName);
    e.nId = -1;
    e.nRank = -1;
}

// Ends the match when exactly one entry remains; with none left nothing happens here.
void CMiniGame::CheckLastEntry() {
    int left = 0;
    for (const MiniGameEntry& e : m_aEntries) left += e.nId != -1;
    if (left == 1) Reset();
}

// Builds a player record and applies it locally as if the stage had received it, so nothing is
// sent. Missing texts become empty strings.
void CMiniGame::SpawnReferee(const char16_t* text, int32_t petItem) {
    if (g_nTheme != 100 || g_nStage < 10) return;
    PKT_PLAYER_INFO r;
    r.Init();
    char name[20] = {}, title[20] = {};
    WideToAnsi(name, text ? text : u"", g_nCodePage, sizeof name);
    const char16_t* second = GetStringText(1012100);
    WideToAnsi(title, second ? second : u"", g_nCodePage, sizeof title);
    r.Set<int32_t>(12, kRefereeId);
    // The name goes in twice, at 16 and 136; each text field is 20 bytes, so the title at 36
    // starts right after the first copy.
    std::memcpy(r.Data() + 16, name, sizeof name);
    std::memcpy(r.Data() + 136, name, sizeof name);
    std::memcpy(r.Data() + 36, title, sizeof title);
    r.Set<int16_t>(56, 100), r.Set<int16_t>(58, 10);
    r.Set<int16_t>(60, 700), r.Set<int16_t>(62, 200);
    r.Set<uint8_t>(64, 2), r.Set<uint8_t>(65, 40), r.Set<uint8_t>(70, 1), r.Set<uint8_t>(74, 1);
    constexpr struct {
        int offset;
        int32_t item;
    } kLook[] = {{80, 9010011},  {84, 8710013},  {88, 9410011},  {92, 8610011}, {96, 9110011},
                 {100, 8110011}, {104, 9510011}, {112, 8493011}, {132, 9000006}};
    for (const auto& l : kLook) r.Set<int32_t>(l.offset, l.item);
    r.Set<int32_t>(116, petItem);
    r.Set<uint8_t>(156, 1);
    r.Set<int32_t>(160, 1), r.Set<int32_t>(164, 1), r.Set<int32_t>(168, 0), r.Set<int32_t>(172, 0);
    r.Set<int32_t>(176, -1);
    r.Set<uint8_t>(216, 1);
    r.Set<uint8_t>(304, 0);
    g_MyStage.ApplyPlayerInfo(r);
}

void CMiniGame::ShowResults(const int32_t rewards[kEntries]) {
    // The first party member ranks its entries in SendResult, so only the other clients do it
    // here.
    if (!IsFirstPartyRecordMember()) ComputeRanks();
    // Rows are added only when the dialog was down, so a repeated call does not list the players
    // twice.
    if (g_Dialog50005.IsVisible()) return;
    g_Dialog50005.SetVisible(true);
    CGUIDialog::ClearFocus();
    CGUIListControl* list = MiniGameResultList();
    if (list) list->SetVisible(true);
    if (CGUIDialog* top = g_GUIManager.Topmost()) top->OnFocusOut();
    // Set after OnFocusOut because the topmost dialog may be this one, just shown, which would
    // otherwise lose the focus again.
    g_Dialog50005.m_bFocus = true;
    if (!list) return;
    int row = 0;
    for (int rank = 1; rank <= kEntries; ++rank) {
        for (const MiniGameEntry& e : m_aEntries) {
            if (e.nId == -1 || e.nRank != rank) continue;
            char ticks[32], place[16], reward[16];
            std::snprintf(place, sizeof place, "%d", rank);
            // Minutes, seconds and hundredths at 40 ticks a second: 2510 ticks are 1 minute, 2
            // seconds and 30 ticks, and 30 * 5 / 2 = 75, giving 1:02:75.
            std::snprintf(ticks, sizeof ticks, "%01d:%02d:%02d", static_cast<int>(e.nTicks / 2400 % 60),
                          static_cast<int>(e.nTicks / 40 % 60), static_cast<int>(e.nTicks % 40 * 5 / 2));
            // Rewards go by the row shown, not by the rank; the two differ if a ranked entry has
            // been removed.
            std::snprintf(reward, sizeof reward, "%d", rewards[row]);
            msgr::AddRow(list, {e.szName, Ascii16(place), Ascii16(ticks), Ascii16(reward)}, 0xFFFFFFFFu);
            ++row;
            // Ranks are distinct, so one match per rank is enough.
            break;
        }
    }
}
