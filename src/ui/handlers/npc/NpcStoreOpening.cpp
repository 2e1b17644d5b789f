// The store opening: the store record of the NPC on this map gives the tabs and title, the
// tab-1 articles fill the list, and the store and inventory windows open side by side.
#include "ui/handlers/npc/NpcStoreOpening.h"

#include <string>

#include "core/MapNumbers.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUISlider.h"
#include "gui/CGUIStatic.h"
#include "gui/ControlState.h"
#include "gui/GUISprites.h"
#include "media/device/jSprite.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/CMSound.h"
#include "media/sound/EffectSound.h"
#include "game/MyInfoState.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Crt.h"
#include "tables/StringTbl.h"
#include "tables/TblClasses.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/CommonUI.h"
#include "ui/GameDialogs.h"
#include "ui/InterfaceHelpers.h"
#include "ui/NpcDialog.h"
#include "ui/events/items/ShopButtons.h"
#include "ui/handlers/npc/NpcStorePurchase.h"
#include "ui/handlers/npc/NpcStoreState.h"
#include "world/NpcRegistry.h"

namespace {

// Opens the NPC store and returns to it from the buy-back view. OpenNpcStore takes the NPC number
// from the NPC dialog's store button, lets TakeStoreRecord set the tabs, title and store key, and
// after the refusals fills the list, shows the windows and plays a voice line. The NPC number is
// then kept on the Buy buttons, where the purchase code reads it. SwitchToShopView first clears
// the buy-back state and then runs the same opening, or the portable store's. The view flag, store
// key and request flag are globals shared with the purchase code, so they must be set before the
// player can buy.
constexpr int kOpenQuantityDialog = 33000;
constexpr int kOpenBuy = 27001, kOpenTitle = 27003, kOpenBuyBackToggle = 27005, kOpenBuyBackList = 27008;
constexpr int kOpenFirstTab = 27011, kOpenTabs = 5;
constexpr int kOpenStoreButton = 49008;
constexpr int32_t kOpenSideNpc = 4214008;
constexpr int kOpenBuySprite = 284;  // btn_buy.spr

// Unlisted files are null, and the lists are filled from the front; NpcStoreVoicePath tells one,
// two or three lines apart by which entries are null.
struct NpcStoreVoice {
    int32_t npc;
    const char* files[3];
};
constexpr NpcStoreVoice kOpenStoreVoices[] = {
    {4212001, {"sound/voice/hostess_1.mp3", "sound/voice/hostess_2.mp3"}},
    {4213001, {"sound/voice/moungju_doctor_1.mp3", "sound/voice/moungju_doctor_2.mp3"}},
    {4213002, {"sound/voice/moungju_bookseller_1.mp3", "sound/voice/moungju_bookseller_2.mp3"}},
    {4213003, {"sound/voice/moungju_draper_1.mp3", "sound/voice/moungju_draper_2.mp3"}},
    {4213004, {"sound/voice/moungju_smith_1.mp3", "sound/voice/moungju_smith_2.mp3"}},
    {4213006, {"sound/voice/wanderer_1.mp3", "sound/voice/wanderer_2.mp3", "sound/voice/wanderer_3.mp3"}},
    {4214001, {"sound/voice/chungum_doctor_1.mp3", "sound/voice/chungum_doctor_2.mp3"}},
    {4214002, {"sound/voice/chungum_bookseller_1.mp3", "sound/voice/chungum_bookseller_2.mp3"}},
    {4214003, {"sound/voice/chungum_draper_1.mp3", "sound/voice/chungum_draper_2.mp3"}},
    {4214004, {"sound/voice/chungum_smith_1.mp3"}},
    {4215001, {"sound/voice/yeongrim_smith_1.mp3", "sound/voice/yeongrim_smith_2.mp3"}},
    {4215002, {"sound/voice/yeongrim_doctor_1.mp3", "sound/voice/yeongrim_doctor_2.mp3"}},
    {4215003, {"sound/voice/yeongrim_draper_1.mp3", "sound/voice/yeongrim_draper_2.mp3"}},
    {4215004, {"sound/voice/yeongrim_bookseller_1.mp3", "sound/voice/yeongrim_bookseller_2.mp3"}},
    {4215005, {"sound/voice/yeongrim_bankclerk_1.mp3", "sound/voice/yeongrim_bankclerk_2.mp3"}},
    {4218001, {"sound/voice/hanya_tribe_master_1.mp3", "sound/voice/hanya_tribe_master_2.mp3"}},
    {4218002, {"sound/voice/hanya_book_vendor_1.mp3", "sound/voice/hanya_book_vendor_2.mp3"}},
    {4218003, {"sound/voice/hanya_draper_1.mp3", "sound/voice/hanya_draper_2.mp3"}},
    {4218004, {"sound/voice/hanya_weapon_1.mp3", "sound/voice/hanya_weapon_2.mp3"}},
    {4218006, {"sound/voice/hanya_cooker_1.mp3", "sound/voice/hanya_cooker_2.mp3"}},
    {4218007, {"sound/voice/hanya_fishernak_1.mp3", "sound/voice/hanya_fishernak_2.mp3"}},
    {4218008, {"sound/voice/hanya_sindalla_1.mp3", "sound/voice/hanya_sindalla_2.mp3"}},
    {4219001, {"sound/voice/guigok_strange_mer_1.mp3", "sound/voice/guigok_strange_mer_2.mp3"}},
    {4219002, {"sound/voice/guigok_simu_1.mp3", "sound/voice/guigok_simu_2.mp3"}},
    {4220001, {"sound/voice/guiju_mon_man_1.mp3", "sound/voice/guiju_mon_man_2.mp3"}},
};

// Closed and OtherMap both end the opening in OpenNpcStore. Taken means the tabs, title and store
// key have already been written.
enum class NpcStoreFind { None, Taken, OtherMap, Closed };

// The store record of the NPC and the open store number, walked in key order: the first
// enabled record on this map is taken; a closed record of the same store shuts it.
NpcStoreFind TakeStoreRecord(int32_t npc, CGUIDialog& store) {
    if (!g_pNpcStorelTbl) return NpcStoreFind::None;
    NpcStoreFind found = NpcStoreFind::None;
    g_pNpcStorelTbl->Walk([&](const TB_NPCSTOREL& r) {
        if (r.nNpcID != npc || r.nStoreNumber != g_nStoreNpcId) return false;
        // Checked before the map, so a closed record reached first shuts the store whichever map
        // it names. Returning true ends the walk.
        if (!r.byEnabled) {
            found = NpcStoreFind::Closed;
            return true;
        }
        // The walk goes on, since a later record may match this map; OtherMap stands only if none
        // is taken and none is closed.
        if (r.wTheme != g_nTheme || r.byStage != g_nStage) {
            found = NpcStoreFind::OtherMap;
            return false;
        }
        for (int i = 0; i < kOpenTabs; ++i) g_asStoreTabPicture[i] = r.abyTabPicture[i];
        // The key is held in 16 bits and goes out with each article request, so an id up to 32767
        // passes unchanged.
        g_sStoreKey = static_cast<int16_t>(r.nID);
        // All five tabs are hidden first, because the store shown before may have used more of
        // them.
        for (int i = 0; i < kOpenTabs; ++i)
            if (CGUIRadioButton* b = store.GetRadioButton(kOpenFirstTab + i)) b->SetVisible(false);
        // A picture number above 0 shows its tab, and only the first tab starts checked. Pictures
        // 3, 7, 0, 0, 0 show 27011 and 27012 with 27011 checked.
        for (int i = 0; i < kOpenTabs; ++i) {
            CGUIRadioButton* b = r.abyTabPicture[i] > 0 ? store.GetRadioButton(kOpenFirstTab + i) : nullptr;
            if (!b) continue;
            b->SetVisible(true);
            b->m_nExtraValue = r.abyTabPicture[i];
            b->SetCheckedInternal(i == 0, true, false);
        }
        if (CGUIStatic* title = store.GetStatic(kOpenTitle)) {
            // The title as the window's 256-character caption holds it.
            const char16_t* text = g_pNpcStorelTbl->Text(r.szText);
            std::u16string bounded = text ? text : u"";
            // 255 characters leave room for the terminator; a title of 300 is cut to its first
            // 255.
            if (bounded.size() > 255) bounded.resize(255);
            title->SetText(bounded.c_str());
        }
        found = NpcStoreFind::Taken;
        return true;
    });
    return found;
}

// Reads the volume from the option dialog's slider at the moment of playing; without the slider
// the voice plays at 0.
int StoreVoiceVolume() {
    auto* slider = dynamic_cast<CGUISlider*>(g_OptionDialog.GetControl(17016, GUI_CONTROL_SLIDER));
    return slider ? slider->GetValue() : 0;
}

void PlayStoreVoice(int32_t npc) {
    const int volume = StoreVoiceVolume();
    const int r = plat::Rand() % 2;
    if (!g_pMSound || !g_bSoundOn) return;
    // Only this NPC has three files, so the second draw is made for it alone. Another NPC with
    // three would always get its first line unless it is added here.
    const int r3 = npc == 4213006 ? plat::Rand() % 3 : 0;
    if (const char* path = NpcStoreVoicePath(npc, r, r3)) g_pMSound->PlayVoice(0, path, volume, 0);
}

}  // namespace

