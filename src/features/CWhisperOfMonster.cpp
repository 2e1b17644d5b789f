/*
 * Holds the event's single global object and answers which maps belong to the event, who counts as
 * a monster, who may hit whom and when input is locked. The constructor prepares three record
 * images, and the score getters at the end decode their numbers straight from those bytes.
 * LoadResources resets the play values, fills the sprite and motion slots, builds screen objects
 * from them and makes the windows last. Release, which the destructor also runs, empties the same
 * slots. The input rule reads countdown and skill fields that the per-step update changes.
 */
#include "features/CWhisperOfMonster.h"

#include <cstring>

#include "core/MapNumbers.h"
#include "game/MyInfoState.h"
#include "gui/CGUIControl.h"
#include "gui/UILoaders.h"
#include "media/jMotion.h"
#include "media/device/jSprite.h"
#include "net/PacketRecords.h"
#include "features/ScreenObject.h"
#include "objects/jObject.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/ByteReader.h"
#include "protocol/MessengerGuild.h"
#include "stage/Encyclopedia.h"

CWhisperOfMonster g_WhisperOfMonster;

bool IsWhisperOfMonsterLobby(int theme, int stage) { return theme == 103 && stage >= 1 && stage <= 3; }
bool IsWhisperOfMonsterField(int theme, int stage) { return theme == 103 && stage >= 11 && stage <= 15; }

// The two wide ranges hide the icon at any stage of themes 100 to 198 and 200 to 1999. Theme 103
// lies in the first range, so the event's own lobby and battle maps count as hidden too.
bool IsWhisperIconHiddenMap() {
    const int t = g_nTheme, s = g_nStage;
    auto in = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
    return g_bOnTheme77 || ((t == 10 || t == 15) && in(s, 21, 28)) || (t == 103 && s == 2) ||
           (t == 101 && in(s, 1, 4)) || (t == 1 && s == 96) || t == 64 || g_MyInfoState.m_nGuildWarState == 2 ||
           g_nCastleWarState >= 2 || (t == 10 && in(s, 31, 38)) || (t == 23 && in(s, 16, 18)) ||
           (t == 35 && in(s, 2, 3)) || (t == 66 && s == 6) || in(t, 100, 198) || in(t, 200, 1999);
}

namespace {

// Takes the pointer by reference so the member itself becomes null. Deleting null does nothing, so
// Release can run again from the destructor after an explicit call.
template <typename T>
void DeleteAndNull(T*& p) {
    delete p;
    p = nullptr;
}

}  // namespace

CWhisperOfMonster::CWhisperOfMonster() {
    // In all three images the values read by the getters begin at byte 12.
    InitRecord(1017, m_abFinalScore, sizeof m_abFinalScore);
    InitRecord(1018, m_abBonus, sizeof m_abBonus);
    InitRecord(1019, m_abRanking, sizeof m_abRanking);
}

CWhisperOfMonster::~CWhisperOfMonster() { Release(); }

// Leaves the phase, sub-state, camera flag, guide fields and the three record images as they are;
// a caller that needs those cleared has to do it separately.
void CWhisperOfMonster::ResetPlay() {
    m_nDirectionAlpha = 255;
    m_nPunishedId = -1;
    m_nCountdown = 0;
    m_bCountdownRunning = m_bCountdownShortened = 0;
    m_nBattleSeconds = m_nLobbySeconds = 0;
    m_nBonusSteps = 0;
    m_nSubState3Timer = 0;
    m_nOwnRank = m_nOwnScore = 0;
    std::memset(m_szOwnName, 0, sizeof m_szOwnName);
    m_nResultValue1 = m_nResultValue2 = 0;
    m_sResultValue3 = 0;
    m_bGuardianActive = 0;
    // A start tick of 0 means that no cooldown is running; the update and drawing code test for
    // exactly that.
    m_dwGuardianStart = 0;
    m_nGuardianStep = 60;
    m_bMonsterSkillCooling = 0;
    m_dwMonsterSkillStart = 0;
    m_nMonsterSkillStep = 15;
}

