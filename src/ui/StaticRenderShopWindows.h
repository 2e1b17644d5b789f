#pragma once
// The captions and own texts of the windows 70000-70525 (cash shop, shouts, quizzes, couples and
// the card album), the OX quiz's timers, the couple banner and the album's marker.
#include <cstdint>

class CGUIStatic;
class jSprite;

void DrawShopWindowStatic(CGUIStatic& s);
void DrawOxQuizTimerStatic(CGUIStatic& s);
void DrawLoverBannerStatic(CGUIStatic& s);
void DrawAlbumMarkerStatic(CGUIStatic& s);

// The couple's item shown in the couple banner (0 none); set with the lover information.
extern int32_t g_nCoupleBannerItem;
// The card album's sort marker (spr_Seance_Album_Sort.spr), set when the album loads its
// sprites; null until then.
extern jSprite* g_pAlbumSortSprite;
