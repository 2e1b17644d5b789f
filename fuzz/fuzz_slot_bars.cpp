// The slot drawing on arbitrary state: a quick-slot table as message 169 fills it, learned
// skills, item pages, key labels and lock flags, item cooldown places, buff, skill-state and
// item-effect times, reward tables, parcel entries and the mouse, through CGUISlot::Render of
// every drawn family and the icon bars' part of HandleMouse, on a headless device.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FuzzBytes.h"
#include "core/Edition.h"
#include "core/MapNumbers.h"
#include "core/TextUtil.h"
#include "core/jWinApp.h"
#include "game/EmoticonKeyTable.h"
#include "game/MyInfoState.h"
#include "game/QuestRewards.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "media/SkillList.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/input/CKeyConfig.h"
#include "media/jSpritePack.h"
#include "media/text/jFontManager.h"
#include "platform/WinCodes.h"
#include "protocol/QuickSlotLayout.h"
#include "scenes/MyResource.h"
#include "stage/MyStageCountdowns.h"
#include "stage/ItemEffectBar.h"
#include "stage/MyStage.h"
#include "support/FixtureDir.h"
#include "support/FntWriter.h"
#include "support/QuickSlotLayoutWriter.h"
#include "support/SolidSprite.h"
#include "ui/CGUIListBoxTree.h"
#include "ui/CToolTip.h"
#include "ui/GuiGameRules.h"
#include "ui/IconBar.h"

