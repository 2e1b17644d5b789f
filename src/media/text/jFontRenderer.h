#pragma once
// Text renderer: each distinct string of each font is rasterised once into a 512 x 512
// page of the device's texture pool (a text item) and drawn afterwards as one quad per
// page row it occupies. Pages form a ring reused in order; items used in the running
// generation (since the last end of frame) are never overwritten.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/GfxDevice.h"

class jD3DDevice;
class jFont;

// One text quad as given to the device (kept for tests and tools that read what is drawn).
struct jTextQuad {
    int slot;
    plat::gfx::RhwVertex v[4];
    uint32_t mode;
    uint32_t colour;
};

struct jTextPage {
    jTextPage* m_pNext = nullptr;
    int m_nTexture = 0;  // pool slot; 0 = none created yet
};

struct jTextItem {
    struct Break {
        int index;   // byte index where the next segment starts
        int offset;  // pixel offset of that point from the item's start
    };
    jTextItem* m_pPrev = nullptr;
    jTextItem* m_pNext = nullptr;
    jFont* m_pFont = nullptr;
    uint32_t m_dwGeneration = 0;
    jTextPage* m_pPage = nullptr;
    int m_nX = 0, m_nY = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nFirstRowHeight = 0;
    Break m_Breaks[3] = {};
    int m_nBreaks = 0;
    std::string m_strText;
};

class jFontRenderer {
public:
    static constexpr int kPage = 512;

    explicit jFontRenderer(jD3DDevice* device);
    ~jFontRenderer();
    jFontRenderer(const jFontRenderer&) = delete;
    jFontRenderer& operator=(const jFontRenderer&) = delete;

    jTextItem* GetTextItem(const char* text, jFont* font, int* widthOut);
    void EndFrame(jFont* font);
    void DrawItem(float x, float y, float scale, uint32_t mode, uint32_t colour, const jTextItem* item);
    int GetItemHeight(const jTextItem* item) const { return item ? item->m_nHeight : 0; }
    // Marks an item as used in the running generation, so a page recycle keeps it.
    void Touch(jTextItem* item) {
        if (item) item->m_dwGeneration = m_dwGeneration;
    }
    void SetZ(float z) { m_fZ = z; }
    // Between these, only this renderer draws (the queue's flush): a texture the device holds
    // already is not set again for every quad.
    void BeginBatch() {
        m_bBatch = true;
        m_nBatchSlot = -1;
    }
    void EndBatch() { m_bBatch = false; }
    void SetQuadObserver(std::function<void(const jTextQuad&)> observer) { m_QuadObserver = std::move(observer); }

    // For tests and the benchmark.
    uint32_t GetGeneration() const { return m_dwGeneration; }
    int GetPageCount() const;
    int GetItemCount() const;
    int GetRasterizeCount() const { return m_nRasterized; }
    // Rises whenever an item is freed: what holds item pointers checks it before use.
    uint64_t GetFreedItemCount() const { return m_nItemsFreed; }
    const uint8_t* GetStaging() const { return m_Staging.data(); }
    const jTextPage* GetCurrentPage() const { return m_pCurrentPage; }

private:
    void RasterizeItem(jTextItem* item);
    std::vector<jTextItem*> EvictPage(jTextPage* page);
    void UploadRows(jFont* font, jTextPage* page, int firstRow, int lastRow);
    void DrawQuad(int slot, float x, float y, float w, float h, float u, float v, float du, float dv,
                  uint32_t mode, uint32_t colour);
    void Link(jTextItem* item);
    void Unlink(jTextItem* item);

    // Index over the item list by (font, text): a lookup gives what the walk of the list
    // would find, without comparing every live item's text each time.
    struct ItemKey {
        const jFont* font;
        std::string_view text;
        bool operator==(const ItemKey& o) const { return font == o.font && text == o.text; }
    };
    struct ItemKeyHash {
        size_t operator()(const ItemKey& k) const {
            return std::hash<std::string_view>()(k.text) ^ (std::hash<const void*>()(k.font) * 31);
        }
    };
    std::unordered_map<ItemKey, jTextItem*, ItemKeyHash> m_Index;

    jD3DDevice* m_pDevice;
    jTextPage* m_pCurrentPage;
    jTextPage* m_pGenerationStartPage;
    jTextItem* m_pItemHead = nullptr;
    uint32_t m_dwGeneration = 1;
    std::vector<uint8_t> m_Staging;
    int m_nPenX = 0, m_nRowY = 0, m_nRowHeight = 0;
    int m_nBandEnd = 0, m_nBandStart = 0;
    float m_fZ = 0.0f;
    int m_nRasterized = 0;
    uint64_t m_nItemsFreed = 0;
    bool m_bBatch = false;
    int m_nBatchSlot = -1;
    std::function<void(const jTextQuad&)> m_QuadObserver;
};
