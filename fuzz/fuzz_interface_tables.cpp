// The two start-up builders over table files of any records, written by the table writers:
// the instance-dungeon window (any group flags and numbers, control ids and picture names)
// and the quest list copy (any quest ids, flags, numbers and texts of any length). The window
// must hold its two fixed buttons, one picture per record and buttons only on the four rows;
// the quest records must keep every text terminated inside its field, and the table is gone.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "FuzzBytes.h"
#include "FuzzFolder.h"
#include "FuzzSeeds.h"
#include "tables/PathTables.h"
#include "app/RecordTemplates.h"
#include "core/ResourceConfig.h"
#include "core/AccountGrade.h"
#include "core/ClientFolder.h"
#include "core/Edition.h"
#include "media/device/BaseSpriteSet.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "media/jSpritePack.h"
#include "platform/MessageBox.h"
#include "support/FixtureDir.h"
#include "support/InterfaceTables.h"
#include "support/IniWriter.h"
#include "support/SampleGuiSprites.h"
#include "support/SampleTables.h"
#include "support/ScopedCwd.h"
#include "support/TestDisplay.h"
#include "tables/TblClasses.h"
#include "ui/DungeonWindow.h"
#include "ui/QuestRecords.h"

namespace {

constexpr int kMaxDungeonRows = 12;
constexpr int kMaxQuestRows = 8;

struct Scene {
    Scene() {
        // Only what the two builders read: the configuration, the tables (the path table among
        // them) and the interface sprites of the one locale. The whole sample folder, every
        // locale's screens included, took the first seconds of every run.
        if (!display.Ready() || !fixture::WriteSampleConfig(cwd.Path()) || !fixture::WriteSampleCharts(cwd.Path()) ||
            !fixture::WriteGuiSprites(cwd.Path() / "zKorea"))
            std::abort();
        g_pResourceCfg = new CResourceCfg(kResourceCfgPath);
        g_pResourceCfg->CheckResourcePaths();
        LoadPathTables();
        if (!g_pResourcePathTbl) std::abort();
        g_pSpritePackList = new jSpritePackList;
        g_nAccountGrade = 1;  // the game-master notices are shown too
        // Between inputs the fuzzer's own folder is the working one: its corpus paths are relative.
        std::filesystem::current_path(home);
    }
    // Taken before the scratch folder becomes the working one.
    std::filesystem::path home = vdfuzz::StartFolder();
    fixture::ScopedCwd cwd{"fuzzui"};
    fixture::TestDisplay display{320, 240};
};

Scene& TheScene() {
    static Scene s;
    return s;
}

struct Reader : vdfuzz::Bytes {
    // A text of up to max characters: ASCII bytes as they are, others as one Korean syllable.
    std::string Text(size_t max) {
        const size_t want = static_cast<size_t>(U16()) % (max + 1);
        std::string s;
        for (size_t i = 0; i < want && n; ++i) {
            const uint8_t b = Byte();
            if (b == 0) break;
            if (b < 0x80) s.push_back(static_cast<char>(b));
            else s += "\xea\xb0\x80";
        }
        return s;
    }
};

// A table file as the builders will read it. A mutation mostly touches one of the two tables,
// so the other keeps its bytes and is not written again; a changed one is written over in
// place and cut to its length, not truncated first, as freeing and taking back its blocks on
// every input cost more than the builders themselves.
struct TableFile {
    std::filesystem::path path;
    std::vector<uint8_t> last;
    std::vector<uint8_t> source;  // the input bytes the rows of `last` were read from
    bool written = false;
    // The rows are read from [from, to) alone (a read past the input's end consumes nothing and
    // so ends the range short), so the same range gives the same rows and the same file: the
    // writers, a tenth of each input together, run only for a changed range.
    template <class Make>
    void Put(const uint8_t* from, const uint8_t* to, Make make) {
        if (written && source.size() == static_cast<size_t>(to - from) && std::equal(from, to, source.begin()))
            return;
        source.assign(from, to);
        Put(make());
    }
    void Put(const std::vector<uint8_t>& bytes) {
        if (written && bytes == last) return;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) std::abort();
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t w = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
            if (w <= 0) std::abort();
            done += static_cast<size_t>(w);
        }
        if (bytes.size() < last.size() || !written)
            if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) std::abort();
        ::close(fd);
        last = bytes;
        written = true;
    }
};

TableFile& DungeonTable() {
    static TableFile f{TheScene().cwd.Path() / "zKorea" / "Chart" / "tb_IndunUiInfo.tbl"};
    return f;
}

TableFile& QuestTable() {
    static TableFile f{TheScene().cwd.Path() / "zKorea" / "Chart" / "tb_ListQuest.tbl"};
    return f;
}

const char* const kPictures[] = {"btn_ok.spr", "no_such.spr", "", "../../etc/passwd", "BTN_OK.SPR"};