void CWhisperOfMonster::LoadResources() {
    ResetPlay();
    LoadUIAnimation(m_pIconSprite, u"WisperOfMonsterStartIcon.spr", m_pIconMotion, u"WisperOfMonsterStartIcon.mot");
    LoadUIAnimation(m_pStartSprite, u"WisperOfMonsterStartDir.spr", m_pStartMotion, u"WisperOfMonsterStartDir.mot");
    LoadUIAnimation(m_pEndSprite, u"WisperOfMonsterEndDir.spr", m_pEndMotion, u"WisperOfMonsterEndDir.mot");
    LoadUIAnimation(m_pGuardianSprite, u"WisperOfMonsterSuhoSkill.spr", m_pGuardianMotion,
                    u"WisperOfMonsterSuhoSkill.mot");
    LoadUIAnimation(m_pPunishSprite, u"Whisper_Punish.spr", m_pPunishMotion, u"Whisper_Punish.mot");
    // Each slot is deleted on its own in Release. The two time slots name the same file, but they
    // must not be made to share one pointer, or it would be deleted twice.
    struct Named {
        jSprite** slot;
        const char16_t* file;
    } sprites[] = {{&m_pGuidePointerSprite, u"Whisper_direction.spr"},
                   {&m_pGuideMessageSprite, u"Whisper_Message.spr"},
                   {&m_pNumberSprite, u"f_number1.spr"},
                   {&m_pScoreSprite, u"WisperOfMonsterScoreUtil.spr"},
                   {&m_pTaehwaWinSprite, u"WisperOfMonsterTaeHwaWin.spr"},
                   {&m_pSkeletonWinSprite, u"WisperOfMonsterSkeletonWin.spr"},
                   {&m_pPanelSprite, u"fatewar_timeAndScoreUI.spr"},
                   {&m_pTimeSprite, u"cwtime.spr"},
                   {&m_pTimeSprite2, u"cwtime.spr"},
                   {&m_pMonsterSkillSprite, u"wisperofmonstermonskill.spr"},
                   {&m_pBonusSprite, u"fatewar_mygetscore.spr"},
                   {&m_pCoolSprite, u"cooltime.spr"}};
    for (const Named& n : sprites) LoadSpriteByName(*n.slot, n.file);
    // The new object is already built when the old one is deleted, so loading again replaces the
    // five objects without leaking them.
    auto Replace = [](jObject*& o, jObject* made) {
        delete o;
        o = made;
    };
    Replace(m_pIconObj, MakeScreenObject(m_pIconSprite, m_pIconMotion, false, false, false));
    Replace(m_pStartObj, MakeScreenObject(m_pStartSprite, m_pStartMotion, false, false, false));
    Replace(m_pEndObj, MakeScreenObject(m_pEndSprite, m_pEndMotion, false, false, false));
    Replace(m_pGuardianObj, MakeScreenObject(m_pGuardianSprite, m_pGuardianMotion, true, true, false));
    Replace(m_pPunishObj, MakeScreenObject(m_pPunishSprite, m_pPunishMotion, false, true, false));
    BuildWindows();
}

// Every slot filled by LoadResources needs an entry in one of these lists; one that is added there
// but not here would leak.
void CWhisperOfMonster::Release() {
    ReleaseWindows();
    for (jSprite** s : {&m_pIconSprite, &m_pStartSprite, &m_pEndSprite, &m_pGuidePointerSprite, &m_pGuideMessageSprite,
                        &m_pNumberSprite, &m_pScoreSprite, &m_pTaehwaWinSprite, &m_pSkeletonWinSprite, &m_pPanelSprite,
                        &m_pTimeSprite, &m_pTimeSprite2, &m_pMonsterSkillSprite, &m_pBonusSprite, &m_pCoolSprite,
                        &m_pGuardianSprite, &m_pPunishSprite})
        DeleteAndNull(*s);
    for (jMotion** m : {&m_pIconMotion, &m_pStartMotion, &m_pEndMotion, &m_pGuardianMotion, &m_pPunishMotion})
        DeleteAndNull(*m);
    for (jObject** o : {&m_pIconObj, &m_pStartObj, &m_pEndObj, &m_pGuardianObj, &m_pPunishObj}) DeleteAndNull(*o);
}

