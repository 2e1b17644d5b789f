/*
 * Carries out what the player confirmed for a buff item or a box item, and builds the coin
 * exchange dialog. The two item handlers first test the player or the inventory, then send the use
 * request. The buff handler reads its slot from the question dialog and afterwards starts the buff
 * icon locally, without waiting for an answer. The box handler takes page and slot from
 * g_PendingUseItem, where 0xFF stands for no choice. The exchange dialog is rebuilt from nothing
 * at each opening, because its controls depend on the coins carried.
 */
#include "ui/handlers/items/ItemUseConfirmations.h"

#include "core/MapNumbers.h"
#include "data/CItemManager.h"
#include "features/CTeamMatch.h"
#include "game/AboveHeadPicture.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/FieldSenders.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListControl.h"
#include "ui/DialogBuild.h"
#include "ui/GameChecks.h"
#include "ui/GameLookups.h"
#include "ui/InvenGridState.h"
#include "ui/NpcDialog.h"
#include "ui/events/AnswerKit.h"

int32_t g_ExchangeItem = 0;

namespace itemconfirm {

constexpr int32_t kExchangeCoin = 8980049;
constexpr int kExchangeDialog = 24100, kExchangeList = 24122;
constexpr int kExchangeOk = 49074, kExchangeShortOk = 49075;
constexpr int kCoinsNeeded = 10;

struct PictureRow {
    int32_t ids[3];
    int32_t kind;
};
constexpr PictureRow kPictures[] = {
    {{8846066, 8846071, 8846401}, 5}, {{8846067, 8846072, 8846402}, 6}, {{8846068, 8846073, 8846403}, 7},
    {{8846069, 8846074, 8846404}, 8}, {{8846070, 8846075, 8846405}, 9}, {{8846406, 0, 0}, 10},
    {{8846407, 0, 0}, 11},            {{8846408, 0, 0}, 12},            {{8846421, 0, 0}, 17},
};

int32_t PictureKindOf(int32_t id) {
    // This guard keeps the zeros that pad the shorter rows from matching; without it an empty
    // slot's id 0 would return kind 10. Id 8846072 gives kind 6.
    if (id <= 0) return 0;
    for (const PictureRow& r : kPictures)
        for (int32_t v : r.ids)
            if (v == id) return r.kind;
    return 0;
}

bool StageIn(int lo, int hi) { return g_nStage >= lo && g_nStage <= hi; }

// The seconds a buff item lasts, from its item-data record.
int32_t BuffSeconds(const ItemRec8800000& r) { return r.extraValue; }

bool BuffIconless(int32_t id) { return id == 8871591 || id == 8890177 || id == 8890234; }

int32_t Page3Item(int slot) {
    return slot >= 0 && slot < MyInfoState::kInvenSlots ? g_MyInfoState.m_aInven[2][slot].nItemID : 0;
}

int CoinsOnPage4() {
    const int usable = GetInvenSlotCount(4);
    int count = 0;
    // Counts pieces, not slots: stacks of 6 and 4 coins make 10. Coins beyond the usable slots are
    // left out.
    for (int i = 0; i < usable && i < MyInfoState::kInvenSlots; ++i)
        if (g_MyInfoState.m_aInven[3][i].nItemID == kExchangeCoin) count += g_MyInfoState.m_aInven[3][i].sCount;
    return usable > 0 ? count : 0;
}

void AddStaticAt(CGUIDialog& d, int id, int x, int y, bool shown = true) {
    CGUIStatic* s = nullptr;
    if (d.AddStatic(id, x, y, nullptr, 0, false, &s) && s) s->SetVisible(shown);
}

void AddButtonAt(CGUIDialog& d, int id, int x, int y, const char16_t* file) {
    d.AddButton(id, x, y, DialogSprite(file), 0, false);
}

}  // namespace itemconfirm

// Both ends of each stage range are refused as well: on theme 1, stages 50 and 54 are closed and
// 55 is open. Themes 35 and 100 are closed on every stage.
bool IsItemUseMapAllowed() {
    using itemconfirm::StageIn;
    const int t = g_nTheme;
    if (CTeamMatch::IsMatchMap(1)) return false;
    if (t == 1 && StageIn(50, 54)) return false;
    if (t == 10 && (StageIn(31, 38) || StageIn(61, 68))) return false;
    if (t == 23 && StageIn(16, 18)) return false;
    if (t == 35 || t == 100) return false;
    if (t == 66 && g_nStage == 6) return false;
    if (t == 110 && StageIn(61, 68)) return false;
    return true;
}