void Dungeon(Reader& in) {
    const uint8_t* const from = in.p;
    std::vector<fixture::IndunUiRow> rows(in.Byte() % (kMaxDungeonRows + 1));
    for (fixture::IndunUiRow& r : rows) {
        r.id = in.U16();
        r.control = in.U16();
        r.group = in.Byte() & 1;
        r.groupNo = in.U16();
        const uint8_t pick = in.Byte();
        r.picture = pick < 200 ? kPictures[pick % std::size(kPictures)] : in.Text(200);
    }
    DungeonTable().Put(from, in.p, [&] { return fixture::IndunUiTable(rows); });
    delete g_pIndunUiInfo;
    g_pIndunUiInfo = nullptr;
    BuildDungeonWindow();
    if (!g_pIndunUiInfo) std::abort();
    if (DungeonPictureCount() != static_cast<size_t>(std::max(g_pIndunUiInfo->Count(), 0))) std::abort();
    if (!g_Dialog37899.GetSlot(37915) || !g_Dialog37899.GetSlot(37916)) std::abort();
    int registered = 0;
    for (int i = 0; i < g_GUIManager.m_Dialogs.GetSize(); ++i) registered += g_GUIManager.m_Dialogs[i] == &g_Dialog37899;
    if (registered != 1) std::abort();
    for (int i = 0; i < g_Dialog37899.GetControlCount(); ++i) {
        const CGUIControl* c = g_Dialog37899.GetControlAt(i);
        if (c->m_nID == 37915 || c->m_nID == 37916) continue;
        if (c->m_x != 22 || c->m_y < 63 || c->m_y > 273 || (c->m_y - 63) % 70 != 0) std::abort();
    }
}

template <size_t N>
void CheckTerminated(const char16_t (&field)[N]) {
    for (char16_t c : field)
        if (c == 0) return;
    std::abort();
}

void Quests(Reader& in) {
    const uint8_t* const from = in.p;
    std::vector<fixture::ListQuestRow> rows(in.Byte() % (kMaxQuestRows + 1));
    for (fixture::ListQuestRow& r : rows) {
        r.id = in.U16();
        r.enabled = in.Byte();
        for (uint8_t& s : r.settings) s = in.Byte();
        for (uint16_t& v : r.values) v = static_cast<uint16_t>(in.U16());
        r.value = static_cast<uint16_t>(in.U16());
        r.goalKind = static_cast<int32_t>(in.U16() | in.U16() << 16);
        r.name = in.Text(100);
        for (std::string& d : r.desc) d = in.Text(400);
        r.goal = in.Text(100);
        for (std::string& m : r.more) m = in.Text(700);
    }
    QuestTable().Put(from, in.p, [&] { return fixture::ListQuestTable(rows); });
    delete g_pListQuestTbl;
    g_pListQuestTbl = new ListQuestTbl;
    CopyQuestList();
    if (g_pListQuestTbl) std::abort();
    if (g_TextEntryTable.nCount < 0 || g_TextEntryTable.nCount > kListTableEntries) std::abort();
    for (const fixture::ListQuestRow& r : rows) {
        if (r.id >= kQuestRecordSlots) continue;
        const TextEntry& e = g_TextEntryTable.entries[r.id];
        CheckTerminated(e.szTitle);
        for (const auto& t : e.aszText) CheckTerminated(t);
        CheckTerminated(g_QuestGoalTable.aszText[r.id]);
        if (e.aby[0] > 1) std::abort();
    }
}

}  // namespace

// Each input loads two tables, a picture per record and lays out a window: thousands of
// features a run, whose rare-feature search took a tenth of it.
VD_FUZZ_PLAIN_SCHEDULE()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vdfuzz::InFolder here(TheScene().cwd.Path());
    Reader in{{data, size}};
    plat::dialog::ClearRecords();
    Dungeon(in);
    Quests(in);
    return 0;
}

namespace {
void PutU16(std::vector<uint8_t>& v, int x) {
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
}
void PutText(std::vector<uint8_t>& v, const std::string& s) {
    PutU16(v, static_cast<int>(s.size()));
    v.insert(v.end(), s.begin(), s.end());
}
}  // namespace

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // Five grouped records in one group and an ungrouped one; a jump past 3 after them.
    std::vector<uint8_t> a;
    a.push_back(7);
    for (int i = 0; i < 7; ++i) {
        PutU16(a, i + 1);
        PutU16(a, 41001 + i);
        a.push_back(i == 5 ? 0 : 1);
        PutU16(a, i == 6 ? 9 : 1);
        a.push_back(0);
    }
    // Two quests: one with every text, one past the records.
    a.push_back(2);
    for (int id : {7, 4000}) {
        PutU16(a, id);
        a.push_back(1);
        for (int i = 0; i < 9; ++i) a.push_back(static_cast<uint8_t>(i + 1));
        for (int i = 0; i < 5; ++i) PutU16(a, i * 100);
        PutU16(a, 2);
        PutU16(a, 0);
        PutText(a, "Lost ring");
        for (const char* d : {"Find it.", "", "Ask the smith.", "Come back."}) PutText(a, d);
        PutText(a, "[Smith]");
        for (const char* m : {"one", "two", "", "four"}) PutText(a, m);
    }
    out->push_back(a);
    // A missing picture, then an empty quest table.
    out->push_back({1, 1, 0, 0x29, 0xA0, 0, 0, 0, 1, 0});
}
