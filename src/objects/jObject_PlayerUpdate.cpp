// Another player's per-frame step: its clock, fading, timers, fishing, ambient particles, the
// player's own frame timing with holds and mining strikes, balloon, guild name and mark, head
// decorations, the part layers in step with the body, the trail, and the big hit.
#include <algorithm>
#include <cstdio>
#include <string>

#include "features/oxquiz/COXQuiz.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/EffectSound.h"
#include "core/MapNumbers.h"
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "features/WhisperOfMonsterMaps.h"
#include "core/LaunchArgs.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerGuild.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/RodShake.h"
#include "objects/jObject_Player.h"
#include "platform/Clock.h"
#include "platform/Crt.h"
#include "stage/StagePlayerValues.h"
#include "tables/StringTbl.h"
#include "tables/TblClasses.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

int RPlayerUpdate() { return plat::Rand(); }

bool InRangePlayerUpdate(int v, int lo, int hi) { return v >= lo && v <= hi; }

float Rx(jObject& o) { return static_cast<float>(o.GetX()); }
float Ry(jObject& o) { return static_cast<float>(o.GetY()); }

// One block on the world's particle manager with the arguments every player block shares
// (count 1, flag 0, integer 0, l 0, culled).
void BlockPlayerUpdate(int kind, int resource, int frame, float x, float y, float value, uint8_t layer, float g, float h, float m,
           int8_t facing) {
    // Without a particle manager nothing is spawned, though the caller has by then used up its
    // random draws.
    if (!g_pParticleManager) return;
    // One resource number looks up both the sprite and the motion.
    g_pParticleManager->AddEffect(kind, GetEffectSprite(resource), GetEffectMotion(resource), frame, x, y, 1, value,
                                  layer, false, 0, g, h, 0.0f, m, facing, false);
}

// The comparison ignores case. Empty entries in the list are skipped, so an account name that is
// still empty cannot match one of them.
bool IsDeveloperAccount() {
    if (g_DeveloperAccounts.empty()) return false;
    const std::u16string account(g_szAccountId);
    for (const std::u16string& a : g_DeveloperAccounts)
        if (!a.empty() && plat::WcsIcmp(a.c_str(), account.c_str()) == 0) return true;
    return false;
}

// Puts the number in place of the first %d without running the text as a format, so other percent
// signs stay as they are. "Layer %d" with 5 gives "Layer 5"; a text without %d gets the number
// appended, and a null text gives the number alone.
std::u16string FormatOneInt(const char16_t* text, int value) {
    std::u16string s = text ? text : u"";
    const size_t at = s.find(u"%d");
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", value);
    std::u16string n;
    for (const char* p = digits; *p; ++p) n.push_back(static_cast<char16_t>(*p));
    if (at == std::u16string::npos) return s + n;
    return s.replace(at, 2, n);
}

// The guild name cut to what the 20-unit field holds with its terminator.
std::u16string GuildField(const std::u16string& name) {
    return name.substr(0, jObject_Player::kGuildUnits - 1);
}

}  // namespace

