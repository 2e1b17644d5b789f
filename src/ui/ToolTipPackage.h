#pragma once
// The lines of cash-shop packages (9610001-9699999): title, description and each contained
// item with its count and period.
#include <cstdint>
#include <string_view>

struct ItemTipCall;
class FixedText;

void AddPackageLines(ItemTipCall& call);
// The period of a contained item as "(days hours minutes)", each piece only when above 0.
void PackagePeriodText(int32_t seconds, FixedText& out);
