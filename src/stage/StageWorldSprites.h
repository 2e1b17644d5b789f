#pragma once
// The shared sprites the world's drawing reads of the stage. The stage reads them when it is
// set up (MyStage::Init); each stays null while its file is missing, and every draw of a
// missing sprite is skipped.
class jObject;
class jSprite;

extern jSprite* g_sprNamePlate;      // plate boxes (frame 0 stretched and tinted)
extern jSprite* g_sprGauge;          // gauge bars (frames 0 and 1 stretched)
extern jSprite* g_sprFloatDigits;    // digits 0-9, plus 10, minus 11
extern jSprite* g_pStatusIconSprite;
extern jSprite* g_pTitleSprite;
extern jSprite* g_pTitleSprite2;
extern jSprite* g_pMarkSprite;       // the shadow under a carried object
extern jSprite* g_pSignSprite;
extern jSprite* g_pSignIdleSprite;
extern jSprite* g_pMyMarkerSprite;
extern jObject* g_pWorkIconObject;

// The files the stage reads them from, by name through the resource path table.
constexpr const char16_t* kNamePlateFile = u"white.spr";
constexpr const char16_t* kGaugeFile = u"gauge.spr";
constexpr const char16_t* kTitleFile = u"title.spr";
constexpr const char16_t* kSignFile = u"omok_signboard.spr";
constexpr const char16_t* kSignIdleFile = u"omok_badukboard.spr";
constexpr const char16_t* kStatusIconFile = u"BloodGate_Mark.spr";

// Reads the sprites above that have a file and points each at what was read (null when its
// file is missing).
void LoadStageWorldSprites();
// Points every sprite above back at nothing and forgets what was read.
void ResetStageWorldSprites();