// Returns false when there is no frame data, after the clock has moved but before any timer has,
// and again when UpdateAmbient asks to end the step. In the second case frame timing, mining,
// guild, layers and trail all stand still for that step.
bool jObject_Player::Update() {
    m_dwPrevTime = m_dwTime;
    m_dwTime = plat::clock::Ms();
    if (!GetFrameData()) return false;

    // A negative step brings the alpha down to zero. The player is then hidden, and the alpha goes
    // back to 255 so that showing the player again starts opaque. From 255 with a step of -8.5
    // this takes 30 steps.
    if (m_bFading) {
        m_fAlpha += m_fFadeStep;
        if (m_fAlpha <= 0.0f) {
            m_bShow = false;
            m_fAlpha = 255.0f;
            m_bFading = 0;
        }
    }
    // SyncLayers(false) makes the same call later in the step, so a flagged accessory normally
    // advances the pulse twice per step.
    if (IsTgaAvatarFlagged(m_AvatarHairAccessory.m_nItemId)) UpdatePulse();
    UpdateMusaFirstEffect();
    UpdateMusaSecondEffect();
    UpdateTimers();
    UpdateFishing();
    if (!UpdateAmbient()) return false;
    // The timing must run before UpdateMiningActions: it raises m_bMiningHeld at the end of the
    // motion, and the mining step acts on that flag in the same frame.
    UpdateFrameTiming();
    UpdateMiningActions();
    UpdateAttachedObjects();
    UpdateBalloon();
    UpdateGuild();

    if (m_bPulse && ++m_nPulseCounter >= 30) m_nPulseCounter = 0;
    // Cycles through 0 to 112, which stays inside the signed byte.
    m_chFootPulse = static_cast<int8_t>(m_chFootPulse + 1);
    if (m_chFootPulse > 112) m_chFootPulse = 0;
    ProcessAction();

    UpdateDecorations();
    UpdateEffectList();
    // The layers follow the body, so they are synced after the timing, mining and action steps
    // that can change its action or frame. Moved earlier, clothes and weapon would lag a frame
    // behind.
    SyncAllLayers();
    UpdateAfterImage();

    // The timer is reloaded with 120, so a new mood text, 0 or 1, is drawn once in 120 steps while
    // the mode lasts.
    if (m_nReverseMode > 0 && --m_nDeathTimer < 1) {
        m_nDeathTimer = 120;
        m_nMoodText = RPlayerUpdate() % 2;
    }
    if (m_bCompanion && m_pCompanion) {
        jMap* map = g_pProject ? g_pProject->GetMap() : nullptr;
        // Without a map the companion is still processed, with an empty view.
        const RECT view = map ? map->GetViewRect() : RECT{0, 0, 0, 0};
        m_pCompanion->Process(view);
    }
    if (m_bBigHit) {
        // The test uses the value before the decrement, so a time of 30 clears the hit on the 30th
        // step.
        const int before = m_nBigHitTime--;
        if (before == 1) ClearBigHit();
    }
    return true;
}

void jObject_Player::UpdateTimers() {
    m_nCountdown = std::max(0, m_nCountdown - 1);
    m_nCountdown2 = std::max(0, m_nCountdown2 - 1);
    if (m_nSkillCountdown != 0) --m_nSkillCountdown;
    // In action 19 with no activity and both shop values negative, the blink is held at 4 ticks.
    // Otherwise it counts down, and once it has run out each step has a 1 in 150 chance of
    // starting another 4 ticks.
    if (GetAction() == 19 && m_byActivity == 0 && m_achShop[0] < 0 && m_achShop[1] < 0) {
        m_nBlinkTicks = 4;
    } else if (--m_nBlinkTicks <= 0) {
        m_nBlinkTicks = 0;
        if (RPlayerUpdate() % 150 == 0) m_nBlinkTicks = 4;
    }
    if (m_byKiteFlag == 1) m_Kite.m_bLeft = GetDirection() == -1;
    // Stealth lasts only while one of these two skills is current. Under another skill it is
    // dropped here and the player becomes opaque again.
    if (IsStealth() && m_nSkillID != 31304 && m_nSkillID != 32304) {
        m_fAlpha = 255.0f;
        SetStealth(0);
    }
}

// Has three states: no activity keeps the bobber at rest, a running show-item time shakes the rod,
// and otherwise the bobber floats up and down.
void jObject_Player::UpdateFishing() {
    if (m_byActivity == 0) {
        m_fBobberOffset = 0.0f;
        return;
    }
    if (m_nShowItemTime > 0) {
        --m_nShowItemTime;
        m_fBobberOffset = 0.0f;
        // When the item has been shown, the activity saved in m_byResumeActivity is taken up
        // again. It must be copied before it is cleared below, or fishing would end here.
        if (m_nShowItemTime == 0) {
            m_byActivity = m_byResumeActivity;
            // Starts far below the usual range. With rising off, the next step gives -30.2, which
            // is under -10, so the direction flips and the bobber climbs 0.2 per step to about -11
            // before the slower bands take over.
            m_fBobberOffset = -30.0f;
            ChangeAction(12);
            m_bBobberRising = 0;
            const float sx = Rx(*this), sy = Ry(*this);
            // The local player is the listener. Without one, the sound's own position is used for
            // both points.
            const float lx = g_pMyPlayer ? static_cast<float>(static_cast<int>(g_pMyPlayer->GetX())) : sx;
            const float ly = g_pMyPlayer ? static_cast<float>(static_cast<int>(g_pMyPlayer->GetY())) : sy;
            PlayEffectSoundAt(479, u"sound/ETC/fishing1.wav", lx, ly, sx, sy);
            m_byResumeActivity = 0;
            m_nShowItemTime = 0;
            m_nShowItemID = 0;
        }
        StepRodShake(m_nSwingTicks, m_bSwingRising, m_fShowItemAngle);
        return;
    }
    // A reference, so the additions below change the member itself.
    float& v = m_fBobberOffset;
    if (m_bBobberRising) {
        // The step is largest mid-way and small near both ends, which makes the motion look like
        // floating. At -6 the bobber rises by 0.12 to -5.88, while at -10 it rises by 0.04.
        // Passing -1 turns it downward.
        const double step = v < -11 ? 0.2 : v <= -9 ? 0.04 : v <= -7 ? 0.08 : v <= -5 ? 0.12 : v <= -3 ? 0.08
                                         : v <= -1                                                     ? 0.04
                                                                                                        : 0.1;
        v = static_cast<float>(v + step);
        if (v > -1) m_bBobberRising = 0;
    } else {
        // The same bands for the way down, turning upward again below -10.
        const double step = v >= -2 ? 0.04 : v >= -4 ? 0.08 : v >= -6 ? 0.12 : v >= -8 ? 0.08 : v >= -10 ? 0.04 : 0.2;
        v = static_cast<float>(v - step);
        if (v < -10) m_bBobberRising = 1;
    }
}

