#pragma once
// The widths a player's name plate is sized by, kept with the texts they were measured from:
// otherwise every player in view has the name, the guild tag and the title measured again for
// each frame. A kept width stands while its text, the font it was measured in and the code page
// are those of the call; a system font, which makes its glyphs as they are asked for, is
// measured at every call.
#include <cstddef>
#include <string>
#include <unordered_map>

class jFont;
class jFontManager;
class jGlyph;

class NamePlateWidths {
public:
    struct Plate {
        std::u16string tag;  // "[" + guild name + "]"
        int widest = 0;      // the wider of the name and the tag in the current font
    };
    // The tag and the width of one player's name and guild name, in the current font of fm.
    const Plate& Names(jFontManager& fm, const void* who, const char16_t* name, const char16_t* guild);
    // The width of one player's title in the current font of fm.
    int Title(jFontManager& fm, const void* who, const char16_t* title);
    void Clear() { m_entries.clear(); }

private:
    // What a width was measured in. Fonts live as long as their manager; the first glyph and
    // the glyph count tell a font apart from a later one made at the same address.
    struct Measure {
        const jFontManager* manager = nullptr;
        const jFont* font = nullptr;
        const jGlyph* first = nullptr;
        size_t glyphs = 0;
        int codePage = 0;
        bool operator==(const Measure& o) const {
            return manager == o.manager && font == o.font && first == o.first && glyphs == o.glyphs &&
                   codePage == o.codePage;
        }
    };
    struct Entry {
        Measure names, title;
        bool namesKept = false, titleKept = false;
        std::u16string name, guild, titleText;
        Plate plate;
        int titleWidth = 0;
    };
    // False where the current font's widths may change between calls (or there is none).
    static bool MeasureOf(jFontManager& fm, Measure& out);
    std::unordered_map<const void*, Entry> m_entries;
    Plate m_unkept;
};
