// Entering the cash-shop map: the shop's sprites and motions, its 85 buttons, its dialog and the
// buy, gift and loading dialogs, the last tab of "cl.dat", the player's own look, a rolling
// message, the limited-edition window and the menu rows of the menu table.
#include <algorithm>
#include <array>
#include <functional>
#include <cstring>
#include <string>
#include <vector>

#include "core/CLog.h"
#include "core/ScreenSize.h"
#include "core/TextUtil.h"
#include "features/CashShop.h"
#include "features/CashShopBuy.h"
#include "features/CashShopFittingRules.h"
#include "features/CashShopLastTab.h"
#include "features/CashShopMouse.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/UILoaders.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "platform/FileSystem.h"
#include "scenes/IdClasses.h"
#include "stage/MyStage.h"
#include "stage/PlayerRecordCompanions.h"
#include "tables/StringTbl.h"
#include "tables/TblClasses.h"
#include "ui/DialogBuild.h"
#include "ui/events/GuiEventDispatch.h"

namespace {

// The window's top-left corner on the screen. Open() stores it in m_nX and m_nY, and positions
// given to its add helper are relative to it, so the exit button at 684, 19 lands at 796, 103.
constexpr int kOriginX = 112, kOriginY = 84;

// Sprite files of the shop's plain buttons, in the order of m_apSprButton.
constexpr const char16_t* kButtonFiles[19] = {
    u"btn_exit.spr",       u"btn_cashcharge.spr", u"btn_cashrecallnotice.spr", u"btn_helper.spr",
    u"btn_reverse.spr",    u"btn_clear.spr",      u"btn_buyall.spr",           u"btn_goinven.spr",
    u"btn_sell.spr",       u"btn_cashshop_buy.spr", u"btn_gift.spr",           u"btn_before.spr",
    u"btn_after.spr",      u"btn_buy_ok.spr",     u"btn_buy_cancel.spr",       u"btn_scroll_up.spr",
    u"btn_scroll_down.spr", u"cashshop_scrollbar.spr", u"btn_checkid_ok.spr",
};
// Indexes into m_apSprButton, so the order must match kButtonFiles entry for entry: kExit is 0 and
// stands for btn_exit.spr, kCheckId is 18 and stands for btn_checkid_ok.spr. A file inserted in
// the middle shifts all the names after it.
enum ButtonSprite {
    kExit, kCharge, kRecall, kHelper, kReverse, kClear, kBuyAll, kGoInven, kSell, kCellBuy, kCellGift, kBefore,
    kAfter, kBuyOk, kBuyCancel, kScrollUp, kScrollDown, kScrollBar, kCheckId,
};
// Entry t belongs to category 1101 + t and forms the file names: entry 1 gives radio_equ.spr for
// the tab and radio_equ_1.spr to radio_equ_6.spr for its sub-tabs.
constexpr const char16_t* kTabNames[8] = {u"cha", u"equ", u"abi", u"pet", u"tic", u"pcb", u"mil", u"bes"};
// Sub-tab sprites per category (1147 and 1148 have none) and the sub-tab buttons' x.
constexpr int kSpritesPerTab[8] = {8, 6, 6, 6, 6, 3, 6, 3};
// Row t holds the offsets for category 1101 + t, in the order of the sub-tab ids. Shorter rows are
// filled up with zeros, which the building loop does not reach because it stops at the count from
// CashShopSubTabsOf.
constexpr int kSubTabX[8][8] = {
    {355, 395, 259, 309, 158, 208, 115, 71}, {70, 127, 235, 275, 318, 187}, {62, 101, 138, 181, 239, 304},
    {62, 112, 172, 225, 279, 341, 403, 464}, {62, 106, 155, 204, 254, 302}, {62, 102, 140},
    {62, 100, 139, 178, 230, 282},           {57, 98, 143},
};
constexpr int kTabX[6] = {109, 158, 207, 256, 321, 60};
// Runs parallel to kTabX, so 1108 stands at x 60, to the left of 1101 at 109. Categories 1106 and
// 1107 get no tab button here, though their sprites and sub-tab buttons are made.
constexpr int kTabIds[6] = {1101, 1102, 1103, 1104, 1105, 1108};

// The three dialogs are function statics, built together on the first call and kept until the
// program ends, so the dialog list can hold their addresses. An id other than 70000 and 70100
// yields the loading dialog.
CGUIDialog& CashShopOpenOwnDialog(int id) {
    static CGUIDialog gift(70100), loading(70135), buy(70000);
    return id == 70000 ? buy : id == 70100 ? gift : loading;
}

// Dialogs 70000, 70100 and 70135: the one the dialog list holds, else the shop's own, joined to it.
CGUIDialog& GlobalDialog(int id) {
    if (CGUIDialog* d = FindGameDialog(id)) return *d;
    // The list receives a plain pointer to a static object, which it must not delete.
    // DropOwnDialogs takes the pointer out again.
    g_GUIManager.m_Dialogs.Add(&CashShopOpenOwnDialog(id));
    return CashShopOpenOwnDialog(id);
}

}  // namespace