bool jObject_Player::UpdateAmbient() {
    // Either flag suppresses the first two particle kinds below; the glitter and the sparkle do
    // not look at it.
    const bool hidden = m_bTranslucent != 0 || m_bEffectsOff != 0;
    const bool arena = IsWhisperOfMonsterField(g_nTheme, g_nStage) || IsLeagueArenaMap(g_nTheme, g_nStage) ||
                       IsLeagueArenaMap2(g_nTheme, g_nStage);
    const uint8_t layer = m_byLayer;
    // The random test comes last, so numbers are drawn for it only when the other conditions hold.
    // A particle then appears in about one step of 12.
    if (m_bAmbient && (m_byAmbientMode == 2 || m_bAmbient2) && !hidden && !COXQuiz::IsQuizMap() &&
        m_byParticleSet == 0 && !arena && RPlayerUpdate() % 12 == 0) {
        // Places the particle from 40 left to 39 right of the player and 50 to 99 above. The g
        // value runs from -0.98 to 1 and h from 0.02 to 4.
        const float x = Rx(*this) + RPlayerUpdate() % 80 - 40;
        const float y = Ry(*this) - 50 - RPlayerUpdate() % 50;
        const float g = (RPlayerUpdate() % 100 + 1) / 50.0f - 1.0f;
        const float h = (RPlayerUpdate() % 200 + 1) / 50.0f;
        BlockPlayerUpdate(1029, 2905, 0, x, y, 0.5f, layer, g, h, 4.0f, 1);
        // Reached only on a step that has just spawned this particle. For a listed account with a
        // layer above 3 it shows the layer number and returns false, which makes Update drop the
        // rest of the step.
        if (m_byLayer > 3 && IsDeveloperAccount()) {
            const char16_t* text = g_pStringTbl ? g_pStringTbl->String(1111031) : u"";
            g_SystemMsg.AddMsg(FormatOneInt(text, m_byLayer), 255, 255, 255, 1000);
            return false;
        }
    }
    // Both sets share the placement but differ in resource, frame count and divisor. With 80, g
    // runs from about -0.99 to 0.25; with 70 it reaches about 0.43. A running glitter replaces
    // this effect.
    if ((m_byParticleSet == 1 || m_byParticleSet == 2) && !hidden && m_nGlitter <= 0 && !arena && RPlayerUpdate() % 12 == 0) {
        const bool first = m_byParticleSet == 1;
        const int frame = RPlayerUpdate() % (first ? 5 : 4);
        const float x = Rx(*this) + RPlayerUpdate() % 80 - 40;
        const float y = Ry(*this) - 50 - RPlayerUpdate() % 50;
        const float d = first ? 80.0f : 70.0f;
        const float g = (RPlayerUpdate() % 100 + 1) / d - 1.0f;
        const float h = (RPlayerUpdate() % 200 + 1) / d;
        BlockPlayerUpdate(1029, first ? 2253 : 2555, frame, x, y, 0.5f, layer, g, h, first ? 2.0f : 2.5f, 1);
    }
    // A panel state of 13 in either slot turns the glitter off. Unlike the effects above, it is
    // not blocked by the league arenas.
    if (m_nGlitter > 0 && g_anCastleWarPanelState[0] != 13 && g_anCastleWarPanelState[1] != 13 &&
        !IsWhisperOfMonsterField(g_nTheme, g_nStage) && RPlayerUpdate() % 3 == 0) {
        const float x = Rx(*this) + RPlayerUpdate() % 80 - 40;
        const float y = Ry(*this) - RPlayerUpdate() % 80;
        const float g = (RPlayerUpdate() % 100 + 1) / 50.0f - 1.0f;
        BlockPlayerUpdate(1029, 2247, 0, x, y, 0.5f, layer, g, 0.0f, 3.0f, 1);
    }
    // Spawns in one step of five on average, within a square of 150 units centred 50 above the
    // player. The ticks run down whether or not something was spawned.
    if (m_nSparkleTicks > 0) {
        if (RPlayerUpdate() % 5 == 0) {
            const int frame = RPlayerUpdate() % 5;
            const float x = Rx(*this) + RPlayerUpdate() % 150 - 75;
            const float y = Ry(*this) + RPlayerUpdate() % 150 - 75 - 50;
            BlockPlayerUpdate(1030, 2906, frame, x, y, 0.2f, layer, 0.0f, 0.0f, 1.0f, 1);
        }
        --m_nSparkleTicks;
    }
    return true;
}

