#pragma once
// TODO(media): stand-in for the display device's texture pool and polygon call, used by the
// text renderer until the device lands. It keeps pool textures as A4R4G4B4 texels and
// records every polygon so tests can read what would be drawn.
#include <cstdint>
#include <memory>
#include <vector>

struct jRhwVertex {
    float x, y, z, rhw, u, v;
};

class jD3DDevice {
public:
    struct Polygon {
        int slot;
        jRhwVertex v[4];
        uint32_t mode;
        uint32_t colour;
    };

    int CreatePoolTexture(int width, int height);
    void ReleasePoolTexture(int slot);
    void WritePoolPixels(int slot, const uint8_t* src, int x, int row, int width, int height, int srcPitch,
                         const uint8_t* palette);
    void SetPoolTexture(int slot);
    void DrawPolygon(const jRhwVertex* v, int count, uint32_t mode, uint32_t colour);

    // Stand-in only.
    uint16_t PoolTexel(int slot, int x, int y) const;
    int PoolTextureCount() const;
    std::vector<Polygon> m_Polygons;
    int m_nPoolLimit = 255;

private:
    struct PoolTex {
        int w = 0, h = 0;
        std::vector<uint16_t> texels;
    };
    std::unique_ptr<PoolTex> m_Pool[256];
    int m_nCurrentSlot = -1;
};
