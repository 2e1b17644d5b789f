#include "core/ThaiWordBreak.h"

#include <array>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/ByteReader.h"
#include "core/CLog.h"
#include "platform/FileSystem.h"

namespace {

// Byte ranges of each class word.
struct ClassRow {
    uint8_t lo, hi;
    uint32_t word;
};
constexpr ClassRow kClassRows[] = {
    {0xE6, 0xE6, 0x1},       {0x28, 0x28, 0x10},      {0x3C, 0x3C, 0x10},      {0x5B, 0x5B, 0x10},
    {0x7B, 0x7B, 0x10},      {0x29, 0x29, 0x20},      {0x3E, 0x3E, 0x20},      {0x5D, 0x5D, 0x20},
    {0x7D, 0x7D, 0x20},      {0x3F, 0x3F, 0x40},      {0x81, 0x84, 0x101},     {0xD4, 0xD9, 0x101},
    {0xFB, 0xFD, 0x101},     {0xCF, 0xCF, 0x201},     {0x21, 0x27, 0x400},     {0x2A, 0x2D, 0x400},
    {0x2F, 0x2F, 0x400},     {0x3A, 0x3B, 0x400},     {0x3D, 0x3D, 0x400},     {0x40, 0x40, 0x400},
    {0x5C, 0x5C, 0x400},     {0x5E, 0x60, 0x400},     {0x7C, 0x7C, 0x400},     {0x7E, 0x7E, 0x400},
    {0x85, 0x85, 0x400},     {0x95, 0x97, 0x400},     {0xDC, 0xDC, 0x400},     {0xDF, 0xDF, 0x400},
    {0xEF, 0xEF, 0x400},     {0xF9, 0xFA, 0x400},     {0x2E, 0x2E, 0x404},     {0x91, 0x91, 0x414},
    {0x93, 0x93, 0x414},     {0x92, 0x92, 0x424},     {0x94, 0x94, 0x424},     {0xE0, 0xE4, 0x1001},
    {0xD0, 0xD0, 0x2001},    {0xD2, 0xD3, 0x2001},    {0xE5, 0xE5, 0x2001},    {0x8A, 0x8A, 0x4101},
    {0x8F, 0x8F, 0x4101},    {0x98, 0x9A, 0x4101},    {0x9F, 0x9F, 0x4101},    {0xD1, 0xD1, 0x4101},
    {0xDA, 0xDA, 0x4101},    {0xE7, 0xE7, 0x4101},    {0xEC, 0xEE, 0x4101},    {0x86, 0x89, 0x8101},
    {0x8B, 0x8E, 0x8101},    {0x9B, 0x9E, 0x8101},    {0xE8, 0xEB, 0x8101},    {0xF0, 0xF8, 0x10001},
    {0x30, 0x39, 0x10002},   {0x80, 0x80, 0x20001},   {0x90, 0x90, 0x20001},   {0xA1, 0xCE, 0x20001},
    {0x41, 0x5A, 0x100002},  {0x61, 0x7A, 0x200002},  {0x20, 0x20, 0x1000000}, {0xA0, 0xA0, 0x1000000},
    {0xDB, 0xDB, 0x2000000},
};

constexpr std::array<uint32_t, 256> MakeClassTable() {
    std::array<uint32_t, 256> t{};
    for (const ClassRow& r : kClassRows)
        for (int b = r.lo; b <= r.hi; ++b) t[static_cast<size_t>(b)] = r.word;
    return t;
}
constexpr std::array<uint32_t, 256> kClass = MakeClassTable();

enum : uint32_t {
    kThai = 0x1,
    kLatin = 0x2,
    kOpen = 0x10,
    kClose = 0x20,
    kQuestion = 0x40,
    kCombining = 0x100,
    kPunct = 0x400,
    kLeadVowel = 0x1000,
    kFollowVowel = 0x2000,
    kDigit = 0x10000,
};

constexpr int kHeaderBytes = 280;
constexpr int kMaxCandidates = 99;
constexpr int kMaxSegment = 255;
constexpr int kTextEndScore = 1000;
// A word list far larger than any real one is refused rather than allocated.
constexpr uint32_t kMaxDictionaryBytes = 64u << 20;

std::mutex g_loadMutex;
std::vector<uint8_t> g_dict;  // the trie; empty while none is loaded
bool g_loaded = false;

bool IsThaiStart(uint8_t b) {
    return (b >= 0xA1 && b <= 0xCE) || b == 0xD1 || (b >= 0xD3 && b <= 0xDA) || (b >= 0xE7 && b <= 0xEE);
}

// The trie, every read bounded to the block: whatever lies outside counts as the end of a list.
class Trie {
public:
    explicit Trie(const std::vector<uint8_t>& block) : m_p(block.data()), m_n(block.size()) {}
    struct Entry {
        bool end;       // end of the list (or outside the block)
        uint32_t record;
    };
    Entry At(size_t list) const {
        if (list + 3 > m_n) return {true, 0};
        const uint8_t b = m_p[list];
        if (b & 0x40) return {true, 0};
        return {false, (uint32_t(b & 0x3F) << 16) | (uint32_t(m_p[list + 1]) << 8) | m_p[list + 2]};
    }
    bool Has(size_t off) const { return off < m_n; }
    uint8_t Byte(size_t off) const { return off < m_n ? m_p[off] : 0; }
    // The first byte of a list with bit 0x80: the characters walked so far form a word.
    bool WordEnds(size_t list) const { return list < m_n && (m_p[list] & 0x80); }

private:
    const uint8_t* m_p;
    size_t m_n;
};

// A walk through the trie from the root list, shared by the breaker and the matcher.
struct Walker {
    const Trie& trie;
    size_t list = 0;
    enum class Step { ListEnd, Stopped, Moved };