// Counts down the current frame's hold or delay, then decides whether the motion waits, advances,
// restarts or stays on its last frame. The result is left in m_bFrameChanged.
void jObject_Player::UpdateFrameTiming() {
    if (m_nCarryCountdown > 0) --m_nCarryCountdown;
    const int f = GetFrame();
    const int action = GetAction();
    if (f >= 0 && f < kFrameHolds && m_anFrameHold[f] > 0) {
        // A hold stops the normal delay. When it runs out the delay is forced to zero, so the
        // frame can advance in this same step.
        if (--m_anFrameHold[f] == 0) m_nFrameDelay = 0;
    } else {
        --m_nFrameDelay;
        // These states and skills play at double speed: a delay of 6 lasts three steps instead of
        // six. The second decrement is guarded so that it stops at zero.
        const bool fast = (m_nMotionState == 17 && action != 27 && action != 28) || m_nMotionState == 18 ||
                          m_nMotionState == 19 || m_nSkillID == 31403 ||
                          (action == 27 && (m_nSkillID == 32408 || m_nSkillID == 51403 || m_nSkillID == 33205 ||
                                            m_nSkillID == 33211));
        if (fast && m_nFrameDelay > 0) --m_nFrameDelay;
    }
    if (IsLastFrame()) {
        if (m_nFrameDelay > 0) {
            m_bFrameChanged = false;
        } else if (m_nMiningRepeat > 0 && m_nMiningTarget > 0 && !m_bMiningHeld) {
            // With the skip flag set, the first pass only clears the flag, and the held flag
            // follows on the next step.
            if (!m_bMiningSkip)
                m_bMiningHeld = 1;
            else
                m_bMiningSkip = 0;
            m_bFrameChanged = true;
        } else if (m_bLoop) {
            // A looping motion starts over. While mining in action 12, the first frame gets a
            // fixed delay of 12 in place of its own.
            ResetFrame();
            ResetFrameDelay();
            if (m_chMiningMode > 0 && GetAction() == 12) m_nFrameDelay = 12;
            m_bFrameChanged = true;
        } else {
            // A motion that does not loop stays on its last frame and reports a change on each
            // further step.
            m_nFrameDelay = 0;
            m_bFrameChanged = true;
        }
        return;
    }
    if (m_nFrameDelay > 0) {
        m_bFrameChanged = false;
        return;
    }
    // The delay is reset after the frame has moved, so that the reset works on the new frame.
    NextFrame();
    ResetFrameDelay();
    m_bFrameChanged = true;
    if (m_chMiningMode > 0 && GetAction() == 12) {
        // Mining plays at half speed. The strike on frame 3 must come after the doubling because
        // it sets its own delay.
        m_nFrameDelay *= 2;
        if (GetFrame() == 3) MiningStrike();
    }
}

