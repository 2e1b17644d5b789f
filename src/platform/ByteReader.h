#pragma once
// Checked little-endian readers and writers over byte buffers. Every reader of outside
// input (files, packets) goes through these: a read past the end fails cleanly, sets the
// reader's failed flag and returns zero, and the caller refuses the record or packet.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the client runs little-endian only");

namespace vd {

class ByteReader {
public:
    ByteReader() = default;
    ByteReader(const void* data, size_t size)
        : m_data(static_cast<const uint8_t*>(data)), m_size(data ? size : 0) {}
    explicit ByteReader(const std::vector<uint8_t>& bytes) : ByteReader(bytes.data(), bytes.size()) {}

    size_t Size() const { return m_size; }
    size_t Offset() const { return m_pos; }
    size_t Remaining() const { return m_size - m_pos; }
    bool Failed() const { return m_failed; }
    bool Ok() const { return !m_failed; }
    const uint8_t* Data() const { return m_data; }
    const uint8_t* Cursor() const { return m_data + m_pos; }

    // True when n more bytes can be read; marks the reader failed otherwise.
    bool Need(size_t n) {
        if (m_failed || n > Remaining()) {
            m_failed = true;
            return false;
        }
        return true;
    }
    // True when count items of itemSize bytes each fit in what is left (overflow-safe).
    bool NeedItems(uint64_t count, size_t itemSize) {
        if (itemSize != 0 && count > Remaining() / itemSize) {
            m_failed = true;
            return false;
        }
        return Need(static_cast<size_t>(count * itemSize));
    }

    template <typename T>
    T Get() {
        static_assert(std::is_trivially_copyable_v<T>);
        T v{};
        if (Need(sizeof(T))) {
            std::memcpy(&v, m_data + m_pos, sizeof(T));
            m_pos += sizeof(T);
        }
        return v;
    }
    uint8_t U8() { return Get<uint8_t>(); }
    int8_t I8() { return Get<int8_t>(); }
    uint16_t U16() { return Get<uint16_t>(); }
    int16_t I16() { return Get<int16_t>(); }
    uint32_t U32() { return Get<uint32_t>(); }
    int32_t I32() { return Get<int32_t>(); }
    uint64_t U64() { return Get<uint64_t>(); }
    int64_t I64() { return Get<int64_t>(); }
    float F32() { return Get<float>(); }
    double F64() { return Get<double>(); }

    // Copies n bytes out; on failure the output is zero-filled.
    bool ReadBytes(void* out, size_t n) {
        if (!Need(n)) {
            if (out && n) std::memset(out, 0, n);
            return false;
        }
        if (n) std::memcpy(out, m_data + m_pos, n);
        m_pos += n;
        return true;
    }
    std::vector<uint8_t> ReadBytes(size_t n) {
        std::vector<uint8_t> v;
        if (Need(n)) {
            v.assign(m_data + m_pos, m_data + m_pos + n);
            m_pos += n;
        }
        return v;
    }
    // Pointer to n bytes in place (valid while the buffer lives); null on failure.
    const uint8_t* Take(size_t n) {
        if (!Need(n)) return nullptr;
        const uint8_t* p = m_data + m_pos;
        m_pos += n;
        return p;
    }
    // n UTF-16 code units, little-endian.
    std::u16string ReadU16String(size_t units) {
        std::u16string s;
        if (NeedItems(units, 2)) {
            s.resize(units);
            std::memcpy(s.data(), m_data + m_pos, units * 2);
            m_pos += units * 2;
        }
        return s;
    }
    bool Skip(size_t n) {
        if (!Need(n)) return false;
        m_pos += n;
        return true;
    }
    bool Seek(size_t offset) {
        if (m_failed || offset > m_size) {
            m_failed = true;
            return false;
        }
        m_pos = offset;
        return true;
    }

private:
    const uint8_t* m_data = nullptr;
    size_t m_size = 0;
    size_t m_pos = 0;
    bool m_failed = false;
};

class ByteWriter {
public:
    template <typename T>
    ByteWriter& Put(T v) {
        static_assert(std::is_trivially_copyable_v<T>);
        const auto* p = reinterpret_cast<const uint8_t*>(&v);
        m_bytes.insert(m_bytes.end(), p, p + sizeof(T));
        return *this;
    }
    ByteWriter& U8(uint8_t v) { return Put(v); }
    ByteWriter& U16(uint16_t v) { return Put(v); }
    ByteWriter& I16(int16_t v) { return Put(v); }
    ByteWriter& U32(uint32_t v) { return Put(v); }
    ByteWriter& I32(int32_t v) { return Put(v); }
    ByteWriter& U64(uint64_t v) { return Put(v); }
    ByteWriter& I64(int64_t v) { return Put(v); }
    ByteWriter& F32(float v) { return Put(v); }
    ByteWriter& F64(double v) { return Put(v); }
    ByteWriter& Bytes(const void* data, size_t n) {
        const auto* p = static_cast<const uint8_t*>(data);
        m_bytes.insert(m_bytes.end(), p, p + n);
        return *this;
    }
    ByteWriter& Bytes(const std::vector<uint8_t>& v) { return Bytes(v.data(), v.size()); }
    ByteWriter& U16String(const std::u16string& s) { return Bytes(s.data(), s.size() * 2); }
    ByteWriter& Zeros(size_t n) {
        m_bytes.insert(m_bytes.end(), n, 0);
        return *this;
    }
    // Overwrites a value already written at offset (for sizes known only later).
    template <typename T>
    void PatchAt(size_t offset, T v) {
        std::memcpy(m_bytes.data() + offset, &v, sizeof(T));
    }
    size_t Size() const { return m_bytes.size(); }
    const std::vector<uint8_t>& Bytes() const { return m_bytes; }
    std::vector<uint8_t> Take() { return std::move(m_bytes); }

private:
    std::vector<uint8_t> m_bytes;
};

// The value of type T at a fixed offset of a record of `size` bytes, for records read by field
// position: zero when it does not lie wholly inside (a negative offset or size included), so a
// short record reads as zeros.
template <typename T>
T ValueAt(const void* data, int64_t size, int64_t offset) {
    static_assert(std::is_trivially_copyable_v<T>);
    T v{};
    if (data && offset >= 0 && size >= 0 && offset + static_cast<int64_t>(sizeof(T)) <= size)
        std::memcpy(&v, static_cast<const uint8_t*>(data) + offset, sizeof(T));
    return v;
}

}  // namespace vd
