#include "protocol/ConsignmentShopMessages.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/AccountGrade.h"
#include "core/MapNumbers.h"
#include "core/ModelPathTables.h"
#include "core/PlayerIndex.h"
#include "data/DataLookups.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/device/SafeFormat.h"
#include "media/misc/CSystemMsg.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_SHOPNPC.h"
#include "protocol/MessengerReplyKit.h"
#include "protocol/PersonalShopMessages.h"
#include "protocol/PlayerStateSteps.h"
#include "stage/MyStage.h"
#include "stage/MyStageCountdowns.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListBoxPShop.h"
#include "world/jProject.h"

int32_t g_nOwnShopState = 0;
int32_t g_nConsignmentWindowFlag = 0, g_nOwnShopWindowFlag = 0;
int32_t g_nOwnShopStage = 0;
int64_t g_i64OwnShopEarnings = 0;
int32_t g_nLastShopOpenValue = 0;

namespace consignmsg {

constexpr int kShopWindow = 15000, kEntryBytes = 128, kEntries = 15, kTitleBytes = 40, kNameBytes = 20;
constexpr int kSignBytes = 52, kLocalSignChars = 50, kOtherSignChars = 256;

jObject_Player* RemotePlayer(int32_t index) {
    if (!g_pProject || index < 0) return nullptr;
    for (int i = 0; i < jProject::kPlayers; ++i)
        if (jObject_Player* p = g_pProject->GetPlayer(i); p && p->m_bActive && p->m_nServerId == index) return p;
    return nullptr;
}

// The developers' line of a shop message, for game-master grades 1-3.
void GmLine(const char16_t* text) {
    if (g_nAccountGrade >= 1 && g_nAccountGrade <= 3) g_SystemMsg.AddMsg(text, 0, 255, 0, 3000);
}

void Box(int textId) { ShowMessageBox(GetStringText(textId), 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1); }

void HideShopWindow() {
    if (CGUIDialog* d = FindGameDialog(kShopWindow)) {
        d->m_bFocus = false;
        d->SetVisible(false);
    }
}

// The shop object of a player on the map (its owner index), or null.
jObject_SHOPNPC* ShopOf(int32_t index) {
    if (!g_pProject) return nullptr;
    for (int i = 0; i < jProject::kShopNPCs; ++i)
        if (jObject_SHOPNPC* s = g_pProject->m_ShopNPCs.Get(i); s && s->m_bActive && s->m_nServerId == index) return s;
    return nullptr;
}

void StoreEntries(const uint8_t* entries) {
    for (int i = 0; i < kEntries; ++i) {
        int32_t values[kEntryBytes / 4];
        std::memcpy(values, entries + kEntryBytes * i, kEntryBytes);
        g_MyInfoState.SetShopRow(i, values);
    }
}

// The stall of a player: kind, mode, sign text and shown flag; speed 0 and the sitting action.
void OpenStall(int32_t index, uint8_t kind, uint8_t mode, const std::u16string* sign, int signShown) {
    if (index == g_nMyPlayerIndex) {
        jObject_MyPlayer* me = g_pMyPlayer;
        if (!me) return;
        me->m_cBoardGameA = static_cast<int8_t>(kind);
        me->m_cBoardGameB = static_cast<int8_t>(mode);
        if (sign) {
            // The sign holds what fits its field, at most the stall's 50 characters.
            const size_t n = std::min<size_t>({sign->size(), static_cast<size_t>(kLocalSignChars),
                                               static_cast<size_t>(jObject_MyPlayer::kTitleUnits - 1)});
            std::memcpy(me->m_szSignText, sign->data(), n * sizeof(char16_t));
            me->m_szSignText[n] = 0;
        }
        me->m_bSignOpen = static_cast<uint8_t>(signShown);
        me->SetSpeed(0.0f);
        me->SetAction(19);
        return;
    }
    jObject_Player* p = RemotePlayer(index);
    if (!p) return;
    p->m_abBoardSign[0] = kind;
    p->m_abBoardSign[1] = mode;
    if (sign) p->m_szBoardTitle = sign->substr(0, kOtherSignChars).c_str();
    p->m_byBoardFlag = static_cast<uint8_t>(signShown);
    p->SetSpeed(0.0f);
    p->SetAction(19);
}

void ClearStallOf(int32_t index) {
    if (index == g_nMyPlayerIndex) {
        if (g_pMyPlayer) g_pMyPlayer->ClearStall();
        return;
    }
    if (jObject_Player* p = RemotePlayer(index)) p->ClearStall();
}

// A shop object taking its owner's place on the map.
void SetUpShop(jObject_SHOPNPC& shop, const PKT_COMMITSHOP_SELLSTART_ACK& r) {
    const int32_t owner = r.Get<int32_t>(12), model = r.Get<int32_t>(16), kind = r.Get<int32_t>(20);
    shop.m_nServerId = owner;
    shop.SetPos(r.Get<int16_t>(28), r.Get<int16_t>(30));
    shop.m_bActive = true;
    shop.m_bShow = true;
    shop.m_nStallKind = MyStage::GetStallStyle(kind);
    shop.m_nModelId = model;
    if (const ModelPathRow* row = FindShopNpcModel(model); row && g_pProject) {
        const std::u16string sprite = row->path + u".spr", motion = row->path + u".mot";
        shop.SetSprite(g_pProject->LoadObjectSpriteData(sprite.c_str()));
        shop.m_pMotion = g_pProject->LoadObjectMotionData(motion.c_str());
    }
    shop.SetAction(0);
    shop.SetFrame(0);
    *shop.GetTitle() = msgr::Cp(r.Data(), 32, kTitleBytes).c_str();
    shop.m_szName = msgr::Cp(r.Data(), 72, kNameBytes).c_str();
}

// Placements 1 and 2 take a free object in mode 2; placement 3 the owner's own object (mode 2)
// or a free one (mode 3). Null for another placement or when none is there.
jObject_SHOPNPC* PlaceShop(int32_t owner, int32_t placement) {
    if (!g_pProject) return nullptr;
    jObject_SHOPNPC* shop = nullptr;
    if (placement == 1 || placement == 2) {
        if ((shop = g_pProject->GetFreeShopNPC())) shop->m_nTitleMode = 2;
    } else if (placement == 3) {
        if ((shop = ShopOf(owner)))
            shop->m_nTitleMode = 2;
        else if ((shop = g_pProject->GetFreeShopNPC()))
            shop->m_nTitleMode = 3;
    }
    return shop;
}

}  // namespace consignmsg