void jObject_Player::MiningStrike() {
    // Replaces the doubled delay. With a target and no skip, 10 more are added below, so the
    // strike frame lasts 14.
    m_nFrameDelay = 4;
    const float x = Rx(*this), y = Ry(*this);
    const int dir = GetDirection();
    const uint8_t layer = m_byLayer;
    // The two sparks of a strike: left-flying (facing +1) and right-flying (facing -1).
    const auto pair = [&](int resource, int frame, bool randomValue) {
        for (int side = 0; side < 2; ++side) {
            // The sparks start up to 9 units to either side of a point 50 in front of the player
            // and move apart, with g from -3 to -5 on one side and 3 to 5 on the other.
            const int dx = RPlayerUpdate() % 10;
            const float bx = x + dir * 50 + (side == 0 ? -dx : dx);
            const float by = y + 10 - RPlayerUpdate() % 7 - 1;
            const float value = randomValue ? static_cast<float>(RPlayerUpdate() % 6 + 3) : 9.0f;
            const float g = side == 0 ? static_cast<float>(-(RPlayerUpdate() % 3) - 3) : static_cast<float>(RPlayerUpdate() % 3 + 3);
            const float h = static_cast<float>(-(RPlayerUpdate() % 5) - 5);
            BlockPlayerUpdate(1014, resource, frame, bx, by, value, layer, g, h, 1.0f, side == 0 ? 1 : -1);
        }
    };
    // A listed target gives one pair of sparks. Otherwise, also when skip is set, themes 20 and 21
    // give three pairs with frames 0 to 2.
    if ((InRangePlayerUpdate(m_nMiningTarget, 8920011, 8920921) || m_nMiningTarget == 8980044) && !m_bMiningSkip) {
        pair(2240, 3, false);
    } else if (g_nTheme == 20 || g_nTheme == 21) {
        for (int i = 0; i < 3; ++i) pair(g_nTheme == 20 ? 2238 : 2239, i, true);
    }
    if (m_nMiningTarget != 0) {
        if (!m_bMiningSkip) m_nFrameDelay += 10;
    } else {
        // Without a target the strike makes a sound, the first one in 7 of 10 cases.
        const bool first = RPlayerUpdate() % 10 < 7;
        PlayEffectSoundAt(first ? 488 : 489, first ? u"sound/ETC/mining2-1.wav" : u"sound/ETC/mining2-2.wav", x, y,
                          x + dir * 50, y + 5);
    }
}

void jObject_Player::UpdateMiningActions() {
    if (m_chMiningMode > 0) {
        // While repeats remain, a held motion uses one up and switches to action 8. Once they are
        // at zero, a later step drops the target and goes back to action 12.
        if (m_nMiningRepeat > 0 && m_nMiningTarget > 0 && m_bMiningHeld) {
            --m_nMiningRepeat;
            ChangeAction(8);
        } else if (m_nMiningRepeat == 0 && m_nMiningTarget > 0 && m_bMiningHeld) {
            m_nMiningTarget = 0;
            m_bMiningHeld = 0;
            ChangeAction(12);
        }
    }
    // Comes last so that an open shop overrides the mining action chosen above.
    if (m_achShop[0] != -1 || m_achShop[1] != -1) ChangeAction(19);
}

void jObject_Player::UpdateBalloon() {
    // The balloon grows by 0.1 per step while more than 240 ticks remain, so a count of 250 leaves
    // ten steps for growing. From 240 down the scale is fixed at 1.
    const int c = m_nBalloonTicks;
    if (c > 240)
        m_fBalloonScale = std::min(1.0f, m_fBalloonScale + 0.1f);
    else
        m_fBalloonScale = 1.0f;
    // The text survives the step that takes the count from 0 to -1 and is cleared on the next one.
    if (c < 0) {
        m_nBalloonTicks = 0;
        m_szBalloon.Clear();
    } else {
        m_nBalloonTicks = c - 1;
    }
}

