/*
 * Turns the bytes of a table file into one block of packed records, a list of keys in file order
 * and a store of wide texts. TblLoadImage reads the file, hands the bytes to TblParse and turns a
 * failure into a box or log line and, where it is fatal, a quit request. TblParse walks the
 * records twice: the first pass checks that they fit and adds up the text sizes, the second copies
 * without checks. A text column becomes a 4-byte handle that the table's CTblTextStore resolves.
 * TblSortIndex orders the records by key for a file that does not.
 */
#include "tables/CTblChart.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/ByteReader.h"
#include "core/TextUtil.h"
#include "tables/TblIo.h"

// Texts already stored stay valid: a new block is added beside the old ones, and the unused rest
// of the last one is given up.
void CTblTextStore::Reserve(size_t units, size_t count) {
    if (m_nBlockSize - m_nBlockUsed < units) {
        m_vecBlock.push_back(std::unique_ptr<char16_t[]>(new char16_t[units]));
        m_nBlockUsed = 0;
        m_nBlockSize = units;
    }
    m_vecText.reserve(m_vecText.size() + count);
}

void CTblTextStore::NewBlock(size_t units) {
    // Texts added without a reservation share blocks of at least 4,096 units.
    const size_t size = std::max<size_t>(units, 4096);
    m_vecBlock.push_back(std::unique_ptr<char16_t[]>(new char16_t[size]));
    m_nBlockUsed = 0;
    m_nBlockSize = size;
}

uint32_t CTblTextStore::Add(std::u16string_view text) {
    char16_t* dst = Room(text.size() + 1);
    std::copy(text.begin(), text.end(), dst);
    return Commit(dst, text.size());
}

uint32_t CTblTextStore::AddUtf8(std::string_view utf8) {
    // A UTF-8 byte never gives more than one UTF-16 unit, so the bytes bound the units.
    char16_t* dst = Room(utf8.size() + 1);
    size_t ascii = 0;
    // Plain ASCII is widened here without the converter. The first byte of 0x80 or more ends the
    // loop, and the converter then redoes the whole text from its start over the units written so
    // far.
    while (ascii < utf8.size() && static_cast<unsigned char>(utf8[ascii]) < 0x80) {
        dst[ascii] = static_cast<char16_t>(utf8[ascii]);
        ++ascii;
    }
    if (ascii == utf8.size()) return Commit(dst, ascii);
    return Commit(dst, TblUtf8ToWideInto(utf8, dst, utf8.size()));
}

uint32_t CTblTextStore::AddStored(const uint8_t* stored, size_t length, uint8_t* scratch) {
    // As TblDecodeText leaves it: nothing when the first stored byte is 0, else the bytes
    // before the first one that unscrambles to 0, unscrambled and in reverse order.
    size_t n = 0;
    // A stored byte equal to the key is the one that unscrambles to 0, so the end is found without
    // changing the input. An empty text still gets a handle of its own, for which Get returns an
    // empty string, not null.
    if (length && stored[0] != 0)
        while (n < length && stored[n] != kTextScrambleKey) ++n;
    char16_t* dst = Room(n + 1);
    // Gathers the bits of all bytes: a result below 0x80 means that the widened copy is already
    // final. Otherwise the bytes go in order to scratch and are converted over that copy.
    unsigned high = 0;
    for (size_t j = 0; j < n; ++j) {
        const uint8_t c = stored[n - 1 - j] ^ kTextScrambleKey;
        high |= c;
        dst[j] = static_cast<char16_t>(c);
    }
    if (high < 0x80) return Commit(dst, n);
    for (size_t j = 0; j < n; ++j) scratch[j] = stored[n - 1 - j] ^ kTextScrambleKey;
    return Commit(dst, TblUtf8ToWideInto(std::string_view(reinterpret_cast<const char*>(scratch), n), dst, n));
}

const char16_t* CTblTextStore::Get(uint32_t handle) const {
    if (handle == 0 || handle > m_vecText.size()) return nullptr;
    return m_vecText[handle - 1];
}

// A second release of the same handle finds null and returns, so m_nLive drops once per text. The
// characters stay in their block until the store goes.
void CTblTextStore::Release(uint32_t handle) {
    if (handle == 0 || handle > m_vecText.size() || !m_vecText[handle - 1]) return;
    m_vecText[handle - 1] = nullptr;
    --m_nLive;
}