using namespace consignmsg;

bool IsMarketStage(int stage) { return stage >= 51 && stage <= 59; }

void RebuildPShopWindow() {
    CGUIDialog* shop = FindGameDialog(kShopWindow);
    if (!shop) return;
    shop->RemoveTempControls();
    shop->m_bFocus = false;
    CGUIControl* close = shop->FindControl(1);
    if (close) close->SetVisible(true);
    CGUIButton* first = nullptr;
    if (g_nOwnShopState < 2) {
        shop->AddButton(15001, 65, 353, nullptr, 0, false, &first);
    } else {
        shop->AddButton(15223, 65, 353, nullptr, 0, false, &first);
        if (close) close->SetVisible(false);
    }
    if (first) first->SetVisible(true);
    CGUIButton* second = nullptr;
    if (shop->AddButton(15002, 131, 353, nullptr, 0, false, &second) && second) second->SetVisible(true);
    CGUIListBoxPShop* list = nullptr;
    if (shop->AddListBoxPShop(15003, 21, 64, 207, 42, 6, false, &list) && list) list->m_nMargin = 16;
    CGUIStatic* money = nullptr;
    if (shop->AddStatic(15009, 91, 321, nullptr, 0, false, &money) && money) {
        money->m_width = 93;
        money->m_height = 13;
        money->SetText(u"0");
    }
    if (CGUIControl* title = shop->FindControl(15007)) title->SetVisible(true);
    if (list) {
        list->RemoveAllItems();
        for (const REC_128& row : g_MyInfoState.m_aRecord128) {
            PShopItemInfo item;
            static_assert(sizeof item <= sizeof row);
            std::memcpy(static_cast<void*>(&item), &row, sizeof item);
            list->InsertShopItem(list->GetSize(), item);
        }
    }
    if (money) {
        char text[32];
        std::snprintf(text, sizeof text, "%" PRId64, g_i64OwnShopEarnings);
        money->SetText(std::u16string(text, text + std::strlen(text)).c_str());
    }
    shop->UpdateRects();
    if (CGUIDialog* inventory = FindGameDialog(11000); inventory && inventory->IsVisible())
        inventory->SetLocation(316 - inventory->m_width, 150);
}

