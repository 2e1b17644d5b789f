// TODO(gui): replaced by the toolkit's sprite and pack loaders.
#include "gui/SpriteLoadPending.h"

#include <string>

#include "gui/GuiPending.h"
#include "media/device/jSprite.h"
#include "media/jSpritePack.h"
#include "platform/MessageBox.h"
#include "tables/TblClasses.h"

namespace {

// A null pointer becomes an empty string, because building a std::u16string from null is
// undefined.
std::u16string Str(const char16_t* p) { return p ? std::u16string(p) : std::u16string(); }

// The pack is read into a local object first, so the registered pack at that number stays
// untouched until sprites and motions have both loaded.
bool StorePack(int number, const char16_t* csp, const char16_t* cmo, int imageFlag, bool extended) {
    if (!g_pSpritePackList) {
        ReportFileLoadFail(csp);
        return false;
    }
    jSpritePack pack;
    // The null tests come first so that neither loader is given a null path, and the motions are
    // read only once the sprites are in.
    const bool ok = csp && cmo && pack.Load(csp, imageFlag != 0) &&
                    (extended ? pack.LoadMotionsExtended(cmo) : pack.LoadMotions(cmo));
    if (!ok) {
        pack.DeleteEntries();
        if (IsGameMaster()) plat::dialog::MessageBox(Str(csp), u"LoadFail");
        return false;
    }
    // The slot owns its entries: a pack registered again replaces the old ones.
    if (jSpritePack* old = g_pSpritePackList->GetPack(number)) old->DeleteEntries();
    g_pSpritePackList->SetPack(pack, number);
    return true;
}

}  // namespace

void ReportFileLoadFail(const char16_t* path) {
    plat::dialog::MessageBox(u"FileLoadFail [" + Str(path) + u"]", u"Error");
}

bool LoadSprite(jSprite*& holder, const char16_t* path) {
    // The old sprite goes before the path is even tested, so a null path empties the holder too.
    // The holder must be null or own an object made with new.
    delete holder;
    holder = new jSprite;
    if (path && holder->Load(path)) return true;
    ReportFileLoadFail(path);
    delete holder;
    holder = nullptr;
    return false;
}

bool LoadSpriteInto(jSprite& sprite, const char16_t* path) {
    if (path && sprite.Load(path)) return true;
    ReportFileLoadFail(path);
    return false;
}

namespace {
// The path the resource path table gives for a file name, or the name itself.
std::u16string PathByName(const char16_t* fileName) {
    // The zeroed buffer marks "no path found": if the table is absent or writes nothing, path[0]
    // stays 0 and the file name itself is returned.
    char16_t path[260] = {};
    if (g_pResourcePathTbl && fileName) g_pResourcePathTbl->GetPath(path, fileName, 260);
    return path[0] ? path : (fileName ? fileName : u"");
}
}  // namespace

bool LoadSpriteByName(jSprite*& holder, const char16_t* fileName) {
    // The temporary string lives until the whole call has returned, so the pointer from c_str()
    // stays valid during the load.
    return LoadSprite(holder, PathByName(fileName).c_str());
}

bool LoadSpriteIntoByName(jSprite& sprite, const char16_t* fileName) {
    return LoadSpriteInto(sprite, PathByName(fileName).c_str());
}

bool LoadSpritePack(int pack, const char16_t* csp, const char16_t* cmo, int imageFlag) {
    return StorePack(pack, csp, cmo, imageFlag, false);
}

bool LoadSpritePackExt(int pack, const char16_t* csp, const char16_t* cmo, int imageFlag) {
    return StorePack(pack, csp, cmo, imageFlag, true);
}

void ReleaseInterfaceHolders() {}