    // One dictionary step for the text at q (q < end): takes entries of the current list
    // until a record matches the byte (then q moves over what matched) or the walk ends.
    // onChar(word, at) hears of every matched character; word is set where the dictionary
    // marks a word end after it (the chain flag or the word-end bit of the next list).
    template <typename OnChar>
    Step Take(const uint8_t*& q, const uint8_t* end, OnChar&& onChar) {
        for (;;) {
            const Trie::Entry e = trie.At(list);
            if (e.end) return Step::ListEnd;
            list += 3;
            const size_t r = e.record;
            if (!trie.Has(r)) return Step::Stopped;
            const uint8_t head = trie.Byte(r);
            if (head >= 0x20) {  // single-character record
                if (head < *q) continue;
                if (head > *q) return Step::Stopped;
                list = r + 1;
                onChar(trie.WordEnds(list), q);
                ++q;
                return Step::Moved;
            }
            // Chain record of head characters, each perhaps followed by a flag byte.
            size_t pos = r + 1;
            if (!trie.Has(pos) || trie.Byte(pos) != *q) continue;  // another first character
            for (int i = 0; i < head; ++i) {
                if (!trie.Has(pos) || q >= end || trie.Byte(pos) != *q) return Step::Stopped;
                ++pos;
                const uint8_t* matched = q;
                ++q;
                uint8_t flag = 0;
                if (trie.Has(pos) && trie.Byte(pos) < 0x20) flag = trie.Byte(pos++);
                onChar((flag & 0x02) != 0, matched);
                if (flag & 0x04) {
                    list = pos;
                    break;
                }
            }
            return Step::Moved;
        }
    }
};

uint8_t NextByte(const uint8_t* q, const uint8_t* end) { return q + 1 < end ? q[1] : 0; }

int MatchLength(const Trie& trie, const uint8_t* p, const uint8_t* end) {
    if (p >= end || *p == 0) return kTextEndScore;
    int best = 0, count = 0;
    Walker w{trie};
    while (p < end && *p) {
        const Walker::Step st = w.Take(p, end, [&](bool word, const uint8_t*) {
            ++count;
            if (word) best = count;
        });
        if (st == Walker::Step::Moved) continue;
        // Reaching the end of a list takes what was walked as the word.
        if (st == Walker::Step::ListEnd) best = count;
        break;
    }
    return best;
}

// Appends a unit of s bytes as a new segment (split at 255 bytes) or onto the last one.
struct Segments {
    uint8_t* out;
    int capacity;
    int count = 0;
    bool full = false;
    void Add(int s, bool join) {
        if (join && count > 0) {
            const int room = kMaxSegment - out[count - 1];
            const int take = s < room ? s : room;
            out[count - 1] = static_cast<uint8_t>(out[count - 1] + take);
            s -= take;
        }
        while (s > 0 && !full) {
            const int take = s < kMaxSegment ? s : kMaxSegment;
            out[count++] = static_cast<uint8_t>(take);
            s -= take;
            if (count >= capacity) {
                // The segment that filled the array is dropped and the array closed.
                out[count - 1] = 0;
                full = true;
            }
        }
    }
};

int ChooseLength(const Trie& trie, const uint8_t* cur, const uint8_t* end, const int* cand, int n) {
    if (n == 0) return 1;
    if (n == 1 && MatchLength(trie, cur + cand[0], end) == 0) {
        const int L = cand[0];
        for (int j = 1; j < L; ++j)
            if (j + MatchLength(trie, cur + j, end) > L) return j;
        return L;
    }
    int best = 0, bestMax = 0, s = cand[n - 1];
    for (int i = n - 1; i >= 0; --i) {
        const int L = cand[i];
        const int m = MatchLength(trie, cur + L, end);
        const int t = L + m;
        const int mx = L > m ? L : m;
        if (t > best || (t == best && mx <= bestMax)) {
            best = L + (m > 1 ? m : 1);
            bestMax = mx;
            s = L;
        }
    }
    return s;
}

// The unit that starts with a Thai-start byte at cur. A Latin letter, bracket, control byte
// or blank ends it at once with the walked length; otherwise the candidates decide.
int ThaiUnit(const Trie& trie, const uint8_t* text, const uint8_t* cur, const uint8_t* end) {
    int cand[kMaxCandidates];
    int n = 0;
    int s = 0;
    Walker w{trie};
    const uint8_t* q = cur;
    while (q < end && *q) {
        const uint8_t b = *q;
        const uint32_t c = kClass[b];
        if ((c & kThai) || (b == '.' && s > 0 && q[-1] >= 0x80)) {
            const Walker::Step st = w.Take(q, end, [&](bool word, const uint8_t* at) {
                ++s;
                if (word && !(kClass[NextByte(at, end)] & kCombining) && n < kMaxCandidates) cand[n++] = s;
            });
            if (st != Walker::Step::Moved) break;
            continue;
        }
        if ((c & kLatin) || (c & (kOpen | kClose | kQuestion)) || b < 0x20) return s;
        if (b == 0x20) {
            ++s;
            ++q;
            if (q < end && *q == 0xE6 && q - text > 1 && (kClass[q[-2]] & kThai)) {
                ++s;
                ++q;
            }
            while (q < end && *q == 0x20) {
                ++s;
                ++q;
            }
            return s;
        }
        ++s;  // punctuation and the like stays in the unit
        ++q;
    }
    s = ChooseLength(trie, cur, end, cand, n);
    if (s == 1 && (kClass[*cur] & kThai) && cur + 1 < end && cur[1] != 0xEC)
        while (cur + s < end && (kClass[cur[s]] & (kFollowVowel | kCombining))) ++s;
    return s;
}

}  // namespace