void OnStallMode(const PKT_SC_394& record) {
    const int32_t index = record.Get<int32_t>(12), code = record.Get<int32_t>(16);
    if (index == g_nMyPlayerIndex ? !g_pMyPlayer : !RemotePlayer(index)) return;
    switch (code) {
        case 110: return OpenStall(index, 1, 1, nullptr, 1);
        case 111: return OpenStall(index, 1, 2, nullptr, 1);
        case 112: return OpenStall(index, 1, 1, nullptr, 0);
        default: return ClearStallOf(index);
    }
}

void OnStallOpened(const PKT_395& record) {
    if (record.Get<int32_t>(12) != 1) {
        g_SystemMsg.AddMsg(GetStringText(1010140), 255, 0, 0, 1600);
        return;
    }
    if (!pstate::MapLoaded()) return;
    const std::u16string sign = msgr::Cp(record.Data(), 32, kSignBytes);
    OpenStall(record.Get<int32_t>(20), record.Get<uint8_t>(16), 1, &sign, 1);
}

void OnConsignmentList(const PKT_COMMITSHOP_LIST_UPDATE& record) {
    StoreEntries(record.Data() + 12);
    if (g_bDevMsg.Get() && g_nAccountGrade >= 1 && g_nAccountGrade <= 3)
        g_SystemMsg.AddMsg(u"COMMITSHOP List Update \n", 0, 255, 0, 3000);
}

void OnConsignmentOpened(const PKT_COMMITSHOP_OPEN_ACK& record) {
    const int16_t state = record.Get<int16_t>(12), value = record.Get<int16_t>(14);
    const int32_t index = record.Get<int32_t>(16);
    CGUIDialog* window = FindGameDialog(kShopWindow);
    if (index == g_nMyPlayerIndex) {
        if (state == 1) g_nOwnShopState = 1;
        if (state == 3) {
            g_nOwnShopState = 3;
            if (IsMarketStage(g_nStage))
                if (jObject_SHOPNPC* shop = ShopOf(index)) shop->m_nTitleMode = 3;
        }
        g_nOwnShopWindowFlag = g_nConsignmentWindowFlag = 1;
        if (window) window->SetVisible(true);
        RebuildPShopWindow();
    } else if (state == 3) {
        if (IsMarketStage(g_nStage))
            if (jObject_SHOPNPC* shop = ShopOf(index)) shop->m_nTitleMode = 3;
        if (index == g_nPShopViewedOwner && window && window->IsVisible() && g_nConsignmentWindowFlag == 1) {
            window->SetVisible(false);
            window->m_bFocus = false;
            g_nPShopViewedOwner = -1;
            Box(1040048);
        }
    }
    g_nLastShopOpenValue = value;
    GmLine(u"COMMITSHOP OPEN ACK \n");
}

void OnConsignmentPlaced(const PKT_COMMITSHOP_SELLSTART_ACK& record) {
    const int32_t owner = record.Get<int32_t>(12), kind = record.Get<int32_t>(20), placement = record.Get<int32_t>(24);
    // The answer to the reopen request (427) lifts the personal shop's open lock.
    if (owner == g_nMyPlayerIndex) g_nPShopLock = 0;
    if (kind == -3) return Box(1040054);
    const bool market = IsMarketStage(g_nStage);
    if (owner == g_nMyPlayerIndex) {
        if (!market) {
            g_nOwnShopState = 2;
        } else if (placement != 0) {
            if (placement == 3 && g_nStage != g_nOwnShopStage) return;
            if (jObject_SHOPNPC* shop = PlaceShop(owner, placement)) {
                SetUpShop(*shop, record);
                g_nOwnShopStage = g_nStage;
            }
            g_nOwnShopState = 2;
        }
    } else if (market) {
        if (jObject_SHOPNPC* shop = PlaceShop(owner, placement)) SetUpShop(*shop, record);
    }
    GmLine(u"COMMITSHOP SELLSTART ACK \n");
}

