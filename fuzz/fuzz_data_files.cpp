// The client's data files through their own loaders, from the file on disk: the enciphered
// envelope (any kind, any signature and check word), the skill count and emoticon keyword
// files, the skill data file, and the skill level and enchant-effect tables with what their
// loads build (the level index, the decoded effect rows), and the .etb files read at start-up
// by their consumers (pets, pet and help speech, the socket, select-box and cool-down sets). The first byte picks the file (and
// for the envelope the kind), the rest is its content; whatever a loader accepts is then read back through its lookups.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzFolder.h"
#include "data/CEmoticonWordTable.h"
#include "data/CFileCipher.h"
#include "data/CItemManager.h"
#include "data/DataFileKeys.h"
#include "data/M000011Tbl.h"
#include "data/SkillCountTable.h"
#include "data/StartupDataSets.h"
#include "media/EnchantEffectRow.h"
#include "platform/FileSystem.h"
#include "support/EnchantEffectWriter.h"
#include "support/EtbWriter.h"
#include "support/FixtureDir.h"
#include "support/MemoryFile.h"
#include "support/ScrambledFileWriter.h"
#include "support/TblCatalogue.h"
#include "tables/SkillTbl.h"
#include "tables/TblClasses.h"

namespace {

enum Reader : uint8_t {
    kPickEnvelope,
    kPickSkillCounts,
    kPickEmoticons,
    kPickSkillData,
    kPickSkillLevels,
    kPickEnchantEffects,
    kPickPets,
    kPickPetSay,
    kPickHelpSay,
    kPickSockets,
    kPickSelectBoxes,
    kPickSpendCool,
    kPickWeaponAccessories,
    kPicks
};

// The folder the loaders read: each file name in it is a link to one file held in memory,
// which holds the input's content, so no input reaches a disk. The tables are read from the
// working folder, which is this one only while an input runs (the fuzzer's own paths are
// relative to its own).
struct Folder {
    fixture::FixtureDir dir{"fuzzdata"};
    fixture::MemoryFile scratch;
    Folder() {
        for (const char* name : {"file.dat", "skillcnt.cnt", "M000012.spr", "M000011.spr", "tb_SkillLevel.tbl",
                                 "tb_Enchanteffect.tbl", "data.etb",
                                 "tb_WeaponAcc.tbl"})
            std::filesystem::create_symlink(scratch.Path(), dir.Path() / name);
    }
    std::u16string Path(const char* name) const { return plat::fs::PathFromUtf8((dir.Path() / name).string()); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Folder folder;
    if (size < 1) return 0;
    const uint8_t which = data[0] % kPicks;
    const std::vector<uint8_t> content(data + 1, data + size);
    folder.scratch.Write(content.data(), content.size());
    switch (which) {
    case kPickEnvelope: {
        // Every kind, and the unknown ones past them.
        const int kind = data[0] / kPicks % (kDataFileKindCount + 2);
        std::vector<uint8_t> plain;
        const bool read = CFileCipher::ReadDataFile(folder.Path("file.dat"), kind, plain);
        CFileCipher cipher;
        std::vector<uint8_t> again;
        const CFileCipher::Result r = cipher.DecryptBytes(content.data(), content.size(), kind, again);
        // The file and its bytes give one answer: the deciphered content, or the file itself
        // when it carries no signature.
        if (r == CFileCipher::Result::NotEnciphered) again = content;
        if (read != (r != CFileCipher::Result::Refused) || (read && plain != again)) std::abort();
        break;
    }
    case kPickSkillCounts: {
        SkillCountTable t;
        if (t.Load(folder.Path("skillcnt.cnt").c_str()))
            for (const SkillCountPair& p : t.Pairs())
                if (t.Find(p.skillId) == nullptr && p.skillId > 0) std::abort();
        break;
    }
    case kPickEmoticons: {
        CEmoticonWordTable t;
        if (t.Load(folder.Path("M000012.spr").c_str())) {
            for (int32_t id : {-1, 0, 1, 2, 7, 100000}) (void)t.FindById(id);
            for (const char16_t* text : {u"", u"hello :)", u"\uD55C\uAE00 ^^", u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"})
                (void)t.FindInText(text);
        }
        break;
    }
    case kPickSkillData: {
        M000011Tbl t;
        (void)t.Load(folder.Path("M000011.spr").c_str());
        break;
    }
    case kPickSkillLevels: {
        static SkillTbl skills;
        skills.m_mapLevel.clear();
        g_pSkillTbl = &skills;
        vdfuzz::InFolder in(folder.dir.Path());
        SkillLevelTbl t;
        if (t.Load())
            for (const auto& e : skills.m_mapLevel)
                if (!e.second || e.second->vecLevel.size() > 7) std::abort();
        g_pSkillTbl = nullptr;
        break;
    }
    case kPickEnchantEffects: {
        vdfuzz::InFolder in(folder.dir.Path());
        EnchantEffectTbl t;
        if (t.LoadTbl()) {
            for (int i = 0; i < t.Count(); ++i) {
                EnchantEffectRow row{};
                const auto* rec = reinterpret_cast<const uint8_t*>(t.Record(static_cast<size_t>(i)));
                if (!DecodeEnchantEffectRow(rec, kEnchantEffectRecordBytes, row)) std::abort();
                // One byte short is refused.
                if (DecodeEnchantEffectRow(rec, kEnchantEffectRecordBytes - 1, row)) std::abort();
            }
        }
        break;
    }
    case kPickPets:
    case kPickPetSay:
    case kPickHelpSay: {
        const std::u16string path = folder.Path("data.etb");
        CItemManager m;
        if (which == kPickPets) (void)m.LoadPets(path.c_str());
        if (which == kPickPetSay) (void)m.LoadPetSay(path.c_str());
        if (which == kPickHelpSay) (void)m.LoadHelpSay(path.c_str());
        break;
    }
    case kPickSockets:
    case kPickSelectBoxes:
    case kPickSpendCool: {
        const std::u16string path = folder.Path("data.etb");
        if (which == kPickSockets) (void)LoadSocketTable(path.c_str());
        if (which == kPickSelectBoxes) (void)LoadSelectBoxTable(path.c_str());
        if (which == kPickSpendCool) {
            (void)LoadSpendCoolTable(path.c_str());
            for (int32_t id : {0, 1, 2, 3, 1000}) (void)FindSpendCool(id);
        }
        break;
    }
    case kPickWeaponAccessories: {
        // The start-up list of weapon accessories, read from the table it then lets go.
        vdfuzz::InFolder in(folder.dir.Path());
        g_pWeaponAccTbl = new WeaponAccTbl;
        (void)LoadWeaponAccList();
        if (g_pWeaponAccTbl) std::abort();  // the list step always frees its table
        g_WeaponAccList.Clear();
        break;
    }
    default:
        break;
    }
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    auto add = [&](int r, const std::vector<uint8_t>& file) {
        std::vector<uint8_t> b{static_cast<uint8_t>(r)};
        b.insert(b.end(), file.begin(), file.end());
        out->push_back(b);
    };
    const std::vector<uint8_t> counts = fixture::SkillCountFile({{101, 3}, {205, 1}});
    add(kPickSkillCounts, counts);
    std::vector<EmoticonWord> lists[CEmoticonWordTable::kLists];
    EmoticonWord smile;
    smile.id = 7;
    smile.keyword[0] = u':';
    smile.keyword[1] = u')';
    smile.value1 = 3;
    lists[0].push_back(smile);
    add(kPickEmoticons, fixture::EmoticonFile(lists));
    SkillDataRec rec{};
    add(kPickSkillData, fixture::SkillDataFile({rec}));
    add(kPickSkillData, fixture::Encipher(fixture::SkillDataFile({rec}), M000011Tbl::kFileKind));
    // The envelope: each kind's enciphered form of a small file, and a plain one.
    for (int kind = 0; kind < kDataFileKindCount; ++kind)
        add(kPickEnvelope + kPicks * kind, fixture::Encipher(counts, kind, 2718u + static_cast<uint32_t>(kind)));
    add(kPickEnvelope, counts);
    for (const auto& c : fixture::TblClassCases())
        if (c.spec.file == "tb_SkillLevel.tbl") add(kPickSkillLevels, fixture::TblSpecFile(c.spec, 3, "s"));
        else if (c.spec.file == "tb_WeaponAcc.tbl") add(kPickWeaponAccessories, fixture::TblSpecFile(c.spec, 3, "s"));
    // One .etb of columns A to U, numbers and texts in turn, for each start-up consumer.
    std::vector<fixture::EtbColumnSpec> columns;
    for (char16_t c = u'A'; c <= u'U'; ++c) columns.push_back({std::u16string(1, c), (c - u'A') % 3 == 1 ? 2 : 0, 0, u""});
    fixture::EtbWriter etb(columns, 1);
    for (int32_t r = 1; r <= 3; ++r) {
        std::vector<fixture::EtbValue> cells;
        for (size_t c = 0; c < columns.size(); ++c) {
            if (columns[c].type == 2)
                cells.push_back(fixture::EtbValue{std::u16string(u"text") + char16_t(u'0' + r)});
            else
                cells.push_back(fixture::EtbValue{int32_t{r + static_cast<int32_t>(c % 4)}});
        }
        etb.AddRow(cells);
    }
    for (int pick = kPickPets; pick <= kPickSpendCool; ++pick) {
        add(pick, etb.Plain());
        add(pick, etb.Packed());
    }
    add(kPickEnchantEffects, fixture::EnchantEffectTable({{1, 0, 2, 1, 10}, {2, 1, 3, 5, 99, 1, 1.5f, 2.0f}}));
}
