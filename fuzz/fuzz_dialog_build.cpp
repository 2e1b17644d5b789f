// The in-game dialog builder on arbitrary sprites, convenient-function records, tables and
// feature objects: the frame counts and sizes (0 included) of the sprites its sizes and
// placements read, the 128 records of the inventory's side list, its page and the resolution
// index, the title table and the instance UI table as files (rows of our writers, or any bytes),
// and the TraGr event, raid ranking and castle-war objects each present or absent; then a build,
// the end of the dialog list checked against the objects, and the tear-down.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FuzzBytes.h"
#include "FuzzFolder.h"
#include "core/ResourceConfig.h"
#include "core/ScreenSize.h"
#include "features/CChaosWarAttackDialog.h"
#include "features/CTraGrEvent.h"
#include "features/CADRaidRanking.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/GUISprites.h"
#include "media/device/jSprite.h"
#include "support/FixtureDir.h"
#include "support/IniWriter.h"
#include "support/InterfaceTables.h"
#include "support/SampleTables.h"
#include "support/ScopedCwd.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "support/TitleNicknameTable.h"
#include "tables/PathTables.h"
#include "tables/TblClasses.h"
#include "ui/CGUIListControl.h"
#include "ui/CWindowMode.h"
#include "ui/DialogBuild.h"
#include "ui/DungeonWindow.h"
#include "ui/GameDialogs.h"