// Reads the last tab from disk and hands it to the overload below, which does the work. An absent,
// empty, oversized or unreadable file is passed on as a null text of length 0.
void CashShop::Open() {
    std::vector<uint8_t> text;
    const std::u16string path = u"cl.dat";
    const int64_t size = plat::fs::FileSize(path.c_str());
    // The file holds two short numbers; a larger one is not read.
    const bool read = size > 0 && size <= 256 && plat::fs::ReadAll(path.c_str(), text);
    Open(read ? reinterpret_cast<const char*>(text.data()) : nullptr, read ? text.size() : 0);
}

// Builds the whole shop in a fixed order: sprites come before the buttons and dialogs that take
// them, and the tab buttons before the tab selections. A call while the shop is active returns at
// once. m_bActive is set after everything has been built, just before the packet for service 1011.
void CashShop::Open(const char* lastTabText, size_t lastTabSize) {
    if (m_bActive) return;
    m_bButtonDown = m_bThumbDrag = 0;
    g_nCashBuyItemId = 0;
    // 3. The background, the origin and the layout points.
    LoadSpriteByName(m_pSprBack, u"Dialog_CashShop_Back.spr");
    // The origin must be set before the point tables below, to which it is added in place, and
    // before the add helper and BuildPopUps, which read it.
    m_nX = kOriginX, m_nY = kOriginY;
    // Given directly in screen coordinates, unlike the buttons: 14 wide and 11 high, with its
    // corner 758, 506 away from the window's origin.
    m_rcThumb = {870, 590, 884, 601};
    for (CashShopPoint* table : {m_aptCell, m_aptStorage})
        for (int i = 0; i < 10; ++i) table[i].x += m_nX, table[i].y += m_nY;
    for (CashShopPoint& p : m_aptPageButton) p.x += m_nX, p.y += m_nY;
    // 4. The edition's sprites.
    const bool orx = IsOrxService();
    const int service = cashshop::ServiceCode();
    // Service 1009 is tested first, so its frame wins even where IsOrxService() also holds. The
    // loading sprite below depends on the orx test alone.
    m_pSprFrame = NewSpriteByName(service == 1009 ? u"mainframe_1009.spr" : orx ? u"mainframe_orx.spr" : u"mainframe.spr", 0);
    m_pSprStand = NewSpriteByName(u"displaystand.spr", 0);
    m_pSprDigits = NewSpriteByName(u"number.spr", 0);
    m_pSprBuyDialog = NewSpriteByName(u"dialog_buy.spr", 0);
    m_pSprGiftDialog = NewSpriteByName(u"dialog_gift.spr", 0);
    m_pSprLoading = NewSpriteByName(orx ? u"cash_loading_orx.spr" : u"cash_charge_loding.spr", 0);
    // 5, 6. Fresh buttons, the motions and the button sprites.
    for (jObject& b : m_pButtons) b.Reset();
    m_nButtonCount = 0;
    m_pMotTab = LoadMotion(u"./Image/Ui/Motion/2btn.mot", 0);
    m_pMotButton = LoadMotion(u"./Image/Ui/Motion/3btn.mot", 0);
    for (int i = 0; i < 19; ++i) m_apSprButton[i] = NewSpriteByName(kButtonFiles[i], 0);
    m_apSprRadio[0] = NewSpriteByName(u"radio_cashinven.spr", 0);
    m_apSprRadio[1] = NewSpriteByName(u"radio_giftinven.spr", 0);
    // Runs on through all categories, since m_apSprSubTab is one flat array: 1101 fills 0 to 7,
    // 1102 starts at 8 and 1108 ends at 43. The second condition of the inner loop keeps the index
    // inside the array.
    int sub = 0;
    for (int t = 0; t < 8; ++t) {
        const std::u16string name = std::u16string(u"radio_") + kTabNames[t];
        m_apSprTab[t] = NewSpriteByName((name + u".spr").c_str(), 0);
        for (int k = 1; k <= kSpritesPerTab[t] && sub < CashShop::kSubTabSprites; ++k) {
            // The digit is made by adding k to the character 0, which works for a single digit;
            // the largest count in kSpritesPerTab is 8.
            const std::u16string file = name + u"_" + static_cast<char16_t>(u'0' + k) + u".spr";
            m_apSprSubTab[sub++] = NewSpriteByName(file.c_str(), 0);
        }
    }
    m_pSprCoupleView = NewSpriteByName(u"CoupleView.spr", 0);
    m_pSprSeanceBonus = NewSpriteByName(u"seance_Eunhon.spr", 0);
    m_pSprSeanceEvent = NewSpriteByName(u"seance_Event.spr", 0);
    m_pSprThumb = nullptr;
    // 7. The buttons and the shop dialog.
    const auto add = [this](jSprite* s, jMotion* m, int id, int action, int x, int y, bool shown) {
        AddButton(s, m, id, action, static_cast<float>(m_nX + x), static_cast<float>(m_nY + y), shown);
    };
    add(m_apSprButton[kExit], m_pMotButton, 1001, 0, 684, 19, true);
    // Takes the radio sprites from m_apSprRadio, so it has to come after the loading above.
    BuildShopDialog();
    add(m_apSprButton[kCharge], m_pMotButton, 1002, 0, 668, 92, true);
    add(m_apSprButton[kReverse], m_pMotButton, 1004, 0, 594, 353, true);
    add(m_apSprButton[kClear], m_pMotButton, 1005, 0, 668, 353, true);
    add(m_apSprButton[kBuyAll], m_pMotButton, 1006, 0, 742, 353, true);
    add(m_apSprButton[kGoInven], m_pMotButton, 1008, 0, 754, 585, true);
    add(m_apSprButton[kBefore], m_pMotButton, 1009, 0, 224, 580, true);
    add(m_apSprButton[kAfter], m_pMotButton, 1010, 0, 329, 580, true);
    add(m_apSprButton[kScrollUp], m_pMotButton, 1011, 0, 766, 499, true);
    add(m_apSprButton[kScrollDown], m_pMotButton, 1012, 0, 766, 557, true);
    // Five rows, 84 pixels apart, each shared by two cells, so kPageRows must not exceed 10.
    constexpr int kRowY[5] = {210, 294, 378, 462, 546};
    // Even cells go left and odd ones right: cell 3 gets id 1033 at x 384 in row 1, y 294. These
    // buttons start hidden.
    for (int k = 0; k < kPageRows; ++k)
        add(m_apSprButton[kCellBuy], m_pMotButton, 1030 + k, 0, k % 2 == 0 ? 151 : 384, kRowY[k / 2], false);
    // Each gift button sits 47 pixels to the right of its cell's buy button and has an id 10
    // higher.
    for (int k = 0; k < kPageRows; ++k)
        add(m_apSprButton[kCellGift], m_pMotButton, 1040 + k, 0, k % 2 == 0 ? 198 : 431, kRowY[k / 2], false);
    add(m_apSprRadio[0], m_pMotTab, 1015, 1, 595, 476, true);
    add(m_apSprRadio[1], m_pMotTab, 1016, 0, 675, 476, true);
    // The sprite index comes from the id, not from i: the last button, 1108, takes m_apSprTab[7].
    for (int i = 0; i < 6; ++i) add(m_apSprTab[kTabIds[i] - 1101], m_pMotTab, kTabIds[i], 0, kTabX[i], 95, true);
    sub = 0;
    for (int t = 0; t < 8; ++t) {
        int first = 0, count = 0;
        CashShopSubTabsOf(1101 + t, &first, &count);
        for (int k = 0; k < count; ++k) {
            // Category 1104 has eight sub-tabs but six sprites. Without the null for 1147 and 1148
            // they would take the first two sprites of 1105.
            jSprite* s = k < kSpritesPerTab[t] ? m_apSprSubTab[sub + k] : nullptr;
            add(s, m_pMotTab, first + k, 0, kSubTabX[t][k], 129, false);
        }
        // Advances by the number of sprites, not of buttons, to stay in step with the loading
        // loop: after 1104 it goes from 20 to 26, where the sprites of 1105 begin.
        sub += kSpritesPerTab[t];
    }
    // 8. The last tab of "cl.dat"; 9. the quest hint; 10. the shop opens on 1108.
    const CashShopLastTab last = ParseCashShopLastTab(lastTabText, lastTabSize);
    SelectTab(last.nCategory);
    // 0 is no sub-tab id, as these begin at 1111, so nothing further is selected for it.
    if (last.nSubTab != 0) SelectSubTab(last.nSubTab);
    // The hint needs quest 1195 in the list. Then quest 1196 in state 1 leads to 1107 and 1172;
    // failing that, a level from 1 to 59 leads to 1105 and its package list 1152. At level 60
    // without that state nothing is selected.
    for (const auto& [id, quest] : g_MyInfoState.m_QuestData) {
        (void)quest;
        if (id != 1195) continue;
        const auto other = g_MyInfoState.m_QuestData.find(1196);
        if (other != g_MyInfoState.m_QuestData.end() && other->second.state == 1) {
            SelectTab(1107);
            SelectSubTab(1172);
        } else if (g_MyInfoState.m_byLevel >= 1 && g_MyInfoState.m_byLevel <= 59) {
            SelectTab(1105);
            SelectSubTab(1152);
        } else {
            continue;
        }
        break;
    }
    // Comes after the file's tab and the quest hint, so 1108 is the last category selected
    // whichever of them applied.
    SelectTab(1108);
    // 11. The player's own look.
    CaptureOwnLook();
    // 12. The page state.
    m_nPageCount = 0;
    m_nPage = -1;
    m_nInvenMode = 0;
    // 13. The buy, gift and loading dialogs.
    BuildPopUps();
    // 14. A rolling message.
    if (!g_pCashShopRollingMsgTbl) {
        g_pCashShopRollingMsgTbl = new CashShopRollingMsgTbl;
        g_pCashShopRollingMsgTbl->Load();
    }
    m_fRollX = 400.0f;
    m_pRollText = g_pCashShopRollingMsgTbl->String();
    // An estimate of 6 pixels per UTF-16 unit, not a font measurement: 50 units give 300. Without
    // a text the width is 0.
    m_nRollWidth = m_pRollText ? 6 * static_cast<int>(std::char_traits<char16_t>::length(m_pRollText)) : 0;
    // 15. The preview object and figures.
    m_PreviewAvatar.Reset();
    // The shop owns these figures, so any that are still there from an earlier opening or from
    // SetPreviewObject are freed before blank ones take their slots. On a null slot the delete
    // does nothing.
    for (jObject*& o : m_apPreviewObj) {
        delete o;
        o = new jObject;
        o->Reset();
    }
    // 16. The HUD's shop button asks for the second list of 1108.
    if (ShopButtonAsksForSecondList()) m_anSubTab[7] = 1182;
    // 17. The limited-item icon and the limited-edition window.
    LoadUIAnimation(m_pSprLimitedIcon, u"CashShopLimitedItemIcon.spr", m_pMotLimitedIcon, u"CashShopLimitedItemIcon.mot");
    add(m_pSprLimitedIcon, m_pMotLimitedIcon, 1184, 0, 590, 140, true);
    m_LimitedEdition.Init();
    // 18, 19. The try-on list and the menu rows.
    m_PreviewHistory.clear();
    // The table is loaded once and kept for later openings, while the groups made from it are
    // thrown away below and built again.
    if (!m_pMenuTbl) {
        m_pMenuTbl = new CashshopMenuTbl;
        m_pMenuTbl->Load();
    }
    // BuildMenuGroups returns early on a non-empty list, so without this the groups of an earlier
    // opening would stay.
    m_Categories.clear();
    BuildMenuGroups();
    m_bActive = 1;
    // For this service the server gets a packet with id 229 that consists of the 12-byte header
    // alone.
    if (service == 1011) {
        uint8_t r[12];
        WriteGameHeader(r, kGameMagic, 229, sizeof r, 0);
        g_FieldServer.SendPacket(r, sizeof r);
    }
}

