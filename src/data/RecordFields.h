#pragma once
// Field-by-field reading and writing of records stored without padding. A record type lists
// its fields in file order with Fields(f), calling f(field, field, ...); each field is read with
// exactly its own width, so the in-memory type keeps natural alignment.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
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

namespace record_fields_detail {
// Writes the bytes of the record at base from *at up to field (zeros: padding), then the field
// from p, stepping p past it and *at past the field's memory (a text's terminator included).
template <typename T>
[[gnu::always_inline]] inline void ZeroGapThenField(uint8_t* base, size_t& at, const uint8_t*& p, T& field) {
    constexpr size_t n = FieldFileBytes<T>();
    const size_t off = static_cast<size_t>(reinterpret_cast<uint8_t*>(&field) - base);
    std::memset(base + at, 0, off - at);
    std::memcpy(static_cast<void*>(&field), p, n);
    if constexpr (IsFileText<T>::value) field.s[n / 2] = 0;
    p += n;
    at = off + sizeof(T);
}
}  // namespace record_fields_detail

// Whether WriteWholeRecord may make a record of R: its fields lie in memory in the order they are
// listed, none over another, and R() is all zero bytes (every byte outside the fields is zero).
template <typename R>
bool WholeRecordWritable() {
    static const bool writable = [] {
        alignas(R) unsigned char bytes[sizeof(R)] = {};
        R* rec = ::new (static_cast<void*>(bytes)) R();
        for (unsigned char b : bytes)
            if (b != 0) return false;
        bool ordered = true;
        size_t at = 0;
        auto step = [&](auto& f) {
            const size_t off = static_cast<size_t>(reinterpret_cast<unsigned char*>(&f) - bytes);
            if (off < at) ordered = false;
            at = off + sizeof f;
        };
        rec->Fields([&](auto&... f) { (step(f), ...); });
        return ordered && at <= sizeof(R);
    }();
    return writable;
}

// Makes the record at p, which holds all RecordFileSize<R>() bytes of it, in storage that need
// not hold an R yet, writing each byte of it once: the same bytes as making it R() and then
// ReadWholeRecord, without clearing what the fields then write again. Only where
// WholeRecordWritable<R>().
template <typename R>
[[gnu::always_inline]] inline void WriteWholeRecord(const uint8_t* p, R& rec) {
    auto* const base = reinterpret_cast<uint8_t*>(&rec);
    size_t at = 0;
    // Inlined whole, so that every gap and field is a copy of a size known at compile time.
    rec.Fields([&](auto&... f) __attribute__((always_inline)) {
        (record_fields_detail::ZeroGapThenField(base, at, p, f), ...);
    });
    std::memset(base + at, 0, sizeof(R) - at);
}

template <typename R>
void WriteRecord(vd::ByteWriter& w, R& rec) {
    rec.Fields([&](auto&... f) { (WriteField(w, f), ...); });
}
