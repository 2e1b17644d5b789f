#pragma once
// Enciphered client data files: an 8-byte signature, an 8-byte per-file key part, then the
// content and its check word enciphered together. The clear content is only ever held in
// memory; it is never written to disk.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/CStreamCipher.h"

// A data file's content as one loader reads it: the buffer is not cleared before the file is
// read into it, so only the bytes read (size of them) are ever looked at.
struct DataFileBytes {
    std::unique_ptr<uint8_t[]> bytes;
    size_t size = 0;
    const uint8_t* data() const { return bytes.get(); }
};

class CFileCipher : public CStreamCipher {
public:
    static constexpr uint32_t kSignature[2] = {0xE0F0A0B0u, 0xA0B0C0D0u};
    static constexpr size_t kHeaderSize = 16;   // signature + key part
    static constexpr size_t kMinFileSize = 20;  // header + check word

    enum class Result {
        NotEnciphered,  // no signature: the bytes are the plain content
        Deciphered,     // signature, keys and check word all good
        Refused,        // signature present but the file is short, the kind unknown or the check word wrong
    };

    CFileCipher() = default;

    // Replaces the plain file at path by its enciphered form.
    bool EncryptFile(const std::u16string& path, int kind);
    // Writes the enciphered form of plain as the file at path (a new file, user-only); the
    // clear content never reaches the disk. A partly written file is removed.
    bool EncryptToFile(const std::vector<uint8_t>& plain, const std::u16string& path, int kind);
    // Deciphers the file at path into out. Open failure gives Refused with out empty.
    Result DecryptFile(const std::u16string& path, int kind, std::vector<uint8_t>& out);

    Result DecryptBytes(const uint8_t* data, size_t size, int kind, std::vector<uint8_t>& out);
    // The enciphered file image of plain with the per-file key part (keyWord, 0).
    bool EncryptBytes(const std::vector<uint8_t>& plain, int kind, uint32_t keyWord, std::vector<uint8_t>& out);

    // What every reader of these files does: the deciphered content when the file carries the
    // signature, the file itself otherwise. False when the file cannot be read or is refused.
    static bool ReadDataFile(const std::u16string& path, int kind, std::vector<uint8_t>& out);
    // The same content and result, for the large files: their megabytes are read and
    // deciphered without first being zero-filled.
    static bool ReadDataFile(const std::u16string& path, int kind, DataFileBytes& out);

private:
    bool SetKindKeys(int kind, uint32_t part0, uint32_t part1);
    // Checks the header of data and deciphers the content into out, which may be data itself
    // (the content moves down over the header) or its content past the header: each byte is
    // read before anything is written at or after it. plainLength is set when the result is
    // Deciphered.
    Result Decipher(const uint8_t* data, size_t size, int kind, uint8_t* out, size_t* plainLength);
    // The file at path read into file a block at a time, each block deciphered over the header
    // and checked while it is fresh in the cache. False, with file empty, where the file is not
    // a whole enciphered file of the size it had when opened, or cannot be read: the caller
    // then reads it whole.
    bool ReadDecipheringBlocks(const std::u16string& path, int kind, DataFileBytes& file, Result* result);
};

// The cipher of the .etb data files, keyed per file by their reader.
extern CStreamCipher g_FileCipher;
