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
#include "platform/ByteReader.h"
#include "platform/FileSystem.h"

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
    // The same, for a file that is not read through a DataFileStream: read whole.
    static bool ReadDataFileWhole(const std::u16string& path, int kind, DataFileBytes& out);

private:
    bool SetKindKeys(int kind, uint32_t part0, uint32_t part1);
    // Checks the header of data and deciphers the content into out, which may be data itself
    // (the content moves down over the header) or its content past the header: each byte is
    // read before anything is written at or after it. plainLength is set when the result is
    // Deciphered.
    Result Decipher(const uint8_t* data, size_t size, int kind, uint8_t* out, size_t* plainLength);
    friend class DataFileStream;
};

// A whole enciphered data file read a block at a time into a window of its content, each block
// deciphered and checked while it is fresh in the cache and handed to the loader next, so that
// no buffer of the file's size is filled, faulted in and read again.
class DataFileStream {
public:
    // False where the file cannot be opened or is not an enciphered file of the kind's keys at
    // least a header and check word long: the caller reads it whole.
    bool Open(const std::u16string& path, int kind);
    size_t size() const { return m_body; }
    // Content bytes not yet handed out.
    size_t Remaining() const { return m_body - m_pos; }
    // The next n bytes of the content (fewer at its end), deciphered, as a reader that holds
    // until the next call; an empty reader, and Failed from then on, where the file cannot be
    // read that far.
    vd::ByteReader Next(size_t n);
    bool Failed() const { return m_failed; }
    // Deciphers the rest and compares the check word: false where the file could not be read
    // whole at the size it had when opened (the caller then reads it whole), else *result is
    // Deciphered or Refused (logged).
    bool Finish(CFileCipher::Result* result);
    // The content, after a Next of all of it and a Finish that gave Deciphered.
    DataFileBytes TakeWhole();

private:
    bool ReadRaw(uint8_t* to, size_t n);
    // The content from the next byte to hand out up to end (the stream's end at most) in the
    // window, deciphered.
    bool Fill(size_t end);
    CFileCipher m_cipher;
    plat::fs::File m_file;
    std::unique_ptr<uint8_t[]> m_buf;
    std::unique_ptr<uint8_t[]> m_lap;  // one lap of the keystream
    size_t m_capacity = 0;
    size_t m_base = 0;  // content offset of m_buf[0]
    size_t m_pos = 0;   // next content byte to hand out
    size_t m_done = 0;  // content bytes deciphered (with the check word after the content)
    size_t m_stream = 0, m_body = 0;
    uint32_t m_crc = 0;
    bool m_failed = false;
};

// Bytes already in memory, handed out as a DataFileStream hands out a file's content.
class DataFileMemory {
public:
    DataFileMemory(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    size_t Remaining() const { return m_size - m_pos; }
    vd::ByteReader Next(size_t n) {
        const size_t give = n < Remaining() ? n : Remaining();
        vd::ByteReader r(m_data + m_pos, give);
        m_pos += give;
        return r;
    }
    bool Failed() const { return false; }

private:
    const uint8_t* m_data;
    size_t m_size, m_pos = 0;
};

// The cipher of the .etb data files, keyed per file by their reader.
extern CStreamCipher g_FileCipher;