// Codes 7 and 12 are texts and count 4 bytes for the handle in the record, whatever their length
// in the file. Code 0 is valid and takes no room, so unknown codes need -1.
int TblColumnSize(int32_t code) {
    switch (static_cast<uint32_t>(code)) {
    case 0: return 0;
    case 1: case 2: return 1;
    case 3: case 4: return 2;
    case 5: case 6: case 7: case 8: case 12: return 4;
    case 9: case 10: return 8;
    default: return -1;
    }
}

// For AB the file holds B and A scrambled: the XOR gives BA, the reversal AB. Only the bytes
// before the first 0 are reversed, so the terminator stays behind the text. A first byte of 0
// leaves the bytes unchanged.
int TblDecodeText(uint8_t* bytes, size_t length) {
    if (!bytes || length == 0 || bytes[0] == 0) return 0;
    for (size_t i = 0; i < length; ++i) bytes[i] ^= kTextScrambleKey;  // the program's one text scramble (DescrambleText)
    size_t n = 0;
    while (n < length && bytes[n]) ++n;
    std::reverse(bytes, bytes + n);
    return 1;
}

namespace {

constexpr size_t kHeaderSize = 32;
constexpr size_t kPage = 4096;

bool IsTextColumn(int32_t code) { return code == 7 || code == 12; }

TblParseResult& Truncated(TblParseResult& r) {
    r.err = TblParseError::Truncated;
    return r;
}

}  // namespace

