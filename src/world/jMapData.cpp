/*
 * Holds the two layers of map cells and converts them to and from the bytes of a grid file. Both
 * layers share one width and height, and lookups go through GetCell, which refuses another layer
 * number or a cell off the grid; the getters then give -1 and the setters change nothing. Load
 * reads the file whole and passes it to LoadFromMemory, which empties the old grid before it
 * checks the new bytes, so refused bytes leave no cells.
 */
#include "world/jMapData.h"

#include <cstring>

#include "platform/ByteReader.h"
#include "core/CLog.h"
#include "platform/FileSystem.h"

namespace {
// A grid larger than this is no map of this game; its file would be hundreds of megabytes.
constexpr int64_t kMaxCells = 4 * 1024 * 1024;
// Each side stays small enough for its pixel extent (32 per cell) to fit an int.
constexpr int32_t kMaxSideMapData = 65536;
}  // namespace

void jMapData::SetName(const char16_t* path) {
    const char16_t* base = path;
    for (const char16_t* p = path; p && *p; ++p)
        if (*p == u'/' || *p == u'\\') base = p + 1;
    // A null path skips the loop and ends as the empty name, as does a path that ends in a
    // separator.
    m_Name.Set(base ? base : u"");
}

void jMapData::Free() {
    m_Layer[0].clear();
    m_Layer[0].shrink_to_fit();
    m_Layer[1].clear();
    m_Layer[1].shrink_to_fit();
    m_nWidth = m_nHeight = 0;
}

void jMapData::Create(int width, int height) {
    Free();
    // A refused size leaves the grid empty with both sides 0. The product is taken in 64 bits
    // because 65536 x 65536 would overflow an int.
    if (width <= 0 || height <= 0 || width > kMaxSideMapData || height > kMaxSideMapData || int64_t(width) * height > kMaxCells)
        return;
    m_nWidth = width;
    m_nHeight = height;
    m_Layer[0].assign(size_t(width) * height, MapCell());
    m_Layer[1].assign(size_t(width) * height, MapCell());
}

void jMapData::CopyFrom(const jMapData& other) {
    if (&other == this) return;
    Create(other.m_nWidth, other.m_nHeight);
    // Create turns a 0 x 5 grid, which LoadFromMemory accepts, into 0 x 0; the sides then differ
    // and there are no cells to copy.
    if (m_nWidth == other.m_nWidth && m_nHeight == other.m_nHeight) {
        m_Layer[0] = other.m_Layer[0];
        m_Layer[1] = other.m_Layer[1];
    }
}

// Copies the overlap into a new grid because a cell's index depends on the height: cell (1, 0) is
// at 10 with 10 rows, at 20 with 20. Added cells keep their default value; a refused size leaves
// the grid empty.
void jMapData::Resize(int width, int height) {
    jMapData grown;
    grown.Create(width, height);
    for (int layer = 1; layer <= 2; ++layer)
        for (int c = 0; c < m_nWidth && c < grown.m_nWidth; ++c)
            for (int r = 0; r < m_nHeight && r < grown.m_nHeight; ++r)
                *grown.GetCell(layer, c, r) = *GetCell(layer, c, r);
    m_nWidth = grown.m_nWidth;
    m_nHeight = grown.m_nHeight;
    m_Layer[0].swap(grown.m_Layer[0]);
    m_Layer[1].swap(grown.m_Layer[1]);
}

MapCell* jMapData::GetCell(int layer, int column, int row) {
    auto* l = Layer(layer);
    if (!l || l->empty() || !Inside(column, row)) return nullptr;
    return &(*l)[size_t(column) * m_nHeight + row];
}

const MapCell* jMapData::GetCell(int layer, int column, int row) const {
    return const_cast<jMapData*>(this)->GetCell(layer, column, row);
}

int jMapData::GetAttr(int layer, int column, int row) const {
    const MapCell* c = GetCell(layer, column, row);
    return c ? c->cAttr : -1;
}

int jMapData::GetTileId(int layer, int column, int row) const {
    const MapCell* c = GetCell(layer, column, row);
    return c ? c->sTileId : -1;
}

bool jMapData::SetCell(int layer, int column, int row, const MapCell& cell) {
    MapCell* c = GetCell(layer, column, row);
    if (!c) return false;
    std::memcpy(c, &cell, sizeof(MapCell));
    return true;
}

void jMapData::SetTileId(int layer, int column, int row, int value) {
    if (MapCell* c = GetCell(layer, column, row)) c->sTileId = static_cast<int16_t>(value);
}

void jMapData::SetAttr(int layer, int column, int row, int value) {
    if (MapCell* c = GetCell(layer, column, row)) c->cAttr = static_cast<int8_t>(value);
}

bool jMapData::LoadFromMemory(const uint8_t* data, size_t size) {
    Free();
    vd::ByteReader r(data, size);
    const int32_t w = r.I32();
    const int32_t h = r.I32();
    if (r.Failed()) {
        g_Log.Write("grid file refused: %zu bytes are too short for its size", size);
        return false;
    }
    // No partial grid: the dimensions must account for exactly the bytes of the file.
    if (w < 0 || h < 0 || w > kMaxSideMapData || h > kMaxSideMapData || int64_t(w) * h > kMaxCells || FileSize(w, h) != int64_t(size)) {
        g_Log.Write("grid file refused: %d x %d cells do not match its %zu bytes", w, h, size);
        return false;
    }
    // Create would set both sides to 0, so the stored sides are kept here and the layers stay
    // empty.
    if (w == 0 || h == 0) {
        m_nWidth = w;
        m_nHeight = h;
        return true;
    }
    Create(w, h);
    // FileSize counts 72 bytes for the two cells of a position, so these copies stay within the
    // data only while a MapCell is 36 bytes.
    const size_t n = size_t(w) * h;
    for (int layer = 0; layer < 2; ++layer)
        std::memcpy(m_Layer[layer].data(), data + 8 + layer * n * sizeof(MapCell), n * sizeof(MapCell));
    return true;
}

// The name changes even if the load fails. An empty path keeps the old cells; an unreadable file
// loses them.
bool jMapData::Load(const char16_t* path) {
    SetName(path);
    if (!path || !*path) return false;
    Free();
    std::vector<uint8_t> bytes;
    if (!plat::fs::ReadAll(path, bytes)) return false;
    return LoadFromMemory(bytes.data(), bytes.size());
}

std::vector<uint8_t> jMapData::SaveToMemory() const {
    std::vector<uint8_t> out(size_t(FileSize(m_nWidth, m_nHeight)));
    std::memcpy(out.data(), &m_nWidth, 4);
    std::memcpy(out.data() + 4, &m_nHeight, 4);
    const size_t n = size_t(m_nWidth) * m_nHeight;
    for (int layer = 0; layer < 2; ++layer)
        if (!m_Layer[layer].empty())
            std::memcpy(out.data() + 8 + layer * n * sizeof(MapCell), m_Layer[layer].data(), n * sizeof(MapCell));
    return out;
}

bool jMapData::Save(const char16_t* path) const {
    if (m_Layer[0].empty() || !path || !*path) return false;
    return plat::fs::WriteAll(path, SaveToMemory());
}