const uint32_t g_ThaiClass[256] = {
#define VD_ROW(i) kClass[i], kClass[i + 1], kClass[i + 2], kClass[i + 3], kClass[i + 4], kClass[i + 5], kClass[i + 6], kClass[i + 7]
    VD_ROW(0),   VD_ROW(8),   VD_ROW(16),  VD_ROW(24),  VD_ROW(32),  VD_ROW(40),  VD_ROW(48),  VD_ROW(56),
    VD_ROW(64),  VD_ROW(72),  VD_ROW(80),  VD_ROW(88),  VD_ROW(96),  VD_ROW(104), VD_ROW(112), VD_ROW(120),
    VD_ROW(128), VD_ROW(136), VD_ROW(144), VD_ROW(152), VD_ROW(160), VD_ROW(168), VD_ROW(176), VD_ROW(184),
    VD_ROW(192), VD_ROW(200), VD_ROW(208), VD_ROW(216), VD_ROW(224), VD_ROW(232), VD_ROW(240), VD_ROW(248),
#undef VD_ROW
};

namespace {
// Checks the header of an image of fileSize bytes; the data block's size, or 0 when refused.
uint32_t CheckHeader(const uint8_t (&header)[kHeaderBytes], int64_t fileSize) {
    vd::ByteReader r(header, sizeof header);
    r.Skip(260);
    const uint32_t a = r.U32(), b = r.U32(), c = r.U32(), size = r.U32();
    if (static_cast<uint64_t>(c) != static_cast<uint64_t>(b) + 2ull * a) {
        g_Log.Write("dict.lex: header check failed (A %u, B %u, C %u)", a, b, c);
        return 0;
    }
    if (size == 0 || size > kMaxDictionaryBytes || fileSize < kHeaderBytes + static_cast<int64_t>(size)) {
        g_Log.Write("dict.lex: data block of %u bytes does not fit the file of %lld bytes", size,
                    static_cast<long long>(fileSize));
        return 0;
    }
    return size;
}

void ThaiWordBreakInstall(std::vector<uint8_t>&& block) {
    g_dict = std::move(block);
    g_loaded = true;
}
}  // namespace

