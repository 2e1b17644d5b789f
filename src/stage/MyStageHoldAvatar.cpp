// The stage's appliers of the hold state (691), the appearance change's result (595), the
// wedding preview's two figures (650), the VLKeeper game's state of a player (547) and the
// server's announcements with the two exit countdowns (736).
#include <cstring>
#include <string>

#include "core/PlayerIndex.h"
#include "core/TextUtil.h"
#include "features/CWedding.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUISlider.h"
#include "gui/MessageBox.h"
#include "gui/UILoaders.h"
#include "media/PackLookup.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/CMSound.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Item.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "stage/MyStageCountdowns.h"
#include "stage/MyStage.h"
#include "stage/MyStageMethods.h"
#include "game/MyInfoState.h"
#include "tables/StringTbl.h"
#include "world/jMap.h"
#include "world/jProject.h"

using namespace stagemsg;

namespace {

// Applies server results to the figures on the stage. Four of the handlers take a raw record and
// read its fields at fixed byte offsets. The hold and VLKeeper handlers compare the record's id
// with g_nMyPlayerIndex: a match changes m_pMyPlayer, and any other id is looked up among the
// project's player slots. The wedding preview instead builds its own figures and keeps them in
// globals, which the next preview deletes and replaces. The last handler takes two plain numbers
// and either shows a text or starts a countdown.
constexpr int kHoldEffect = 6463, kReleaseEffect = 1248, kHoldMarkItem = 9900003;

void AlertLine(int textId) { g_SystemMsg.AddMsg(GetStringText(textId), 250, 50, 50, 1000); }

// A template because the local player and the other players are cast to two different classes
// here, each with its own fields of these names.
template <typename P>
void StoreHold(P& p, int32_t value, uint8_t state) {
    p.m_byServerEffectState = state;
    p.m_nServerEffectValue = value;
}

}  // namespace

// State 1 with a value below 1 holds the player, state 1 with a higher value drops the mark item,
// and state 2 releases. Any other state is only stored. For example, state 1 with value 0 freezes
// the player, while state 1 with value 5 spawns the item and leaves the movement alone.
void MyStage::ApplyHoldState(const uint8_t* r) {
    const int32_t id = I32(r, 12), value = I32(r, 16), owner = I32(r, 20);
    const uint8_t state = r[24];
    // The flag local picks the class for the casts below. They are unchecked, so it must be true
    // only when the target is the jObject_MyPlayer.
    const auto apply = [&](jObject& target, bool local) {
        const double x = target.GetX(), y = target.GetY();
        // The hold's effect at the player, owned by its id.
        const auto holdEffect = [&] {
            if (jObject_Effect* e = SpawnEffect(GetEffectSprite(kHoldEffect), GetEffectMotion(kHoldEffect),
                                                kHoldEffect, 0, x, y, 0, target.GetDirection()))
                e->m_nServerId = id;
        };
        // Flags 4 and 5 are swapped here and swapped back by state 2, so a change to one branch
        // needs its counterpart in the other.
        if (state == 1 && value < 1) {
            holdEffect();
            target.m_fSpeed = 0.0f;
            target.ChangeAction(15);
            target.m_bFlag4 = true;
            target.m_bFlag5 = false;
            target.SetSpeed(-3.0f);
            // This stage-wide flag follows the own player only; a hold on somebody else must not
            // set it.
            if (local) g_MyStage.m_bStageHold = 1;
        } else if (state == 1) {
            // Overwrites the 1 that StoreHold has just written, so StoreHold has to run before
            // apply. The stored value stays as received.
            if (local)
                static_cast<jObject_MyPlayer&>(target).m_byServerEffectState = 0;
            else
                static_cast<jObject_Player&>(target).m_byServerEffectState = 0;
            if (g_pProject) {
                if (jObject_Item* item = g_pProject->AddItem(GetItemIconSprite(kHoldMarkItem), GetItemSpritePack(kHoldMarkItem), kHoldMarkItem,
                                                             2, x, y - 30.0, 1, target.GetDirection(), 0.05f)) {
                    // The item belongs to the record's owner field, not to the player it appears
                    // at. It starts hidden and without speed.
                    item->m_nOwnerId = owner;
                    item->m_bShow = false;
                    item->SetSpeed(0.0f);
                    item->ChangeAction(2);
                    item->m_fWobble = 4.0f;
                    item->m_fAccel = 1.0f;
                    item->m_nFadeTimer = 400;
                }
            }
            holdEffect();
        } else if (state == 2) {
            // The own player and the others have separate effect creators. Either may yield no
            // effect, and the release below still has to happen, so it stands outside the check.
            jObject_Effect* e =
                local ? CreateMySkillEffect(&target, kReleaseEffect, 0, 1, 0, 0)
                      : CreatePlayerSkillEffect(&static_cast<jObject_Player&>(target), kReleaseEffect, 0, 1);
            if (e) {
                e->SetScale(1.0f);
                e->SetPos(x, y);
                e->SetDirection(target.GetDirection());
            }
            if (local) g_MyStage.m_bStageHold = 0;
            target.SetSpeed(0.0f);
            target.m_bFlag4 = false;
            target.m_bFlag5 = true;
            // After a release the stored state reads 3, not the 2 that came in the record.
            if (local)
                static_cast<jObject_MyPlayer&>(target).m_byServerEffectState = 3;
            else
                static_cast<jObject_Player&>(target).m_byServerEffectState = 3;
        }
    };
    // The own player is handled here and never searched for in the slots, even when m_pMyPlayer is
    // null.
    if (id == g_nMyPlayerIndex) {
        if (!m_pMyPlayer) return;
        StoreHold(*m_pMyPlayer, value, state);
        apply(*m_pMyPlayer, true);
        return;
    }
    if (!g_pProject) return;
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        // Skips slots that are empty, inactive, hidden or in state 1 and above. The loop does not
        // stop at a match, so each fitting slot with this id is updated.
        if (!p || !p->m_bActive || !p->m_bShow || p->m_nState >= 1 || p->m_nServerId != id) continue;
        StoreHold(*p, value, state);
        apply(*p, false);
    }
}

