#pragma once
// The skill-learning window (dialog 30032): each row of its list 30035 carries a copy of its
// learn-skill record, and statics 30036-30041 show one field of the selected row's copy.
#include <cstddef>
#include <cstdint>

struct TB_LEARNSKILL;
class CGUIStatic;

// Keeps a copy of the record and gives the 32-bit value the list row holds for it (never 0).
uint32_t AttachLearnSkillRow(const TB_LEARNSKILL& record);
// The copy of a row's value; null for a value no row was given.
const TB_LEARNSKILL* FindLearnSkillRow(uint32_t handle);
void ClearLearnSkillRows();

// The field of the selected row a static shows, into out (cap characters, always terminated);
// false when no row is selected, the row has no copy, or the id shows nothing.
bool SelectedLearnSkillValue(const CGUIStatic& s, char16_t* out, size_t cap);
void RegisterLearnSkillRowValue();
