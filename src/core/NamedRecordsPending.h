#pragma once
// TODO(core): the global list of named records (an id and a name each) that the server texts
// name by id, until its loader is built: names set here, none otherwise.
#include <cstddef>
#include <cstdint>

constexpr size_t kEntryNameChars = 64;

// Copies the name of the named record whose id is value into out (cap units, terminated); an
// empty name when there is none.
void GetEntryNameById(int32_t value, char16_t* out, size_t cap);
void SetEntryNamePending(int32_t id, const char16_t* name);
void ResetEntryNamesPending();