// On each error return out is empty, since it is cleared first and filled only after the last
// check.
TblParseResult TblParse(const uint8_t* bytes, size_t size, size_t recordSize, TblImage& out) {
    TblParseResult r;
    out = TblImage{};

    // A file shorter than its header reads as zeros beyond its end.
    uint8_t header[kHeaderSize] = {};
    if (bytes && size) std::memcpy(header, bytes, std::min(size, kHeaderSize));
    size_t tagLen = 0;
    while (8 + tagLen < kHeaderSize && header[8 + tagLen]) ++tagLen;
    r.lang.assign(reinterpret_cast<const char*>(header + 8), tagLen);
    if (r.lang != "CN") {
        r.err = TblParseError::Lang;
        return r;
    }

    vd::ByteReader rd(bytes, size);
    if (!rd.Seek(kHeaderSize)) {
        r.err = TblParseError::Truncated;
        return r;
    }
    int32_t nColumns = rd.I32();
    if (rd.Failed()) {
        r.err = TblParseError::Truncated;
        return r;
    }
    std::vector<int32_t> codes;
    int32_t nRecords = 0;
    bool sizeless = false;
    // Without columns the record count is not read and the sum stays 0, so the size check below
    // refuses any record size but 0.
    if (nColumns >= 1) {
        if (!rd.NeedItems(static_cast<uint64_t>(nColumns), 4)) {
            r.err = TblParseError::Truncated;
            return r;
        }
        codes.resize(static_cast<size_t>(nColumns));
        for (auto& c : codes) {
            c = rd.I32();
            int s = TblColumnSize(c);
            // The flag is needed because -1 also goes into the sum: codes 5, 5 and an unknown one
            // add up to 4 + 4 - 1 = 7 and would pass for a 7-byte record.
            if (s < 0) sizeless = true;
            r.columnSum += s;
        }
        nRecords = rd.I32();
        if (rd.Failed()) {
            r.err = TblParseError::Truncated;
            return r;
        }
    }
    if (sizeless || r.columnSum != static_cast<int64_t>(recordSize)) {
        r.err = TblParseError::SizeMismatch;
        return r;
    }

    // Column names describe the file only; they are skipped.
    for (size_t i = 0; i < codes.size(); ++i) {
        uint16_t len = rd.U16();
        if (!rd.Skip(len)) {
            r.err = TblParseError::Truncated;
            return r;
        }
    }

    size_t minRecordBytes = 0;
    // A text takes at least its 2-byte length in the file, though 4 bytes in the record. Columns 5
    // and 7 need 4 + 2 = 6 bytes, so 60 bytes left admit at most 10 records.
    for (int32_t c : codes) minRecordBytes += IsTextColumn(c) ? 2 : static_cast<size_t>(TblColumnSize(c));
    size_t count = nRecords > 0 ? static_cast<size_t>(nRecords) : 0;
    // A count the bytes left cannot hold is refused before anything is reserved.
    if (count && (minRecordBytes == 0 || count > rd.Remaining() / minRecordBytes)) {
        r.err = TblParseError::Truncated;
        return r;
    }
    // Whole pages with at least one spare byte: 4,000 bytes of records give 4,096, and exactly
    // 4,096 give 8,192. A table without records still gets one page.
    uint64_t arraySize = (static_cast<uint64_t>(count) * recordSize / kPage + 1) * kPage;
    if (arraySize > UINT32_MAX) {
        r.err = TblParseError::Truncated;
        return r;
    }
    // Runs of columns stored as they are read in one copy; texts are read one by one.
    struct Segment {
        size_t bytes;  // in the record and in the file; a text: 4 in the record
        bool text;
    };
    // Codes 5, 3, 7, 9 become three segments: 6 plain bytes, a text, 8 plain bytes.
    std::vector<Segment> segments;
    for (int32_t c : codes) {
        const size_t size = static_cast<size_t>(TblColumnSize(c));
        if (IsTextColumn(c))
            segments.push_back({size, true});
        else if (!segments.empty() && !segments.back().text)
            segments.back().bytes += size;
        else
            segments.push_back({size, false});
    }
    const size_t keyColumnBytes = codes.empty() ? 0 : std::min<size_t>(static_cast<size_t>(TblColumnSize(codes[0])), 4);

    // One pass over the records checks that every one of them is whole and sizes the texts,
    // so that the text store takes them in one block and the copy below needs no checks.
    const uint8_t* const end = bytes + size;
    const uint8_t* const first = rd.Cursor();
    size_t textUnits = 0, textCount = 0, longest = 0;
    {
        const uint8_t* p = first;
        for (size_t i = 0; i < count; ++i)
            for (const Segment& g : segments) {
                if (g.text) {
                    if (end - p < 2) return Truncated(r);
                    const size_t len = static_cast<size_t>(p[0] | p[1] << 8);
                    p += 2;
                    if (static_cast<size_t>(end - p) < len) return Truncated(r);
                    p += len;
                    // One unit per byte plus the terminator is the most AddStored asks for, so the
                    // reservation covers all texts of the file.
                    textUnits += len + 1;
                    ++textCount;
                    longest = std::max(longest, len);
                } else {
                    if (static_cast<size_t>(end - p) < g.bytes) return Truncated(r);
                    p += g.bytes;
                }
            }
    }

    // Every record byte is written below; only the spare room after the records is cleared.
    out.pData.reset(new (std::nothrow) uint8_t[arraySize]);
    if (!out.pData) {
        r.err = TblParseError::NoMemory;
        return r;
    }
    const size_t recordBytes = count * recordSize;
    std::memset(out.pData.get() + recordBytes, 0, static_cast<size_t>(arraySize) - recordBytes);
    out.nDataSize = static_cast<uint32_t>(arraySize);
    out.vecKey.resize(count);
    if (textCount) {
        out.pTexts = std::make_unique<CTblTextStore>();
        out.pTexts->Reserve(textUnits, textCount);
    }

    const uint8_t* p = first;
    if (textCount == 0 && segments.size() == 1) {
        // Without texts a record is stored as it is held: the records are one copy.
        std::memcpy(out.pData.get(), p, recordBytes);
        for (size_t i = 0; i < count; ++i) {
            // Starting from 0 gives the zero extension: a 2-byte column FF FF becomes 65535, not
            // -1. An 8-byte column lends only its first 4 bytes.
            int32_t key = 0;
            std::memcpy(&key, p + i * recordSize, keyColumnBytes);
            out.vecKey[i] = key;
        }
        out.nCount = static_cast<int32_t>(count);
        return r;
    }
    std::vector<uint8_t> text(longest + 1);
    for (size_t i = 0; i < count; ++i) {
        uint8_t* rec = out.pData.get() + i * recordSize;
        // The key is the first column's bytes, zero-extended to 32 bits.
        int32_t key = 0;
        // A text as first column lends its raw file bytes, length included, not its handle. The
        // bound matters for a last record that is one empty text: 2 bytes are left where 4 are
        // wanted.
        std::memcpy(&key, p, std::min(keyColumnBytes, static_cast<size_t>(end - p)));
        out.vecKey[i] = key;

        size_t w = 0;
        for (const Segment& g : segments) {
            if (g.text) {
                const size_t len = static_cast<size_t>(p[0] | p[1] << 8);
                TblText t{out.pTexts->AddStored(p + 2, len, text.data())};
                p += 2 + len;
                std::memcpy(rec + w, &t, sizeof t);
            } else {
                std::memcpy(rec + w, p, g.bytes);
                p += g.bytes;
            }
            // The two positions drift apart at a text: one of 10 bytes moves p by 12 and w by 4.
            w += g.bytes;
        }
    }
    out.nCount = static_cast<int32_t>(count);
    return r;
}