namespace {

// Everything the global pointers aim at lives here, built once and kept for every run. Members are
// destroyed in reverse order, so the fonts and the sprites declared after the device go before it.
struct SlotWorld {
    fixture::FixtureDir dir{"fuzzslots"};
    std::unique_ptr<jD3DDevice> device = std::make_unique<jD3DDevice>();
    std::unique_ptr<jFontManager> fonts;
    std::unique_ptr<jSprite> icon = fixture::MakeSolidSprite({{20, 20, 0x00FF00}});
    std::unique_ptr<jSprite> cool, keys;
    std::unique_ptr<jWinApp> app = std::make_unique<jWinApp>();
    SlotWorld() {
        g_nCodePage = 949;
        const std::string font = dir.Write("f.fnt", fixture::WriteFnt(fixture::MakeTestGlyphs(12, 16), 16)).string();
        // Every font slot gets the same generated font, so whichever slot the drawing asks for has
        // a file. The bound of snprintf keeps a long temporary path inside the slot.
        for (int i = 0; i < kFontSlots; ++i) std::snprintf(g_aBitmapFontPath[i], kFontNameBytes, "%s", font.c_str());
        device->Create(nullptr, 640, 480, true);
        device->SetScreenTransform(640, 480);
        g_pD3DDevice = device.get();
        fonts = std::make_unique<jFontManager>(device.get());
        g_pFontManager = fonts.get();
        g_pWinApp = app.get();
        InitSkillList();
        // One small frame for each entry of the skill list, so an icon index below
        // kSkillListEntries finds a frame to draw.
        fixture::FillSolidSprite(g_SkillIconSprite, std::vector<fixture::SolidFrame>(kSkillListEntries, {8, 8, 0xFF00}));
        cool = fixture::MakeSolidSprite(std::vector<fixture::SolidFrame>(60, {34, 4, 0xFFFFFF}));
        // The holder only borrows the pointer, which cool still owns. Where the resource table has
        // no such name the lookup gives null and the step is skipped.
        if (auto* h = const_cast<MyResource::Holder*>(g_MyResource.FindHolder(u"cooltime.spr"))) h->pSprite = cool.get();
        // The destructor clears this same list of sprite numbers, so a number added here must be
        // added there too.
        for (int n : {279, 281, 374, 673, 724, 812}) fixture::FillSolidSprite(g_GUISprites[n], {{6, 6, 0xFF0000}, {4, 4, 0xFF}});
        keys = fixture::MakeSolidSprite({{8, 6, 0xFFFF00}, {12, 6, 0xFFFF00}, {3, 3, 0xFFFF00}});
        g_KeyConfig.m_pShortcutSprite = keys.get();
        RegisterGuiGameHooks();
    }
    // The shared sprites hold textures of the device: emptied before it goes.
    ~SlotWorld() {
        // The body of a destructor runs before the members are destroyed, so the globals let go of
        // their textures and pointers while the device still exists.
        g_SkillIconSprite.Clear();
        for (int n : {279, 281, 374, 673, 724, 812}) g_GUISprites[n].Clear();
        if (auto* h = const_cast<MyResource::Holder*>(g_MyResource.FindHolder(u"cooltime.spr"))) h->pSprite = nullptr;
        g_KeyConfig.m_pShortcutSprite = nullptr;
        g_pFontManager = nullptr;
        g_pD3DDevice = nullptr;
        g_pWinApp = nullptr;
    }
};

// The families drawn, each a few slots of one dialog, in the order of the input's ids.
constexpr int32_t kFuzzSlotIds[] = {432,   433,   435,   14101, 14107, 15305, 15313, 15324, 15331, 15354, 15357,
                                    16032, 16035, 18013, 18409, 18511, 18611, 18616, 18622, 18630, 18648, 18670,
                                    19001, 19006, 19018, 24309, 32001, 32002, 32020, 32101, 32110, 71901, 71905};

// A few of the buff countdowns the icons blink by, chosen by a byte.
int32_t* BuffTimer(MyInfoState& s, int pick) {
    int32_t* const timers[] = {&s.m_nTimer620Time, &s.m_nTimer87Time,  &s.m_nField99,           &s.m_nTimer645Time,
                               &s.m_nTimer647Time, &s.m_nLongBuffTime, &s.m_anTimer1842Time[0], &s.m_anTimer1842Time[4]};
    // The table has eight entries. The clean-up at the end of a run counts from 0 to 7 and relies
    // on that to reach each of them.
    return timers[pick % 8];
}

int32_t AnyId(vdfuzz::Bytes& in) {
    // The id ranges the drawings tell apart, each with a few ids of its own.
    static const int32_t kBases[] = {0, 1, 2010, 8800001, 8890011, 7810000, 7810511, 6800000,
                                     1100000, 8843261, 8855001, 8871611, 9800006, 1210000, -5, 90000};
    // An id is a base plus 0 to 23. Base 8800001 with a second byte of 29 gives 8800006, since 29
    // % 24 is 5. The base -5 gives negative ids, zero and small positive ones.
    return kBases[in.Byte() % 16] + in.Byte() % 24;
}

}  // namespace

