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

bool CFileCipher::ReadDecipheringBlocks(const std::u16string& path, int kind, DataFileBytes& file, Result* result) {
    constexpr size_t kBlock = 16 * kKeystreamLap;
    file = DataFileBytes{};
    plat::fs::File f;
    if (!f.Open(std::u16string_view(path), plat::fs::Mode::ReadBin)) return false;
    const int64_t size = f.Size();
    if (size < static_cast<int64_t>(kMinFileSize) || size - kHeaderSize > 0x7FFFFFFFu) return false;
    const size_t total = static_cast<size_t>(size);
    // One byte more than the file, so that a file grown since it was opened shows.
    std::unique_ptr<uint8_t[]> buf(new uint8_t[total + 1]);
    size_t got = 0;
    auto readUpTo = [&](size_t want) {
        while (got < want) {
            const int n = f.Read(buf.get() + got, want - got);
            if (n <= 0) return n == 0;
            got += static_cast<size_t>(n);
        }
        return true;
    };
    if (!readUpTo(kHeaderSize) || got < kHeaderSize) return false;
    vd::ByteReader header(buf.get(), kHeaderSize);
    const uint32_t s0 = header.U32();
    const uint32_t s1 = header.U32();
    const uint32_t k0 = header.U32();
    const uint32_t k1 = header.U32();
    if (s0 != kSignature[0] || s1 != kSignature[1] || !SetKindKeys(kind, k0, k1)) return false;
    const size_t n = total - kHeaderSize;
    const size_t body = n - 4;
    uint32_t crc = kCrcStart;
    size_t done = 0;
    while (done < n) {
        const size_t to = std::min(done + kBlock, n);
        if (!readUpTo(kHeaderSize + to) || got < kHeaderSize + to) return false;
        TransformPart(buf.get() + kHeaderSize + done, buf.get() + done, to - done, n);
        if (done < body) crc = DataFileCrc32(buf.get() + done, std::min(to, body) - done, crc);
        done = to;
    }
    // Nothing may follow the size the file had when it was opened.
    if (!readUpTo(total + 1) || got != total) return false;
    if (vd::ByteReader(buf.get() + body, 4).U32() != crc) {
        DataLog("enciphered data file check word does not match, refused");
        *result = Result::Refused;
        return true;
    }
    file.bytes = std::move(buf);
    file.size = body;
    *result = Result::Deciphered;
    return true;
}

bool CFileCipher::ReadDataFile(const std::u16string& path, int kind, DataFileBytes& out) {
    out = DataFileBytes{};
    DataFileBytes file;
    CFileCipher cipher;
    // The usual case, a whole enciphered file, block by block; anything else is read whole.
    if (Result early; cipher.ReadDecipheringBlocks(path, kind, file, &early)) {
        if (early != Result::Deciphered) return false;
        out = std::move(file);
        return true;
    }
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
