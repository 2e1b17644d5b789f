#pragma once
// The two-layer cell grid of a map, column-major (a cell is layer[column][row]).
#include <cstdint>
#include <vector>

#include "core/jString.h"
#include "world/MapCell.h"

class jMapData {
public:
    // Bytes of a grid file of the given size: two ints, then both layers.
    static int64_t FileSize(int64_t width, int64_t height) { return 8 + 72 * width * height; }

    bool Load(const char16_t* path);
    // Reads a whole grid file image; refuses (with a log line) sizes that do not match the bytes.
    bool LoadFromMemory(const uint8_t* data, size_t size);
    bool Save(const char16_t* path) const;
    std::vector<uint8_t> SaveToMemory() const;

    void Create(int width, int height);
    void CopyFrom(const jMapData& other);
    void Resize(int width, int height);
    void Free();

    MapCell* GetCell(int layer, int column, int row);
    const MapCell* GetCell(int layer, int column, int row) const;
    int GetAttr(int layer, int column, int row) const;
    int GetTileId(int layer, int column, int row) const;
    bool SetCell(int layer, int column, int row, const MapCell& cell);
    void SetTileId(int layer, int column, int row, int value);
    void SetAttr(int layer, int column, int row, int value);

    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    int GetCellCount() const { return m_nWidth * m_nHeight; }
    bool HasLayers() const { return !m_Layer[0].empty(); }

    // Keeps only what follows the last '/' or '\'.
    void SetName(const char16_t* path);
    const jString& GetName() const { return m_Name; }

private:
    std::vector<MapCell>* Layer(int layer) { return (layer == 1 || layer == 2) ? &m_Layer[layer - 1] : nullptr; }
    const std::vector<MapCell>* Layer(int layer) const {
        return (layer == 1 || layer == 2) ? &m_Layer[layer - 1] : nullptr;
    }
    bool Inside(int column, int row) const {
        return column >= 0 && column < m_nWidth && row >= 0 && row < m_nHeight;
    }

    jString m_Name;
    int m_nWidth = 0;
    int m_nHeight = 0;
    // Each layer holds width columns of height cells, one after the other.
    std::vector<MapCell> m_Layer[2];
};
