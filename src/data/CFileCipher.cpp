#include "data/CFileCipher.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "data/DataFileCrc.h"
#include "data/DataFileKeys.h"
#include "data/DataLog.h"
#include "platform/Crt.h"
#include "platform/FileSystem.h"
#include "platform/ByteReader.h"

CStreamCipher g_FileCipher;

static_assert(kDataFileKeystreamLap == CStreamCipher::kKeystreamLap);

namespace {
// The per-file key word: the C runtime's generator seeded with the millisecond clock.
uint32_t FileKeyWord() {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch()).count();
    plat::Srand(static_cast<uint32_t>(ms));
    return static_cast<uint32_t>(plat::Rand());
}
// The whole file at path into buf (got bytes of it), read at the size the file has now and to
// its end should it grow meanwhile, as plat::fs::ReadAll reads; the buffer is not cleared.
bool CFileCipherReadWhole(const std::u16string& path, std::unique_ptr<uint8_t[]>& buf, size_t& got) {
    got = 0;
    plat::fs::File f;
    if (!f.Open(std::u16string_view(path), plat::fs::Mode::ReadBin)) return false;
    constexpr size_t kMaxRead = size_t{1} << 30;
    const int64_t size = f.Size();
    size_t capacity = size > 0 ? static_cast<size_t>(size) + 1 : 8192;
    buf.reset(new uint8_t[capacity]);
    for (;;) {
        if (got == capacity) {
            std::unique_ptr<uint8_t[]> wider(new uint8_t[capacity * 2]);
            std::memcpy(wider.get(), buf.get(), got);
            buf = std::move(wider);
            capacity *= 2;
        }
        const int n = f.Read(buf.get() + got, std::min(capacity - got, kMaxRead));
        if (n < 0) {
            buf.reset();
            got = 0;
            return false;
        }
        if (n == 0) return true;
        got += static_cast<size_t>(n);
    }
}
}  // namespace

bool CFileCipher::SetKindKeys(int kind, uint32_t part0, uint32_t part1) {
    if (kind < 0 || kind >= kDataFileKindCount) return false;
    const auto& k = DataFileKeys().fileKind[kind];
    SetKeyB(k[0], k[1]);
    SetKeyA(part0, part1);
    return true;
}

bool CFileCipher::EncryptBytes(const std::vector<uint8_t>& plain, int kind, uint32_t keyWord,
                               std::vector<uint8_t>& out) {
    out.clear();
    if (plain.size() > 0x7FFFFFFFu - 4 || !SetKindKeys(kind, keyWord, 0)) return false;
    std::vector<uint8_t> buf(plain.size() + 4);
    if (!plain.empty()) std::memcpy(buf.data(), plain.data(), plain.size());
    vd::ByteWriter w;
    w.U32(kSignature[0]).U32(kSignature[1]).U32(keyWord).U32(0);
    out = w.Take();
    out.resize(kHeaderSize + buf.size());
    EncryptWithCrc(static_cast<int>(buf.size()), buf.data(), out.data() + kHeaderSize);
    return true;
}

CFileCipher::Result CFileCipher::Decipher(const uint8_t* data, size_t size, int kind, uint8_t* out,
                                          size_t* plainLength) {
    vd::ByteReader r(data, size);
    const uint32_t s0 = r.U32();
    const uint32_t s1 = r.U32();
    if (r.Failed() || s0 != kSignature[0] || s1 != kSignature[1]) return Result::NotEnciphered;
    if (size < kMinFileSize) {
        DataLog("enciphered data file of %zu bytes is shorter than its header, refused", size);
        return Result::Refused;
    }
    if (size - kHeaderSize > 0x7FFFFFFFu) {
        DataLog("enciphered data file too large, refused");
        return Result::Refused;
    }
    const uint32_t k0 = r.U32();
    const uint32_t k1 = r.U32();
    if (!SetKindKeys(kind, k0, k1)) {
        DataLog("data file kind %d has no key, refused", kind);
        return Result::Refused;
    }
    // Deciphered, then checked as DecryptWithCrc does, through the wide check word.
    const size_t body = size - kHeaderSize - 4;
    Transform(data + kHeaderSize, out, size - kHeaderSize);
    if (vd::ByteReader(out + body, 4).U32() != DataFileCrc32(out, body, kCrcStart)) {
        DataLog("enciphered data file check word does not match, refused");
        return Result::Refused;
    }
    *plainLength = body;
    return Result::Deciphered;
}