namespace {

std::u16string ChartNum(int64_t v) {
    std::string s = std::to_string(v);
    return std::u16string(s.begin(), s.end());
}

std::u16string Latin(const std::string& s) {
    std::u16string w;
    for (unsigned char c : s) w += static_cast<char16_t>(c);
    return w;
}

// A table shows its first failure in a box; repeats of a retried load go to the log.
void Report(bool& bShown, std::u16string_view text, std::u16string_view caption) {
    if (!bShown) {
        TblMessageBox(text, caption);
    } else {
        std::u16string line(caption);
        line += u": ";
        line += text;
        TblLog(line);
    }
}

}  // namespace

// A file that cannot be opened or has another language tag only returns false; every other failure
// also requests the quit. The table stays unloaded, so its next access tries again.
bool TblLoadImage(const char16_t* fileName, size_t recordSize, TblImage& out, uint32_t& dwRead,
                  bool& bErrorShown) {
    const std::u16string file = fileName ? fileName : u"";
    const std::u16string path = u"./" + TblChartFolder() + u"/" + file;
    std::unique_ptr<uint8_t[]> bytes;
    size_t size = 0;
    switch (TblReadFile(path, bytes, size)) {
    case TblFileStatus::Missing:
        Report(bErrorShown, u"LinkFail - " + path, u"ERROR");
        // The flag is still unset here, so that a first failure shows both the path and the
        // current folder in boxes.
        Report(bErrorShown, TblCurrentDir(), u"CurDir");
        bErrorShown = true;
        SetGameExit(1);
        return false;
    case TblFileStatus::OpenFailed:
        Report(bErrorShown, u"Handle Create Fail - " + file, u"ERROR");
        bErrorShown = true;
        return false;
    case TblFileStatus::Ok:
        break;
    }
    dwRead = static_cast<uint32_t>(std::min<size_t>(size, UINT32_MAX));

    TblParseResult r = TblParse(bytes.get(), size, recordSize, out);
    switch (r.err) {
    case TblParseError::None:
        return true;
    case TblParseError::Lang:
        Report(bErrorShown, path + u" is invalid Game Lang[header.Lang=" + Latin(r.lang) + u"]",
               u" Table load fail");
        bErrorShown = true;
        return false;
    case TblParseError::SizeMismatch:
        Report(bErrorShown,
               u"Table Size Mismatch [" + file + u"] -  Code Size = " + ChartNum(static_cast<int64_t>(recordSize)) +
                   u", Data Size = " + ChartNum(r.columnSum),
               u"ERROR");
        break;
    case TblParseError::Truncated:
        Report(bErrorShown,
               u"Table Data Error [" + file + u"] - File Size = " + ChartNum(static_cast<int64_t>(size)),
               u"ERROR");
        break;
    case TblParseError::NoMemory:
        Report(bErrorShown, u"Stream Create Fail - " + file, u"ERROR");
        break;
    }
    bErrorShown = true;
    SetGameExit(1);
    return false;
}

void TblSortIndex(const std::vector<int>& keys, bool unique, std::vector<uint32_t>& order, size_t& repeat) {
    order.resize(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) order[i] = static_cast<uint32_t>(i);
    // Keys 5, 3, 5, 3 sort to records 1, 3, 0, 2. With unique set, records 3 and 2 are repeats,
    // repeat becomes 2 and order keeps 1, 0. The sort must be stable, or the second of a run need
    // not be the earliest repeat.
    std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return keys[a] < keys[b]; });
    repeat = keys.size();
    if (!unique) return;
    // The second record of each run of equal keys is that key's earliest repeat.
    for (size_t k = 1; k < order.size(); ++k)
        if (keys[order[k]] == keys[order[k - 1]]) repeat = std::min<size_t>(repeat, order[k]);
    if (repeat < keys.size())
        order.erase(std::remove_if(order.begin(), order.end(), [&](uint32_t i) { return i >= repeat; }), order.end());
}

void TblReportDuplicate(const char16_t* fileName, int key, bool& bErrorShown) {
    Report(bErrorShown, std::u16string(fileName ? fileName : u"") + u" Table Duplication Error[ID: " + ChartNum(key) + u"]",
           u"ERROR");
    bErrorShown = true;
    SetGameExit(1);
}