// Undoes what GlobalDialog joined for the shop. The comparison is by address, so a dialog that the
// list holds under the same id without being the shop's own stays there with its controls.
void CashShop::DropOwnDialogs() {
    CGrowableArray<CGUIDialog*>& list = g_GUIManager.m_Dialogs;
    for (int id : {70000, 70100, 70135}) {
        CashShopOpenOwnDialog(id).RemoveAllControls();
        for (int i = 0; i < list.GetSize(); ++i)
            if (list[i] == &CashShopOpenOwnDialog(id)) {
                // The loop ends right after the removal, so the index is not used on the shortened
                // list.
                list.Remove(i);
                break;
            }
    }
}

// Without the HUD button's animation the answer is false, and Open() leaves the sub-tab of 1108 as
// it was.
bool CashShop::ShopButtonAsksForSecondList() { return g_pCashButtonAnim && g_pCashButtonAnim->GetAction() == 3; }

// The dialog is as large as the screen, and its controls are placed without adding m_nX and m_nY.
// Old controls are removed first, so that a second opening does not add the same ids twice.
void CashShop::BuildShopDialog() {
    CGUIDialog& d = m_Dialog;
    d.RemoveAllControls();
    d.m_nID = 71800;
    d.SetCallback(OnGUIEvent);
    d.SetSize(GetScreenWidth(), GetScreenHeight());
    const int statics[3][3] = {{71808, 668, 456}, {71809, 668, 480}, {71810, 668, 504}};
    for (const auto& s : statics) {
        // Starts as null and is tested after the call, so the size is set only on a static that
        // was really made.
        CGUIStatic* c = nullptr;
        if (d.AddStatic(s[0], s[1], s[2], nullptr, 0, true, &c) && c) c->SetSize(218, 20);
    }
    d.AddRadioButton(71811, 300, 669, 550, m_apSprRadio[0], 0, true, true);
    d.AddRadioButton(71812, 300, 746, 550, m_apSprRadio[1], 0, true, false);
    d.SetVisible(true);
    d.UpdateRects();
}

