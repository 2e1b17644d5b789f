/*
 * Holds a player's emoticon bindings in memory, converts them to and from a fixed binary layout,
 * and searches them by id or by text. Load and Save build the account's path with PathFor and
 * leave the layout to LoadBytes and SaveBytes, which must stay mirror images of each other.
 * Searches go through lists 0 to 3 in order and return copies, so changing a result does not
 * change the table. FindByText looks for shortcuts inside a typed line with the help of a
 * temporary index, while IsTextFree compares whole texts.
 */
#include "game/EmoticonKeyTable.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>

#include "platform/ByteReader.h"
#include "core/CLog.h"
#include "platform/FileSystem.h"

EmoticonKeyTable g_EmoticonKeyTable;

namespace {

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }

// The runtime's case rule for these comparisons: ASCII letters only.
char16_t Fold(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

std::u16string Folded(const char16_t* s, size_t n) {
    std::u16string out(s, n);
    for (char16_t& c : out) c = Fold(c);
    return out;
}

size_t Units(const char16_t* s) {
    size_t n = 0;
    while (s[n]) ++n;
    return n;
}

// Appends the UTF-8 bytes of one code point as %XX each.
void AppendEscaped(std::u16string& out, char32_t cp) {
    // Four bytes are enough for any code point. U+00E9 takes the second branch: 0xC0 | 3 is C3 and
    // 0x80 | 0x29 is A9, so "%C3%A9" is appended.
    uint8_t b[4];
    int n = 0;
    if (cp < 0x80) {
        b[n++] = static_cast<uint8_t>(cp);
    } else if (cp < 0x800) {
        b[n++] = static_cast<uint8_t>(0xC0 | cp >> 6);
        b[n++] = static_cast<uint8_t>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        b[n++] = static_cast<uint8_t>(0xE0 | cp >> 12);
        b[n++] = static_cast<uint8_t>(0x80 | (cp >> 6 & 0x3F));
        b[n++] = static_cast<uint8_t>(0x80 | (cp & 0x3F));
    } else {
        b[n++] = static_cast<uint8_t>(0xF0 | cp >> 18);
        b[n++] = static_cast<uint8_t>(0x80 | (cp >> 12 & 0x3F));
        b[n++] = static_cast<uint8_t>(0x80 | (cp >> 6 & 0x3F));
        b[n++] = static_cast<uint8_t>(0x80 | (cp & 0x3F));
    }
    static constexpr char16_t kHex[] = u"0123456789ABCDEF";
    for (int i = 0; i < n; ++i) {
        out += u'%';
        out += kHex[b[i] >> 4];
        out += kHex[b[i] & 15];
    }
}

// Appends the four bytes as they lie in this machine's memory, so the file's byte order is that of
// the machine.
void PutInt(std::vector<uint8_t>& out, int32_t v) {
    uint8_t b[4];
    std::memcpy(b, &v, 4);
    out.insert(out.end(), b, b + 4);
}

}  // namespace

EmoticonCheat::EmoticonCheat(int32_t id, const char16_t* text) : m_nEmoticonId(id) { SetText(text); }

void EmoticonCheat::SetText(const char16_t* text) {
    // The whole array is zeroed, not just terminated, because operator== compares all of its
    // bytes.
    std::memset(m_szText, 0, sizeof m_szText);
    if (!text) return;
    size_t n = 0;
    while (n < kTextUnits - 1 && text[n]) ++n;
    // The loop stopped at the limit with text left over. If unit 11 is the first half of a
    // surrogate pair, it is dropped too: ten letters followed by an emoji keep just the ten
    // letters.
    if (n == kTextUnits - 1 && text[n] && IsHighSurrogate(text[n - 1])) --n;
    std::memcpy(m_szText, text, n * sizeof(char16_t));
}

// The bound matters because m_szText is public: an array filled to its last unit has no
// terminator, and its length is then 12.
size_t EmoticonCheat::TextLength() const {
    size_t n = 0;
    while (n < kTextUnits && m_szText[n]) ++n;
    return n;
}

bool EmoticonCheat::operator==(const EmoticonCheat& o) const {
    return m_nEmoticonId == o.m_nEmoticonId && std::memcmp(m_szText, o.m_szText, sizeof m_szText) == 0;
}

// Since '%' is itself escaped, as %25, an id that contains a typed "%2F" cannot get the same file
// name as one that contains '/'.
std::u16string EmoticonKeyTable::PathFor(const char16_t* account) {
    if (!account || !*account) return {};
    std::u16string id;
    for (size_t i = 0; account[i]; ++i) {
        const char16_t c = account[i];
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-') {
            id += c;
            continue;
        }
        char32_t cp = c;
        // Reading account[i + 1] stays inside the text: account[i] is not the terminator, so at
        // worst the terminator is read, and it fails the range test. An unpaired half keeps its
        // own value and is written as three bytes.
        if (IsHighSurrogate(c) && account[i + 1] >= 0xDC00 && account[i + 1] <= 0xDFFF) {
            // For the pair D83D DE00 this is 0x10000 + 0xF400 + 0x200 = 0x1F600.
            cp = 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (account[i + 1] - 0xDC00);
            ++i;
        }
        AppendEscaped(id, cp);
    }
    return u"./UserData/key_" + id + u".emo";
}

