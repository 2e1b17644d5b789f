/*
 * Groups the items by pack slot, writes a sprite pack and a motion pack for each slot into a
 * scratch folder, and loads them into a new pack list that replaces the global one. Each sprite
 * and motion is then fetched once while the scratch folder is still the working folder. A failure
 * on the way clears the ready flag and does not stop the rest.
 */
#include "support/AvatarPacks.h"

#include <filesystem>
#include <string>

#include "media/PackLookup.h"
#include "media/jSpritePack.h"
#include "platform/FileSystem.h"
#include "support/MotionWriter.h"

namespace fixture {

namespace {

// 32 actions of two frames: every action a player may be put in draws the solid frame, its
// layer in the given draw pass.
std::vector<uint8_t> BodyMotion(int16_t pass) {
    MotionRecord rec;
    rec.name = "body";
    for (int a = 0; a < 32; ++a) {
        MotionActionRecord act;
        act.name = "a";
        act.frames.push_back(Frame(4, 0, 0, 0, pass));
        act.frames.push_back(Frame(4, 0, 0, 0, pass));
        rec.actions.push_back(act);
    }
    return WriteMotion(rec);
}

// Cuts each character to one byte, which is right for plain ASCII paths.
std::string Narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

}  // namespace

ScopedAvatarPacks::ScopedAvatarPacks(const std::vector<AvatarPackItem>& items) {
    std::map<int, std::vector<PackEntryRecord>> sprites, motions;
    for (const AvatarPackItem& it : items) {
        sprites[it.slot].push_back({0, 0, {it.id}, SimpleSprite(1, it.pixel, it.w, it.h)});
        motions[it.slot].push_back({0, 0, {it.id}, BodyMotion(it.pass)});
    }
    m_pList = std::make_unique<jSpritePackList>();
    m_bReady = true;
    std::error_code ec;
    const std::filesystem::path previous = std::filesystem::current_path(ec);
    // The pack paths are relative, so they resolve into the scratch folder from here until the
    // previous folder is put back.
    std::filesystem::current_path(m_dir.Path(), ec);
    for (auto& [slot, list] : sprites) {
        const std::u16string csp = GetPackSpritePath(slot);
        std::u16string cmo = csp.substr(0, csp.size() - 4) + u".cmo";
        std::string path = Narrow(csp);
        if (path.rfind("./", 0) == 0) path = path.substr(2);
        m_dir.Write(path, WriteSpritePack(list));
        m_dir.Write(path.substr(0, path.size() - 4) + ".cmo", WriteMotionPack(motions[slot]));
        // Drops what the file layer remembers, so that the two files just written are found by the
        // load below.
        plat::fs::InvalidateCache();
        jSpritePack pack;
        if (!pack.Load(csp.c_str(), false) || !pack.LoadMotions(cmo.c_str())) {
            m_bReady = false;
            continue;
        }
        m_pList->SetPack(pack, slot);
    }
    m_pPrevious = g_pSpritePackList;
    g_pSpritePackList = m_pList.get();
    // Every sprite read now, while its pack file is found: later lookups read no file.
    for (const AvatarPackItem& it : items)
        if (!GetAvatarSprite(it.id) || !GetAvatarMotion(it.id)) m_bReady = false;
    plat::fs::InvalidateCache();
    std::filesystem::current_path(previous, ec);
    plat::fs::InvalidateCache();
}

// The body runs before the members are destroyed, so the global leaves the list before the list is
// deleted. Nested scopes must end in reverse order.
ScopedAvatarPacks::~ScopedAvatarPacks() { g_pSpritePackList = m_pPrevious; }

}  // namespace fixture