// The input is read in a fixed order: the layout record, the state, the dialog with its slots,
// then the mouse steps. A read added in the middle shifts the meaning of the bytes after it, also
// in stored inputs.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SlotWorld world;
    // The record of message 169 first (missing bytes read as zero), then the state.
    uint8_t record[kQuickSlotLayoutBytes] = {};
    std::memcpy(record, data, size < sizeof record ? size : sizeof record);
    // The state bytes start where the record ends. An input shorter than the record leaves a
    // length of zero here, not a wrapped subtraction.
    vdfuzz::Bytes in{data + (size < sizeof record ? size : sizeof record), size < sizeof record ? 0 : size - sizeof record};
    MyInfoState& s = g_MyInfoState;
    s.m_bLoaded = true;
    // The state object is global and outlives the run. Skills, item pages and equipment are
    // emptied first, so that entries of an earlier input do not mix with this one.
    for (_SKILL_INFO& k : s.m_aSkillList) k = _SKILL_INFO{};
    for (auto& page : s.m_aInven)
        for (_ITEM_INFO& it : page) it = _ITEM_INFO{};
    for (_ITEM_INFO& it : s.m_aEquip) it = _ITEM_INFO{};
    OnQuickSlotLayout(record);
    // Up to 23 entries are written at picked places. The same place may come up twice, and then
    // the later values stand.
    for (int k = in.Byte() % 24; k > 0; --k) {
        _SKILL_INFO& skill = s.m_aSkillList[in.Byte() % MyInfoState::kSkillEntries];
        skill.nSkillID = AnyId(in);
        // The cast lets the whole signed range through: the bytes FF FF become -1.
        skill.nValue4 = static_cast<int16_t>(in.U16());
        skill.nCoolTime = static_cast<int16_t>(in.U16());
        skill.bValue3 = in.Byte() & 1;
    }
    for (int k = in.Byte() % 24; k > 0; --k) {
        _ITEM_INFO& it = s.m_aInven[in.Byte() % MyInfoState::kInvenPages][in.Byte() % MyInfoState::kInvenSlots];
        it.nItemID = AnyId(in);
        it.sCount = static_cast<int16_t>(in.U16());
        it.byFlag = in.Byte() & 1;
        it.anState10[0] = AnyId(in);
        // The subscript creates the map entry when the id is new. The sprite stays owned by the
        // world, and the map is emptied at the end of the run.
        g_mapItemIcon[it.nItemID].pSprite = world.icon.get();
    }
    for (int i = 0; i < 4; ++i) s.m_aEquip[in.Byte() % MyInfoState::kEquipSlots].nItemID = AnyId(in);
    // Only a byte with its two low bits clear is followed by an id, so about a quarter of the
    // values are filled on evenly spread input and the others are zero.
    for (int i = 0; i < 216; ++i) s.m_anPageValue[i] = (in.Byte() & 3) == 0 ? AnyId(in) : 0;
    // The values run from -2 to 2: a byte of 9 gives 9 % 5 - 2 = 2.
    for (int& f : g_KeyConfig.m_anSlotKeyCap) f = static_cast<int>(in.Byte() % 5) - 2;
    for (uint8_t& a : g_KeyConfig.m_abSlotKeyFlag) a = in.Byte() & 1;
    for (int i = 0; i < 10; ++i) {
        g_adwCooldownStart[i] = in.Byte() & 1 ? 5000u : 0u;
        // The steps run from -100 to 155, so both negative and large ones reach the drawing.
        g_anCooldownStep[i] = static_cast<int>(in.Byte()) - 100;
    }
    for (int i = 0; i < 27; ++i) s.m_anBuffIcon[0][i] = static_cast<int16_t>(in.U16()), s.m_anBuffIcon[1][i] = static_cast<int16_t>(in.U16());
    for (int i = 0; i < 10; ++i)
        s.m_anSkillStateIcon[0][i] = static_cast<int16_t>(in.U16()), s.m_anSkillStateIcon[1][i] = static_cast<int16_t>(in.U16());
    for (int& a : g_anToggleIconAlpha) a = in.Byte();
    for (int k = in.Byte() % 8; k > 0; --k) *BuffTimer(s, in.Byte()) = static_cast<int16_t>(in.U16());
    // Braced values are evaluated from left to right, so the id is read before the count.
    for (QuestRewardEntry* t : {g_QuestReward, g_QuestItemReward})
        for (int i = 0; i < 4; ++i) t[i] = {AnyId(in), 0, static_cast<int16_t>(in.U16())};
    // The choice runs from -2 to 4, while the entries filled above have the indexes 0 to 3, so it
    // can miss them on either side.
    g_anRewardSelection[0] = static_cast<int>(in.Byte() % 7) - 2;
    g_nQuestItemRewardChoice = static_cast<int>(in.Byte() % 7) - 2;
    // The keys run from 6109999 to 6110002, starting one below the round number.
    for (int i = 0; i < 7; ++i) g_EmoticonKeyTable.m_anQuickKey[i] = 6110000 + in.Byte() % 4 - 1;
    // Each write lands on the first byte of a ten-byte step counted from offset 12. The highest
    // place is 12 + 255 * 10 = 2562.
    for (int i = 0; i < 64; ++i) s.m_Pkt720.Data()[12 + in.Byte() * 10] = in.Byte();
    s.m_bAltSkillSet = in.Byte() & 1;
    g_MyStage.m_nActionLock = in.Byte() % 3;
    g_nTheme = in.Byte() & 1 ? 100 : 103;
    g_nStage = in.Byte() & 1 ? 40 : 12;
    g_nItemEffectBarX = in.Byte(), g_nItemEffectBarY = in.Byte();

    // A new dialog for each run, so slots and their contents do not carry over. At location 255
    // its 400 by 300 area reaches past the 640 by 480 screen.
    CGUIDialog d(18621);
    d.SetLocation(in.Byte(), in.Byte());
    d.SetSize(400, 300);
    d.SetVisible(true);
    for (int32_t id : kFuzzSlotIds) {
        CGUISlot* slot = nullptr;
        // The signed casts give positions from -128 to 127, so slots can overlap or lie partly
        // outside the dialog.
        if (!d.AddSlot(id, static_cast<int8_t>(in.Byte()), static_cast<int8_t>(in.Byte()), AnyId(in), 34, 34, false, &slot))
            return 0;
        // The id the slot already shows is handed back, so this varies only the other values: -1
        // to 12, -8 to 247, and a signed 16-bit count.
        slot->SetSlotWithCount(slot->m_nShownId, static_cast<int>(in.Byte() % 14) - 1, static_cast<int>(in.Byte()) - 8,
                               static_cast<int16_t>(in.U16()));
        // This follows the call above because it must use the id the slot shows in the end.
        g_mapItemIcon[slot->m_nShownId].pSprite = world.icon.get();
    }
    static const uint32_t kMessages[] = {plat::WM_MOUSEMOVE, plat::WM_LBUTTONDOWN, plat::WM_RBUTTONDOWN, 0x202};
    // Each step draws first and sends messages afterwards, so the effect of a message is seen in
    // the next step's drawing.
    for (int step = 0; step < 4; ++step) {
        g_pWinApp->m_nMouseX = in.Byte() * 2, g_pWinApp->m_nMouseY = in.Byte() * 2;
        world.device->BeginScene();
        for (int i = 0; i < d.GetControlCount(); ++i) d.GetControlAt(i)->Render();
        g_pFontManager->Flush();
        world.device->EndScene();
        // The count is asked for again on each pass, so the index stays in range if a handler
        // changes the number of controls. Every control gets its own message, wherever the mouse
        // is.
        for (int i = 0; i < d.GetControlCount(); ++i)
            d.GetControlAt(i)->HandleMouse(kMessages[in.Byte() % 4], g_pWinApp->m_nMouseX, g_pWinApp->m_nMouseY, 0, 0);
    }
    // Nothing at the start of a run clears these timers, so they are set back here.
    for (int k = 0; k < 8; ++k) *BuffTimer(g_MyInfoState, k) = 0;
    g_ToolTip.Reset();
    g_mapItemIcon.clear();
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // The sample's bar: a skill, a potion and a locked slot, then a little state.
    std::vector<uint8_t> seed = fixture::QuickSlotLayoutPacket(
        {{0, 0, 5, 0, 0}, {0, 1, 8800005, 3, 0}, {0, 2, 7810001, 5, 1}, {3, 2, 101, 0, 1}, {2, 5, 2015, 0, 2}});
    seed.resize(kQuickSlotLayoutBytes, 0);
    // The 3 asks for three skills of eight bytes each. Only 18 bytes follow, so the first two are
    // complete and the third has its place and one more byte.
    for (uint8_t b : {3, 0, 5, 0, 0, 60, 0, 30, 0, 1, 2, 2, 0, 0, 0, 5, 0, 1, 4}) seed.push_back(b);
    out->push_back(seed);
    std::vector<uint8_t> longer(900, 0);
    // The factor 29 is odd, so each stretch of 256 bytes holds every byte value once: 7, 36, 65
    // and so on.
    for (size_t i = 0; i < longer.size(); ++i) longer[i] = static_cast<uint8_t>(i * 29 + 7);
    out->push_back(longer);
}
