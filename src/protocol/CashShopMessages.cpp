/*
 * Turns the cash shop's replies into notices and hands its storage, mileage and balance records to
 * the shop object. Most result handlers look their code up in a small table of rows, with a
 * fallback text for codes not listed. GetCashShop may give null, so the shop is tested before it
 * is used, while notices and the menu bar's amount do not depend on it. A successful purchase or
 * gift asks the server for the balance again, and a gift also sends a whisper built from the gift
 * dialog's boxes.
 */
#include "protocol/CashShopMessages.h"

#include <cstring>
#include <string>

#include "core/MapNumbers.h"
#include "core/TextUtil.h"
#include "features/CGiftDoll.h"
#include "features/CashShop.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/device/SafeFormat.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "protocol/CMessengerServer.h"
#include "protocol/FieldStates.h"
#include "protocol/MessengerRecords.h"
#include "protocol/MessengerReplyKit.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListBoxSCol.h"

namespace cashmsg {

constexpr int kGiftDialog = 70100, kGiftList = 70101, kGiftRecipient = 70120, kGiftMessage = 70121;
constexpr int kRecipientChars = 40, kMessageChars = 512;

// A result code and the text its notice shows.
struct ResultText {
    int32_t result;
    int text;
};

// The text of a result by its rows, or the fallback for a result none of them names.
int TextOf(const ResultText* rows, size_t n, int32_t result, int fallback) {
    // The first matching row wins, so a code should stand in a table only once.
    for (size_t i = 0; i < n; ++i)
        if (rows[i].result == result) return rows[i].text;
    return fallback;
}
// Takes the row count from the array itself, so a row can be added to a table without changing its
// callers.
template <size_t N>
int TextOf(const ResultText (&rows)[N], int32_t result, int fallback) {
    return TextOf(rows, N, result, fallback);
}

// Keeps the default place even while the shop is open, unlike ShowCashShopNotice.
void PlainNotice(int textId) { ShowMessageBox(GetStringText(textId), 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1); }

// The texts of edit boxes of the gift dialog, at most cap characters.
std::u16string EditText(CGUIIMEEditBox* box, int cap) {
    // One character more than the cap, for the terminator.
    std::u16string buf(static_cast<size_t>(cap) + 1, u'\0');
    const int n = box->GetText(buf.data(), cap + 1);
    // A negative length gives an empty text and one over the cap is cut: with a cap of 40, a
    // returned 45 becomes 40.
    buf.resize(n < 0 ? 0 : (n > cap ? static_cast<size_t>(cap) : static_cast<size_t>(n)));
    // Anything from the first terminator on is dropped, so no zero characters end up inside the
    // whisper.
    const size_t end = buf.find(u'\0');
    if (end != std::u16string::npos) buf.resize(end);
    return buf;
}

// The delivered gift: a whisper to its recipient through the messenger, when the gift dialog
// has its list, recipient and message boxes.
void WhisperGift(int32_t result) {
    CGUIDialog* gift = FindGameDialog(kGiftDialog);
    auto* list = gift ? static_cast<CGUIListBoxSCol*>(gift->GetControl(kGiftList, GUI_CONTROL_LISTBOX_SCOL)) : nullptr;
    CGUIIMEEditBox* recipient = gift ? gift->GetIMEEditBox(kGiftRecipient) : nullptr;
    CGUIIMEEditBox* message = gift ? gift->GetIMEEditBox(kGiftMessage) : nullptr;
    // With one of the boxes missing neither the notice nor the whisper is made.
    if (!list || !recipient || !message) return;
    ShowCashShopNotice(1130073);
    // The first row with a positive id names the gift; if there is none, item stays 0 and that is
    // what the name is looked up for.
    int32_t item = 0;
    for (int i = 0; i < list->GetSize() && item == 0; ++i)
        if (const SColItem* row = list->GetItem(i); row && row->nID > 0) item = row->nID;
    // Both boxes are copied here because they are emptied once the whisper is sent.
    const std::u16string to = EditText(recipient, kRecipientChars), words = EditText(message, kMessageChars);
    const char16_t* itemName = g_MyInfoState.GetItemName(item, false);
    // Filled in this order: the sender's name, the item's name (empty if there is none) and the
    // typed message.
    const std::u16string text = FormatFilled(msgr::Text(result == 1 ? 1130006 : 1130007),
                                             {std::u16string(g_MyInfoState.m_szName), std::u16string(itemName ? itemName : u""), words});
    MSG_REQ_3902 chat;
    chat.Init();
    chat.Set<uint8_t>(2, 1);
    // The recipient's name has the 20 bytes from 3 up to the text at 23; both are written in the
    // game's code page.
    chat.SetName(3, to.c_str(), g_nCodePage);
    chat.SetText(23, 512, text.c_str(), g_nCodePage);
    g_MessengerServer.SendChat(chat);
    recipient->SetText(u"");
    message->SetText(u"");
}

}  // namespace cashmsg

using namespace cashmsg;

void ShowCashShopNotice(int textId, int kind) {
    const bool over = g_MyStage.m_bCashShopOpen != 0;
    ShowMessageBox(GetStringText(textId), kind, 1, over ? 565 : 0, over ? 120 : 0, 0, 0, 0.0f, 0.0f, -1);
}

