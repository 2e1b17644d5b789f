#pragma once
// Layouts of drawing calls already made: the text items a call queued, where they sit
// relative to the call's anchor and in which colours. The same call again (a caption drawn
// every frame) queues the same entries without converting, parsing, measuring or looking
// items up once more. A layout holds item pointers, so it is only used while no item has
// been freed since it was recorded and its font has not grown.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct jTextItem;

struct jTextLayout {
    // One placement of a line of spans (one outline offset, the text itself, the heavier pass).
    struct Pass {
        int dx, dy;      // its anchor from the call's anchor
        int align;       // TextAlign
        int V;           // the sum of the spans' truncated widths
        float W;         // the sum of their widths before truncation
        bool bothTags;   // the text holds "{0x" and "{EN" (centred placement)
        uint32_t firstSpan, spanCount;
    };
    struct Span {
        jTextItem* item;
        uint32_t colour;
        int pen;  // offset from the pass's base
    };
    std::vector<Pass> passes;
    std::vector<Span> spans;
    float scale = 1.0f;
    int resultPass = -1;  // the pass whose width the call returns; -1: the call returns 0
    uint64_t itemsFreed = 0;
    size_t glyphs = 0;
    int fontHeight = 0;
};

class jTextLayoutCache {
public:
    static constexpr size_t kMaxLayouts = 4096;

    jTextLayout* Find(std::string_view key) {
        auto it = m_Layouts.find(key);
        return it == m_Layouts.end() ? nullptr : &it->second;
    }
    // A fresh layout for key; the cache is emptied first when it is full, which bounds it
    // for texts that change every frame.
    jTextLayout& Insert(std::string_view key) {
        if (m_Layouts.size() >= kMaxLayouts) m_Layouts.clear();
        jTextLayout& l = m_Layouts[std::string(key)];
        l = jTextLayout{};
        return l;
    }
    void Erase(std::string_view key) {
        auto it = m_Layouts.find(key);
        if (it != m_Layouts.end()) m_Layouts.erase(it);
    }
    void Clear() { m_Layouts.clear(); }
    size_t Size() const { return m_Layouts.size(); }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    std::unordered_map<std::string, jTextLayout, Hash, std::equal_to<>> m_Layouts;
};
