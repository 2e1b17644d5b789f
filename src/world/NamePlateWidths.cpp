/*
 * Measures name plate texts and keeps the results per player pointer. Names and Title both ask
 * MeasureOf to describe the current font; if it can, they reuse an entry whose description and
 * texts still match, otherwise they measure afresh. The two halves of an entry have their own
 * flags, so one can be renewed without the other.
 */
#include "world/NamePlateWidths.h"

#include <algorithm>

#include "core/TextUtil.h"
#include "media/text/jFont.h"
#include "media/text/jFontManager.h"

bool NamePlateWidths::MeasureOf(jFontManager& fm, Measure& out) {
    const jFont* font = fm.GetCurrentFont();
    // A font without glyphs is refused too, because glyph 0 is part of the description.
    if (!font || font->IsGdiFont() || font->GetGlyphCount() == 0) return false;
    out = Measure{&fm, font, font->GetGlyphAt(0), font->GetGlyphCount(), g_nCodePage};
    return true;
}

const NamePlateWidths::Plate& NamePlateWidths::Names(jFontManager& fm, const void* who, const char16_t* name,
                                                     const char16_t* guild) {
    Measure now;
    const bool keep = MeasureOf(fm, now);
    Entry* e = nullptr;
    if (keep) {
        e = &m_entries[who];
        if (e->namesKept && e->names == now && e->name == name && e->guild == guild) return e->plate;
    }
    // Uncached results share m_unkept, so the returned reference holds its values only until the
    // next uncached call.
    Plate& plate = keep ? e->plate : m_unkept;
    plate.tag.clear();
    plate.tag.push_back(u'[');
    plate.tag.append(guild);
    plate.tag.push_back(u']');
    plate.widest = std::max(fm.GetTextWidth(name), fm.GetTextWidth(plate.tag.c_str()));
    if (keep) {
        e->names = now;
        e->name = name;
        e->guild = guild;
        e->namesKept = true;
    }
    return plate;
}

int NamePlateWidths::Title(jFontManager& fm, const void* who, const char16_t* title) {
    Measure now;
    if (!MeasureOf(fm, now)) return fm.GetTextWidth(title);
    Entry& e = m_entries[who];
    if (!e.titleKept || !(e.title == now) || e.titleText != title) {
        e.titleWidth = fm.GetTextWidth(title);
        e.title = now;
        e.titleText = title;
        e.titleKept = true;
    }
    return e.titleWidth;
}
