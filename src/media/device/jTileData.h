#pragma once
// The tile image set of a map: a tile value, one image and a 32 x 32 grid of tile cells.
#include <cstdint>
#include <memory>
#include <string>

class jDib16;
class MediaFile;

class jTileData {
public:
    struct Cell {
        uint16_t id;
        uint8_t flag;
        int32_t values[8];
    };
    static constexpr int kCells = 1024;

    jTileData();
    ~jTileData();

    bool Load(const std::u16string& path);
    // The tile-set record at the file's position; false (image dropped, with a log line) when the
    // file ends inside it. A sheet whose texture cannot be made still counts as read.
    bool Read(MediaFile& file);
    void Release();
    void DrawRect(int x, int y, int left, int top, int right, int bottom, uint32_t colour);

    int32_t m_nValue = 0;
    std::unique_ptr<jDib16> m_pImage;
    Cell m_Cells[kCells];

private:
    void ResetCells(bool clearIds);
};