// Relies on Open() having set the origin and loaded the dialog and button sprites. GlobalDialog
// can return a dialog that already has controls, which is why each block empties its dialog before
// filling it.
void CashShop::BuildPopUps() {
    jSprite* close = DialogSprite(u"btn_CloseDialog.spr");
    jSprite* check = DialogSprite(u"check_1.spr");
    {
        CGUIDialog& d = GlobalDialog(70000);
        d.RemoveAllControls();
        CDialogBuild b(d, 70000, nullptr);
        d.m_pBackgroundSprite = m_pSprBuyDialog;
        b.Size(SpriteFrameW(m_pSprBuyDialog), SpriteFrameH(m_pSprBuyDialog));
        b.Caption(20);
        // Centres the dialog on x 400 of the window: a sprite 300 wide starts at 112 - 150 + 400 =
        // 362 and has its middle at 512. Size() comes first because b.W is read here.
        b.At(m_nX - b.W / 2 + 400, m_nY + 100);
        b.ButtonOn(1, b.W - 30, 7, close);
        for (const auto& s : {std::array<int, 3>{70030, 110, 296}, {70031, 110, 317}, {70032, 110, 347}, {70004, 110, 50}}) {
            b.Static(s[0], s[1], s[2]);
            b.SizeOf(s[0], 120, 16);
        }
        b.Static(70033, 18, 252);
        d.AddButton(70010, 76, 392, m_apSprButton[kBuyOk], 0, true);
        d.AddButton(70011, 142, 392, m_apSprButton[kBuyCancel], 0, true);
        b.SCol(70001, 20, 37, 247, 81, 3);
        b.ListControl(70002, 43, 144, 213, 80, 2);
        d.AddCheckBox(70003, 21, 241, check, 0, true, false);
        b.Hide(70003);
        d.UpdateRects();
    }
    {
        // The gift dialog reuses the control ids 70002, 70003 and 70004 of the buy dialog, so a
        // control has to be looked up in its own dialog and not by its id alone.
        CGUIDialog& d = GlobalDialog(70100);
        d.RemoveAllControls();
        CDialogBuild b(d, 70100, nullptr);
        d.m_pBackgroundSprite = m_pSprGiftDialog;
        b.Size(SpriteFrameW(m_pSprGiftDialog), SpriteFrameH(m_pSprGiftDialog));
        b.Caption(20);
        b.At(m_nX - b.W / 2 + 400, m_nY + 50);
        b.ButtonOn(1, b.W - 30, 7, close);
        for (const auto& s : {std::array<int, 3>{70130, 110, 425}, {70131, 110, 447}, {70132, 110, 475}}) {
            b.Static(s[0], s[1], s[2]);
            b.SizeOf(s[0], 120, 16);
        }
        b.Static(70034, 36, 240);
        d.AddButton(70110, 76, 512, m_apSprButton[kBuyOk], 0, true);
        d.AddButton(70111, 142, 512, m_apSprButton[kBuyCancel], 0, true);
        d.AddButton(70112, 209, 127, m_apSprButton[kCheckId], 0, true);
        b.Edit(70120, 12, 108, 99, 129, 115, 16);
        b.Focus(70120);
        b.Edit(70121, 128, 1152, 29, 171, 213, 104);
        b.EditLines(70121, true, 16);
        b.SCol(70101, 20, 37, 244, 81, 1);
        b.ListControl(70002, 42, 267, 213, 80, 2);
        b.Static(70004, 110, 50);
        b.SizeOf(70004, 120, 16);
        d.AddCheckBox(70003, 20, 364, check, 0, true, false);
        b.Hide(70003);
        d.UpdateRects();
    }
    {
        CGUIDialog& d = GlobalDialog(70135);
        d.RemoveAllControls();
        CDialogBuild b(d, 70135, nullptr);
        d.m_pBackgroundSprite = m_pSprLoading;
        b.Size(SpriteFrameW(m_pSprLoading), SpriteFrameH(m_pSprLoading));
        // The orx layout has one button at a fixed place. The other has two, measured back from
        // the right and bottom edges of the sprite, so they move with its size.
        if (IsOrxService()) {
            b.At(m_nX + 127, m_nY + 8);
            b.ButtonOn(70136, 166, 541, DialogSprite(u"cash_charge_close1.spr"));
        } else {
            b.At(m_nX, m_nY);
            b.ButtonOn(70136, b.W - 83, b.H - 538, DialogSprite(u"cash_charge_close1.spr"));
            b.ButtonOn(70137, b.W - 136, b.H - 73, DialogSprite(u"cash_charge_close2.spr"));
        }
        d.UpdateRects();
        d.SetVisible(false);
    }
}

