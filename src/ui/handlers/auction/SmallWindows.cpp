/*
 * Four independent handlers, each reading its own window's state before it sends a request or
 * redraws. The selection list is held back by a delay kept in the player state. Guild information
 * works in two steps: a card that is not on hand is requested and the function returns, while a
 * matching card is shown directly. The limited-edition refill keeps the combo, contents, texts and
 * pager in step, and leaves early when a needed control or entry is absent.
 */
#include "ui/handlers/auction/SmallWindows.h"

#include <cstddef>
#include <cstring>
#include <string>

#include "core/MapNumbers.h"
#include "core/TextUtil.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "features/CLimitedEdition.h"
#include "features/CSeanceAlbum.h"
#include "features/CTraGrEvent.h"
#include "features/CashShop.h"
#include "game/MyInfoState.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "media/device/SafeFormat.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerRecords.h"
#include "stage/MyStage.h"
#include "stage/MyStageMouse.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListBoxSCol.h"
#include "ui/CGUIListControl.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/community/PlayerMenu.h"
#include "ui/handlers/messenger/MessengerKit.h"
#include "ui/handlers/session/MainMenuWindows.h"

namespace {
constexpr int kSelDialog = 800100, kSelList = 800101, kSelEquip = 800108, kSelClear = 800109;
constexpr int32_t kSelDelay = 200;
constexpr int kGuildListDialog = 14461, kGuildList = 14463, kGuildCardDialog = 14464;
constexpr int kCardText = 14465, kCardMark = 14484;
// The guild card keeps the guild's name at 28, 20 bytes in the client code page.
constexpr int kCardNameAt = 28, kCardNameBytes = 20;
constexpr int kSaleName = 70143, kSaleLeft = 70144, kSalePrice = 70145;
constexpr int kSaleNameText = 1015560, kSaleNameBytes = 20;
constexpr size_t kSaleNameChars = 16;

// The price's left edge by its length, so that its last digit stays in one place.
int SalePriceX(size_t length) {
    // Each digit past the first moves the edge 9 to the left: one digit starts at 260, three at
    // 242, five at 224, and six or more at 215. Entry 0 covers an empty text.
    constexpr int kByLength[] = {260, 260, 251, 242, 233, 224};
    return length >= 6 ? 215 : kByLength[length];
}
}  // namespace

void OnSelectionListButton(bool equip) {
    // Held by reference, so that the restart at the end reaches the player state.
    int32_t& delay = g_MyInfoState.m_nSelectionDelay;
    const std::vector<MyStage::SelectionListEntry>& entries = g_MyStage.m_aSelectionEntries;
    if (delay > 0) return RedNotice(1010156);
    CGUIDialog* d = FindGameDialog(kSelDialog);
    auto* list = d ? static_cast<CGUIListControl*>(d->GetControl(kSelList, GUI_CONTROL_LISTCONTROL)) : nullptr;
    const int row = list ? list->GetSelectedIndex(-1) : -1;
    // The row number indexes a vector kept apart from the list control, so it is checked against
    // the vector's size as well.
    if (row >= 0 && static_cast<size_t>(row) < entries.size()) {
        const MyStage::SelectionListEntry& e = entries[static_cast<size_t>(row)];
        // Both a zero byte and the character '0' mean that the entry is not available.
        if (e.cAvailable != 0 && e.cAvailable != '0') {
            uint8_t r[16];
            if (InitRecord(929, r, sizeof r)) {
                // Clearing uses the same request with -1 in place of an entry id, yet it still
                // needs an available row to be selected.
                const int32_t id = equip ? e.nEntryId : -1;
                std::memcpy(r + 12, &id, 4);
                g_FieldServer.SendReq929(r);
            }
        }
    }
    if (d) {
        // The pressed button is hidden and its counterpart shown, so one of the two is offered at
        // a time. This and the delay do not depend on a request having been sent.
        if (CGUIControl* b = d->FindControl(equip ? kSelEquip : kSelClear)) b->SetVisible(false);
        if (CGUIControl* b = d->FindControl(equip ? kSelClear : kSelEquip)) b->SetVisible(true);
    }
    delay = kSelDelay;
}

// --- the album ---

void ToggleSeanceAlbum() {
    if (g_pTraGrEvent && IsTraGrMap()) return RedNotice(1065264);
    // War state and map are tested together, so the album still opens on a war map outside state
    // 1, and elsewhere while the state is 1.
    if (g_ChaosWar.GetState() == 1 && CChaosWar::IsWarMap(g_nTheme, g_nStage)) return RedNotice(1065197);
    if (CChaosServerWar::IsWarMap(g_nTheme, g_nStage) || CChaosServerWar::IsWarLobby(g_nTheme, g_nStage))
        return RedNotice(1065207);
    if (MenuPreviewLocked()) return;
    CSeanceAlbum& album = g_SeanceAlbum;
    album.Show(!album.IsOpen());
    // The dialog in front gives up its focus before the album takes it; the album itself is left
    // out, or it would lose focus just to regain it.
    if (CGUIDialog* top = g_GUIManager.Topmost(); top && top != &album.m_Album) top->OnFocusOut();
    album.m_Album.m_bFocus = true;
}

// --- the guild information ---

