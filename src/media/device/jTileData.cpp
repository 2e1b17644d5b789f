/*
 * Reads a map's tile image from a file and draws rectangles of it, next to a grid of cells held in
 * memory. Load opens a file and hands it to Read, which does not touch the cells; those are set by
 * the constructor and by Release.
 */
#include "media/device/jTileData.h"

#include "core/CLog.h"
#include "media/device/MediaFile.h"
#include "media/device/jDib16.h"

jTileData::jTileData() { ResetCells(false); }
jTileData::~jTileData() = default;

// Without clearIds, ids number the cells row by row: row 2, column 3 gets 2 * 32 + 3 = 67. With
// it, each id becomes 0xFFFF.
void jTileData::ResetCells(bool clearIds) {
    for (int r = 0; r < 32; ++r)
        for (int c = 0; c < 32; ++c) {
            Cell& cell = m_Cells[r * 32 + c];
            cell.id = clearIds ? 0xFFFF : static_cast<uint16_t>(r * 32 + c);  // the tile at (c, r) of a 32-wide sheet
            cell.flag = 255;
            for (int32_t& v : cell.values) v = -1;
        }
}

bool jTileData::Load(const std::u16string& path) {
    MediaFile file;
    if (!file.Open(path)) return false;
    return Read(file);
}

bool jTileData::Read(MediaFile& file) {
    auto& r = file.Reader();
    m_nValue = r.I32();
    const uint8_t flag = r.U8();
    if (r.Ok() && flag != 0) {
        m_pImage = std::make_unique<jDib16>();
        m_pImage->Read(file, true);
    }
    // Checked after the image is read, so a file that ends inside the image is refused as well.
    if (!r.Ok()) {
        g_Log.WriteW(u"tile set refused: [%s] ends inside its record", file.Path().c_str());
        m_pImage.reset();
        return false;
    }
    return true;
}

void jTileData::Release() {
    m_pImage.reset();
    ResetCells(true);
}

void jTileData::DrawRect(int x, int y, int left, int top, int right, int bottom, uint32_t colour) {
    if (m_pImage) m_pImage->DrawRect(x, y, left, top, right, bottom, colour);
}