int EmoticonKeyTable::Load(const char16_t* account) {
    const std::u16string path = PathFor(account);
    if (path.empty()) return 0;
    const std::string resolved = plat::fs::ResolveChecked(path);
    if (resolved.empty()) return 0;
    plat::fs::File f;
    if (!f.OpenResolved(resolved, plat::fs::Mode::ReadBin)) return 0;
    std::vector<uint8_t> bytes;
    uint8_t chunk[4096];
    for (int n; (n = f.Read(chunk, sizeof chunk)) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
    f.Close();
    // The table is touched first here, after the file has been opened and read, so the early
    // returns above leave the earlier bindings in place.
    LoadBytes(bytes.data(), bytes.size());
    return 1;
}

// Layout: seven 4-byte quick keys, then for each of the four lists a 4-byte count and that many
// 66-byte entries. A file with no shortcuts therefore has 28 + 16 = 44 bytes. ClearAll leaves the
// quick keys alone, which is why a short file can keep their old values.
void EmoticonKeyTable::LoadBytes(const uint8_t* bytes, size_t size) {
    // Loads come at start-up and again with each stage change, so the lists start empty
    // each time rather than collecting copies of the file's entries.
    ClearAll();
    vd::ByteReader r(bytes, size);
    // A quick key the file does not hold keeps its value.
    for (int32_t& key : m_anQuickKey) {
        if (r.Remaining() < 4) break;
        key = r.I32();
    }
    for (auto& list : m_vecCheat) {
        if (r.Remaining() < 4) break;  // a count the file does not hold counts as 0
        int32_t count = r.I32();
        // Bounding the count by the bytes left keeps the reserve small and the memcpy below inside
        // the buffer. With 200 bytes left, room is 200 / 66 = 3, so a count of 5 is cut to 3 and a
        // negative one to 0.
        const size_t room = r.Remaining() / kEntryBytes;
        if (count < 0 || static_cast<size_t>(count) > room) {
            g_Log.Write("emoticon keys: list count %d cut to the %zu entries the file holds", count, room);
            count = static_cast<int32_t>(count < 0 ? 0 : room);
        }
        list.reserve(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i) {
            EmoticonCheat e;
            e.m_nEmoticonId = r.I32();
            // The extra unit stays zero, so the text is terminated even when the file fills all 31
            // units. SetText then keeps at most 11 of them.
            char16_t text[kFileTextUnits + 1] = {};
            std::memcpy(text, r.Cursor(), kFileTextUnits * sizeof(char16_t));
            r.Skip(kFileTextUnits * sizeof(char16_t));
            e.SetText(text);
            list.push_back(e);
        }
    }
}

bool EmoticonKeyTable::Save(const char16_t* account) const {
    const std::u16string path = PathFor(account);
    if (path.empty()) return false;
    const std::string resolved = plat::fs::ResolveChecked(path);
    if (resolved.empty()) return false;
    plat::fs::File f;
    if (!f.OpenResolved(resolved, plat::fs::Mode::TruncateBin)) return false;
    const std::vector<uint8_t> bytes = SaveBytes();
    (void)f.Write(bytes.data(), bytes.size());
    f.Close();
    plat::fs::InvalidateCacheFor(resolved);
    return true;
}

// Writes the lists in the order LoadBytes reads them, with the count ahead of its entries. An
// empty list still needs its count of 0, or the next list's count would be taken for it.
std::vector<uint8_t> EmoticonKeyTable::SaveBytes() const {
    std::vector<uint8_t> out;
    for (int32_t key : m_anQuickKey) PutInt(out, key);
    for (const auto& list : m_vecCheat) {
        PutInt(out, static_cast<int32_t>(list.size()));
        for (const EmoticonCheat& e : list) {
            PutInt(out, e.m_nEmoticonId);
            // The text field is always 62 bytes, padded with zeros. An entry's text fills at most
            // 24 of them.
            uint8_t text[kFileTextUnits * 2] = {};
            std::memcpy(text, e.m_szText, e.TextLength() * sizeof(char16_t));
            out.insert(out.end(), text, text + sizeof text);
        }
    }
    return out;
}

// The empty entry has id 0 and no text, so a search for id 0 gives the same id whether or not an
// entry holds it.
EmoticonCheat EmoticonKeyTable::FindById(int32_t id) const {
    for (const auto& list : m_vecCheat)
        for (const EmoticonCheat& e : list)
            if (e.m_nEmoticonId == id) return e;
    return {};
}

namespace {

// A typed text prepared for many shortcut searches: hashed bit sets of the characters and
// adjacent pairs it holds (a shortcut with one the text lacks cannot occur, which settles most
// shortcuts of a chat line at once), and the positions of each character, so that a search
// compares only where the shortcut's first character stands.
class TypedText {
public:
    // The object keeps a view, not a copy, so the string passed in must outlive it.
    explicit TypedText(std::u16string_view t) : m_text(t), m_next(t.size(), kNone) {
        std::fill(std::begin(m_head), std::end(m_head), kNone);
        // Going from the end to the start leaves the lowest position at the head of each chain.
        // For "abca" the chain of 'a' is 0, 3, kNone.
        for (size_t i = t.size(); i-- > 0;) {
            Set(m_single, t[i]);
            if (i + 1 < t.size()) Set(m_pair, Pair(t[i], t[i + 1]));
            const unsigned b = Bucket(t[i]);
            m_next[i] = m_head[b];
            m_head[b] = static_cast<uint32_t>(i);
        }
    }
    // Whether key (m units, folded) occurs in the text; the first position wins.
    bool Contains(const char16_t* key, size_t m) const {
        if (m > m_text.size()) return false;
        // The bit sets can report a character or pair that is not there, but not overlook one that
        // is, so a "no" is final and a "yes" still needs the comparison below.
        if (m == 1 ? !Has(m_single, key[0]) : !PairsPresent(key, m)) return false;
        for (uint32_t p = m_head[Bucket(key[0])]; p != kNone; p = m_next[p]) {
            // Positions rise along the chain, so once the key would run past the end here, it
            // would at the later ones too.
            if (p + m > m_text.size()) break;
            // The first character is compared as well because different characters can share a
            // bucket.
            if (m_text[p] == key[0] && std::memcmp(m_text.data() + p + 1, key + 1, (m - 1) * sizeof(char16_t)) == 0)
                return true;
        }
        return false;
    }

private:
    static constexpr unsigned kBits = 4096, kBuckets = 256;
    static constexpr uint32_t kNone = 0xFFFFFFFFu;
    // The weight of 31 makes the order count: "ab" gives 97 * 31 + 98 = 3105 and "ba" gives 3135.
    static unsigned Pair(char16_t a, char16_t b) { return a * 31u + b; }
    // Folds the high byte into the low one: U+0141 gives 0x141 ^ 0x01 = 0x140, which is bucket
    // 0x40, the bucket of '@'.
    static unsigned Bucket(char16_t c) { return (c ^ c >> 8) % kBuckets; }
    // Since 4096 is a multiple of 64, v % 64 is the right bit without reducing v first. For v =
    // 4170 the word is 74 / 64 = 1 and the bit is 10.
    static void Set(uint64_t* set, unsigned v) { set[(v % kBits) / 64] |= uint64_t{1} << (v % 64); }
    static bool Has(const uint64_t* set, unsigned v) { return (set[(v % kBits) / 64] >> (v % 64) & 1) != 0; }
    bool PairsPresent(const char16_t* key, size_t m) const {
        for (size_t i = 0; i + 1 < m; ++i)
            if (!Has(m_pair, Pair(key[i], key[i + 1]))) return false;
        return true;
    }
    std::u16string_view m_text;
    std::vector<uint32_t> m_next;
    uint32_t m_head[kBuckets];
    uint64_t m_single[kBits / 64] = {};
    uint64_t m_pair[kBits / 64] = {};

public:
    TypedText(const TypedText&) = delete;
    TypedText& operator=(const TypedText&) = delete;
};

}  // namespace

// The order of the entries decides, not the place in the text: a shortcut of list 0 near the end
// of the line beats one of list 1 at its start.
EmoticonCheat EmoticonKeyTable::FindByText(const char16_t* typed) const {
    if (!typed || !*typed) return {};
    const std::u16string text = Folded(typed, Units(typed));
    const TypedText index(text);
    for (const auto& list : m_vecCheat) {
        for (const EmoticonCheat& e : list) {
            const size_t m = e.TextLength();
            // An empty shortcut would break Contains's need for at least one character, so it is
            // skipped.
            if (m == 0) continue;
            char16_t key[EmoticonCheat::kTextUnits];
            // The key gets no terminator; its length is passed along with it.
            for (size_t i = 0; i < m; ++i) key[i] = Fold(e.m_szText[i]);
            if (index.Contains(key, m)) return e;
        }
    }
    return {};
}

int EmoticonKeyTable::IsTextFree(const char16_t* text) const {
    if (!text || !*text) return 1;
    const std::u16string want = Folded(text, Units(text));
    for (const auto& list : m_vecCheat) {
        for (const EmoticonCheat& e : list) {
            const size_t m = e.TextLength();
            // Whole texts are compared, so with ":)" stored, ":))" is still free. Comparing sizes
            // first spares the folded copy for most entries.
            if (m != 0 && m == want.size() && Folded(e.m_szText, m) == want) return 0;
        }
    }
    return 1;
}

int EmoticonKeyTable::ClearAll() {
    for (auto& list : m_vecCheat) list.clear();
    return 1;
}

int EmoticonKeyTable::ClearList(int32_t list) {
    if (list >= 0 && list < kLists) m_vecCheat[list].clear();
    return 1;
}

// A list number outside 0-3 adds nothing, and the result is 1 either way. Texts already present
// are not looked for here; IsTextFree answers that.
int EmoticonKeyTable::AddEntry(int32_t list, const EmoticonCheat& entry) {
    if (list >= 0 && list < kLists) m_vecCheat[list].push_back(entry);
    return 1;
}