void UseBuffItem(CGUIControl* control) {
    using namespace itemconfirm;
    if (g_pMyPlayer && g_pMyPlayer->m_bUseBusy) return NoticeLine(1020007, 255, 0, 0, 1600);
    if (!IsItemUseMapAllowed()) return NoticeLine(1073078, 255, 0, 0, 1600);
    const CGUIDialog* box = control ? control->m_pDialog : nullptr;
    // A missing player passes the busy test above, so it is caught here, before the first
    // unguarded access.
    if (!box || !g_pMyPlayer) return;
    const int action = g_pMyPlayer->GetAction();
    if (action != 0 && action != 9) return;
    const uint8_t* bars = g_pMyPlayer->m_abBuffBar;
    // Any running buff bar, a knock-back or the stage's item lock ends the use without a message.
    if (bars[0] || bars[1] || bars[2] || g_pMyPlayer->GetKnockBack() != 0 || g_MyStage.m_bBuffItemLock) return;
    const int slot = box->m_nUserValue;
    SendItemUse(g_nUsePage, slot);
    // The id is read from page 3 for the icon alone; the request above has already gone out with
    // its own page and slot.
    const int32_t id = Page3Item(slot);
    const ItemRec8800000* r = g_ItemManager.FindItem8800000(id);
    if (!r || BuffIconless(id)) return;
    // Each second counts as 40 units, so 600 seconds become 24000. The product is made in 64 bits
    // because anything above 53687091 seconds would overflow the 32-bit time; such values are held
    // at the maximum and negative ones at 0.
    const int64_t frames = static_cast<int64_t>(BuffSeconds(*r)) * 40;
    const int32_t time = frames > INT32_MAX ? INT32_MAX : frames < 0 ? 0 : static_cast<int32_t>(frames);
    g_MyStage.AddBuffIcon(id, time);
    g_MyInfoState.m_nLongBuffTime = time;
}

void UseBoxItem() {
    using namespace itemconfirm;
    const ItemRef& sel = g_PendingUseItem;
    const int32_t id = sel.nSlot != 0xFF ? Page3Item(sel.nSlot) : 0;
    // The picture goes up before the room check, as the box is opened.
    if (const int32_t kind = PictureKindOf(id)) g_AboveHeadPicture.Replace(kind);
    if (!HasInventorySpace(0)) return;
    // An empty choice gave id 0 above and so no picture; it ends here without a message, while a
    // missing page is answered with a refusal box.
    if (sel.nSlot == 0xFF) return;
    if (sel.nPage == 0xFF) return RefuseBox(1110073);
    PKT_ITEM_USE r;
    r.Init();
    r.Set<uint8_t>(12, sel.nPage);
    r.Set<uint8_t>(13, sel.nSlot);
    g_FieldServer.Send(r.Data(), PKT_ITEM_USE::kSize);
}

void OpenExchangeChoice(int firstText, int lines, CGUIControl* control) {
    using namespace itemconfirm;
    g_NpcDialog.OnFocusOut();
    // The clicked button vanishes together with its dialog, so its hover mark is cleared by hand.
    if (control) control->m_bMouseOver = false;
    g_NpcDialog.SetVisible(false);
    CGUIDialog* d = FindGameDialog(kExchangeDialog);
    if (!d) return;
    d->OnFocusOut();
    d->SetVisible(true);
    // Controls from an earlier opening have to go first, or those of the shortage layout and the
    // choice layout would pile up in one dialog.
    d->RemoveAllControls();
    AddStaticAt(*d, 24101, 30, 49);
    g_ExchangeItem = kExchangeCoin;
    // The OK button's id tells its handler which layout was shown: 49075 for the shortage, 49074
    // for the choice. Nine coins give the first, ten the second.
    int ok = kExchangeShortOk;
    if (CoinsOnPage4() < kCoinsNeeded) {
        AddStaticAt(*d, 24199, 30, 186);
    } else {
        CGUIListControl* list = nullptr;
        if (d->AddListControl(kExchangeList, 54, 73, 192, 104, 1, nullptr, 0, 0, &list) && list) {
            // The first row is added and selected here, the rest after the radio buttons. With
            // lines at 4 the rows use firstText up to firstText + 3.
            list->SetColumnWidth(0, 200);
            if (lines > 0) {
                list->AddItem(GetStringText(firstText), 0xFFFFFFFFu, 0, 1);
                list->SelectItem(0);
            }
        }
        const int ys[] = {81, 107, 133, 159};
        // Four radio buttons, 24116 to 24119, are made whatever the number of lines, with the
        // first one checked.
        for (int i = 0; i < 4; ++i)
            d->AddRadioButton(24116 + i, 1, 30, ys[i], DialogSprite(u"Radio_Setting.spr"), 0, false, i == 0);
        if (list) {
            for (int i = 1; i < lines; ++i) list->AddItem(GetStringText(firstText + i), 0xFFFFFFFFu, 0, 1);
            list->UpdateRects();
        }
        AddStaticAt(*d, 24197, 22, 180);
        AddStaticAt(*d, 24198, 30, 186, false);
        ok = kExchangeOk;
    }
    AddButtonAt(*d, ok, 92, 282, u"btn_ok.spr");
    AddButtonAt(*d, 24103, 137, 282, u"btn_Cancel.spr");
    // Placed from the right edge: a dialog 300 wide puts it at 270.
    AddButtonAt(*d, 1, d->m_width - 30, 7, u"btn_CloseDialog.spr");
    d->UpdateRects();
}