namespace {

// The texts of the refusals of an appearance change, from -1 down.
constexpr int kAvatarRefusalTexts[] = {210002, 210003,  1010107, 210004,  210005, 210007,
                                       210009, 1073018, 1120011, 1074215, 210012};

}  // namespace

// Maps 0 and 1 to the two success texts and -1 to -11 to the refusal table: -1 gives index 0 and
// 210002, -11 gives index 10 and 210012. Anything else, such as 2 or -12, gets 210008.
int MyStage::AvatarChangeResultText(int result) {
    if (result == 0) return 1010112;
    if (result == 1) return 1074222;
    // The lower bound comes from the table's length, so a text appended to the table serves the
    // next code down.
    if (result < 0 && result >= -static_cast<int>(std::size(kAvatarRefusalTexts)))
        return kAvatarRefusalTexts[-result - 1];
    return 210008;
}

// The box appears for every result, but only 0 and 1 go on to change the look. The body id is
// taken from g_MyInfoState, not from the record, so the figures get whatever it holds at this
// moment.
void MyStage::ApplyAvatarChangeResult(const uint8_t* r) {
    const int32_t result = I32(r, 12);
    ShowMessageBox(GetStringText(AvatarChangeResultText(result)), 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
    if ((result != 0 && result != 1) || !m_pMyPlayer) return;
    const int32_t body = g_MyInfoState.m_nBodyId;
    // The casts give the braced list one element type. Either preview figure may be absent, hence
    // the null check inside.
    for (jObject* o : {static_cast<jObject*>(m_pMyPlayer), static_cast<jObject*>(g_pPreviewPlayer),
                       static_cast<jObject*>(g_pPreviewPlayer2)}) {
        if (!o) continue;
        o->SetSprite(GetAvatarSprite(body));
        o->m_pMotion = GetAvatarMotion(body);
    }
}

namespace {

constexpr int kWeddingNameBytes = 20;

// The field may fill all 20 bytes without a terminator. The zeroed 21st byte ends the string in
// that case.
std::u16string WeddingName(const uint8_t* field) {
    char narrow[kWeddingNameBytes + 1] = {};
    std::memcpy(narrow, field, kWeddingNameBytes);
    char16_t wide[kWeddingNameBytes + 1] = {};
    AnsiToWide(wide, narrow, g_nCodePage, kWeddingNameBytes + 1);
    return wide;
}

// The worn ids of a figure in the dressing's order: the ints from its base at these offsets.
constexpr int kWeddingWornOffsets[MyStage::kWornItems] = {0, 4, 8, 12, 16, 24, 28, 32, 20, 36, 44};

}  // namespace

// In the record the names stand at 13 and 33, 20 bytes apart, and the two figure blocks at 56 and
// 108, 52 bytes apart. Each block holds its body id 48 bytes in, after the worn ids.
void MyStage::ShowWeddingPreview(const uint8_t* r) {
    if (!g_pProject || !g_pProject->GetMap() || !m_pMyPlayer) return;
    if (m_bCashShopMap || m_abWeddingWindowFlags[0] || m_abWeddingWindowFlags[1] || m_abWeddingWindowFlags[2]) return;
    m_bWeddingShout = 1;
    m_nWeddingShoutTime = 600;
    // The double pointers let one loop replace the globals of both figures.
    struct Figure {
        int nameAt, base, bodyAt;
        int8_t facing;
        bool active;
        double buttonX;
        jObject_Player** doll;
        jObject** button;
    } const figures[2] = {{13, 56, 104, 1, false, 100.0, &g_pWeddingDollA, &g_pWeddingButtonA},
                          {33, 108, 156, -1, true, 200.0, &g_pWeddingDollB, &g_pWeddingButtonB}};
    for (int f = 0; f < 2; ++f) {
        const Figure& fig = figures[f];
        const int32_t body = I32(r, fig.bodyAt);
        // Deleting a null pointer does nothing, so the first preview needs no check.
        delete *fig.doll;
        auto* doll = new jObject_Player();
        *fig.doll = doll;
        doll->SetSprite(GetAvatarSprite(body));
        doll->m_pMotion = GetAvatarMotion(body);
        doll->m_szName = WeddingName(r + fig.nameAt).c_str();
        doll->SetDirection(fig.facing);
        doll->m_nKind = 1003;
        doll->m_bActive = fig.active;
        doll->m_bShow = true;
        doll->ChangeAction(0);
        doll->SetFrame(0);
        doll->SetPos(100.0, 100.0);
        if (jObject* old = *fig.button) {
            // The button's sprite and motion were loaded for it below, so they are deleted with
            // it, and before it because they are reached through it. The doll's come from the
            // avatar getters and are left alone.
            delete old->GetSprite();
            delete old->m_pMotion;
            delete old;
            *fig.button = nullptr;
        }
        jSprite* sprite = nullptr;
        jMotion* motion = nullptr;
        LoadSpriteByName(sprite, u"btn_Wedding_Target.spr");
        LoadMotionByName(motion, u"./Image/Ui/Motion/3btn.mot");
        auto* button = new jObject();
        button->SetSprite(sprite);
        button->m_pMotion = motion;
        button->m_bShow = true;
        button->SetPos(fig.buttonX, 100.0);
        *fig.button = button;
        WornItemSet worn{};
        // The table reorders the ids: for the second figure, k = 8 reads offset 108 + 20 = 128,
        // although k = 5 has already read 108 + 24.
        for (int k = 0; k < kWornItems; ++k) worn[k] = I32(r, fig.base + kWeddingWornOffsets[k]);
        DressPlayer(doll, worn);
        // The couple's look lists, which the ceremony dresses its display players from.
        if (g_pWedding)
            for (int k = 0; k < CWedding::kLookIds; ++k) g_pWedding->m_anCoupleLook[f][k] = I32(r, fig.base + 4 * k);
        doll->m_nState = f + 1;
    }
}

// Action 3 closes the own table or empties another player's title; 1 and 2 open or update one.
// Without a keeper object nothing but the alert happens, even for other players' records.
void MyStage::ApplyVLKeeperState(const uint8_t* r) {
    const int32_t action = I32(r, 12), id = I32(r, 16), value = I32(r, 20), kind = I32(r, 24);
    CVLKeeper* keeper = g_pVLKeeper;
    if (!keeper) {
        AlertLine(1010034);
        return;
    }
    // Any action but 1-3 is a refusal: -1, -2 and -3 have their own texts, every other one the last.
    if (action < 1 || action > 3) {
        AlertLine(action == -1 ? 1030022 : action == -2 ? 1015515 : action == -3 ? 1030038 : 1030039);
        keeper->m_nState = -1;
        return;
    }
    const bool shop = kind == 200 || kind == 201 || kind == 202;
    // The table title, shown over the player's character.
    char narrow[kVLKeeperTextBytes + 1] = {};
    // As with the wedding names, the extra zeroed byte ends a title that fills its whole field.
    std::memcpy(narrow, r + 28, kVLKeeperTextBytes);
    char16_t text[kVLKeeperTextBytes + 1] = {};
    AnsiToWide(text, narrow, g_nCodePage, kVLKeeperTextBytes + 1);
    if (id == g_nMyPlayerIndex) {
        if (!m_pMyPlayer) return;
        if (action != 3) {
            if (g_pMSound) {
                // The old music stops even when the music option is off; only the new track
                // depends on it.
                g_pMSound->StopMusic();
                if (IsOptionChecked(kOptionMusicCheck))
                    g_pMSound->PlayMusic(0, "sound/bgm/BGM_cashmall.mp3", OptionSliderValue(kOptionMusicSlider), 1);
            }
        } else {
            // Clear hides the three windows.
            keeper->Clear();
            m_pMyPlayer->SetShopSign(u"", kind);
            m_bKeeperDuel = 0;
            if (value == 10000) Notice(1015516);
            return;
        }
        keeper->m_nSeat = kind;
        // This case must come first, since the last branch would also take it. Action 2, value
        // 345, kind 202 waits in state 7 for opponent 345 and starts nothing. With kind 200 the
        // same record starts a duel through Start(0, true, 345), and with value -1 it goes to
        // Start(1, true, -1).
        if (action == 2 && value != -1 && kind == 202) {
            keeper->m_nState = 7;
            keeper->m_nOpponentId = value;
            keeper->m_nStateTimer = 120;
        } else if (action == 1 || value == -1) {
            m_bKeeperDuel = 0;
            keeper->Start(1, shop, value);
        } else {
            m_bKeeperDuel = 1;
            keeper->Start(0, shop, value);
        }
        m_pMyPlayer->SetShopSign(text, kind);
        return;
    }
    if (!g_pProject) return;
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        // Unlike the hold's search, this one ignores m_nState and ends at the first match.
        if (!p || !p->m_bActive || !p->m_bShow || p->m_nServerId != id) continue;
        if (id == keeper->m_nOpponentId) m_nKeeperOpponentLook = id;
        p->m_nSecondSign = kind;
        p->m_szSecondTitle = action == 3 ? u"" : text;
        return;
    }
}

// The two groups use neighbouring text ids: kinds 1 to 4 give 1015448 to 1015451, and kinds 11 to
// 15 give 1015452 to 1015456. Kinds 5 and 16 show no text here and set their countdown to 400.
// Other pairs are ignored.
void MyStage::ShowServerNotice(int kind, int group) {
    if (group == 0) {
        if (kind >= 1 && kind <= 4) ShowNoticeText(GetStringText(1015447 + kind), 1);
        if (kind == 5) g_nQuitCountdownA = 400;
    } else if (group == 1) {
        if (kind >= 11 && kind <= 15) ShowNoticeText(GetStringText(1015441 + kind), 1);
        if (kind == 16) g_nQuitCountdownB = 400;
    }
}
