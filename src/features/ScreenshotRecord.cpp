/*
 * Builds and writes the companion record of a saved image. WriteScreenshotRecord gathers the
 * account block and five texts, the middle three empty, and hands them to Write. That reads the
 * image back, has BuildRecord lay everything out in memory and passes the bytes to the cipher for
 * output. The checks in Write come before the cipher call, so a refused image never reaches the
 * output step.
 */
#include "features/ScreenshotRecord.h"

#include <cstring>

#include "core/AccountId.h"
#include "core/CLog.h"
#include "data/CFileCipher.h"
#include "platform/FileSystem.h"

namespace {

constexpr int kGrpCipherKind = 1;

void PutRecordBytes(std::vector<uint8_t>& out, const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    out.insert(out.end(), p, p + size);
}

// The whole image, or false when it cannot be opened or read to its full length.
bool ReadRecordImage(const std::u16string& path, std::vector<uint8_t>& out) {
    plat::fs::File in;
    if (!in.Open(std::u16string_view(path), plat::fs::Mode::ReadBin)) return false;
    const int64_t size = in.Size();
    if (size < 0 || size > static_cast<int64_t>(UINT32_MAX)) return false;
    out.resize(static_cast<size_t>(size));
    size_t got = 0;
    // A read may deliver fewer bytes than asked, so the loop goes on until the buffer is full; an
    // error or early end leaves got short and the final comparison fails.
    while (got < out.size()) {
        const int n = in.Read(out.data() + got, out.size() - got);
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    return got == out.size();
}

}  // namespace

void CGrpRecordWriter::Clear() {
    for (char16_t*& t : m_apText) {
        delete[] t;
        t = nullptr;
    }
}

std::vector<uint8_t> CGrpRecordWriter::BuildRecord(const std::vector<uint8_t>& image,
                                                   const std::u16string (&texts)[kTexts],
                                                   const uint8_t (&account)[kAccountBytes]) {
    // Exact total, so the buffer is allocated once. A 1000-byte image with texts of 3, 0, 0, 0 and
    // 2 units gives 1000 + 48 + 20 + 10 = 1078.
    size_t size = image.size() + kAccountBytes + 8;
    for (const std::u16string& t : texts) size += 4 + 2 * t.size();
    std::vector<uint8_t> out;
    out.reserve(size);
    PutRecordBytes(out, image.data(), image.size());
    PutRecordBytes(out, account, kAccountBytes);
    for (const std::u16string& t : texts) {
        const int32_t units = static_cast<int32_t>(t.size());
        PutRecordBytes(out, &units, 4);
        PutRecordBytes(out, t.data(), 2 * t.size());
    }
    // The length stands last, so a reader can take the final 8 bytes to find where the image ends
    // and the account block begins.
    const int64_t length = static_cast<int64_t>(image.size());
    PutRecordBytes(out, &length, 8);
    return out;
}

bool CGrpRecordWriter::Write(const std::u16string& imagePath, const std::u16string (&texts)[kTexts],
                             const std::u16string&, const uint8_t (&account)[kAccountBytes]) {
    const std::u16string recordPath = imagePath + u".grp";
    // The terminator counts too, so the longest accepted path is 259 units.
    if (recordPath.size() + 1 > kPathUnits) {
        g_Log.Write("screenshot record not written: its path is %zu units long", recordPath.size());
        return false;
    }
    // Keeps both the unit count and the byte count within an int32.
    for (const std::u16string& t : texts)
        if (t.size() > static_cast<size_t>(INT32_MAX / 2)) return false;
    std::vector<uint8_t> image;
    if (!ReadRecordImage(imagePath, image)) {
        g_Log.Write("screenshot record not written: the image could not be read whole");
        return false;
    }
    CFileCipher cipher;
    if (!cipher.EncryptToFile(BuildRecord(image, texts, account), recordPath, kGrpCipherKind)) {
        g_Log.Write("screenshot record could not be written");
        return false;
    }
    return true;
}

void WriteScreenshotRecord(const std::u16string& imagePath, const std::u16string& chatLines,
                           const std::u16string& exchangeLines) {
    if (imagePath.empty()) return;
    uint8_t account[CGrpRecordWriter::kAccountBytes] = {};
    std::memcpy(account, g_szAccountId, sizeof account);
    const std::u16string texts[CGrpRecordWriter::kTexts] = {chatLines, u"", u"", u"", exchangeLines};
    CGrpRecordWriter writer;
    writer.Write(imagePath, texts, u"", account);
}
