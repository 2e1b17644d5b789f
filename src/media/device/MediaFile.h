#pragma once
// An opened media file: its whole content in memory, read through a checked reader, and
// its path for messages. Sprite and image readers take one of these as their open file.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ByteReader.h"

// A fixed text field of a media file (client code page, ended by the first 0 byte or the end
// of the field) as wide text of at most cap - 1 characters, cut on a character boundary.
std::u16string CodePageField(const uint8_t* raw, size_t bytes, size_t cap);

class MediaFile {
public:
    MediaFile() = default;
    MediaFile(std::vector<uint8_t> bytes, std::u16string path);
    MediaFile(const MediaFile&) = delete;
    MediaFile& operator=(const MediaFile&) = delete;

    // Reads the whole file; false when it cannot be opened. Relative paths are taken
    // from the client folder when one is set.
    bool Open(const std::u16string& path);

    vd::ByteReader& Reader() { return m_reader; }
    const std::u16string& Path() const { return m_path; }

private:
    std::vector<uint8_t> m_bytes;
    std::u16string m_path;
    vd::ByteReader m_reader;
};