namespace {

// The sprites whose frames decide sizes and placements.
constexpr const char16_t* kFiles[] = {
    u"Dialog_KeyConfig.spr",     u"Dialog_QuickSlot_ReS3.spr", u"Dialog_Exp_ReS3.spr",
    u"HpSpExp_ReS3.spr",         u"Dialog_info_Renewal.spr",   u"btn_Menu_Main_Char_ReS3.spr",
    u"Dialog_charinfo.spr",      u"Dialog_VLM_Vrd.spr",        u"Dialog_char.spr",
    u"btn_VLM_CHAR_INFO.spr",    u"Dialog_inven.spr",          u"btn_inven_expert_show.spr",
    u"btn_inven_extend.spr",     u"Dialog_Inven_Expend.spr",   u"dialog_minimap2.spr",
    u"Dialog_MFriend.spr",       u"Dialog_MArea.spr",          u"Dialog_Message.spr",
    u"Dialog_quest_call_open.spr", u"Dialog_PartyMenu.spr",    u"btn_LeaderEntrust.spr",
    u"Dialog_Shop.spr",          u"dialog_store.spr",          u"Dialog_Captions.spr",
    u"Dialog_EmoticonList.spr",  u"Dialog_Emoticon.spr",       u"btn_CloseDialog.spr",
    u"dialog_auction_buy.spr",   u"dialog_cash_buy.spr",       u"dialog_recycle_main.spr",
    u"dialog_EnergyBlast.spr",   u"Dialog_Orb.spr",            u"Dialog_Shop_Pvppoint.spr",
    u"dialog_lookchange.spr",    u"Dialog_DonateStone.spr",    u"dialog_EventIntergration.spr",
    u"dialog_comeback_main.spr", u"Dialog_Upgrade_Item.spr",
};

constexpr int kMaxTitleRows = 12;
constexpr int kMaxDungeonRows = 8;
constexpr int kMaxRawTable = 512;

struct World {
    World() {
        // The configuration and the charts, so that the tables are found by their paths.
        if (!display.Ready() || !fixture::WriteSampleConfig(cwd.Path()) || !fixture::WriteSampleCharts(cwd.Path()))
            std::abort();
        g_pResourceCfg = new CResourceCfg(kResourceCfgPath);
        g_pResourceCfg->CheckResourcePaths();
        LoadPathTables();
        SetConvenientSlotTable(records.data(), static_cast<int>(records.size()));
        std::filesystem::current_path(home);
    }
    // Taken before the scratch folder becomes the working one.
    std::filesystem::path home = vdfuzz::StartFolder();
    fixture::ScopedCwd cwd{"fuzzdialogs"};
    fixture::TestDisplay display{1024, 768};
    std::vector<TB_CONVENIENTFUNCTION> records = std::vector<TB_CONVENIENTFUNCTION>(128);
    CTraGrEvent traGr;
    CADRaidRanking raid;
    std::unique_ptr<CChaosWarAttackDialog> castle = std::make_unique<CChaosWarAttackDialog>();
};

World& TheWorld() {
    static World w;
    return w;
}

std::string Text(vdfuzz::Bytes& in, size_t max) {
    const size_t want = in.Byte() % (max + 1);
    std::string s;
    for (size_t i = 0; i < want && in.n; ++i) {
        const uint8_t b = in.Byte();
        if (b == 0) break;
        s += b < 0x80 ? std::string(1, static_cast<char>(b)) : std::string("\xea\xb0\x80");
    }
    return s;
}

// A table file: rows of our writer, or up to kMaxRawTable bytes of the input as they are.
template <class Rows>
std::vector<uint8_t> TableBytes(vdfuzz::Bytes& in, Rows rows) {
    if (in.Byte() & 1) return rows();
    const size_t length = in.U16() % (kMaxRawTable + 1);
    std::vector<uint8_t> raw;
    for (size_t i = 0; i < length && in.n; ++i) raw.push_back(in.Byte());
    return raw;
}

std::vector<uint8_t> TitleTable(vdfuzz::Bytes& in) {
    return TableBytes(in, [&] {
        std::vector<fixture::TitleNicknameRow> rows(in.Byte() % (kMaxTitleRows + 1));
        for (fixture::TitleNicknameRow& r : rows) {
            r.id = static_cast<int16_t>(in.U16());
            r.listed = in.Byte() & 1;
            r.name = Text(in, 40);
        }
        return fixture::TitleNicknameTblFile(rows);
    });
}

std::vector<uint8_t> DungeonTable(vdfuzz::Bytes& in) {
    return TableBytes(in, [&] {
        const char* const pictures[] = {"btn_ok.spr", "no_such.spr", "", "../../etc/passwd"};
        std::vector<fixture::IndunUiRow> rows(in.Byte() % (kMaxDungeonRows + 1));
        for (fixture::IndunUiRow& r : rows) {
            r.id = in.U16();
            r.control = in.U16();
            r.group = in.Byte() & 1;
            r.groupNo = in.Byte() % 8;
            r.picture = pictures[in.Byte() % std::size(pictures)];
        }
        return fixture::IndunUiTable(rows);
    });
}

std::vector<int> LastIds(size_t count) {
    std::vector<int> ids;
    const int n = g_GUIManager.m_Dialogs.GetSize();
    for (int i = n - static_cast<int>(std::min<size_t>(count, static_cast<size_t>(n))); i < n; ++i)
        ids.push_back(g_GUIManager.m_Dialogs[i]->m_nID);
    return ids;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    World& world = TheWorld();
    vdfuzz::InFolder folder(world.cwd.Path());
    vdfuzz::Bytes in{data, size};
    for (const char16_t* file : kFiles) {
        jSprite* slot = DialogSprite(file);
        if (!slot) std::abort();
        const int frames = in.Byte() % 11;  // frame 9 of the inventory counts
        std::vector<fixture::SolidFrame> f;
        for (int i = 0; i < frames; ++i) f.push_back({in.Byte() % 64 * 8, in.Byte() % 64 * 8, 0x808080});
        if (f.empty() || !fixture::FillSolidSprite(*slot, f)) slot->Clear();
    }
    for (TB_CONVENIENTFUNCTION& r : world.records) {
        r = TB_CONVENIENTFUNCTION{};
        const int32_t entry = in.Byte();
        std::memcpy(&r.aby4[0], &entry, sizeof entry);
        r.aby4[4] = in.Byte() & 1;
        r.aby4[7] = in.Byte();
    }
    g_ConvenientPage = in.Byte() % 40;
    g_nResolution = in.Byte() % 5;
    const uint8_t objects = in.Byte();
    g_pTraGrEvent = objects & 1 ? &world.traGr : nullptr;
    g_pADRaidRanking = objects & 2 ? &world.raid : nullptr;
    g_pChaosWarAttackDialog = objects & 4 ? world.castle.get() : nullptr;

    const std::filesystem::path charts = world.cwd.Path() / "zKorea" / "Chart";
    fixture::WriteAll(charts / "tb_TitleNickName.tbl", TitleTable(in));
    fixture::WriteAll(charts / "tb_IndunUiInfo.tbl", DungeonTable(in));
    delete g_pTitleNicknameTbl;
    g_pTitleNicknameTbl = new TitleNicknameTbl;
    delete g_pIndunUiInfo;
    g_pIndunUiInfo = nullptr;

    // The sprites are the input's: the tables run without registering the files again.
    BuildGameDialogTables();
    if (g_ConvenientPageCount < 1 || g_WindowModeList.size() != static_cast<size_t>(kWindowModeCount)) std::abort();
    // The title list holds at most the loaded records.
    CGUIControl* titles = g_Dialog800100.GetControl(800101, GUI_CONTROL_LISTCONTROL);
    if (!titles || static_cast<CGUIListControl*>(titles)->GetSize() > std::max(g_pTitleNicknameTbl->Count(), 0))
        std::abort();
    // Once the dungeon window reads the table inside the build, one picture per loaded record.
    if (g_pIndunUiInfo && DungeonPictureCount() != static_cast<size_t>(std::max(g_pIndunUiInfo->Count(), 0)))
        std::abort();
    // The list ends with what the present objects build, nothing for an absent one.
    std::vector<int> end = {71687};
    if (g_pTraGrEvent) end.insert(end.end(), {71900, 71914});
    end.push_back(75041);
    if (g_pADRaidRanking) end.push_back(71965);
    if (g_pChaosWarAttackDialog) end.push_back(71987);
    if (LastIds(end.size()) != end) std::abort();

    DestroyGameDialogs();
    if (GameDialogsBuilt()) std::abort();
    for (const char16_t* file : kFiles) DialogSprite(file)->Clear();
    g_pTraGrEvent = nullptr;
    g_pADRaidRanking = nullptr;
    g_pChaosWarAttackDialog = nullptr;
    g_ConvenientPage = 0;
    g_nResolution = 0;
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    auto sprites = [](std::vector<uint8_t>& s, int frames) {
        for (size_t i = 0; i < std::size(kFiles); ++i) {
            s.push_back(static_cast<uint8_t>(frames));
            for (int f = 0; f < frames; ++f) s.insert(s.end(), {static_cast<uint8_t>(3 + f), 7});
        }
    };
    // Every sprite one frame of 40 x 40, no usable record, no feature object, empty tables.
    std::vector<uint8_t> plain;
    for (size_t i = 0; i < std::size(kFiles); ++i) plain.insert(plain.end(), {1, 5, 5});
    plain.insert(plain.end(), 128 * 3, 0);
    plain.insert(plain.end(), {0, 0, 0, 1, 0, 1, 0});
    out->push_back(plain);
    // Ten frames everywhere, five usable records, page 1, the second resolution, every object,
    // three titles (one unflagged, one without a name) and two dungeon entries of one group.
    std::vector<uint8_t> rich;
    sprites(rich, 10);
    for (int r = 0; r < 128; ++r)
        rich.insert(rich.end(), {static_cast<uint8_t>(r < 5 ? 10 + r : 0), 1, static_cast<uint8_t>(r)});
    rich.insert(rich.end(), {1, 1, 7});
    rich.insert(rich.end(), {1, 3, 1, 0, 1, 3, 'O', 'n', 'e', 2, 0, 0, 3, 'T', 'w', 'o', 3, 0, 1, 0});
    rich.insert(rich.end(), {1, 2, 1, 0, 41, 0, 1, 1, 0, 2, 0, 42, 0, 1, 1, 0});
    out->push_back(rich);
    // The objects one at a time, and raw table bytes.
    for (uint8_t objects : {1, 2, 4}) {
        std::vector<uint8_t> one = plain;
        one[one.size() - 5] = objects;
        out->push_back(one);
    }
    std::vector<uint8_t> raw;
    sprites(raw, 2);
    raw.insert(raw.end(), 128 * 3, 0);
    raw.insert(raw.end(), {0, 0, 3, 0, 16, 0});
    for (int i = 0; i < 16; ++i) raw.push_back(static_cast<uint8_t>(i * 17));
    raw.insert(raw.end(), {0, 4, 0, 1, 2, 3, 4});
    out->push_back(raw);
}