// Writes the player's worn items, look flags and companions into m_CharInfo at the offsets of
// CashShopLook, then copies the result to the preview. ResetPreview later returns to this copy.
// Without a player everything stays as it was.
void CashShop::CaptureOwnLook() {
    jObject_MyPlayer* me = g_pMyPlayer;
    if (!me) return;
    uint8_t* look = m_CharInfo;
    using L = CashShopLook;
    using W = PlayerRecordFields;
    L::Set(look, L::kPlayer, me->m_nServerId);
    const int32_t* worn = me->m_anWorn;
    L::Set(look, L::kHair, worn[W::kWornHair]);
    L::Set(look, L::kFace, worn[W::kWornFace]);
    L::Set(look, L::kFace2, worn[W::kWornFace2]);
    L::Set(look, L::kEye, worn[W::kWornEye]);
    L::Set(look, L::kDress, worn[W::kWornDress]);
    L::Set(look, L::kDress2, worn[W::kWornDress2]);
    L::Set(look, L::kWeapon, worn[W::kWornWeapon]);
    L::Set(look, L::kMantle, worn[W::kWornMantle]);
    L::Set(look, L::kHairAcc, worn[W::kWornHairAccessory]);
    L::Set(look, L::kWeaponAcc, worn[W::kWornWeaponAcc]);
    L::Set(look, L::kBody, worn[W::kWornBody]);
    // The hat slot counts only when its item is of kind 3; for another kind the look gets 0, as if
    // no hat were worn.
    L::Set(look, L::kHat, GetItemKind(worn[W::kWornHat]) == 3 ? worn[W::kWornHat] : 0);
    m_nPreviewCostume = worn[W::kWornWeaponAcc];
    // The look flags as the look message left them on the layers: the weapon's and the dress's
    // grade, and the weapon's effect style.
    const int16_t weaponGrade = static_cast<int16_t>(me->m_AvatarWeapon.m_nEffectLevel);
    const int16_t dressGrade = static_cast<int16_t>(me->m_AvatarDress.m_nEffectLevel);
    std::memcpy(look + L::kLookA, &weaponGrade, 2);
    std::memcpy(look + L::kLookB, &dressGrade, 2);
    look[L::kLookByte] = me->m_AvatarWeapon.m_bEffectStyle;
    // The companions: the local player's own, the first of their pools, as they were made.
    look[L::kCompanionsPresent] = look[L::kCompanionPresent] = 0;
    // Either companion sets kCompanionsPresent, but only the second one sets kCompanionPresent:
    // with a pet alone the two flags end as 1 and 0.
    if (const jObject_PET* pet = cashfit::OwnPet()) {
        L::Set(look, L::kPet, record_companions::CompanionItem(pet));
        cashfit::PutName(look + L::kPetName, L::kNameBytes, cashfit::NameOf(pet));
        look[L::kPetFlag] = pet->GetLevel();
        if (const MyStage::CompanionValues* v = g_MyStage.PetValues(pet))
            for (int i = 0; i < 4; ++i) L::Set(look, L::kPetValues + 4 * i, v->anValue[i]);
        look[L::kCompanionsPresent] = 1;
    } else {
        L::Set(look, L::kPet, 0);
    }
    if (const jObject_PET* doll = cashfit::OwnCompanion()) {
        L::Set(look, L::kCompanion, record_companions::CompanionItem(doll));
        cashfit::PutName(look + L::kCompanionName, L::kNameBytes, cashfit::NameOf(doll));
        look[L::kCompanionFlag] = doll->GetLevel();
        if (const MyStage::CompanionValues* v = g_MyStage.DollValues(doll))
            for (int i = 0; i < 3; ++i) L::Set(look, L::kCompanionValues + 4 * i, v->anValue[i]);
        look[L::kCompanionsPresent] = 1;
        look[L::kCompanionPresent] = 1;
    } else {
        L::Set(look, L::kCompanion, 0);
    }
    // Has to follow the last write to m_CharInfo, or the preview would start from an incomplete
    // look.
    std::memcpy(m_PreviewCharInfo, m_CharInfo, CashShopLook::kBytes);
    // The display, the balloon item and the balloon text are kept for ResetPreview, which gives
    // them back to the player and the stage.
    m_nSavedDisplay = me->m_nDecorationKind;
    m_nSavedBalloonItem = me->m_nBalloonItem;
    std::fill(std::begin(m_szSavedBalloon), std::end(m_szSavedBalloon), u'\0');
    // Stops one short of the end, so together with the zero fill above the copy stays terminated
    // even when the player's balloon text is longer.
    for (size_t i = 0; i + 1 < std::size(m_szSavedBalloon) && me->m_szBalloon[i]; ++i) m_szSavedBalloon[i] = me->m_szBalloon[i];
}

