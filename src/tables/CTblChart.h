#pragma once
// Table template: one object holds one loaded tb_*.tbl file, its records packed in one
// block and indexed by key (one record per key, or several that keep file order within a key).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/QuitFlag.h"

// A text column inside a packed record: a 32-bit handle into the owning table's text
// store (0 = no text). Keeps the 4 bytes the files count for a text on a 64-bit build.
#pragma pack(push, 1)
struct TblText {
    uint32_t h;
};
#pragma pack(pop)
static_assert(sizeof(TblText) == 4);


// Wide copies of a table's texts; a handle stays valid until it is released. The texts
// sit one after another in blocks, so that a table's texts cost one allocation when the
// loader reserves room for them first.
class CTblTextStore {
public:
    // Room for texts of units UTF-16 units in all (terminators included) and count handles.
    void Reserve(size_t units, size_t count);
    uint32_t Add(std::u16string_view text);
    // Adds the wide copy of a UTF-8 text.
    uint32_t AddUtf8(std::string_view utf8);
    // Adds the wide copy of a text as a table file stores it (its length bytes scrambled and
    // reversed, read as TblDecodeText reads them); scratch has room for length bytes.
    uint32_t AddStored(const uint8_t* stored, size_t length, uint8_t* scratch);
    const char16_t* Get(uint32_t handle) const;
    void Release(uint32_t handle);
    size_t Live() const { return m_nLive; }

private:
    // Room for units more units in the current block; a new block when they do not fit.
    char16_t* Room(size_t units) {
        if (m_nBlockSize - m_nBlockUsed < units) NewBlock(units);
        return m_vecBlock.back().get() + m_nBlockUsed;
    }
    void NewBlock(size_t units);
    uint32_t Commit(char16_t* text, size_t units) {
        text[units] = 0;
        m_nBlockUsed += units + 1;
        m_vecText.push_back(text);
        ++m_nLive;
        return static_cast<uint32_t>(m_vecText.size());
    }

    std::vector<std::unique_ptr<char16_t[]>> m_vecBlock;
    size_t m_nBlockUsed = 0, m_nBlockSize = 0;
    std::vector<const char16_t*> m_vecText;  // null once released
    size_t m_nLive = 0;
};

// Size in a record of a column type code: 0, 1, 2, 4 or 8; -1 for a code without a size.
int TblColumnSize(int32_t code);
// Unscrambles length stored bytes in place; bytes[length] must be a zero byte.
int TblDecodeText(uint8_t* bytes, size_t length);

// What a parse of a table file produced (records, keys in file order, texts).
struct TblImage {
    std::unique_ptr<uint8_t[]> pData;
    uint32_t nDataSize = 0;
    int32_t nCount = 0;
    std::vector<int32_t> vecKey;
    std::unique_ptr<CTblTextStore> pTexts;
};

enum class TblParseError { None, Lang, SizeMismatch, Truncated, NoMemory };
struct TblParseResult {
    TblParseError err = TblParseError::None;
    std::string lang;      // the language tag found
    int64_t columnSum = 0;  // sum of the column sizes
};

// Parses a whole file image for records of recordSize bytes; reads stay inside the bytes.
TblParseResult TblParse(const uint8_t* bytes, size_t size, size_t recordSize, TblImage& out);

// Reads and parses the file of a table, reporting a failure (its box once per table,
// later repeats to the log) and requesting the quit where the failure is fatal.
bool TblLoadImage(const char16_t* fileName, size_t recordSize, TblImage& out, uint32_t& dwRead,
                  bool& bErrorShown);
// Reports a repeated key of a map table and requests the quit.
void TblReportDuplicate(const char16_t* fileName, int key, bool& bErrorShown);
// The record order of an index over keys given in file order: by key, file order within a
// key. With unique set, the first repeat in file order stops it: repeat is that record's
// place (keys.size() when there is none) and order holds only the records before it. Apart
// from the table template, so that one sort serves every record type.
void TblSortIndex(const std::vector<int>& keys, bool unique, std::vector<uint32_t>& order, size_t& repeat);

// Map names the kind of index: std::map<int, T*> (one record per key) or std::multimap<int, T*>.
// The index itself is a vector of (key, record) sorted by key, file order within a key: it
// is built in one pass over keys that files mostly list in order, where tree nodes cost an
// allocation, a rebalance and a release for every record.
template <typename T, typename Map = std::map<int, T*>>
class CTblChart {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    static constexpr bool kMulti = std::is_same_v<Map, std::multimap<int, T*>>;
    static_assert(kMulti || std::is_same_v<Map, std::map<int, T*>>);
    using Entry = std::pair<int, T*>;
    using IndexList = std::vector<Entry>;

    CTblChart(const char16_t* pszFile, const char16_t* pszKey) : m_pszFile(pszFile), m_pszKey(pszKey) {}
    CTblChart(const CTblChart&) = delete;
    CTblChart& operator=(const CTblChart&) = delete;
    virtual ~CTblChart() { ReleaseData(); }

    virtual bool Load() = 0;

    static int GetColumnSize(int32_t code) { return TblColumnSize(code); }
    static int DecodeText(uint8_t* bytes, size_t length) { return TblDecodeText(bytes, length); }