CFileCipher::Result CFileCipher::DecryptBytes(const uint8_t* data, size_t size, int kind,
                                              std::vector<uint8_t>& out) {
    out.clear();
    // Only a file with the signature and a whole header gets a buffer for its content.
    uint32_t signature[2] = {};
    if (size >= kMinFileSize) std::memcpy(signature, data, sizeof signature);
    if (signature[0] == kSignature[0] && signature[1] == kSignature[1]) out.resize(size - kHeaderSize);
    size_t length = 0;
    const Result result = Decipher(data, size, kind, out.data(), &length);
    if (result != Result::Deciphered) {
        out.clear();
        return result;
    }
    out.resize(length);
    return result;
}

CFileCipher::Result CFileCipher::DecryptFile(const std::u16string& path, int kind, std::vector<uint8_t>& out) {
    std::vector<uint8_t> bytes;
    out.clear();
    if (!plat::fs::ReadAll(path, bytes)) return Result::Refused;
    return DecryptBytes(bytes.data(), bytes.size(), kind, out);
}

bool CFileCipher::EncryptFile(const std::u16string& path, int kind) {
    std::vector<uint8_t> plain;
    if (!plat::fs::ReadAll(path, plain)) return false;
    std::vector<uint8_t> image;
    if (!EncryptBytes(plain, kind, FileKeyWord(), image)) return false;
    plat::fs::File out;
    if (!out.Open(std::u16string_view(path), plat::fs::Mode::TruncateBin)) return false;
    const bool written = out.Write(image.data(), image.size()) == static_cast<int>(image.size());
    return out.Close() && written;
}

bool CFileCipher::EncryptToFile(const std::vector<uint8_t>& plain, const std::u16string& path, int kind) {
    std::vector<uint8_t> image;
    if (!EncryptBytes(plain, kind, FileKeyWord(), image)) return false;
    // An older file keeps its own permissions when it is emptied: a new one is made instead.
    if (plat::fs::Exists(path) && !plat::fs::Remove(path)) return false;
    plat::fs::File out;
    if (!out.Open(std::u16string_view(path), plat::fs::Mode::TruncateBin)) return false;
    const bool written = out.Write(image.data(), image.size()) == static_cast<int>(image.size());
    if (out.Close() && written) return true;
    plat::fs::Remove(path);
    return false;
}

bool CFileCipher::ReadDataFile(const std::u16string& path, int kind, std::vector<uint8_t>& out) {
    std::vector<uint8_t> bytes;
    out.clear();
    if (!plat::fs::ReadAll(path, bytes)) return false;
    CFileCipher cipher;
    // Deciphered where it was read, over the header: the keystream goes forward a word at a
    // time, reading each byte before anything is written at or after it, so the content lands
    // at the buffer's start with no second buffer of the file's size and no move after it.
    size_t length = 0;
    switch (cipher.Decipher(bytes.data(), bytes.size(), kind, bytes.data(), &length)) {
        case Result::Deciphered:
            bytes.resize(length);
            out = std::move(bytes);
            return true;
        case Result::NotEnciphered: out = std::move(bytes); return true;
        case Result::Refused: break;
    }
    return false;
}

bool DataFileStream::ReadRaw(uint8_t* to, size_t n) {
    for (size_t got = 0; got < n;) {
        const int r = m_file.Read(to + got, n - got);
        if (r <= 0) return false;
        got += static_cast<size_t>(r);
    }
    return true;
}

bool DataFileStream::Open(const std::u16string& path, int kind) {
    if (!m_file.Open(std::u16string_view(path), plat::fs::Mode::ReadBin)) return false;
    const int64_t size = m_file.Size();
    if (size < static_cast<int64_t>(CFileCipher::kMinFileSize) || size - CFileCipher::kHeaderSize > 0x7FFFFFFFu)
        return false;
    uint8_t head[CFileCipher::kHeaderSize];
    if (!ReadRaw(head, sizeof head)) return false;
    vd::ByteReader header(head, sizeof head);
    const uint32_t s0 = header.U32();
    const uint32_t s1 = header.U32();
    const uint32_t k0 = header.U32();
    const uint32_t k1 = header.U32();
    if (s0 != CFileCipher::kSignature[0] || s1 != CFileCipher::kSignature[1] || !m_cipher.SetKindKeys(kind, k0, k1))
        return false;
    m_stream = static_cast<size_t>(size) - CFileCipher::kHeaderSize;
    m_body = m_stream - 4;
    // Every lap of the file's keystream is the same: it is worked out once, as the cipher
    // deciphers a lap of zeros.
    m_lap.reset(new uint8_t[kDataFileKeystreamLap]());
    m_cipher.TransformPart(m_lap.get(), m_lap.get(), kDataFileKeystreamLap, m_stream);
    m_crc = CFileCipher::kCrcStart;
    return true;
}

