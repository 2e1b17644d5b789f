#pragma once
// Large 32-bit pictures drawn 1:1 into the RGB565 screen again and again (a background) are
// converted to RGB565 once per version of their texels, so that a draw copies the converted
// opaque runs instead of converting every texel anew. The alpha of each block of texels is
// kept beside the conversion: clear blocks are skipped, blocks between clear and opaque go
// through the blend as before.
#include <cstdint>
#include <vector>

#include "platform/GfxSurface.h"

namespace plat::gfx {

class ConvertedPicture {
public:
    static constexpr int kBlock = 16;  // texels whose alpha is classed together
    enum Class : uint8_t { kClear = 0, kOpaque = 1, kMixed = 2 };

    // The conversion of tex kept for the calling thread, or null where none is kept: formats
    // other than A8R8G8B8 and X8R8G8B8, small textures, and the first draw of a version (a
    // picture drawn once is not worth converting twice).
    static ConvertedPicture* For(const Texture& tex);

    // Texels [begin, end) of a row, whose blocks are all of one class; a row's runs follow one
    // another from texel 0 to its width, no two neighbours of one class.
    struct Run {
        int begin, end;
        Class cls;
    };
    // Row y (0 <= y < the texture's height) in RGB565, and its runs, converted on first use.
    const uint16_t* Row(int y, const std::vector<Run>*& runs);

    // Textures of fewer texels are drawn without a conversion.
    static constexpr int64_t kMinTexels = 256 * 256;

private:
    const Texture* m_tex = nullptr;
    uint64_t m_version = 0;
    int m_w = 0, m_h = 0;
    Fmt m_fmt = Fmt::Unknown;
    std::vector<uint16_t> m_px;
    std::vector<std::vector<Run>> m_runs;
    std::vector<uint8_t> m_done;  // rows converted
    uint64_t m_used = 0;         // for choosing the entry to reuse

    void Take(const Texture& tex, uint64_t version);
};

}  // namespace plat::gfx