void ShowSelectedGuildInfo() {
    if (g_MyInfoState.m_cJob1 == 0) return RefuseBox(1051097);
    CGUIDialog* guilds = FindGameDialog(kGuildListDialog);
    auto* list = guilds ? static_cast<CGUIListControl*>(guilds->GetControl(kGuildList, GUI_CONTROL_LISTCONTROL)) : nullptr;
    const int row = list ? list->GetSelectedIndex(-1) : -1;
    const ListCtrlItem* item = row >= 0 ? list->GetItem(row) : nullptr;
    if (!item) return RedNotice(1051059);
    // The directory rows carry the guild's name in their first column, its master's in the second.
    const std::u16string name = msgrkit::ColumnText(item, 0);
    MessengerCommunityData& data = g_MessengerServer.Community();
    // The card is raw bytes with the name in the client code page, so it is converted before it
    // can be compared with the row's UTF-16 name.
    const std::u16string loaded = CpText(reinterpret_cast<const char*>(data.m_GuildCard + kCardNameAt), kCardNameBytes);
    if (!data.m_bGuildCardReady || name != loaded) {
        // Cleared before the request, so the old card does not count as ready while another
        // guild's is awaited. An empty name clears it too but asks for nothing.
        data.m_bGuildCardReady = false;
        if (name.empty()) return;
        MSG_REQ_3114 r;
        r.Init();
        r.SetName(2, name.c_str(), g_nCodePage);
        g_MessengerServer.SendReq3114(r);
        // The card is opened by its answer.
        g_bGuildInfoRequested = 1;
        return;
    }
    CGUIDialog* card = FindGameDialog(kGuildCardDialog);
    if (!card) return;
    // Read before the card is made visible, since afterwards it would tell nothing. Only a card
    // that was hidden is brought to the front.
    const bool wasHidden = !card->IsVisible();
    card->OnFocusOut();
    card->SetVisible(true);
    // Must precede the two AddStatic calls, which create the controls anew on each showing;
    // otherwise they would pile up under the same ids.
    card->RemoveTempControls();
    card->AddStatic(kCardText, 122, 46, nullptr, 0, false);
    card->AddStatic(kCardMark, 79, 68, nullptr, 0, false);
    card->CenterOnScreen(0, 0);
    if (wasHidden) msgrkit::BringToFront(card);
    card->UpdateRects();
}

// --- the limited-edition category ---

void RefreshLimitedEditionCategory() {
    CGUIDialog* d = FindGameDialog(CLimitedEdition::kDialog);
    if (!d) return;
    auto* list = static_cast<CGUIListBoxSCol*>(d->GetControl(CLimitedEdition::kList, GUI_CONTROL_LISTBOX_SCOL));
    CGUIStatic* name = d->GetStatic(kSaleName);
    CGUIStatic* left = d->GetStatic(kSaleLeft);
    CGUIStatic* price = d->GetStatic(kSalePrice);
    if (!list || !name || !left || !price) return;
    // Emptied before the shop and the entry are looked up, so a category without an entry leaves
    // no contents of the previous one.
    list->RemoveAllItems();
    CashShop* shop = GetCashShop();
    if (!shop) return;
    CLimitedEdition& sale = shop->m_LimitedEdition;
    CGUIComboBox* combo = d->GetComboBox(CLimitedEdition::kCombo);
    // One page per category: the pager's page n is the combo's entry n - 1, so it counts them
    // on every refill and choice (the refill reports a choice too).
    if (combo) sale.m_Pager.SetPageCount(combo->GetNumItems());
    const GroupedListEntry* entry = sale.GetSelectedEntry();
    if (!entry) return;
    for (int i = 0; i < CLimitedEdition::RecordContentCount(*entry); ++i) {
        const CLimitedEdition::Content c = CLimitedEdition::RecordContent(*entry, i);
        // The row draws its item and count; the second value rides along for the row's owner.
        list->AddItem(c.nItemId, u"", 0, 0, 0, c.nTipA, c.nTipB, 0, -1, -1, -1);
    }
    const std::string narrow = CLimitedEdition::RecordName(*entry);
    // Twenty bytes give at most twenty UTF-16 units, and the extra place holds the terminator.
    char16_t wide[kSaleNameBytes + 1] = {};
    AnsiToWide(wide, narrow.c_str(), g_nCodePage, kSaleNameBytes + 1);
    const char16_t* pattern = GetStringText(kSaleNameText);
    std::u16string title = FormatFilled(pattern ? pattern : u"%s", {std::u16string(wide)});
    // The cut comes after the pattern is filled, so characters the pattern adds count towards the
    // 16.
    if (title.size() > kSaleNameChars) title.resize(kSaleNameChars);
    name->SetText(title.c_str());
    const int32_t stock = CLimitedEdition::RecordStock(*entry);
    // Sold out shows an empty text, while a negative stock shows 0. The formatted string is a
    // temporary that lives until this statement ends, so its pointer must not be kept for later.
    left->SetText(CLimitedEdition::RecordSoldOut(*entry) ? u"" : FormatFilled(u"%d", {int64_t{stock < 0 ? 0 : stock}}).c_str());
    const std::u16string shown = FormatFilled(u"%d", {int64_t{CLimitedEdition::RecordPrice(*entry)}});
    price->SetText(shown.c_str());
    // The position depends on the text's length and so has to be set again whenever the price
    // changes; the height is kept.
    price->SetLocation(SalePriceX(shown.size()), price->m_y);
    if (combo) sale.m_Pager.GoTo(combo->m_nSelected + 1);
}