// --- the menu rows ---

void CashShop::BuildMenuGroups() {
    // Stands before the font change, so an early return does not leave slot 8 selected.
    if (!m_Categories.empty()) return;
    SelectFontSlot(8);
    std::vector<CashShopMenuRow> rows;
    if (m_pMenuTbl) {
        // The table's record holds the group number and the label; the label's place in its
        // group (table order) stands for the drawing index and the display order.
        int place = 0, group = -1;
        m_pMenuTbl->Walk([&](const TB_CASHSHOPMENU& r) {
            const char16_t* text = m_pMenuTbl->Text(r.szText);
            // Table groups 1, 1, 1, 2 give the places 0, 1, 2, 0. A group number that comes back
            // after another one starts again at 0 and becomes a separate group in the builder.
            place = r.by4 == group ? place + 1 : 0;
            group = r.by4;
            rows.push_back({group, place, place, text ? text : u""});
            return false;
        });
    }
    const char16_t* sep = GetStringText(1130162);
    // A missing separator counts as empty. Without a font manager all widths and heights are 0, so
    // every caption would start at x 0.
    m_Categories = BuildCashShopMenuGroups(rows, sep ? sep : u"", [](const std::u16string& t) {
        return g_pFontManager ? g_pFontManager->GetTextWidth(t.c_str()) : 0;
    }, g_pFontManager ? g_pFontManager->GetFontHeight() : 0);
    // The rows are measured in the menu's font; the rest of the frame draws in the usual one.
    SelectFontSlot(0);
}