void jObject_Player::UpdateGuild() {
    if (!g_bGuildMarkOption || !g_MessengerServer.IsConnected()) return;
    const MessengerCommunityData& list = g_MessengerServer.Community();
    // An unnamed player with a guild number is looked up on each step until the directory has an
    // entry with a name.
    if (m_szGuildName.IsEmpty() && m_nGuildId >= 0) {
        if (const GuildDirEntry* e = list.FindGuildEntry(m_nGuildId)) {
            // At most the entry's bytes are converted, and the name is cut to what the field and
            // the key hold: neither overflows, and the key is made from the cut name.
            const std::u16string name = GuildField(CpText(e->szName, sizeof e->szName));
            if (!name.empty()) {
                m_szGuildName = name.c_str();
                char head[8];
                // Mark 7 and the name "Wolves" give the key "07_Wolves". The prefix lengthens the
                // text, so it is cut a second time.
                std::snprintf(head, sizeof head, "%02d_", e->byMark);
                std::u16string key;
                for (const char* p = head; *p; ++p) key.push_back(static_cast<char16_t>(*p));
                key += name;
                key = GuildField(key);
                // The whole field is zeroed first: this terminates the key, and the refresh test
                // below compares all kGuildUnits units, including those after the name.
                std::fill(std::begin(m_szGuildMarkKey), std::end(m_szGuildMarkKey), u'\0');
                std::copy(key.begin(), key.end(), m_szGuildMarkKey);
                m_nGuildValue = e->nFaction;
                LoadGuildMark(m_szGuildMarkKey);
            }
        }
    } else {
        // The shared refresh request is cleared only when the load succeeds, so a failed load is
        // tried again on the next step. An empty key is excluded because it would equal an empty
        // request.
        if (m_szGuildMarkKey[0] != 0 &&
            std::char_traits<char16_t>::compare(m_szGuildMarkKey, g_szGuildMarkRefresh, kGuildUnits) == 0) {
            if (LoadGuildMark(m_szGuildMarkKey)) std::fill(std::begin(g_szGuildMarkRefresh), std::end(g_szGuildMarkRefresh), u'\0');
        }
        if (m_nGuildId == -1) {
            m_szGuildName.Clear();
            m_szGuildMarkKey[0] = 0;
            m_nGuildValue = -1;
        }
    }
    // The flag is shared by all players, and the first one with a usable entry clears it. The name
    // is replaced here, but the mark key is left alone.
    if (g_bGuildNameRefresh) {
        if (const GuildDirEntry* e = list.FindGuildEntry(m_nGuildId)) {
            const std::u16string name = GuildField(CpText(e->szName, sizeof e->szName));
            if (!name.empty()) {
                m_szGuildName = name.c_str();
                g_bGuildNameRefresh = 0;
            }
        }
    }
}

void jObject_Player::UpdateDecorations() {
    const float x = Rx(*this), y = Ry(*this);
    // E and F differ only in their resource. Both use layer 0 instead of the player's own layer.
    if (m_bDecoE && RPlayerUpdate() % 15 == 0) {
        const int frame = RPlayerUpdate() % 4 + 1;
        const float bx = x + RPlayerUpdate() % 40 - 20, by = y - RPlayerUpdate() % 50;
        BlockPlayerUpdate(1049, 2518, frame, bx, by, -1.0f, 0, 0.0f, -5.5f, 1.0f, 1);
    }
    if (m_bDecoF && RPlayerUpdate() % 15 == 0) {
        const int frame = RPlayerUpdate() % 4 + 1;
        const float bx = x + RPlayerUpdate() % 40 - 20, by = y - RPlayerUpdate() % 50;
        BlockPlayerUpdate(1049, 2519, frame, bx, by, -1.0f, 0, 0.0f, -5.5f, 1.0f, 1);
    }
    // Any of the four flags is enough, and several together still give a single particle per hit.
    // It starts 51 to 100 above the player with h between 10 and 11.99.
    if ((m_bDecoA || m_bDecoB || m_bDecoC || m_bDecoD) && RPlayerUpdate() % 10 == 0) {
        const int frame = RPlayerUpdate() % 4 + 3;
        const float bx = static_cast<float>(m_dX.Get()) + RPlayerUpdate() % 60 - 30;
        const float by = static_cast<float>(m_dY.Get()) - 100 + RPlayerUpdate() % 50;
        const float h = RPlayerUpdate() % 200 / 100.0f + 10.0f;
        BlockPlayerUpdate(1049, 2517, frame, bx, by, -1.0f, 0, 0.0f, h, 1.0f, 1);
    }
}

void jObject_Player::SyncAllLayers() { SyncLayers(false); }

void jObject_Player::SyncLayers(bool withSpare) {
    SyncAvatarDress();
    SyncAvatarDress2();
    SyncAvatarEye();
    SyncAvatarFace();
    SyncAvatarFace2();
    SyncAvatarHair();
    SyncAvatarMantle();
    if (withSpare) SyncLayer(m_AvatarSpare);
    SyncAvatarWeapon();
    SyncAvatarWeapon2();
    SyncAvatarHairAccessory();
    // Checked after the hair accessory has been synced, so the test sees the item now worn.
    if (!withSpare && IsTgaAvatarFlagged(m_AvatarHairAccessory.m_nItemId)) UpdatePulse();
    SyncAvatarWeaponAcc();
    SyncAvatarCostume();
    if (m_bMusaForm)
        for (int i = 0; i < 7; ++i) SyncMusaPart(i);
}
