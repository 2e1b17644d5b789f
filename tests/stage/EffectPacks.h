#pragma once
// Sprite packs held in memory for the stage's creators: the effect packs, each one entry that
// answers every id of its range, and the interface pack 80 whose entries are the digit, symbol
// and icon pieces of the floating numbers, each a 4 x 4 picture of its own colour.
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "gui/UILoaders.h"
#include "media/CParticleManager.h"
#include "media/jSpritePack.h"
#include "platform/ByteReader.h"
#include "support/MotionWriter.h"

namespace packfix {

// Three actions of four frames of two updates each.
inline std::vector<uint8_t> ThreeActionMotion() {
    fixture::MotionRecord rec;
    rec.name = "fx";
    for (int a = 0; a < 3; ++a) {
        fixture::MotionActionRecord act;
        act.name = "a";
        for (int i = 0; i < 4; ++i) act.frames.push_back(fixture::Frame(2, 0));
        rec.actions.push_back(act);
    }
    return fixture::WriteMotion(rec);
}

// The colour of piece `entry` of pack 80 in the sprite's 1-5-5-5 pixels (opaque): no two
// entries alike, none black; and the same colour in the back buffer's 5-6-5 pixels.
inline int PieceRed(int entry) { return 4 + (entry >> 5); }
inline int PieceGreen(int entry) { return entry & 31; }
inline int PieceBlue(int entry) { return 31 - (entry & 31); }
inline uint16_t PieceColour(int entry) {
    return static_cast<uint16_t>(0x8000 | PieceRed(entry) << 10 | PieceGreen(entry) << 5 | PieceBlue(entry));
}
inline uint16_t PiecePixel(int entry) {
    const int g = PieceGreen(entry);
    return static_cast<uint16_t>(PieceRed(entry) << 11 | (g << 1 | g >> 4) << 5 | PieceBlue(entry));
}

// A pack with one entry answering every id of [first, last] (three actions of 4 x 4 frames).
inline void ReadInto(jSpritePackList& list, int slot, const std::vector<fixture::PackEntryRecord>& sprites,
                     const std::vector<fixture::PackEntryRecord>& motions) {
    const std::vector<uint8_t> csp = fixture::WriteSpritePack(sprites), cmo = fixture::WriteMotionPack(motions);
    vd::ByteReader rs(csp), rm(cmo);
    jSpritePack pack;
    pack.ReadSprites(rs, u"packfix.csp", true);
    pack.ReadMotions(rm, false);
    list.SetPack(pack, slot);
}
inline std::vector<int32_t> Ids(std::initializer_list<std::pair<int, int>> ranges) {
    std::vector<int32_t> ids;
    for (auto [first, last] : ranges)
        for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}
inline void InstallRange(jSpritePackList& list, int slot, std::vector<int32_t> ids, int copiesOf6422 = 0) {
    std::vector<fixture::PackEntryRecord> sprites = {{0, 0, ids, fixture::SimpleSprite(1)}};
    std::vector<fixture::PackEntryRecord> motions = {{0, 0, ids, ThreeActionMotion()}};
    // Kind 6422 picks an entry at random up to three past the first that holds it.
    for (int i = 0; i < copiesOf6422; ++i) {
        sprites.push_back({0, 0, {6422}, fixture::SimpleSprite(1)});
        motions.push_back({0, 0, {6422}, ThreeActionMotion()});
    }
    ReadInto(list, slot, sprites, motions);
}
// Every kind range the stage's creators use, in the slots a list leaves empty.
inline void AddEffectRanges(jSpritePackList& list) {
    const struct {
        int slot;
        std::vector<int32_t> ids;
    } packs[] = {{47, Ids({{101, 1000}})},  {41, Ids({{2001, 3000}})}, {44, Ids({{3001, 4000}, {6001, 7000}})},
                 {45, Ids({{4001, 4500}})}, {46, Ids({{5001, 5200}})}, {42, Ids({{8000, 8999}})}};
    for (const auto& p : packs)
        if (list.GetPack(p.slot)->m_vSprites.empty()) InstallRange(list, p.slot, p.ids, p.slot == 44 ? 3 : 0);
}

// Puts a list of its own into g_pSpritePackList while it lives and gives the earlier one back.
// A fixture that deletes and replaces the list meanwhile takes it over.
class ScopedPacks {
public:
    ScopedPacks() : m_pSaved(g_pSpritePackList), m_pList(new jSpritePackList) { g_pSpritePackList = m_pList; }
    ~ScopedPacks() {
        if (g_pSpritePackList != m_pList) return;
        delete m_pList;
        g_pSpritePackList = m_pSaved;
    }
    ScopedPacks(const ScopedPacks&) = delete;
    ScopedPacks& operator=(const ScopedPacks&) = delete;

    void AddRange(int slot, int first, int last) { InstallRange(*m_pList, slot, Ids({{first, last}})); }
    void AddEffectRanges() { packfix::AddEffectRanges(*m_pList); }
    // Pack 80: entries 0-117 in order, each one frame of PieceColour(entry); motion entry 0.
    void AddNumberPieces() {
        std::vector<fixture::PackEntryRecord> sprites, motions;
        for (int i = 0; i < 118; ++i) sprites.push_back({0, 0, {i}, fixture::SimpleSprite(1, PieceColour(i))});
        motions.push_back({0, 0, {0}, fixture::SimpleMotion({fixture::Frame(50, 0)})});
        ReadInto(*m_pList, 80, sprites, motions);
    }

private:
    jSpritePackList* m_pSaved;
    jSpritePackList* m_pList;
};

// One piece of a floating number in a particle manager: its pack-80 entry (-1 for another
// picture), place and speeds, in the order made.
struct NumberPiece {
    int entry;
    float x, y, vx, vy;
};

inline std::vector<NumberPiece> NumberPieces(CParticleManager& particles) {
    std::vector<NumberPiece> out;
    auto& list = particles.Layer(0);
    list.First();
    for (int i = 0; i < list.Count(); ++i) {
        tagPARTICLELIST* b = list.Next();
        if (!b || b->particles[0].kind != 1002) continue;
        const tagPARTICLE& p = b->particles[0];
        int entry = -1;
        for (int k = 0; k < 118 && entry < 0; ++k)
            if (GetUIPackSprite(k) == p.sprite) entry = k;
        out.push_back({entry, p.x, p.y, p.vx, p.vy});
    }
    return out;
}

}  // namespace packfix
