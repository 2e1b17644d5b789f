#pragma once
// Field-by-field reading and writing of records stored without padding. A record type lists
// its fields in file order with Fields(f), calling f(field, field, ...); each field is read with
// exactly its own width, so the in-memory type keeps natural alignment.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/ByteReader.h"

// A text field of Units UTF-16 code units in the file, kept zero-terminated in memory.
template <size_t Units>
struct FileText {
    char16_t s[Units + 1] = {};
    static constexpr size_t kFileBytes = Units * 2;
};

template <typename T>
struct IsFileText : std::false_type {};
template <size_t U>
struct IsFileText<FileText<U>> : std::true_type {};

template <typename T>
constexpr size_t FieldFileBytes() {
    if constexpr (IsFileText<T>::value) return T::kFileBytes;
    else {
        static_assert(std::is_arithmetic_v<std::remove_all_extents_t<T>>);
        return sizeof(T);
    }
}

// Reads one field; a field cut by the end of the data keeps the bytes that are there and zeros
// after them, as a short read does.
template <typename T>
void ReadField(vd::ByteReader& r, T& field) {
    constexpr size_t n = FieldFileBytes<T>();
    void* dst = &field;
    const size_t have = r.Remaining() < n ? r.Remaining() : n;
    if (have) r.ReadBytes(dst, have);
    if constexpr (IsFileText<T>::value) {
        if (have < n) std::memset(reinterpret_cast<uint8_t*>(dst) + have, 0, n - have);
        field.s[n / 2] = 0;
    } else if (have < n) {
        std::memset(reinterpret_cast<uint8_t*>(dst) + have, 0, n - have);
    }
}

template <typename T>
void WriteField(vd::ByteWriter& w, const T& field) {
    w.Bytes(&field, FieldFileBytes<T>());
}

template <typename R>
constexpr size_t RecordFileSize() {
    R rec{};
    size_t n = 0;
    rec.Fields([&](auto&... f) { n = (FieldFileBytes<std::remove_cvref_t<decltype(f)>>() + ...); });
    return n;
}

template <typename R>
void ReadRecord(vd::ByteReader& r, R& rec) {
    rec.Fields([&](auto&... f) { (ReadField(r, f), ...); });
}

// Reads one field from bytes that hold all of it, stepping p past it: the same field as
// ReadField of bytes that are all there.
template <typename T>
void ReadWholeField(const uint8_t*& p, T& field) {
    constexpr size_t n = FieldFileBytes<T>();
    std::memcpy(static_cast<void*>(&field), p, n);
    if constexpr (IsFileText<T>::value) field.s[n / 2] = 0;
    p += n;
}

// The record at p, which holds all RecordFileSize<R>() bytes of it: the fields ReadRecord reads,
// without weighing each against the end of the data.
template <typename R>
void ReadWholeRecord(const uint8_t* p, R& rec) {
    rec.Fields([&](auto&... f) { (ReadWholeField(p, f), ...); });
}

template <typename R>
void WriteRecord(vd::ByteWriter& w, R& rec) {
    rec.Fields([&](auto&... f) { (WriteField(w, f), ...); });
}
