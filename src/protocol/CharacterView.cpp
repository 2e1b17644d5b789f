// The return to character select, the shout with its preview and balloon, and the character
// view of game-master accounts.
#include "protocol/CharacterView.h"

#include <cstring>
#include <string>

#include "core/AccountGrade.h"
#include "core/ScreenSize.h"
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIScrollBar.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "gui/UILoaders.h"
#include "media/PackLookup.h"
#include "media/device/SafeFormat.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "net/CFieldServer.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "objects/PreviewFigure.h"
#include "platform/CodePage.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerReplyKit.h"
#include "protocol/ShoutBanner.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/StaticRenderFigure.h"
#include "ui/StaticRenderStatus.h"
#include "ui/events/LeavingSequences.h"

std::array<uint8_t, kViewedCharacterBytes> g_abViewedCharacter = {};
// Set only at the end of OnCharacterView, once the equipment window is visible; a new view record
// clears it first.
uint8_t g_bCharacterView = 0;
OtherCharInfo g_OtherCharInfo;
// Room for 19 characters and the terminator.
char16_t g_szRememberedName[20] = {};
int g_nLastShoutChannel = 0;
// Tells whether the last shout named a channel. When it is 0, g_nLastShoutChannel still holds the
// number of an earlier shout.
uint8_t g_bLastShoutChannel = 0;
// This sprite and the motion below are owned here; the balloon object only points to them, so they
// have to outlive it.
jSprite* g_pShoutItemSprite = nullptr;
jMotion* g_pShoutItemMotion = nullptr;

namespace charview {

int32_t I32(const uint8_t* r, int offset) {
    int32_t v;
    // Copied by bytes because a record's offsets need not be aligned for an int32_t.
    std::memcpy(&v, r + offset, 4);
    return v;
}

bool Shown(int dialogId) {
    CGUIDialog* d = FindGameDialog(dialogId);
    return d && d->GetVisible();
}

// Shown without the focus; true when it is then visible.
CGUIDialog* ShowUnfocused(int dialogId) {
    CGUIDialog* d = FindGameDialog(dialogId);
    if (!d) return nullptr;
    d->SetVisible(true);
    d->m_bFocus = false;
    // Visibility is read back, not assumed: if the dialog stays hidden the caller gets null and
    // skips its placing.
    return d->GetVisible() ? d : nullptr;
}

// Gives 0 when the dialog, its background or the picture is missing, so that the windows placed by
// it simply move up to the left.
int FrameWidth(int dialogId) {
    CGUIDialog* d = FindGameDialog(dialogId);
    if (!d || !d->m_pBackgroundSprite) return 0;
    const jSpriteFrame* f = d->m_pBackgroundSprite->GetFrame(0);
    return f && f->m_pImage ? f->m_pImage->m_nWidth : 0;
}

// Eleven worn items of a record at the offsets, in the order of the dressing's arguments.
MyStage::WornItemSet Worn(const uint8_t* r, const int (&offsets)[MyStage::kWornItems]) {
    MyStage::WornItemSet items{};
    // Place i in the offset list decides which argument of the dressing the item becomes, so the
    // lists must keep their order even where the offsets do not rise.
    for (int i = 0; i < MyStage::kWornItems; ++i) items[static_cast<size_t>(i)] = I32(r, offsets[i]);
    return items;
}

// The balloon's animation is loaded aside: the old balloon keeps its own until both files of
// the new one have loaded.
void RenewShoutBalloon() {
    jSprite* sprite = nullptr;
    jMotion* motion = nullptr;
    if (!LoadUIAnimation(sprite, u"ShoutItem.spr", motion, u"ShoutItem.mot")) {
        // Either file may have loaded before the other failed; deleting a pointer that is still
        // null does nothing.
        delete sprite;
        delete motion;
        return;
    }
    // The old balloon goes before the sprite and motion it points to.
    delete g_pShoutItemObj;
    delete g_pShoutItemSprite;
    delete g_pShoutItemMotion;
    g_pShoutItemSprite = sprite;
    g_pShoutItemMotion = motion;
    jObject* balloon = new jObject;
    balloon->SetSprite(sprite);
    balloon->m_pMotion = motion;
    balloon->SetAction(0);
    balloon->SetFrame(0);
    balloon->m_nKind = 0;
    balloon->m_bActive = true;
    balloon->m_bFlag2 = false;
    balloon->SetLoop(true);
    balloon->SetPos(100.0, 100.0);
    g_pShoutItemObj = balloon;
}

void RebuildShoutPreview(const PKT_CHAT_MESSAGE& r, const std::u16string& name) {
    // The figure is built anew for every shout, so nothing of the previous speaker's look remains.
    delete g_pShoutPreviewPlayer;
    g_pShoutPreviewPlayer = new jObject_Player;
    jObject_Player& p = *g_pShoutPreviewPlayer;
    p.Reset();
    const int32_t avatar = r.Get<int32_t>(284);
    p.SetSprite(GetAvatarSprite(avatar));
    p.m_pMotion = GetAvatarMotion(avatar);
    p.m_szName = name.substr(0, 255).c_str();
    p.SetDirection(-1);
    p.m_nKind = 1003;
    // Not in use but shown: its pieces follow a shown owner only.
    p.m_bActive = false;
    p.m_bShow = true;
    p.m_bFlag2 = true;
    p.SetLoop(false);
    p.SetAction(17);
    p.SetFrame(0);
    p.SetPos(100.0, 100.0);
    // Not in rising order: the sixth item is read at 268, ahead of 256, and 276 is not used.
    static constexpr int kWorn[MyStage::kWornItems] = {236, 240, 244, 248, 252, 268, 256, 260, 264, 272, 280};
    g_MyStage.DressPlayer(&p, Worn(r.Data(), kWorn));
}

}  // namespace charview

