// The item tooltip on arbitrary state: any 184-byte item record placed where a hovered page,
// slot or list says, with the window flags, the compare key, a delivery row and the shout
// slot's entry index from the input, through CToolTip::SetItem and its comparison call, on a
// headless device.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FuzzBytes.h"
#include "core/Edition.h"
#include "core/TextUtil.h"
#include "core/jWinApp.h"
#include "data/CItemManager.h"
#include "features/CashShop.h"
#include "features/CashShopMouse.h"
#include "data/StartupDataSets.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/GuiEvents.h"
#include "media/device/BaseSpriteSet.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/input/cInputLayer.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "support/FixtureDir.h"
#include "support/FntWriter.h"
#include "support/ItemFileWriter.h"
#include "support/PetRecords.h"
#include "support/SolidSprite.h"
#include "ui/CToolTip.h"
#include "ui/ToolTipItem.h"
#include "ui/StaticMouse.h"
#include "ui/WindowItemRecords.h"
#include "ui/handlers/messenger/MessengerPopups.h"
#include "stage/MyStage.h"
#include "world/jMap.h"
#include "world/jProject.h"
#include "support/MonsterDictionaryTable.h"

namespace {

struct TipWorld {
    fixture::FixtureDir dir{"fuzztips"};
    std::unique_ptr<jD3DDevice> device = std::make_unique<jD3DDevice>();
    std::unique_ptr<jFontManager> fonts;
    std::unique_ptr<jWinApp> app = std::make_unique<jWinApp>();
    std::unique_ptr<cInputLayer> input = std::make_unique<cInputLayer>(false);
    jMap map;
    jProject project;
    CGUIDialog shout{71356}, trade{25000};
    TipWorld() {
        g_nCodePage = 949;
        const std::string font = dir.Write("f.fnt", fixture::WriteFnt(fixture::MakeTestGlyphs(12, 16), 16)).string();
        for (int i = 0; i < kFontSlots; ++i) std::snprintf(g_aBitmapFontPath[i], kFontNameBytes, "%s", font.c_str());
        device->Create(nullptr, 640, 480, true);
        device->SetScreenTransform(640, 480);
        g_pD3DDevice = device.get();
        fonts = std::make_unique<jFontManager>(device.get());
        g_pFontManager = fonts.get();
        g_pWinApp = app.get();
        g_pInputLayer = input.get();
        fixture::FillSolidSprite(g_sprTooltipPiece, std::vector<fixture::SolidFrame>(13, {8, 8, 0xFFFFFF}));
        map.SetBounds(RECT{0, 0, 2000, 1000});
        project.m_pMap = &map;
        g_pProject = &project;
        // A record in a few families, so the titles and the closing lines find names.
        fixture::ItemFileWriter w;
        w.items.cat1.Append(fixture::MakeItem<ItemRec8010000>(8010001, u"Sword"));
        w.items.cat3.Append(fixture::MakeItem<ItemRec8110000>(8110001, u"Robe"));
        w.items.cat11.Append(fixture::MakeItem<ItemRec8800000>(8800001, u"Potion"));
        const std::vector<uint8_t> bytes = w.Plain();
        g_ItemManager.LoadItemBytes(bytes.data(), bytes.size());
        shout.AddSlot(71357, 0, 0, 0, 32, 32, false);
        shout.AddSlot(71360, 40, 0, 0, 32, 32, false);
        trade.AddInvenListBox(25005, 0, 0, 37, 37, 4, 3);
        g_GUIManager.m_Dialogs.Add(&shout);
        g_GUIManager.m_Dialogs.Add(&trade);
    }
    ~TipWorld() {
        g_GUIManager.m_Dialogs.RemoveAll();
        g_sprTooltipPiece.Clear();
        project.m_pMap = nullptr;  // the world owns the map
        g_pProject = nullptr;
        g_pInputLayer = nullptr;
        g_pFontManager = nullptr;
        g_pD3DDevice = nullptr;
        g_pWinApp = nullptr;
    }
};

// The look, accessory, socket, counter and range families: their first ids, the notes' and
// special ids, and the ends of the ranges their finders do not answer.
constexpr int32_t kLookBases[] = {9010001, 9000001, 9000097, 9800006, 9110001, 8710001, 8711131, 8718001,
                                  9410001, 9419003, 7300001, 7380001, 7410001, 7419001, 7419170, 1200001,
                                  1100200, 1100230, 7520001, 7529996, 7200001, 7299996, 7530001, 7530996,
                                  7510001, 7511051, 7511061, 7511108, 8510011, 8510101, 8520001, 8530101,
                                  9220011, 9229996, 8910001, 8990111, 8980097};
int32_t LookItemId(int pick) { return kLookBases[pick % (sizeof kLookBases / sizeof kLookBases[0])]; }

int32_t AnyItemId(vdfuzz::Bytes& in) {
    static const int32_t kBases[] = {0,       -1,      8010001, 8110001, 8800001, 8090011, 7920000, 7510001,
                                     9510000, 9800006, 1200000, 8871611, 9232112, 8890150, 9210000, 17991011,
                                     // the worn families: graded, weapons, counters, sets, hats, dresses,
                                     // second dresses, gear, wearables, mantles, tickets
                                     7991013, 8060001, 8100003, 8000101, 8610661, 8699001, 8110006, 9518072,
                                     8211051, 8211101, 8310001, 8390001, 8410001, 8497001, 9300011, 8090181};
    // A quarter of the inputs take one of the card, consumable, charged, pet and package families,
    // a quarter one of the look, accessory, socket, counter and range families.
    static const int32_t kFamilies[] = {6800001, 8880131, 8843021, 8860111, 8892011, 7830031, 7849011, 7810002,
                                        9210011, 9230011, 9232112, 9232065, 9610001, 9620005, 9660001, 7909999};
    const uint8_t pick = in.Byte();
    if (pick >= 192) return kFamilies[pick % 16] + in.Byte() % 4;
    if (pick >= 128) return LookItemId(pick - 128) + in.Byte() % 8;
    return kBases[pick % 32] + in.Byte() % 8;
}

// A table record of type R with the id and every other field from the input, its texts ended.
template <class R>
void AppendAnyRecord(vdfuzz::Bytes& in, CGrowArray<R>& to, int32_t id) {
    R r{};
    uint8_t* bytes = reinterpret_cast<uint8_t*>(&r);
    for (size_t i = 0; i < sizeof r; ++i) bytes[i] = in.Byte();
    r.id = id;
    r.name.s[sizeof r.name.s / sizeof r.name.s[0] - 1] = 0;
    if constexpr (requires { r.description; }) r.description.s[sizeof r.description.s / sizeof r.description.s[0] - 1] = 0;
    to.Append(r);
}

// The shop's package-list rows an input wrote, as they were before it: put back when the next
// input starts (building all of the shop's lists again took a tenth of each input).
struct ShopRowsWritten {
    int subTab = 0;
    int rows = 0;  // list rows 0 to rows - 1, and the package of row rows - 1
    _CASHSHOP_ITEM list[8];
    _CASHSHOP_PACKAGE package;
};
ShopRowsWritten g_shopRowsWritten;

// What an earlier input left in the pet records and the shop's package lists is cleared, so
// every input starts from the same tables.
bool g_bFamilyRecordsLoaded = false;
void ClearFamilyRecords() {
    if (!g_bFamilyRecordsLoaded) return;
    fixture::LoadPetRows({});
    ShopRowsWritten& w = g_shopRowsWritten;
    if (CashShop* shop = GetCashShop(); shop && w.rows > 0) {
        std::memcpy(shop->m_Lists.List(w.subTab), w.list, sizeof w.list[0] * w.rows);
        std::memcpy(&shop->m_Lists.Packages(w.subTab)[w.rows - 1], &w.package, sizeof w.package);
    }
    w.rows = 0;
    g_bFamilyRecordsLoaded = false;
}

// The records of the card, consumable, charged, pet and package families: a table record from
// the input, a pet record with its level values and a package row of the shop's lists.
void LoadFamilyRecord(vdfuzz::Bytes& in, fixture::ItemFileWriter& w, int32_t id) {
    g_bFamilyRecordsLoaded = true;
    switch (CItemManager::DispatchCategory(id)) {
        case 2: AppendAnyRecord(in, w.items.cat2, id); break;
        case 11: AppendAnyRecord(in, w.items.cat11, id); break;
        case 14: AppendAnyRecord(in, w.items.cat14, id); break;
        case 18: AppendAnyRecord(in, w.items.cat18, id); break;
        default: break;
    }
    if (id >= 9210000 && id <= 9299999) {
        fixture::PetRow pet;
        pet.id = id;
        pet.c = in.Byte();
        pet.d = in.Byte() % 5;
        pet.w = in.Byte() % 4;
        pet.h = in.Byte() % 8;
        for (int l = 0; l < 10; ++l) {
            pet.j[l] = static_cast<int32_t>(in.U16()) - 1000;
            pet.k[l] = static_cast<int32_t>(in.U16());
            for (int m = 0; m < 4; ++m) pet.mu[l][m] = in.U16();
        }
        fixture::LoadPetRows({pet});
    }
    if (CashShop* shop = GetCashShop()) {
        const int subTab = 1152 + in.Byte() % 5, row = in.Byte() % 8;
        ShopRowsWritten& kept = g_shopRowsWritten;
        kept.subTab = subTab, kept.rows = row + 1;
        std::memcpy(kept.list, shop->m_Lists.List(subTab), sizeof kept.list[0] * kept.rows);
        std::memcpy(&kept.package, &shop->m_Lists.Packages(subTab)[row], sizeof kept.package);
        for (int r = 0; r <= row; ++r) shop->m_Lists.List(subTab)[r].nItemID = 9610001;
        _CASHSHOP_PACKAGE& p = shop->m_Lists.Packages(subTab)[row];
        p.wCount = in.U16() % 9;
        for (_CASHSHOP_ITEM& e : p.aItem) {
            static const int32_t kContents[] = {0, 8010001, 8110001, 8800001, 8890192, -5, 9999999, 8860111};
            e.nItemID = kContents[in.Byte() % 8];
            e.nCount = static_cast<int16_t>(in.U16());
            e.nPeriod = static_cast<int32_t>(in.U16()) * static_cast<int32_t>(in.Byte());
            e.nAmount = static_cast<int16_t>(in.U16());
        }
    }
}

// A record from the input for an id of the look, accessory, socket, counter and range families.
void AppendLookRecord(vdfuzz::Bytes& in, fixture::ItemFileWriter& w, int32_t id) {
    switch (CItemManager::DispatchCategory(id)) {
        case 9: AppendAnyRecord(in, w.items.cat9, id); break;
        case 10: AppendAnyRecord(in, w.items.cat10, id); break;
        case 12: AppendAnyRecord(in, w.items.cat12, id); break;
        case 13: AppendAnyRecord(in, w.items.cat13, id); break;
        case 14: AppendAnyRecord(in, w.items.cat14, id); break;
        case 15: AppendAnyRecord(in, w.items.cat15, id); break;
        case 16: AppendAnyRecord(in, w.items.cat16, id); break;
        case 17: AppendAnyRecord(in, w.items.cat17, id); break;
        case 19: AppendAnyRecord(in, w.items.cat19, id); break;
        case 20: AppendAnyRecord(in, w.items.cat20, id); break;
        case 22: AppendAnyRecord(in, w.items.cat22, id); break;
        case 23: AppendAnyRecord(in, w.items.cat23, id); break;
        case 24: AppendAnyRecord(in, w.items.cat24, id); break;
        case 25: AppendAnyRecord(in, w.items.cat25, id); break;
        case 26: AppendAnyRecord(in, w.items.cat26, id); break;
        case 27: AppendAnyRecord(in, w.items.cat27, id); break;
        default: break;
    }
}

// What these families read besides the records: the hovered product's bonus values, a weapon
// accessory row and a socket row for the id, the slot-22 and quest counts, a monster name.
void LoadLookState(vdfuzz::Bytes& in, int32_t id) {
    for (uint8_t& b : g_abCashTipOption) b = in.Byte();
    g_WeaponAccList.Clear();
    WeaponAccRow acc;
    acc.id = id;
    for (bool& f : acc.flags) f = in.Byte() & 1;
    g_WeaponAccList.Append(acc);
    g_SocketTable.Clear();
    SocketRow socket;
    socket.a = id;
    socket.b = static_cast<int8_t>(in.Byte());
    socket.c = static_cast<int8_t>(in.Byte());
    socket.d = static_cast<int32_t>(in.U16()) << 8;
    for (bool& f : socket.flags) f = in.Byte() & 1;
    g_SocketTable.Append(socket);
    g_MyInfoState.m_nSlot22Count = static_cast<int32_t>(in.U16()) << 12;
    g_MyInfoState.m_nQuest861Count = -static_cast<int32_t>(in.U16());
    fixture::SetRegisteredPiece(in.Byte() & 1 ? id : 0);
    char16_t name[80];
    for (char16_t& c : name) c = static_cast<char16_t>(in.Byte() % 3 == 0 ? u'{' : u'a' + in.Byte() % 26);
    name[79] = 0;
    fixture::ResetMonsterDictionary();
    fixture::SetMonsterName(id, name);
}

// The item data again (every input starts from the same tables), with the slot value weights
// from the input, a record from the input for an id of the worn families when asked, and the
// player's sex, job and level.
void LoadWornRecord(vdfuzz::Bytes& in, int32_t id, bool withRecord) {
    fixture::ItemFileWriter w;
    w.items.cat1.Append(fixture::MakeItem<ItemRec8010000>(8010001, u"Sword"));
    w.items.cat3.Append(fixture::MakeItem<ItemRec8110000>(8110001, u"Robe"));
    w.items.cat11.Append(fixture::MakeItem<ItemRec8800000>(8800001, u"Potion"));
    for (auto& row : w.slotTable)
        for (int32_t& v : row) v = static_cast<int8_t>(in.Byte());
    switch (withRecord ? CItemManager::DispatchCategory(id) : 0) {
        case 1: AppendAnyRecord(in, w.items.cat1, id); break;
        case 3: AppendAnyRecord(in, w.items.cat3, id); break;
        case 4: AppendAnyRecord(in, w.items.cat4, id); break;
        case 5: AppendAnyRecord(in, w.items.cat5, id); break;
        case 6: AppendAnyRecord(in, w.items.cat6, id); break;
        case 7: AppendAnyRecord(in, w.items.cat7, id); break;
        case 8: AppendAnyRecord(in, w.items.cat8, id); break;
        default: AppendLookRecord(in, w, id); break;
    }
    ClearFamilyRecords();
    if (withRecord) LoadFamilyRecord(in, w, id);
    const std::vector<uint8_t> bytes = w.Plain();
    g_ItemManager.LoadItemBytes(bytes.data(), bytes.size());
    g_MyInfoState.m_cSex = static_cast<int8_t>(in.Byte() % 3);
    g_MyInfoState.m_cJob1 = static_cast<int8_t>(in.Byte() % 10);
    g_MyInfoState.m_byLevel = in.Byte();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TipWorld world;
    _ITEM_INFO record;
    if (size) std::memcpy(&record, data, size < sizeof record ? size : sizeof record);
    vdfuzz::Bytes in{data + (size < sizeof record ? size : sizeof record), size < sizeof record ? 0 : size - sizeof record};
    if (in.Byte() & 1) record.nItemID = AnyItemId(in);
    MyInfoState& s = g_MyInfoState;
    s.m_bLoaded = true;
    for (auto& page : s.m_aInven)
        for (_ITEM_INFO& it : page) it.Clear();
    for (_ITEM_INFO& it : s.m_aEquip) it.Clear();
    ResetWindowItemRecords();

    const int16_t page = static_cast<int16_t>(in.U16()), slot = static_cast<int16_t>(in.U16());
    const uint8_t flags = in.Byte();
    g_HoverInfo.Set(page, slot, 11000);
    g_HoverInfo.nItemID = AnyItemId(in);
    g_bInspectInventory = flags & 1;
    g_bSecondStorage = (flags >> 1) & 1;
    g_bOtherEquipHover = (flags >> 2) & 1;
    world.input->m_abActionHeld[11] = (flags >> 3) & 1;
    // The record where the hovered position reads it; out-of-range places stay empty.
    if (page == 0 && slot >= 0 && slot < MyInfoState::kEquipSlots) s.m_aEquip[slot] = record;
    if (page >= 1 && page <= 5 && slot >= 0 && slot < MyInfoState::kInvenSlots) s.m_aInven[page - 1][slot] = record;
    if (page >= 6 && page <= 9 && slot >= 0 && slot < 40) s.m_aStorage[page - 6][slot] = g_aSecondStorage[page - 6][slot] = record;
    g_InspectedItems.aEquip[in.Byte() % 25] = record;
    s.m_aEquip[in.Byte() % MyInfoState::kEquipSlots].nItemID = AnyItemId(in);
    s.m_aItemListA[in.Byte() % 12] = record;
    // The windows that keep their own records, with indexes from the input.
    g_nDeliveryEntryCount = in.Byte() % (kDeliveryEntries + 1);
    g_aDeliveryEntries[in.Byte() % kDeliveryEntries].item = record;
    g_HoverDeliveryRow = static_cast<int16_t>(in.U16());
    g_anItemPopupEntry[0] = static_cast<int16_t>(in.U16());
    std::memcpy(g_MyStage.m_aItemListA[in.Byte() % 40].abItem, &record, sizeof record);
    world.shout.SetVisible((flags >> 4) & 1);
    world.shout.GetSlot(71357)->m_bMouseOver = (flags >> 5) & 1;
    for (int i = 0; i < kSpecialSlotReports; ++i) g_SpecialSlotReportFlags[i] = in.Byte() & 1;
    world.trade.GetInvenListBox(25005)->m_nMouseOver = static_cast<int8_t>(in.Byte());
    g_pWinApp->m_nMouseX = in.U16() % 700;
    g_pWinApp->m_nMouseY = in.U16() % 520;
    g_ToolTip.m_bCannotUse = (flags >> 6) & 1;
    LoadWornRecord(in, record.nItemID, (flags >> 7) & 1);
    LoadLookState(in, record.nItemID);

    world.device->Clear(0xFF000000u, 1.0f);
    world.device->BeginScene();
    g_ToolTip.SetItem(-1, static_cast<int32_t>(in.U16()), 0);
    g_ToolTip.SetItem(record.nItemID, 0, 1);
    // The family lines once more with the cash shop's state from the input (the shop itself is
    // not built here), then the box drawn off screen.
    ItemTipCall call;
    call.item = record;
    call.bCashShopOpen = in.Byte() & 1;
    call.compare = in.Byte() & 1;
    AddItemFamilyLines(call);
    g_pFontManager->DrawTextBox(-2000, -2000, false, false, false);
    world.device->EndScene();

    g_HoverInfo.Reset();
    g_HoverDeliveryRow = -1;
    for (uint8_t& f : g_SpecialSlotReportFlags) f = 0;
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    auto seed = [](const _ITEM_INFO& r, std::vector<uint8_t> tail) {
        std::vector<uint8_t> b(sizeof r);
        std::memcpy(b.data(), &r, sizeof r);
        b.insert(b.end(), tail.begin(), tail.end());
        return b;
    };
    _ITEM_INFO sword;
    sword.nItemID = 8010001;
    sword.abyState3[8] = 3;
    // Page 2, slot 4, the compare key held; then the same on the equipment's slot 16.
    out->push_back(seed(sword, {0, 2, 0, 4, 0, 0x08}));
    out->push_back(seed(sword, {0, 0, 0, 16, 0, 0x08}));
    // A remaining time and a maker name from outside.
    _ITEM_INFO timed = sword;
    reinterpret_cast<uint8_t*>(&timed)[38] = 1;
    timed.nDate = 90061;
    std::memcpy(reinterpret_cast<uint8_t*>(&timed) + 152, "{0xFF0000}x", 11);
    out->push_back(seed(timed, {0, 3, 0, 70, 0, 0}));
    // The delivery list's row past its entries and the shout slot's index past its array.
    out->push_back(seed(sword, {0, 0xFF, 0xFF, 0xFF, 0xFF, 0x30, 0, 0, 4, 0, 9, 0, 0x30, 0x7F}));
    // A record of each worn family on page 2, slot 4, with its table record from the bytes after
    // the window values (flag 0x80): enhancement, quality, bonus values, counters and enchant bytes.
    const int32_t kWorn[] = {7991013, 8060001, 8100003, 8000101, 8090013, 7920001, 8610001, 8699001,
                             8110007, 8110011, 9518072, 8211051, 8310001, 8390001, 8410001, 8497001};
    for (int32_t id : kWorn) {
        _ITEM_INFO worn;
        worn.nItemID = id;
        uint8_t* b = reinterpret_cast<uint8_t*>(&worn);
        for (int i = 4; i < 36; ++i) b[i] = static_cast<uint8_t>(i * 37 + id);  // counters, bonuses, grade
        const int32_t quality = 150, enhancement = 7, limit = id % 3 ? 15 : 0;
        std::memcpy(b + 136, &quality, 4);
        std::memcpy(b + 140, &enhancement, 4);
        std::memcpy(b + 144, &limit, 4);
        std::vector<uint8_t> tail = {0, 2, 0, 4, 0, 0x80};
        tail.resize(40, 0);
        for (int i = 0; i < 700; ++i) tail.push_back(static_cast<uint8_t>(i * 13 + id));
        out->push_back(seed(worn, tail));
    }
    // A record of the card, consumable, charged, pet and package families on page 5, slot 3
    // (the pet values, the holder's slots, the charge and the expiry set), each with its table
    // record from the bytes after the window values.
    const int32_t kFamilies[] = {6800001, 8880131, 8843021, 7830031, 7849011, 7810002, 9210011,
                                 9230011, 9232112, 9610001, 9620005};
    for (int32_t id : kFamilies) {
        _ITEM_INFO item;
        item.nItemID = id;
        item.nState4 = 150;
        item.nDate = id % 2 ? -1 : 1000;
        std::memcpy(item.abyState6, "{Rex", 4);
        item.byState7 = static_cast<uint8_t>(id % 12);
        item.anState8[0] = 0x02A0C8A3;
        item.anState8[1] = id == 7830031 || id == 7849011 ? 9210011 : 300;
        item.anState9[2] = 9210011;
        std::vector<uint8_t> tail = {0, 5, 0, 3, 0, 0x80};
        tail.resize(40, 0);
        for (int i = 0; i < 900; ++i) tail.push_back(static_cast<uint8_t>(i * 29 + id));
        out->push_back(seed(item, tail));
    }
    // A record of each look, accessory, socket, counter and range family, the same way, with
    // durability, counters and bonus bytes (some negative) from the record.
    for (int32_t id : kLookBases) {
        _ITEM_INFO look;
        look.nItemID = id;
        uint8_t* b = reinterpret_cast<uint8_t*>(&look);
        for (int i = 4; i < 36; ++i) b[i] = static_cast<uint8_t>(i * 53 + id);
        look.sPercent = static_cast<int16_t>(id % 2 ? -7 : 37);
        look.nDate = id % 3 ? 0 : 5;
        std::vector<uint8_t> tail = {0, 2, 0, 4, 0, 0x80};
        tail.resize(40, 0);
        for (int i = 0; i < 760; ++i) tail.push_back(static_cast<uint8_t>(i * 29 + id));
        out->push_back(seed(look, tail));
    }
}
