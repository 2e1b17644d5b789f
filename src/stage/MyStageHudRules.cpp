// The free-standing animation objects the stage keeps alive (the helper, the flying letter, the
// cash-shop button, the wedding shout, the one-shot effect) and the small world rules of each
// step: the shop that closes when its owner walks away, the linked monsters, the balloon text
// and the castle maps' dim light.
#include <cmath>
#include <cstdlib>

#include "core/CLog.h"
#include "core/ScreenSize.h"
#include "features/minigame/CMiniGame.h"
#include "game/MyInfoState.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/UILoaders.h"
#include "media/device/MediaFile.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "media/sound/EffectSound.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/jObject.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "core/PlayerIndex.h"
#include "objects/jObject_PET.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"
#include "protocol/ShoutBanner.h"
#include "world/jMap.h"
#include "world/jProject.h"

extern jObject* g_pCashButtonAnim;
jObject* g_pLetterObj = nullptr;
uint8_t g_bLetterSoundPlayed = 0;
int g_nCashButtonTimer = -1, g_nCashButtonAction = 0;
int g_nLinkedMonsterX = 800, g_nLinkedMonsterY = 1400;
float g_fShopX = 0.0f, g_fShopY = 0.0f;

namespace {

constexpr int kLetterSoundSlot = 464;

bool RuleSlotHolds(CGUIDialog* bar, int id) {
    CGUISlot* slot = bar ? bar->GetSlot(id) : nullptr;
    return slot && slot->m_nShownId > 0;
}

constexpr const char16_t* kHelperSprites[8] = {u"helper_npc1.spr", u"helper_npc2.spr", u"helper_npc3.spr",
                                                u"helper_npc4.spr", u"helper_npc5.spr", u"helper_npc6.spr",
                                                u"helper_npc7.spr", u"helper_npc8.spr"};
constexpr const char16_t* kHelperMotion = u"./Image/Ui/Motion/helper.mot";

// The helper's files are read without the loaders' boxes: a missing file is tried again every
// step, and a box each time would bury the screen.
jSprite* ReadHelperSprite(const char16_t* name) {
    const std::u16string path = UIPathByName(name);
    MediaFile file;
    if (path.empty() || !file.Open(path)) return nullptr;
    auto* sprite = new jSprite;
    if (!sprite->Read(file, true)) {
        delete sprite;
        return nullptr;
    }
    sprite->m_szName = name;
    return sprite;
}
jMotion* ReadHelperMotion() {
    MediaFile file;
    if (!file.Open(kHelperMotion)) return nullptr;
    auto* motion = new jMotion;
    if (!motion->Read(file.Reader())) {
        delete motion;
        return nullptr;
    }
    return motion;
}

}  // namespace

// Until the helper exists, each step loads what of it is still missing; what loaded is kept.
void MyStage::CreateHelperCharacter() {
    NoteStep("CreateHelperCharacter");
    if (m_pHelperObj) return;
    // The log tells each missing file once for the life of the process.
    for (int i = 0; i < 8; ++i)
        if (!m_apSprHelperNpc[i] && !(m_apSprHelperNpc[i] = ReadHelperSprite(kHelperSprites[i])))
            LogMissingFile(kHelperSprites[i], "the helper waits for it");
    if (!m_pMotHelper && !(m_pMotHelper = ReadHelperMotion())) LogMissingFile(kHelperMotion, "the helper waits for it");
    if (!m_apSprHelperNpc[0] || !m_pMotHelper) return;
    auto* helper = new jObject;
    helper->SetSprite(m_apSprHelperNpc[0]);
    helper->m_pMotion = m_pMotHelper;
    helper->SetAction(0);
    helper->SetFrame(0);
    helper->m_bActive = helper->m_bShow = true;
    helper->SetLoop(false);
    m_pHelperObj = helper;
}

// The helper and everything it loaded go with the stage.
void MyStage::ReleaseHelperCharacter() {
    delete m_pHelperObj;
    m_pHelperObj = nullptr;
    for (jSprite*& sprite : m_apSprHelperNpc) {
        delete sprite;
        sprite = nullptr;
    }
    delete m_pMotHelper;
    m_pMotHelper = nullptr;
    m_nHelperPicture = 0;
}

