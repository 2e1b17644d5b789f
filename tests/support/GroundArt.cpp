/*
 * Puts generated pictures where the game looks for them: the global sprite pack list, the global
 * icon map and the project's monster definitions. The constructor writes the files into a scratch
 * working folder, loads them back through the normal loaders and registers the results; the
 * destructor clears those places. Failed loads don't stop it but make Ready return false. The
 * project is held by reference and must outlive this object.
 */
#include "support/GroundArt.h"

#include <string>

#include "media/device/MediaFile.h"
#include "media/device/jSprite.h"
#include "media/jSpritePack.h"
#include "platform/FileSystem.h"
#include "support/MotionWriter.h"
#include "support/ScopedCwd.h"
#include "support/SolidSprite.h"
#include "world/jProject.h"

namespace fixture {

namespace {

// The constructor fills these slots and the destructor empties them from the same list.
constexpr int kItemPacks[] = {0, 22, 23};
// The pictures of the special drop (8,890,110-8,890,114) that a monster's drop shows once.
constexpr int kSpecialIconPack = 27;
// The digits of style 0 of the floating numbers.
constexpr int kNumberPack = 80;

// Widens byte by byte, which is right only for ASCII text.
std::u16string Wide(const std::string& s) { return std::u16string(s.begin(), s.end()); }

// Actions are numbered from 0 with one frame each, so a count of 3 gives actions 0 to 2.
std::vector<uint8_t> ActionsMotion(int actions, const std::string& name) {
    MotionRecord m;
    m.name = name;
    for (int a = 0; a < actions; ++a) m.actions.push_back({a, "a" + std::to_string(a), {Frame(4, 0)}, -1});
    return WriteMotion(m);
}

}  // namespace

GroundArt::GroundArt(jProject& project, const std::vector<SolidArt>& icons, const std::vector<SolidArt>& monsters)
    : m_project(project) {
    // Remembers whether the list was made here, because the destructor may delete only its own
    // list and must otherwise just empty the slots it used.
    if (!g_pSpritePackList) {
        g_pSpritePackList = new jSpritePackList;
        m_ownList = true;
    }
    // Must come before the writes and loads below, whose relative paths are meant for the scratch
    // folder.
    m_cwd = std::make_unique<ScopedCwd>("groundart");
    const ScopedCwd& cwd = *m_cwd;
    cwd.Dir().Write("data/OBJ/item/ground.cmo", WriteMotionPack({{0, 0, {0}, ActionsMotion(3, "item")}}));
    std::vector<PackEntryRecord> digits;
    for (int d = 0; d < 10; ++d) digits.push_back({0, 0, {d}, SimpleSprite(1, 0xFFFF, 8, 8)});
    cwd.Dir().Write("data/ui/numbers.csp", WriteSpritePack(digits));
    cwd.Dir().Write("data/ui/numbers.cmo", WriteMotionPack({{0, 0, {0}, SimpleMotion({Frame(50, 0)})}}));
    // One entry carries all five ids, so they share a single picture.
    cwd.Dir().Write("data/OBJ/item/special.csp",
                    WriteSpritePack({{0, 0, {8890110, 8890111, 8890112, 8890113, 8890114}, SimpleSprite(1, 0xFFE0, 8, 8)}}));
    for (size_t i = 0; i < monsters.size(); ++i) {
        const std::string base = "Data/OBJ/Monster/G" + std::to_string(monsters[i].id);
        cwd.Dir().Write(base + ".spr", SimpleSprite(1, Rgb565(monsters[i].rgb), monsters[i].w, monsters[i].h));
        cwd.Dir().Write(base + ".mot", ActionsMotion(11, "monster"));
    }
    // Drops file lookups remembered from before the files were written, so that the loads below
    // can find them.
    plat::fs::InvalidateCache();
    bool ok = true;
    for (int slot : kItemPacks) {
        jSpritePack pack;
        if (!pack.LoadMotions(u"data/OBJ/item/ground.cmo")) ok = false;
        g_pSpritePackList->SetPack(pack, slot);
    }
    jSpritePack numbers;
    if (!numbers.Load(u"data/ui/numbers.csp", true) || !numbers.LoadMotions(u"data/ui/numbers.cmo")) ok = false;
    g_pSpritePackList->SetPack(numbers, kNumberPack);
    jSpritePack special;
    if (!special.Load(u"data/OBJ/item/special.csp", true)) ok = false;
    g_pSpritePackList->SetPack(special, kSpecialIconPack);
    for (const SolidArt& a : icons) {
        std::unique_ptr<jSprite> s = MakeSolidSprite({{a.w, a.h, a.rgb}});
        if (!s) {
            ok = false;
            continue;
        }
        // The map gets a bare pointer while m_icons owns the sprite, so the entry must be erased
        // before the sprite is freed.
        g_mapItemIcon[a.id].pSprite = s.get();
        m_iconIds.push_back(a.id);
        m_icons.push_back(std::move(s));
    }
    if (!monsters.empty()) {
        // Any definitions the project already had are freed and replaced, not kept for later.
        delete[] project.m_pDefinitionsA;
        project.m_pDefinitionsA = new MonsterDefinitionRecord[monsters.size()];
        project.m_nDefinitionACount = static_cast<int32_t>(monsters.size());
        // The names below begin with a slash, so with this folder in front monster 7 becomes
        // ./Data/OBJ/Monster/G7.spr, the file written above.
        project.m_DataFolder = u".";
        for (size_t i = 0; i < monsters.size(); ++i) {
            MonsterDefinitionRecord& d = project.m_pDefinitionsA[i];
            const std::u16string base = Wide("/Data/OBJ/Monster/G" + std::to_string(monsters[i].id));
            d.nId = monsters[i].id;
            d.szSpriteName = (base + u".spr").c_str();
            d.szMotionName = (base + u".mot").c_str();
            d.byGround = 1;
            // Read now, while the files are there; the lists find them again by name.
            if (!project.LoadMonsterSpriteData(d.szSpriteName) || !project.LoadMonsterMotionData(d.szMotionName))
                ok = false;
        }
    }
    plat::fs::InvalidateCache();
    m_bReady = ok;
}

// The icon entries are erased here while their sprites still exist; m_icons frees those after this
// body has run.
GroundArt::~GroundArt() {
    for (int32_t id : m_iconIds) g_mapItemIcon.erase(id);
    if (m_ownList) {
        delete g_pSpritePackList;
        g_pSpritePackList = nullptr;
    } else if (g_pSpritePackList) {
        // A list that was already there stays, with empty packs in the used slots; packs set there
        // earlier are not restored.
        for (int slot : kItemPacks) g_pSpritePackList->SetPack(jSpritePack{}, slot);
        g_pSpritePackList->SetPack(jSpritePack{}, kSpecialIconPack);
        g_pSpritePackList->SetPack(jSpritePack{}, kNumberPack);
    }
    FreeOwnedArray(m_project.m_pDefinitionsA, m_project.m_nDefinitionACount);
    // Released by hand so that the cache is cleared after the scratch folder is gone, not before.
    m_cwd.reset();
    plat::fs::InvalidateCache();
}

}  // namespace fixture