void OnReturnToCharacterSelect(const PKT_201& r) {
    // Any result but 1 shows a notice and leaves the connections and the stage as they are.
    if (r.Get<int32_t>(12) != 1) {
        msgr::Notice(1150015);
        return;
    }
    // The flag is used up here. It chooses between leave kind 1 with a countdown of 400 and kind 2
    // with 120.
    if (g_bToCharSelect) {
        g_bToCharSelect = 0;
        g_MyStage.m_nLeaveKind = 1;
        g_MyStage.m_nLeaveCountdown = 400;
        // Has to be read before the dialog and the control are hidden below, or the name would
        // never be kept.
        const bool keepName = charview::Shown(71542) || msgr::IsControlShown(28000, 71504);
        // Cleared even when no name is kept. It also supplies the terminator, since the copy
        // writes none: of a name of 25 characters, 19 are kept and the last place stays 0.
        std::memset(g_szRememberedName, 0, sizeof g_szRememberedName);
        if (keepName) {
            const std::u16string name = msgr::LocalName();
            name.copy(g_szRememberedName, std::min<size_t>(name.size(), 19));
        }
    } else {
        g_MyStage.m_nLeaveKind = 2;
        g_MyStage.m_nLeaveCountdown = 120;
    }
    if (CGUIDialog* d = FindGameDialog(71542)) d->SetVisible(false);
    msgr::ShowControl(28000, 71504, false);
    // Closed through a click on its own button, so that its event handling runs, and before the
    // connections are cut.
    if (CGUIDialog* storage = FindGameDialog(24000))
        if (CGUIControl* close = storage->FindControl(1)) storage->SendEvent(EVENT_BUTTON_CLICKED, true, close);
    g_MyInfoState.ClearSkillMarks();
    g_FieldServer.Disconnect();
    g_MessengerServer.Disconnect();
    g_PvpLeague.Reset();
    g_GtEvent.Reset();
    g_MyInfoState.SaveViewedQuests();
}