    bool LoadTbl() {
        if (m_bLoad) return true;
        // A failed earlier attempt may have left records behind; start from empty.
        if (m_pData || m_hHeap || !m_mapData.empty() || !m_vecKey.empty()) {
            ReleaseData();
            m_vecKey.clear();
        }
        TblImage img;
        if (!TblLoadImage(m_pszFile, sizeof(T), img, m_dwRead, m_bErrorShown)) return false;
        m_pData = std::move(img.pData);
        m_nDataSize = img.nDataSize;
        m_nCount = img.nCount;
        m_hHeap = std::move(img.pTexts);
        m_vecKey = std::move(img.vecKey);
        m_mapData.reserve(m_vecKey.size());
        bool inOrder = true;
        for (size_t i = 0; i < m_vecKey.size(); ++i) {
            const int key = m_vecKey[i];
            if (!m_mapData.empty() && (kMulti ? key < m_mapData.back().first : key <= m_mapData.back().first)) inOrder = false;
            m_mapData.emplace_back(key, Record(i));
        }
        if (!inOrder) {
            // File order within a key, where a multimap puts each new record after its equals.
            std::vector<uint32_t> order;
            size_t repeat = 0;
            TblSortIndex(m_vecKey, !kMulti, order, repeat);
            m_mapData.clear();
            for (uint32_t i : order) m_mapData.emplace_back(m_vecKey[i], Record(i));
            if (repeat < m_vecKey.size()) {
                // The index holds the records before the repeat, the key list ends at it.
                const int key = m_vecKey[repeat];
                m_vecKey.resize(repeat + 1);
                TblReportDuplicate(m_pszFile, key, m_bErrorShown);
                return false;
            }
        }
        m_bLoad = true;
        return true;
    }

    T* Find(int key) {
        EnsureLoaded();
        if (!m_bLoad) return nullptr;
        auto it = LowerBound(key);
        return it == m_mapData.end() || it->first != key ? nullptr : it->second;
    }

    // Appends every key of the index in key order, once per record.
    void CollectKeys(std::vector<int>& out) {
        EnsureLoaded();
        for (const auto& e : m_mapData) out.push_back(e.first);
    }

    // First record of key (file order) that pred accepts.
    template <typename Pred>
    T* FindInKey(int key, Pred pred) {
        EnsureLoaded();
        EnsureLoaded();
        for (auto it = LowerBound(key); it != m_mapData.end() && it->first == key; ++it)
            if (it->second && pred(*it->second)) return it->second;
        return nullptr;
    }

    // Visits the records in key order until fn returns true; returns that record.
    template <typename Fn>
    T* Walk(Fn fn) {
        EnsureLoaded();
        for (const auto& e : m_mapData)
            if (e.second && fn(*e.second)) return e.second;
        return nullptr;
    }

    // The wide text of a text column, or null.
    const char16_t* Text(TblText t) const { return m_hHeap ? m_hHeap->Get(t.h) : nullptr; }

    bool IsLoaded() const { return m_bLoad; }
    int Count() const { return m_nCount; }
    const char16_t* FileName() const { return m_pszFile; }
    const std::vector<int>& Keys() const { return m_vecKey; }
    const IndexList& Index() const { return m_mapData; }
    T* Record(size_t i) const { return reinterpret_cast<T*>(m_pData.get() + i * sizeof(T)); }
    uint32_t DataSize() const { return m_nDataSize; }
    size_t LiveTexts() const { return m_hHeap ? m_hHeap->Live() : 0; }
    bool HasTextStore() const { return m_hHeap != nullptr; }
    bool HasRecordArray() const { return m_pData != nullptr; }

    void ReleaseData() {
        m_nCount = 0;
        m_pData.reset();
        m_hHeap.reset();
        m_vecBuffer.clear();
        m_mapData.clear();
    }

protected:
    void EnsureLoaded() {
        if (!m_bLoad) Load();
    }
    typename IndexList::const_iterator LowerBound(int key) const {
        return std::lower_bound(m_mapData.begin(), m_mapData.end(), key, [](const Entry& e, int k) { return e.first < k; });
    }
    size_t RecordIndex(const T* rec) const {
        return static_cast<size_t>(reinterpret_cast<const uint8_t*>(rec) - m_pData.get()) / sizeof(T);
    }

    // The class part of destruction: loads first when not loaded, then releases the texts
    // at the given record offsets of every record and clears those fields.
    void ReleaseTexts(std::initializer_list<uint16_t> offsets) {
        EnsureLoaded();
        for (const auto& e : m_mapData) {
            if (!e.second) continue;
            auto* rec = reinterpret_cast<uint8_t*>(e.second);
            for (uint16_t off : offsets) {
                if (off + sizeof(TblText) > sizeof(T)) continue;
                TblText t;
                std::memcpy(&t, rec + off, sizeof t);
                if (!t.h) continue;
                if (m_hHeap) m_hHeap->Release(t.h);
                t.h = 0;
                std::memcpy(rec + off, &t, sizeof t);
            }
        }
    }

    bool m_bLoad = false;
    const char16_t* m_pszFile;
    const char16_t* m_pszKey;
    std::vector<int> m_vecKey;
    IndexList m_mapData;
    std::unique_ptr<uint8_t[]> m_pData;
    std::unique_ptr<CTblTextStore> m_hHeap;
    int m_nCount = 0;
    uint32_t m_nDataSize = 0;
    uint32_t m_dwRead = 0;
    std::vector<std::unique_ptr<char16_t[]>> m_vecBuffer;
    bool m_bErrorShown = false;
};

// A table class: its record type, index kind and the record offsets of its texts.
template <typename T, typename Map, uint16_t... TextOffsets>
class CTblTable : public CTblChart<T, Map> {
    static_assert(((TextOffsets + sizeof(TblText) <= sizeof(T)) && ...));

public:
    using CTblChart<T, Map>::CTblChart;
    // A table with texts is loaded, if it was not, before it goes. Its texts go with their
    // store: releasing them one by one first would leave nothing different behind.
    ~CTblTable() override {
        if constexpr (sizeof...(TextOffsets) > 0) this->EnsureLoaded();
    }
    bool Load() override { return this->LoadTbl(); }
};

template <typename T>
using TblMap = std::map<int, T*>;
template <typename T>
using TblMultiMap = std::multimap<int, T*>;
