#pragma once
// VD_BENCH_TABLE_BITS=512, 256 or 0 forces the width of the one-alpha table kernels for a
// benchmark's run, so the 256-bit ones can be measured on a processor that has the 512-bit
// ones; unset leaves the processor's own choice. The width asked for must be one the processor
// has, or the run stops with a message rather than measure something else.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/GfxRaster.h"

namespace benchtables {

class ForcedTableBits {
public:
    ForcedTableBits() : m_before(plat::gfx::raster::TableBits()) {
        const char* s = std::getenv("VD_BENCH_TABLE_BITS");
        if (!s || !*s) return;
        const int bits = static_cast<int>(std::strtol(s, nullptr, 10));
        plat::gfx::raster::SetTableBits(bits);
        if (plat::gfx::raster::TableBits() != bits) {
            std::fprintf(stderr, "VD_BENCH_TABLE_BITS=%s: this processor has no such table kernels\n", s);
            std::exit(2);
        }
    }
    ~ForcedTableBits() { plat::gfx::raster::SetTableBits(m_before); }
    ForcedTableBits(const ForcedTableBits&) = delete;
    ForcedTableBits& operator=(const ForcedTableBits&) = delete;

private:
    int m_before;
};

}  // namespace benchtables
