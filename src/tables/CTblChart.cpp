#include "tables/CTblChart.h"

#include <algorithm>
#include <new>

#include "core/ByteReader.h"
#include "core/TextUtil.h"
#include "tables/TblIo.h"

uint32_t CTblTextStore::Add(std::u16string_view text) {
    auto buf = std::make_unique<char16_t[]>(text.size() + 1);
    std::copy(text.begin(), text.end(), buf.get());
    buf[text.size()] = 0;
    m_vecText.push_back(std::move(buf));
    ++m_nLive;
    return static_cast<uint32_t>(m_vecText.size());
}

uint32_t CTblTextStore::AddUtf8(std::string_view utf8) {
    size_t n = TblUtf8ToWideInto(utf8, nullptr, 0);
    auto buf = std::make_unique<char16_t[]>(n + 1);
    n = TblUtf8ToWideInto(utf8, buf.get(), n);
    buf[n] = 0;
    m_vecText.push_back(std::move(buf));
    ++m_nLive;
    return static_cast<uint32_t>(m_vecText.size());
}

const char16_t* CTblTextStore::Get(uint32_t handle) const {
    if (handle == 0 || handle > m_vecText.size()) return nullptr;
    return m_vecText[handle - 1].get();
}

void CTblTextStore::Release(uint32_t handle) {
    if (handle == 0 || handle > m_vecText.size() || !m_vecText[handle - 1]) return;
    m_vecText[handle - 1].reset();
    --m_nLive;
}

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

}  // namespace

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
    if (nColumns >= 1) {
        if (!rd.NeedItems(static_cast<uint64_t>(nColumns), 4)) {
            r.err = TblParseError::Truncated;
            return r;
        }
        codes.resize(static_cast<size_t>(nColumns));
        for (auto& c : codes) {
            c = rd.I32();
            int s = TblColumnSize(c);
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
    for (int32_t c : codes) minRecordBytes += IsTextColumn(c) ? 2 : static_cast<size_t>(TblColumnSize(c));
    size_t count = nRecords > 0 ? static_cast<size_t>(nRecords) : 0;
    // A count the bytes left cannot hold is refused before anything is reserved.
    if (count && (minRecordBytes == 0 || count > rd.Remaining() / minRecordBytes)) {
        r.err = TblParseError::Truncated;
        return r;
    }
    uint64_t arraySize = (static_cast<uint64_t>(count) * recordSize / kPage + 1) * kPage;
    if (arraySize > UINT32_MAX) {
        r.err = TblParseError::Truncated;
        return r;
    }
    out.pData.reset(new (std::nothrow) uint8_t[arraySize]());
    if (!out.pData) {
        r.err = TblParseError::NoMemory;
        return r;
    }
    out.nDataSize = static_cast<uint32_t>(arraySize);
    out.vecKey.reserve(count);

    std::vector<uint8_t> text;
    for (size_t i = 0; i < count; ++i) {
        uint8_t* rec = out.pData.get() + i * recordSize;
        // The key is the first column's bytes, zero-extended to 32 bits.
        int32_t key = 0;
        size_t keyBytes = std::min<size_t>({static_cast<size_t>(TblColumnSize(codes[0])), 4, rd.Remaining()});
        std::memcpy(&key, rd.Cursor(), keyBytes);
        out.vecKey.push_back(key);

        size_t w = 0;
        for (int32_t c : codes) {
            size_t colSize = static_cast<size_t>(TblColumnSize(c));
            if (IsTextColumn(c)) {
                uint16_t len = rd.U16();
                const uint8_t* src = rd.Take(len);
                if (rd.Failed()) {
                    out = TblImage{};
                    r.err = TblParseError::Truncated;
                    return r;
                }
                text.assign(src, src + len);
                text.push_back(0);
                TblDecodeText(text.data(), len);
                size_t n = 0;
                while (n < len && text[n]) ++n;
                if (!out.pTexts) out.pTexts = std::make_unique<CTblTextStore>();
                TblText t{out.pTexts->AddUtf8(std::string_view(reinterpret_cast<const char*>(text.data()), n))};
                std::memcpy(rec + w, &t, sizeof t);
            } else if (!rd.ReadBytes(rec + w, colSize)) {
                out = TblImage{};
                r.err = TblParseError::Truncated;
                return r;
            }
            w += colSize;
        }
    }
    out.nCount = static_cast<int32_t>(count);
    return r;
}

namespace {

std::u16string Num(int64_t v) {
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

bool TblLoadImage(const char16_t* fileName, size_t recordSize, TblImage& out, uint32_t& dwRead,
                  bool& bErrorShown) {
    const std::u16string file = fileName ? fileName : u"";
    const std::u16string path = u"./" + TblChartFolder() + u"/" + file;
    std::vector<uint8_t> bytes;
    switch (TblReadFile(path, bytes)) {
    case TblFileStatus::Missing:
        Report(bErrorShown, u"LinkFail - " + path, u"ERROR");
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
    dwRead = static_cast<uint32_t>(std::min<size_t>(bytes.size(), UINT32_MAX));

    TblParseResult r = TblParse(bytes.data(), bytes.size(), recordSize, out);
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
               u"Table Size Mismatch [" + file + u"] -  Code Size = " + Num(static_cast<int64_t>(recordSize)) +
                   u", Data Size = " + Num(r.columnSum),
               u"ERROR");
        break;
    case TblParseError::Truncated:
        Report(bErrorShown,
               u"Table Data Error [" + file + u"] - File Size = " + Num(static_cast<int64_t>(bytes.size())),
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

void TblReportDuplicate(const char16_t* fileName, int key, bool& bErrorShown) {
    Report(bErrorShown, std::u16string(fileName ? fileName : u"") + u" Table Duplication Error[ID: " + Num(key) + u"]",
           u"ERROR");
    bErrorShown = true;
    SetGameExit(1);
}