const char* NpcStoreVoicePath(int32_t npcId, int r2, int r3) {
    for (const NpcStoreVoice& v : kOpenStoreVoices) {
        if (v.npc != npcId) continue;
        // The order of the tests matters: a single file is returned for any draw, three files go
        // by r3, and two go by r2. For 4213006, r3 = 2 gives wanderer_3.mp3, and an r3 outside 0
        // to 2 falls back to the first file.
        if (!v.files[1]) return v.files[0];
        if (v.files[2]) return v.files[r3 >= 0 && r3 < 3 ? r3 : 0];
        return v.files[r2 == 1 ? 1 : 0];
    }
    return nullptr;
}

bool OpenNpcStore(CGUIControl* button) {
    CGUIDialog& store = g_Dialog27000;
    // An open store is left as it is; the player gets a message and no state changes.
    if (store.IsVisible()) {
        ShowMessageBox(GetStringText(1010196), 31102, true, 0, 0, 0, 0);
        return false;
    }
    // SelectBuyHalf reads this flag to choose between the article list and the buy-back list.
    g_bShopView = 1;
    const CGUIButton* storeButton = g_NpcDialog.GetButton(kOpenStoreButton);
    const int32_t npc = storeButton ? storeButton->m_nKeptValue : 0;
    const NpcStoreFind found = TakeStoreRecord(npc, store);
    if (found == NpcStoreFind::Closed) return false;
    // The NPC must also be in the registry; a missing store button gives number 0 here.
    if (!g_mapNpcByKind.count(npc)) return false;
    if (found == NpcStoreFind::OtherMap) return false;
    // This NPC's store opens only for a player on war side 1 or 2; others get a system message. No
    // window has been shown or hidden yet, so the NPC dialog stays as it was.
    if (npc == kOpenSideNpc && g_pMyPlayer && g_pMyPlayer->m_chWarSide != 1 && g_pMyPlayer->m_chWarSide != 2) {
        g_SystemMsg.AddMsg(GetStringText(1041043), 255, 255, 255, 1000);
        return false;
    }
    // Tab 1 is the button 27011 that TakeStoreRecord checked, so the list and the checked tab
    // agree.
    FillStoreTab(store, 1);
    if (button) button->m_bMouseOver = false;
    g_NpcDialog.m_bFocus = false;
    g_NpcDialog.SetVisible(false);

    if (CGUIButton* buy = store.GetButton(kOpenBuy)) {
        // BuyNpcStoreItem refuses a Buy button whose kept value is below 1, so this must be set on
        // each opening. The buy-back window's own Buy button gets the same number below.
        buy->m_nKeptValue = npc;
        buy->m_pSprite = &g_GUISprites[kOpenBuySprite];
    }
    store.m_nUserValue = 0;
    if (CGUIButton* toggle = store.GetButton(kOpenBuyBackToggle)) toggle->SetVisible(true);
    store.SetVisible(true);
    CGUIDialog& buyBack = g_Dialog27006;
    if (CGUIButton* buy = buyBack.GetButton(kOpenBuy)) buy->m_nKeptValue = npc;
    buyBack.SetVisible(false);

    store.SetLocation(300, 150);
    store.UpdateRects();
    CGUIDialog& inv = g_Dialog11000;
    inv.SetVisible(true);
    // The inventory's right edge lands at x 316, 16 past the store's left edge at 300; a width of
    // 250 puts it at x 66.
    inv.SetLocation(316 - inv.m_width, 150);
    if (auto* second = inv.GetRadioButton(11084); second && second->GetChecked()) ResetInventoryExpandView();
    if (auto* first = inv.GetRadioButton(11083)) first->SetCheckedInternal(true, true, false);
    inv.UpdateRects();
    if (CGUIDialog* top = g_GUIManager.Topmost()) top->OnFocusOut();
    store.m_bFocus = true;
    PlayStoreVoice(npc);
    return true;
}