// Makes one group from each run of neighbouring rows with the same number, so rows of a group must
// stand together. The text width comes in as a function, which keeps the layout independent of the
// font manager.
std::vector<CashShopMenuGroup> BuildCashShopMenuGroups(const std::vector<CashShopMenuRow>& rows, const std::u16string& separator,
                                                       const std::function<int(const std::u16string&)>& width, int fontHeight) {
    std::vector<CashShopMenuGroup> groups;
    size_t i = 0;
    while (i < rows.size()) {
        const int number = rows[i].nGroup;
        CashShopMenuGroup g;
        for (; i < rows.size() && rows[i].nGroup == number; ++i) {
            const CashShopMenuRow& r = rows[i];
            // A row labelled 0 is passed over but still belongs to its run, so a run with no other
            // rows gives a group without captions.
            if (r.label == u"0") continue;
            CashShopMenuEntry e;
            // A long label is cut so that one element of szText remains for the terminator.
            const size_t n = std::min<size_t>(r.label.size(), std::size(e.szText) - 1);
            std::copy_n(r.label.begin(), n, e.szText);
            e.nWidth = width(r.label);
            e.nHeight = fontHeight;
            e.nCategory = number;
            e.nHighlight = r.nColumn3;
            e.nSortKey = r.nOrder;
            g.captions.push_back(e);
        }
        // Equal display orders end in reverse table order.
        std::reverse(g.captions.begin(), g.captions.end());
        // The sort must be stable to keep the reversed order among equals: A, B, C with orders 0,
        // 0, 1 become C, B, A and then B, A, C.
        std::stable_sort(g.captions.begin(), g.captions.end(),
                         [](const CashShopMenuEntry& a, const CashShopMenuEntry& b) { return a.nSortKey < b.nSortKey; });
        std::u16string line;
        for (size_t k = 0; k < g.captions.size(); ++k) {
            CashShopMenuEntry& e = g.captions[k];
            if (k == 0) {
                e.nX = 0;
                line = e.szText;
            } else {
                // Measured on the whole line so far, before this caption is appended. At 6 pixels
                // per character, with captions of 3 characters and a separator of 3, the captions
                // start at 0, 36 and 72.
                e.nX = width(line + separator);
                line += separator + e.szText;
            }
        }
        const size_t n = std::min<size_t>(line.size(), std::size(g.szLine) - 1);
        std::copy_n(line.begin(), n, g.szLine);
        groups.push_back(g);
    }
    return groups;
}