bool DataFileStream::Fill(size_t end) {
    // A block is whole laps of the keystream, so each starts where a lap starts; the block
    // that reaches the content's end takes the check word after it too.
    constexpr size_t kBlock = 16 * CFileCipher::kKeystreamLap;
    if (m_failed) return false;
    if (end <= m_done) return true;
    size_t last = std::min((end + kBlock - 1) / kBlock * kBlock, m_stream);
    if (last >= m_body) last = m_stream;
    // The bytes not yet handed out stay; they move to the window's start where the blocks up
    // to last would not fit after them.
    const size_t keep = m_done - m_pos;
    if (last - m_pos > m_capacity) {
        m_capacity = std::min(std::max(last - m_pos, 2 * kBlock), m_stream - m_pos);
        std::unique_ptr<uint8_t[]> wider(new uint8_t[m_capacity]);
        if (keep) std::memcpy(wider.get(), m_buf.get() + (m_pos - m_base), keep);
        m_buf = std::move(wider);
        m_base = m_pos;
    } else if (last - m_base > m_capacity) {
        if (keep) std::memmove(m_buf.get(), m_buf.get() + (m_pos - m_base), keep);
        m_base = m_pos;
    }
    while (m_done < last) {
        const size_t to = std::min(m_done + kBlock, m_stream);
        uint8_t* at = m_buf.get() + (m_done - m_base);
        if (!ReadRaw(at, to - m_done)) {
            m_failed = true;
            return false;
        }
        // The content deciphered and its check word carried on in one pass; the check word
        // after the content deciphered alone. The block starts at a lap of the keystream.
        const size_t content = std::min(to, m_body);
        if (m_done < content) m_crc = DataFileDecipherCrc32(at, content - m_done, m_lap.get(), m_crc);
        for (size_t i = std::max(m_done, content); i < to; ++i)
            at[i - m_done] ^= m_lap[i & (kDataFileKeystreamLap - 1)];
        m_done = to;
    }
    return true;
}

vd::ByteReader DataFileStream::Next(size_t n) {
    const size_t end = m_pos + std::min(n, Remaining());
    if (!Fill(end)) return vd::ByteReader(nullptr, 0);
    vd::ByteReader r(m_buf.get() + (m_pos - m_base), end - m_pos);
    m_pos = end;
    return r;
}

bool DataFileStream::Finish(CFileCipher::Result* result) {
    // The rest of the content and the check word after it, deciphered and checked, and nothing
    // after the size the file had when it was opened.
    Next(Remaining());
    if (!Fill(m_stream)) return false;
    uint8_t extra;
    if (m_file.Read(&extra, 1) != 0) return false;
    if (vd::ByteReader(m_buf.get() + (m_body - m_base), 4).U32() != m_crc) {
        DataLog("enciphered data file check word does not match, refused");
        *result = CFileCipher::Result::Refused;
        return true;
    }
    *result = CFileCipher::Result::Deciphered;
    return true;
}

DataFileBytes DataFileStream::TakeWhole() {
    DataFileBytes out;
    out.bytes = std::move(m_buf);
    out.size = m_body;
    return out;
}

bool CFileCipher::ReadDataFile(const std::u16string& path, int kind, DataFileBytes& out) {
    out = DataFileBytes{};
    // The usual case, a whole enciphered file, as one window; anything else is read whole.
    DataFileStream stream;
    if (Result early; stream.Open(path, kind) && (stream.Next(stream.size()), stream.Finish(&early))) {
        if (early != Result::Deciphered) return false;
        out = stream.TakeWhole();
        return true;
    }
    return ReadDataFileWhole(path, kind, out);
}

bool CFileCipher::ReadDataFileWhole(const std::u16string& path, int kind, DataFileBytes& out) {
    out = DataFileBytes{};
    DataFileBytes file;
    CFileCipher cipher;
    if (!CFileCipherReadWhole(path, file.bytes, file.size)) return false;
    // Deciphered over its own header, as the other form does.
    size_t length = 0;
    switch (cipher.Decipher(file.bytes.get(), file.size, kind, file.bytes.get(), &length)) {
        case Result::Deciphered:
            file.size = length;
            out = std::move(file);
            return true;
        case Result::NotEnciphered: out = std::move(file); return true;
        case Result::Refused: break;
    }
    return false;
}