void SendCashBalanceRequest() {
    // Twelve bytes are the header alone; the request carries no values of its own.
    uint8_t r[12];
    InitRecord(587, r, sizeof r);
    g_FieldServer.SendReq587(r);
}

void OnCashShopState(const void* record) {
    // The record must hold the full kBytes of its structure. Without a shop object it is dropped,
    // not kept for later.
    if (CashShop* shop = GetCashShop()) shop->OnStorage(static_cast<const uint8_t*>(record), CashShopStorage::kBytes);
}

void OnCashBalance(const void* record) {
    if (CashShop* shop = GetCashShop()) shop->OnMileage(static_cast<const uint8_t*>(record), CashShopMileage::kBytes);
}

void OnCashBalanceAmount(const void* record) {
    const auto* bytes = static_cast<const uint8_t*>(record);
    if (CashShop* shop = GetCashShop()) shop->OnBalance(bytes, CashShopBalance::kBytes);
    // The amount the menu bar's shop button shows in its hint, whether or not the shop is open.
    int32_t shown = 0;
    std::memcpy(&shown, bytes + 16, sizeof shown);
    g_nHint29001Number = shown;
}

void OnCashPurchaseResult(const PKT_SC_232& record) {
    const int32_t result = record.Get<int32_t>(12);
    // Codes whose notice goes to the default place. No row has text 0, so 0 can mean "not listed":
    // 13 gives 1130085 and returns, while 1 gives 0 and goes on below.
    static constexpr ResultText kFixedPlace[] = {{11, 1130086}, {12, 1130087}, {13, 1130085},
                                                 {14, 1130084}, {20, 1130099}, {21, 1130100}};
    if (const int text = TextOf(kFixedPlace, result, 0)) return PlainNotice(text);
    if (result == 1) {
        ShowCashShopNotice(1130071);
        SendCashBalanceRequest();
        CGUIDialog* work = FindGameDialog(800000);
        // Empties the first slot of window 800000 after a purchase, but only while that window is
        // visible and the theme is not 77.
        if (work && work->IsVisible() && g_nTheme != 77)
            if (CGUISlot* first = work->GetSlot(800001)) first->SetSlot(-1, -1, -1);
        return;
    }
    // Result 0 has its own text; codes still left after this one share a general text in a box of
    // another kind.
    if (result == 0) return ShowCashShopNotice(1130075);
    ShowCashShopNotice(1010171, 31115);
}

void OnCashGiftResult(const PKT_SC_234& record) {
    const int32_t result = record.Get<int32_t>(12);
    if (result == 1 || result == 2) {
        if (CGiftDoll* doll = g_MyStage.m_pGiftDoll) doll->Restart();
        SendCashBalanceRequest();
        // The success notice comes from WhisperGift, so none is shown here.
        WhisperGift(result);
        return;
    }
    ShowCashShopNotice(result == 3 ? 1130052 : 1130051);
}

void OnCashResult240(const PKT_SC_240& record) {
    const int32_t result = record.Get<int32_t>(12);
    // Result 2 is passed over without a notice.
    if (result == 2) return;
    static constexpr ResultText kRows[] = {{1, 1016081}, {0, 110021}};
    ShowCashShopNotice(TextOf(kRows, result, 1016080));
}

void OnCashResult245(const PKT_SC_245& record) {
    static constexpr ResultText kRows[] = {{1, 1130081}, {0, 1130077}, {-1, 1130080}};
    ShowCashShopNotice(TextOf(kRows, record.Get<int32_t>(12), 1130079));
}

void OnCashResult253(const PKT_SC_253& record) {
    const int32_t result = record.Get<int32_t>(12);
    static constexpr ResultText kRows[] = {{1, 1022057}, {-2, 1042036}, {-3, 1130026}, {-1, 1130044}};
    ShowCashShopNotice(TextOf(kRows, result, 1022056));
    // The notice is shown with or without a shop; only the flag below needs one. Result 1 sets it,
    // the listed refusals -1, -2 and -3 leave it as it was, and an unlisted code such as 0 clears
    // it.
    CashShop* shop = GetCashShop();
    if (!shop) return;
    // The gift's confirmation reads this flag: a receiver the server knows lets the gift go.
    if (result == 1) shop->m_bGiftTargetChecked = 1;
    else if (TextOf(kRows, result, 0) == 0) shop->m_bGiftTargetChecked = 0;
}

void OnCashResult255(const PKT_SC_255& record) {
    if (record.Get<int32_t>(12) != 1) return ShowCashShopNotice(1130029);
    ShowCashShopNotice(1130030);
    // The value at byte 16 is taken only from a record whose result is 1.
    if (CashShop* shop = GetCashShop()) shop->m_nPendingValue = record.Get<int32_t>(16);
}

uint32_t CashCatalogueBytes(int id) { return CashShopListPacketBytes(id); }

void OnCashCatalogue(int id, const uint8_t* record) {
    // The length comes from the id, not from the caller, so the record must hold at least that
    // many bytes.
    PlaceCashShopList(g_CashShopIncoming, id, record, CashShopListPacketBytes(id));
}