void OnConsignmentClosed(const PKT_COMMITSHOP_END& record) {
    const int32_t index = record.Get<int32_t>(12), result = record.Get<int32_t>(16);
    if (index == g_nMyPlayerIndex) {
        if (result == 0) Box(1040031);
        if (result == 1) g_SystemMsg2.AddMsg(GetStringText(1040020), 0, 200, 0, 5000);
        if (result == 2) Box(1040024);
        g_nOwnShopState = 0;
        HideShopWindow();
    } else if (index == g_nPShopViewedOwner) {
        if (result == 1) g_SystemMsg.AddMsg(GetStringText(1040020), 0, 255, 0, 1600);
        if (result == 2) Box(1040046);
        if (result == 0) Box(1040045);
        g_nPShopViewedOwner = -1;
        HideShopWindow();
    }
    if (IsMarketStage(g_nStage))
        if (jObject_SHOPNPC* shop = ShopOf(index)) shop->Reset();
    GmLine(u"COMMITSHOP SELLEND \n");
}

void OnConsignmentSale(const PKT_COMMITSHOP_SELL_INFO_ACK& record) {
    if (record.Get<int32_t>(12) != g_nMyPlayerIndex) return;
    const int32_t item = record.Get<int32_t>(24), count = record.Get<int32_t>(28);
    const char16_t* name = GetItemName(item);
    g_SystemMsg.AddMsg(FormatFilled(msgr::Text(1040001), {std::u16string(name ? name : u""), static_cast<int64_t>(count)}),
                       0, 255, 0, 1600);
    StoreEntries(record.Data() + 40);
    g_i64OwnShopEarnings = record.Get<int64_t>(16);
    GmLine(u"COMMITSHOP SELL INFO ACK \n");
}

void OnConsignmentVisited(const PKT_COMMITSHOP_INFO_ACK& record) {
    const bool where = IsMarketStage(g_nStage) || (g_nTheme == 99 && (g_nStage == 1 || g_nStage == 2)) ||
                       (g_nTheme == 64 && g_nStage == 91);
    const int32_t owner = record.Get<int32_t>(12);
    if (!where || owner < 0 || owner != g_nPShopViewedOwner) return;
    if (CGUIDialog* other = FindGameDialog(27000); other && other->IsVisible()) return Box(1130042);
    CGUIDialog* shop = FindGameDialog(kShopWindow);
    if (!shop) return;
    shop->RemoveTempControls();
    shop->m_bFocus = false;
    g_nConsignmentWindowFlag = 1;
    shop->SetVisible(true);
    shop->AddButton(15005, 65, 353, nullptr, 0, false);
    shop->AddButton(15006, 131, 353, nullptr, 0, false);
    CGUIListBoxPShop* list = nullptr;
    shop->AddListBoxPShop(15004, 21, 64, 207, 42, 6, false, &list);
    if (CGUIControl* edit = shop->FindControl(15007)) edit->SetVisible(false);
    CGUIStatic* title = nullptr;
    if (shop->AddStatic(15008, 25, 42, nullptr, 0, false, &title) && title)
        title->SetText(msgr::Cp(record.Data(), 16, kTitleBytes).c_str());
    for (int i = 0; list && i < kEntries; ++i) {
        PShopItemInfo item;
        std::memcpy(&item, record.Data() + 56 + kEntryBytes * i, sizeof item);
        list->InsertShopItem(list->GetSize(), item);
    }
    shop->UpdateRects();
    GmLine(u"COMMITSHOP INFO ACK \n");
}

void OnConsignmentBought(const PKT_COMMITSHOP_BUY_ACK&) { GmLine(u"COMMITSHOP BUY ACK \n"); }