bool LoadThaiDictionary() {
    std::lock_guard lk(g_loadMutex);
    if (g_loaded) return true;
    plat::fs::File f;
    if (!f.Open(std::u16string_view(u"dict.lex"), plat::fs::Mode::ReadBin)) {
        LogMissingFile(u"dict.lex", "Thai text is broken into lines without the word list");
        return false;
    }
    uint8_t header[kHeaderBytes];
    if (f.Read(header, sizeof header) != kHeaderBytes) {
        g_Log.Write("dict.lex: short header");
        return false;
    }
    const uint32_t size = CheckHeader(header, f.Size());
    if (!size) return false;
    std::vector<uint8_t> block(size);
    size_t got = 0;
    while (got < size) {
        const int n = f.Read(block.data() + got, size - got);
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    if (got != size) {
        g_Log.Write("dict.lex: short read (%zu of %u bytes)", got, size);
        return false;
    }
    ThaiWordBreakInstall(std::move(block));
    return true;
}

bool LoadThaiDictionaryImage(const uint8_t* data, size_t size) {
    std::lock_guard lk(g_loadMutex);
    g_dict.clear();
    g_loaded = false;
    if (!data || size < static_cast<size_t>(kHeaderBytes)) return false;
    uint8_t header[kHeaderBytes];
    std::memcpy(header, data, kHeaderBytes);
    const uint32_t block = CheckHeader(header, static_cast<int64_t>(size));
    if (!block) return false;
    ThaiWordBreakInstall(std::vector<uint8_t>(data + kHeaderBytes, data + kHeaderBytes + block));
    return true;
}

void UnloadThaiDictionary() {
    std::lock_guard lk(g_loadMutex);
    g_dict.clear();
    g_dict.shrink_to_fit();
    g_loaded = false;
}

bool IsThaiDictionaryLoaded() {
    std::lock_guard lk(g_loadMutex);
    return g_loaded;
}

int ThaiMatchLength(const uint8_t* p, const uint8_t* end) {
    if (!p || !end) return 0;
    return MatchLength(Trie(g_dict), p, end);
}

bool ThaiMustJoin(uint8_t a, uint8_t b) {
    const uint32_t ca = kClass[a], cb = kClass[b];
    if (a == 0xDD) return true;
    if ((ca & kThai) && (cb & (kFollowVowel | kCombining))) return true;
    if (b == 0x20) return true;
    if (a == 0x20) return false;
    if ((cb & kOpen) && !(ca & kOpen)) return false;
    if (cb & (kClose | kQuestion)) return true;
    if (ca & kOpen) return true;
    if ((ca & kLeadVowel) && (cb & kThai)) return true;
    if ((ca & kPunct) && (cb & (kLatin | kDigit))) return true;
    if (cb & kPunct) return true;
    return false;
}

int ThaiWordBreak(const char* textIn, int length, uint8_t* out, int capacity) {
    if (!out || capacity <= 0) return 0;
    out[0] = 0;
    if (!textIn) return 0;
    if (!LoadThaiDictionary()) return 0;
    const auto* text = reinterpret_cast<const uint8_t*>(textIn);
    const size_t n = length > 0 ? static_cast<size_t>(length) : std::strlen(textIn);
    if (n == 0) return 0;
    const uint8_t* end = text + n;
    const Trie trie(g_dict);
    Segments seg{out, capacity};
    const uint8_t* cur = text;
    while (cur < end && !seg.full) {
        int s = IsThaiStart(*cur) ? ThaiUnit(trie, text, cur, end) : 1;
        if (s < 1) s = 1;  // a unit always moves the walk on
        if (cur + s > end) s = static_cast<int>(end - cur);
        bool join;
        if (cur == text) {
            join = false;
        } else {
            const uint8_t a = cur[-1], b = *cur;
            if (ThaiMustJoin(a, b))
                join = true;
            else if (!(kClass[a] & kClass[b]))
                join = false;
            else if (s == 1 && !(kClass[b] & kOpen) && !((kClass[b] & kLeadVowel) && cur + 1 < end && (kClass[cur[1]] & kThai)))
                join = true;
            else
                join = seg.count > 0 && out[seg.count - 1] == 1;
        }
        seg.Add(s, join);
        cur += s;
    }
    if (seg.full) return capacity;
    out[seg.count] = 0;
    return seg.count;
}
