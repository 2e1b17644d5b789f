#pragma once
// The statics of the league, lottery, war, event and guild windows (ids 70590-75049): their own
// texts, amounts, page counters, gauges, pictures and cards.
class CGUIStatic;

// Draws `s` when its id is one of these windows' (true); false leaves the default picture.
bool DrawEventWindowStatic(CGUIStatic& s);

// The families the table of StaticRenderEventTexts.cpp hands the ids to.
void DrawEventHelpStatic(CGUIStatic& s);      // 70594-71073 help lines
void DrawEventAmountStatic(CGUIStatic& s);    // 70603-70917 money, amounts and counts
void DrawEventPageStatic(CGUIStatic& s);      // 70710, 70738, 70782
void DrawEventCounterStatic(CGUIStatic& s);   // the two counters under 71009-71017
void DrawEventPictureStatic(CGUIStatic& s);   // 70636-71122 pictures, gauges and icons
void DrawGuildEventStatic(CGUIStatic& s);     // 71123-73938 boxes, banners, stars and cards
void DrawCoupleBannerStatic(CGUIStatic& s);   // 71431