bool CWhisperOfMonster::IsMonsterPlayer() const {
    return g_pMyPlayer && g_pMyPlayer->m_WomForm.Get() == 6 && g_pMyPlayer->m_byWomSide == 1;
}

// Covers sides 1 and 2, so whoever passes IsMonsterPlayer passes here as well. Code that treats
// side 1 specially has to test for it first.
bool CWhisperOfMonster::IsMonsterTeam() const {
    return g_pMyPlayer && g_pMyPlayer->m_WomForm.Get() == 6 &&
           (g_pMyPlayer->m_byWomSide == 1 || g_pMyPlayer->m_byWomSide == 2);
}

// In phase 2, side 1 is held for the whole countdown, while the others are held only as long as
// m_bCameraFollow is set. Update clears that flag once the count is below 281, so with 40 counts
// to a shown number they can move about seven numbers earlier.
bool CWhisperOfMonster::IsInputLocked() const {
    if (!IsWhisperOfMonsterField(g_nTheme, g_nStage) || !g_pMyPlayer) return false;
    const bool counting = m_bCountdownRunning && m_nCountdown > 0;
    if (g_pMyPlayer->m_byWomSide == 1) {
        if (m_nPhase == 2 && (m_nSubState == 2 || m_nSubState == 3) && counting) return true;
    } else if (m_nPhase == 2 && counting && m_bCameraFollow) {
        return true;
    }
    // Applies to whichever side the player is on, until Update drops the active flag about 16
    // seconds after the start tick.
    return m_nPhase == 3 && m_bGuardianActive && m_dwGuardianStart != 0;
}

// Outside phase 3 a battle map puts no limit on attacks. During it both parties need kind 6, and
// the sides decide.
bool CWhisperOfMonster::CanAttack(uint8_t aKind, uint8_t aSide, uint8_t tKind, uint8_t tSide,
                                  uint8_t tProtected) const {
    if (!IsWhisperOfMonsterField(g_nTheme, g_nStage)) return false;
    if (m_nPhase != 3) return true;
    if (aKind != 6 || tKind != 6) return false;
    // The protected flag works in opposite directions. A side 3 target with the flag at 0 can be
    // hit by sides 3 and 4 but not by 1 or 2; with the flag at 1 it is the other way round.
    const bool other = tSide == 3 || tSide == 4;
    switch (aSide) {
    case 1: return tSide == 2 || (other && tProtected);
    case 2: return tSide == 1 || tSide == 2 || (other && tProtected);
    case 3:
    case 4: return other && !tProtected;
    default: return false;
    }
}

void CWhisperOfMonster::ClearTarget() {
    if (m_pPunishObj) m_pPunishObj->m_bShow = false;
    m_nPunishedId = -1;
}

int32_t CWhisperOfMonster::FinalScoreA() const { return vd::ValueAt<int32_t>(m_abFinalScore, kFinalScoreLength, 12); }
int32_t CWhisperOfMonster::FinalScoreB() const { return vd::ValueAt<int32_t>(m_abFinalScore, kFinalScoreLength, 16); }
int32_t CWhisperOfMonster::BonusPoints() const { return vd::ValueAt<int32_t>(m_abBonus, kBonusLength, 12); }
int32_t CWhisperOfMonster::OwnScore() const { return vd::ValueAt<int32_t>(m_abBonus, kBonusLength, 16); }
// The own rank follows the five entries: 12 + 5 * 24 = 132.
int32_t CWhisperOfMonster::OwnRank() const { return vd::ValueAt<int32_t>(m_abRanking, kRankingLength, 132); }
// The score sits behind the 20 name bytes of its entry, so i = 2 reads at 12 + 48 + 20 = 80. An
// index outside 0 to 4 gives 0.
int32_t CWhisperOfMonster::RankScore(int i) const {
    return i >= 0 && i < kRankEntries ? vd::ValueAt<int32_t>(m_abRanking, kRankingLength, 12 + kEntryBytes * i + kNameBytes) : 0;
}