void SwitchToShopView(CGUIControl* button) {
    CGUIDialog& buyBack = g_Dialog27006;
    buyBack.SetVisible(false);
    buyBack.OnFocusOut();
    // Old entries and the picks below are dropped, so nothing chosen in the buy-back view carries
    // over into the store.
    if (auto* list = dynamic_cast<CGUIListBoxMCol*>(buyBack.GetControl(kOpenBuyBackList, GUI_CONTROL_LISTBOX_MCOL)))
        list->RemoveAllItems();
    g_nShopGoodsPick = 0;
    g_sShopGoodsPick = 0;
    if (CGUIDialog* quantity = FindGameDialog(kOpenQuantityDialog); quantity && quantity->IsVisible()) {
        // Cleared before the box is hidden, or the hover pointer could go on naming a control in a
        // hidden dialog.
        g_pControlMouseOver = nullptr;
        quantity->m_bFocus = false;
        quantity->SetVisible(false);
    }
    if (button) {
        button->m_bMouseOver = false;
        if (CGUIDialog* own = button->GetDialog()) {
            own->m_bFocus = false;
            own->SetVisible(false);
        }
    }
    g_bShopView = 1;
    // At 0 this flag holds back the buy-back request until it is raised again.
    g_bShopReqReady = 0;
    // A portable store has no NPC dialog button to take a number from, so it opens through the
    // player's own state.
    if (g_bPortableStore) g_MyInfoState.OpenPortableStore();
    else OpenNpcStore(button);
    // Opening puts the store at (300, 150); this moves it to where the buy-back window stood, so
    // the view seems to change in place. It has to follow the opening.
    g_Dialog27000.SetLocation(buyBack.m_x, buyBack.m_y);
    g_Dialog27000.UpdateRects();
}