void OnShout(const PKT_CHAT_MESSAGE& r) {
    const uint8_t* d = r.Data();
    // A text without its terminator within 199 bytes is too long to be shown.
    if (strnlen(reinterpret_cast<const char*>(d + 33), kShoutTextBytes) >= kShoutTextBytes) return;
    // The name has 20 bytes from 13, which ends where the text begins at 33.
    std::u16string name = msgr::Cp(d + 13, 0, 20), text = msgr::Cp(d + 33, 0, kShoutTextBytes);
    const int channel = r.Get<uint8_t>(12);
    std::u16string speaker;
    // 255 means no channel: the speaker is the bare name, and the chat line below gets kind 16
    // instead of 17.
    if (channel == 255) {
        speaker = name;
        g_bLastShoutChannel = 0;
    } else {
        // These two texts are markers, not something to show: both name and text are replaced from
        // the string table.
        if (text == u"!@MobKing1@!" || text == u"!@MobKing2@!") {
            const bool first = text == u"!@MobKing1@!";
            name = msgr::Text(140004);
            text = msgr::Text(first ? 1140388 : 1140389);
        }
        // Channel 3 gives "[3", the table's text, "]" and then the name.
        speaker = FormatSafe(u"[%d%s]%s", {int64_t{channel}, msgr::Text(1044053), name});
        g_nLastShoutChannel = channel;
        g_bLastShoutChannel = 1;
    }
    // Reads the name from the record again, so the preview does not carry the name put in for a
    // marker.
    charview::RebuildShoutPreview(r, msgr::Cp(d + 13, 0, 20));
    // During a league match the balloon and the banner are left out, but the preview is rebuilt
    // and the chat line is still added.
    if (!g_PvpLeague.m_bActive) {
        charview::RenewShoutBalloon();
        if (g_pShoutItemObj) {
            const int16_t style = r.Get<int16_t>(234);
            // Styles 2 and 3 empty the banner before it is filled and set the balloon's m_bFlag2;
            // any other style clears that flag.
            if (style == 2 || style == 3) {
                g_ShoutBanner.Reset();
                g_pShoutItemObj->m_bFlag2 = true;
            } else {
                g_pShoutItemObj->m_bFlag2 = false;
            }
        }
        // Outside the balloon's test, so the banner is filled even when the balloon could not be
        // loaded.
        g_ShoutBanner.Fill(GetScreenWidth(), 400, r);
    }
    msgr::ChatLine(channel == 255 ? 16 : 17, speaker, text, kShoutLineWidth);
    if (CGUIListBox* box = msgr::Box(20000, 20002)) box->GetScrollBar()->ScrollToEnd();
}

void OnCharacterView(const uint8_t* r) {
    g_abViewedCharacter.fill(0);
    // The record must hold all kViewedCharacterBytes. It is stored before the account grade is
    // tested, so it is kept even when no view opens.
    std::memcpy(g_abViewedCharacter.data(), r, kViewedCharacterBytes);
    // Any earlier view and the inspect mode end here for every account; only a game master goes on
    // to the new view.
    g_bCharacterView = 0;
    EndInspectMode();
    // The event widget takes no mode that holds the view back here: only the account grade does.
    if (!IsGameMaster()) return;
    // The character and inventory windows show the viewed character from now on.
    g_bViewOtherInfo = g_bViewOtherEquip = 1;
    // The three windows stand side by side at y 100: equipment, inventory, character. With widths
    // of 200 and 180 they begin at x 0, 200 and 380.
    const int equipWidth = charview::FrameWidth(10001);
    if (CGUIDialog* character = charview::ShowUnfocused(12005)) {
        character->SetLocation(equipWidth + charview::FrameWidth(11001), 100);
        character->UpdateRects();
    }
    if (CGUIDialog* inventory = charview::ShowUnfocused(11001)) {
        inventory->SetLocation(equipWidth, 100);
        inventory->UpdateRects();
    }
    // The inspected character's own figure: the local player's preview keeps its look.
    if (g_pPreviewOther) {
        jObject_Player& p = *g_pPreviewOther;
        RestartPreviewFigure(p, charview::I32(r, 60));
        SetPreviewLooks(p, r + 53);
        // Offsets in this record, again in the order of the dressing and not rising: the third
        // item is at 672, the fourth at 644.
        static constexpr int kWorn[MyStage::kWornItems] = {628, 632, 672, 644, 656, 652, 660, 664, 676, 684, 708};
        g_MyStage.DressPlayer(&p, charview::Worn(r, kWorn));
        // Follows the dressing so that these settings have the last word: all five layers get
        // effect level 0, and the first three also get their effect mode set.
        for (jMotionInstance* layer : {&p.m_AvatarWeapon, &p.m_AvatarWeaponAcc, &p.m_AvatarDress, &p.m_AvatarDress2,
                                       &p.m_AvatarMantle})
            layer->SetEffectLevel(0);
        for (jMotionInstance* layer : {&p.m_AvatarWeapon, &p.m_AvatarWeaponAcc, &p.m_AvatarDress})
            layer->SetEffectMode(0, 1);
    }
    if (CGUIDialog* equipment = charview::ShowUnfocused(10001)) {
        equipment->SetLocation(0, 100);
        // These four controls are hidden for the view, and nothing in this handler shows them
        // again.
        for (int id : {10026, 10027, 10028, 10029})
            if (CGUIControl* c = equipment->FindControl(id)) c->SetVisible(false);
        equipment->UpdateRects();
        // Needs the equipment window itself: with only the other two windows visible the flag
        // stays 0.
        g_bCharacterView = 1;
    }
}