// The helper sits beside the icon bars, above as many buff rows as are filled.
void MyStage::PlaceHelperCharacter() {
    NoteStep("PlaceHelperCharacter");
    if (!m_pHelperObj) return;
    // The picture follows the local player's job once every helper sprite is there.
    bool allSprites = m_pMotHelper != nullptr;
    for (jSprite* sprite : m_apSprHelperNpc) allSprites = allSprites && sprite;
    if (allSprites) {
        static constexpr int kPictureByJob[12] = {1, 2, 3, 4, 5, 6, 0, 7, 7, 0, 7, 8};
        const int job = g_MyInfoState.m_cJob1;
        if (job >= 0 && job < 12 && kPictureByJob[job] > 0) {
            m_nHelperPicture = kPictureByJob[job];
            m_pHelperObj->SetSprite(m_apSprHelperNpc[m_nHelperPicture - 1]);
        }
    }
    CGUIDialog* toggle = FindGameDialog(18609);
    const int t = toggle ? toggle->m_y : 0;
    int y = t - 20;
    if (m_bShowHelper) {
        CGUIDialog* bar = FindGameDialog(18621);
        // A row whose first icon holds nothing falls back a row, down to the bar alone.
        if (bar && bar->FindControl(18646) && RuleSlotHolds(bar, 18643))
            y = t - 116;
        else if (bar && bar->FindControl(18634) && RuleSlotHolds(bar, 18629))
            y = t - 84;
        else if (bar && bar->FindControl(18622) && RuleSlotHolds(bar, 18622))
            y = t - 52;
    }
    const int w = SpriteFrameWidth(m_apSprHelperNpc[0], 0), h = SpriteFrameHeight(m_apSprHelperNpc[0], 0);
    const int x = GetScreenWidth() + 15 - w;
    m_rcHelper[0] = x, m_rcHelper[1] = y;
    m_rcHelper[2] = x - w / 3, m_rcHelper[3] = y - h / 3, m_rcHelper[4] = x + w / 3, m_rcHelper[5] = y + h / 3;
    m_pHelperObj->SetPos(x, y);
}

void MyStage::UpdateHelperCharacter() {
    NoteStep("UpdateHelperCharacter");
    if (!m_pHelperObj) return;
    if (m_pHelperObj->IsLastFrame() && m_pHelperObj->GetFrameDelay() <= 0) m_pHelperObj->SetLoop(true);
    m_pHelperObj->Update();
}

void MyStage::UpdateLetter() {
    NoteStep("UpdateLetter");
    jObject* letter = g_pLetterObj;
    if (!letter || !letter->m_bShow) return;
    const int restY = GetScreenHeight() - 35;
    switch (letter->GetAction()) {
        case 0:
            if (letter->StepToTargetFast()) letter->ChangeAction(1), letter->SetLoop(false);
            if (std::hypot(letter->m_fTargetX - letter->GetX(), letter->m_fTargetY - letter->GetY()) <= 600.0 &&
                !g_bLetterSoundPlayed) {
                g_bLetterSoundPlayed = 1;
                PlayEffectSound(kLetterSoundSlot, u"sound/ETC/paperarrive.wav", 0, 0);
            }
            break;
        case 1:
            if (letter->IsLastFrame() && letter->GetFrameDelay() <= 0) {
                letter->ChangeAction(2), letter->SetLoop(true);
                letter->m_fTargetX = 312.0f, letter->m_fTargetY = static_cast<float>(restY);
            }
            break;
        case 2:
            letter->SetPos(312, restY);
            letter->m_fTargetX = 312.0f, letter->m_fTargetY = static_cast<float>(restY);
            break;
        default: break;
    }
    letter->Update();
}

void MyStage::UpdateCashShopButton() {
    NoteStep("UpdateCashShopButton");
    jObject* button = g_pCashButtonAnim;
    if (!button || !button->m_bShow) return;
    if (g_nCashButtonTimer != -1) {
        const int action = button->GetAction();
        const bool attention = action == 3 || action == 4;
        if (attention && button->IsLastFrame()) {
            button->ChangeAction(0);
            if (m_KeyGame.nLoginPortalKind == 1)
                g_nCashButtonTimer = 2400;
            else if (m_KeyGame.nLoginPortalKind == 0)
                g_nCashButtonTimer = 7200;
        } else if (g_nCashButtonTimer == 0 && !attention) {
            if (g_nCashButtonAction == 1) button->ChangeAction(3);
            if (g_nCashButtonAction == 2) button->ChangeAction(4);
        } else if (g_nCashButtonTimer > 0) {
            --g_nCashButtonTimer;
        }
    }
    button->Update();
}

// The menu bar shop button's wait: its click does nothing and its hint says the seconds left
// until it runs out.
void MyStage::UpdateShopButtonCountdown() {
    NoteStep("UpdateShopButtonCountdown");
    if (m_nQuickButtonCountdown > 0) --m_nQuickButtonCountdown;
}

// The wedding shout's figures and the shout's portrait go when their time runs out.
void MyStage::UpdateShouts() {
    NoteStep("UpdateShouts");
    if (m_bWeddingShout) {
        if (m_nWeddingShoutTime > 0) --m_nWeddingShoutTime;
        if (m_nWeddingShoutTime <= 0) {
            m_nWeddingShoutTime = 0, m_bWeddingShout = 0;
            for (jObject_Player* doll : {g_pWeddingDollA, g_pWeddingDollB})
                if (doll) doll->m_bShow = false;
            for (jObject** button : {&g_pWeddingButtonA, &g_pWeddingButtonB}) {
                jObject* b = *button;
                if (!b || !b->m_bShow) continue;
                b->m_bShow = false;
                // Each button carries its own sprite and motion.
                delete b->GetSprite();
                delete b->m_pMotion;
                b->SetSprite(nullptr);
                b->m_pMotion = nullptr;
                delete b;
                *button = nullptr;
            }
        }
    }
    if (g_ShoutBanner.bShown) {
        if (g_ShoutBanner.nShowTime > 0) --g_ShoutBanner.nShowTime;
        if (g_ShoutBanner.nShowTime <= 0) {
            g_ShoutBanner.nShowTime = 0, g_ShoutBanner.bShown = 0;
            g_ShoutBanner.nX = g_ShoutBanner.nY = -1;
        }
    }
}

