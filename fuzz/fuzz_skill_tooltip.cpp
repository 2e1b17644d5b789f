// The buff and skill tooltips on arbitrary records: skill lists whose level entries carry any
// attribute id and any float (NaN, huge, negative), any learned and buff level, any weapon class
// and condition byte, buff item records with any name and description, any icon rectangle and
// mouse, and the buff countdowns, through ShowBuffTip, ShowSkillTip, IsCountedSkill and
// GetBuffTime on a headless device.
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
#include "data/M000011Tbl.h"
#include "data/SkillCountTable.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "media/device/jD3DDevice.h"
#include "media/text/jFontManager.h"
#include "objects/jObject_MyPlayer.h"
#include "support/FixtureDir.h"
#include "support/FntWriter.h"
#include "support/ItemFileWriter.h"
#include "support/ScrambledFileWriter.h"
#include "ui/CToolTip.h"

namespace {

// Feeds one run of input bytes through the skill and item tables, the player's state and the
// tooltip's own fields, then draws the tips over three scenes. The globals that the tooltip code
// reads are pointed at one static world, built on the first input and kept for later ones. Each
// input replaces the skill and count tables and loads its items before the first scene. The bytes
// are consumed in sequence, so adding or moving a read changes what every later byte means, the
// seeds included.
struct TipWorld {
    fixture::FixtureDir dir{"fuzzskilltip"};
    std::unique_ptr<jD3DDevice> device = std::make_unique<jD3DDevice>();
    // Declared after the device it is built on, so it is destroyed first.
    std::unique_ptr<jFontManager> fonts;
    std::unique_ptr<jWinApp> app = std::make_unique<jWinApp>();
    std::unique_ptr<jObject_MyPlayer> me = std::make_unique<jObject_MyPlayer>();
    CGUIDialog bar{18621};
    TipWorld() {
        g_nCodePage = 949;
        // Every font slot gets the path of this one generated font, set before the font manager is
        // constructed.
        const std::string font = dir.Write("f.fnt", fixture::WriteFnt(fixture::MakeTestGlyphs(12, 16), 16)).string();
        for (int i = 0; i < kFontSlots; ++i) std::snprintf(g_aBitmapFontPath[i], kFontNameBytes, "%s", font.c_str());
        device->Create(nullptr, 640, 480, true);
        device->SetScreenTransform(640, 480);
        g_pD3DDevice = device.get();
        fonts = std::make_unique<jFontManager>(device.get());
        g_pFontManager = fonts.get();
        g_pWinApp = app.get();
        g_pMyPlayer = me.get();
        bar.SetSize(200, 40);
        bar.SetVisible(true);
        g_GUIManager.m_Dialogs.Add(&bar);
    }
    ~TipWorld() {
        // The manager's list holds the bar's address, so the entry has to go before the bar itself
        // does.
        const int i = g_GUIManager.m_Dialogs.IndexOf(&bar);
        if (i >= 0) g_GUIManager.m_Dialogs.Remove(i);
        g_pMyPlayer = nullptr;
        g_pFontManager = nullptr;
        g_pD3DDevice = nullptr;
        g_pWinApp = nullptr;
    }
};

// One byte picks the form: 0 to 255, a negative fraction down to about -9362, a value near the
// float maximum that overflows when doubled, NaN, a huge negative, or raw bits.
float AnyFloat(vdfuzz::Bytes& in) {
    switch (in.Byte() % 6) {
        case 0: return static_cast<float>(in.Byte());
        case 1: return -static_cast<float>(in.U16()) / 7.0f;
        case 2: return 3.0e38f;
        case 3: return __builtin_nanf("");
        case 4: return -1.0e30f;
        default: {
            uint32_t bits = in.U16() | static_cast<uint32_t>(in.U16()) << 16;
            float f;
            std::memcpy(&f, &bits, 4);
            return f;
        }
    }
}

// Adds 0 to 23 to a base, so ids land on both sides of a range's edges. The base -3 yields -3 to
// 20, which covers negative ids and zero.
int32_t AnyBuffId(vdfuzz::Bytes& in) {
    static const int32_t kBases[] = {7810505, 8843205, 8871605, 8871700, 8871720, 8872005, 8890260, 8899130,
                                     8991010, 5001,    0,       -3};
    return kBases[in.Byte() % 12] + in.Byte() % 24;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TipWorld world;
    vdfuzz::Bytes in{data, size};
    MyInfoState& s = g_MyInfoState;
    s.m_bLoaded = true;
    // The state is global and only some slots are filled below, so skills learned in an earlier
    // input are cleared.
    for (_SKILL_INFO& k : s.m_aSkillList) k = _SKILL_INFO{};

    std::vector<SkillDataRec> skills;
    for (int k = 1 + in.Byte() % 4; k > 0; --k) {
        SkillDataRec r;
        // Only eight ids exist, so records can share one, and the lookups below can hit or miss.
        r.id = 5000 + in.Byte() % 8;
        r.name[0] = static_cast<char16_t>(u'A' + in.Byte() % 26);
        // Half the names carry an opening brace that nothing here closes, unlike the complete
        // {0x00FF00} of the item names.
        r.name[1] = in.Byte() & 1 ? u'{' : u'x';
        r.b4 = in.Byte();
        r.byHitExtra = in.Byte();
        r.t1 = in.Byte() & 1;
        r.t6 = in.Byte();
        for (int e = in.Byte() % 6; e > 0; --e) {
            SkillEffect fx;
            fx.kind = in.Byte() & 1 ? in.U16() : static_cast<uint16_t>(in.Byte() % 80);
            // Three values in four are plain 0 to 255; the rest come from AnyFloat.
            for (float& v : fx.values) v = in.Byte() & 3 ? static_cast<float>(in.Byte()) : AnyFloat(in);
            r.effects.push_back(fx);
        }
        skills.push_back(std::move(r));
    }
    g_M000011Tbl = M000011Tbl();
    const std::vector<uint8_t> skillBytes = fixture::SkillDataFile(skills);
    g_M000011Tbl.LoadBytes(skillBytes.data(), skillBytes.size());
    g_SkillCountTable = SkillCountTable();
    // A single row whose id may match no skill; its count is signed, so byte 200 becomes -56.
    const std::vector<uint8_t> counts = fixture::SkillCountFile({{5000 + in.Byte() % 8, static_cast<int8_t>(in.Byte())}});
    g_SkillCountTable.LoadBytes(counts.data(), counts.size());
    for (int k = in.Byte() % 4; k > 0; --k) {
        // Two passes may pick the same slot, and the later one wins.
        _SKILL_INFO& learned = s.m_aSkillList[in.Byte() % 4];
        learned.nSkillID = 5000 + in.Byte() % 8;
        learned.cLevel = static_cast<int8_t>(in.Byte());
        learned.cValue2 = static_cast<int8_t>(in.Byte());
    }
    s.m_cJob1 = static_cast<int8_t>(in.Byte());
    s.m_aEquip[0].nItemID = 8000000 + in.U16() * 3;
    s.m_aEquip[21].nItemID = 18000000 + in.U16() * 3;
    world.me->m_bSoul = in.Byte() % 4 == 0;

    fixture::ItemFileWriter items;
    for (int k = in.Byte() % 4; k > 0; --k) {
        // Ids 7810511 to 7810525 go to category 18 and all others to 11: base 7810505 plus 5 stays
        // in 11, plus 6 moves to 18.
        const int32_t id = AnyBuffId(in);
        auto rec = fixture::MakeItem<ItemRec8800000>(id, in.Byte() & 1 ? u"{0x00FF00}Tonic" : u"Tonic");
        // Up to 299 percent signs, which would act as directives if the text were ever used as a
        // format string.
        fixture::SetText(rec.description, std::u16string(in.Byte() % 300, u'%'));
        (id >= 7810511 && id <= 7810525 ? items.items.cat18 : items.items.cat11).Append(rec);
    }
    const std::vector<uint8_t> itemBytes = items.Plain();
    g_ItemManager.LoadItemBytes(itemBytes.data(), itemBytes.size());

    s.m_nTimer645Time = static_cast<int32_t>(in.U16() | in.U16() << 16);
    s.m_nTimer647Time = static_cast<int16_t>(in.U16());
    s.m_anTimer1842Time[in.Byte() % 5] = static_cast<int16_t>(in.U16());
    // The tables stay fixed while each round takes a new icon, slot, mouse position and skill ids.
    for (int step = 0; step < 3; ++step) {
        g_ToolTip.m_nBuffIconId = AnyBuffId(in);
        const int left = in.Byte() * 2, top = in.Byte() * 2;
        // Width and height can be 0, giving an empty rectangle, and the right edge can reach 765,
        // beyond the 640-pixel screen.
        g_ToolTip.m_rcBuffIcon = RECT{left, top, left + in.Byte(), top + in.Byte()};
        g_ToolTip.m_nBuffSlotId = in.Byte() & 1 ? 18622 + in.Byte() % 27 : 0;
        g_pWinApp->m_nMouseX = in.Byte() * 3, g_pWinApp->m_nMouseY = in.Byte() * 2;
        world.device->BeginScene();
        g_ToolTip.ShowBuffTip();
        g_ToolTip.ShowSkillTip(5000 + in.Byte() % 8);
        g_ToolTip.IsCountedSkill(5000 + in.Byte() % 8);
        g_ToolTip.GetBuffTime(static_cast<int32_t>(in.U16() | in.U16() << 16));
        // Flushed before EndScene so that it still runs inside the scene.
        g_pFontManager->Flush();
        world.device->EndScene();
    }
    // The tooltip is global and outlives this call.
    g_ToolTip.Reset();
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // Two skills of three attributes, a learned level, a buff record over the mouse.
    out->push_back({1, 3, 5, 2, 7, 1, 5, 3, 0, 12, 1, 10, 1, 20, 0, 73, 2, 4, 1, 2, 1, 3, 0, 9, 2, 1, 0,
                    3, 0, 10, 1, 10, 2, 3, 7, 1, 2, 1, 20, 1, 1, 30, 3, 1, 3, 0, 0, 40, 1, 5, 0, 0, 100,
                    0, 0, 0, 1, 1, 50, 50, 30, 30, 1, 3, 60, 55, 3});
    std::vector<uint8_t> longer(1500, 0);
    // The step 37 is odd, so each stretch of 256 bytes holds every byte value once: 11, 48, 85 and
    // so on.
    for (size_t i = 0; i < longer.size(); ++i) longer[i] = static_cast<uint8_t>(i * 37 + 11);
    out->push_back(longer);
}
