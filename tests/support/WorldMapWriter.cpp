/*
 * Turns world-map rows into table bytes and a region mask into a two-frame sprite, both returned
 * in memory. Cells meet their columns by position alone, so the column list and the cell order in
 * WorldMapEtb have to change together.
 */
#include "support/WorldMapWriter.h"

#include "support/EtbWriter.h"
#include "support/SpriteWriter.h"

namespace fixture {

WorldMapRow WorldMapPlace(int32_t id, int32_t regionClass, int32_t theme, int32_t stage, int32_t x, int32_t y,
                          std::u16string name) {
    WorldMapRow r;
    r.id = id;
    r.viewClass = r.regionClass = regionClass;
    r.theme = theme, r.stage = stage;
    r.markX = x, r.markY = y;
    r.name = std::move(name);
    r.grade = 1;
    return r;
}

std::vector<uint8_t> WorldMapEtb(const std::vector<WorldMapRow>& rows) {
    std::vector<EtbColumnSpec> cols;
    // Text columns are 7, the name, and 16 to 39, the lists: 16 fixed cells plus 5 + 5 + 14 list
    // cells make the 40.
    for (int c = 0; c < 40; ++c) cols.push_back({EtbColumnName(c), c == 7 || c >= 16 ? 2 : 0, 0, u""});
    EtbWriter w(cols);
    for (const WorldMapRow& r : rows) {
        std::vector<EtbValue> cells = {r.id,        r.viewClass, r.regionClass, r.markX,  r.markY,
                                       r.subArea,   r.parentId,  r.name,        r.theme,  r.stage,
                                       r.valueK,    r.valueL,    r.grade,       r.counts[0], r.counts[1],
                                       r.counts[2]};
        static constexpr int kSizes[3] = {5, 5, 14};
        // Short lists are padded with empty strings and long ones cut, so a row keeps 40 cells;
        // counts is written as given, not derived from the lists.
        for (int k = 0; k < 3; ++k)
            for (int e = 0; e < kSizes[k]; ++e)
                cells.push_back(e < static_cast<int>(r.lists[k].size()) ? r.lists[k][e] : std::u16string());
        w.AddRow(cells);
    }
    return w.Plain();
}

std::vector<uint8_t> WorldMaskSpriteFile(int w, int h, const std::vector<uint16_t>& mask) {
    FrameRecord picture, regions;
    picture.hasImage = regions.hasImage = true;
    picture.image = Image16(1, w, h, std::vector<uint16_t>(static_cast<size_t>(w * h), 0x4210));
    regions.image = Image16(1, w, h, mask);
    return WriteSprite("worldmap", "worldmap", {picture, regions});
}

}  // namespace fixture