void MyStage::UpdateOneShotEffect() {
    NoteStep("UpdateOneShotEffect");
    if (!m_pOneShotEffect) return;
    if (g_pProject && g_pProject->GetMap()) m_pOneShotEffect->Process(g_pProject->GetMap()->GetViewRect());
    if (m_pOneShotEffect->IsLastFrame() && m_pOneShotEffect->GetFrameDelay() <= 0) {
        delete m_pOneShotEffect;
        m_pOneShotEffect = nullptr;
    }
}

// The owner's personal shop closes once the owner has walked more than 10 pixels from it.
void MyStage::UpdateShopWalkClose() {
    NoteStep("UpdateShopWalkClose");
    if (m_KeyGame.nShopState != 2 || !m_pMyPlayer || g_nTheme == 77 || g_nStage == 1) return;
    CGUIDialog* shop = FindGameDialog(15000);
    if (!shop || m_KeyGame.nShopValue != 0) return;
    if (std::fabs(m_pMyPlayer->GetX() - g_fShopX) <= 10.0 && std::fabs(m_pMyPlayer->GetY() - g_fShopY) <= 10.0) return;
    PKT_SHOP_CLOSE_REQ close;
    close.Init();
    g_FieldServer.Send(close.Data(), PKT_SHOP_CLOSE_REQ::kSize);
    if (CGUIIMEEditBox* e = shop->GetIMEEditBox(15007)) e->SetText(u"");
    g_MyInfoState.ClearShopItems();
    m_KeyGame.nShopState = 0;
    shop->SetVisible(false);
    shop->OnFocusOut();
}

// Monster 1013004 stands where monster 1013003 stood when its slot was walked.
void MyStage::UpdateLinkedMonsters() {
    NoteStep("UpdateLinkedMonsters");
    if (!g_pProject) return;
    for (int i = 0; i < 60; ++i) {
        jObject_Monster* m = g_pProject->GetMonster(i);
        if (!m) continue;
        if (m->m_nKind == 1013003) {
            // Far coordinates stay where they were: a position past int's range names no place.
            const double x = std::round(m->GetX() * 10.0) / 10.0, y = std::round(m->GetY() * 10.0) / 10.0;
            if (std::fabs(x) < 2e9 && std::fabs(y) < 2e9)
                g_nLinkedMonsterX = static_cast<int>(x), g_nLinkedMonsterY = static_cast<int>(y);
        } else if (m->m_nKind == 1013004) {
            m->SetPos(g_nLinkedMonsterX, g_nLinkedMonsterY);
        }
    }
}

void MyStage::UpdateBalloonText() {
    NoteStep("UpdateBalloonText");
    if (!m_pMyPlayer || m_nBalloonIndex <= 0) return;
    if (--m_nBalloonTextTimer <= 0) m_nBalloonTextTimer = 120, m_nBalloonTextIndex = std::rand() % 2;
}

// The mini-game's pet: a pet of the referee that touches the local player, who has no pet out,
// becomes the local player's and the catch is reported; then the game's step.
void MyStage::UpdateMiniGame() {
    NoteStep("UpdateMiniGame");
    jProject* project = g_pProject;
    CMiniGame& game = g_MiniGame;
    if (project && m_pMyPlayer && game.IsPlaying() && m_pMyPlayer->GetCountdown() == 0 &&
        !project->FindPet(g_nMyPlayerIndex, true)) {
        for (int i = 0; i < jProject::kPlayers; ++i) {
            jObject_Player* other = project->GetPlayer(i);
            if (!other || !other->m_bActive || !other->m_bShow || other->m_nServerId != 99999999) continue;
            jObject_PET* pet = project->FindPet(other->m_nServerId, true);
            if (!pet) continue;
            if (!project->IsPetTouchingPlayer(pet, m_pMyPlayer, 1) && !project->IsPetTouchingPlayer(pet, m_pMyPlayer, 2))
                continue;
            pet->m_pOwner = m_pMyPlayer;
            pet->m_bActive = true;
            PKT_PET_CATCH_REQ r;
            r.Init();
            r.Set<int32_t>(12, g_nMyPlayerIndex);
            g_FieldServer.Send(r.Data(), PKT_PET_CATCH_REQ::kSize);
            break;
        }
    }
    if (game.IsActive()) game.Update();
}

void MyStage::UpdateDimLight() {
    NoteStep("UpdateDimLight");
    if (g_nTheme == 42 && g_nStage >= 1 && g_nStage <= 5 && m_bDimLightPending) m_bDimLight = 1;
}

void MyStage::UpdateEmoticonCooldown() {
    NoteStep("UpdateEmoticonCooldown");
    if (m_nEmoticonCooldown > 0) --m_nEmoticonCooldown;
}
