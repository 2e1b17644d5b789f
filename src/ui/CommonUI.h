#pragma once
// The interface the login screens and the game share, prepared once before login: the shared
// dialogs' sprites, the game menu in its two forms, the options window, the server-message box,
// the message box, two one-line input boxes, the money input box, the chat window's
// game-information tab, the skill list, three effect packs and four looping effect objects.
class CGUIDialog;
class jObject;

// The dialogs live until the process ends and are never destroyed: the intro's thread may
// still be filling them while the program's globals are torn down.

extern CGUIDialog& g_GameMenuDialog;        // 17000
extern CGUIDialog& g_GameMenuDialog2;       // 17051
extern CGUIDialog& g_OptionDialog;          // 17026
extern CGUIDialog& g_ServerMessageDialog;   // 37775
extern CGUIDialog& g_InputBoxDialog;        // 18600
extern CGUIDialog& g_InputBoxDialog2;       // 33000
extern CGUIDialog& g_MoneyInputDialog;      // 24010
extern CGUIDialog& g_GameInfoDialog;        // 19400

// The shared effect objects of effect kinds 2241, 2250, 2747 and 2759, in that order.
constexpr int kCommonEffectCount = 4;
extern const int kCommonEffectKinds[kCommonEffectCount];
jObject* GetCommonEffectObject(int index);

// 1 when the effect packs loaded and the effect objects are set up, 0 when a pack failed (the
// dialogs and the skill list are prepared either way). It runs once: a later call returns the
// first result and builds nothing. Called off the main thread, it has the main thread do the
// work and waits for it.
int InitCommonUI();
// Tests: forget the first run, so that the next call builds again (the dialogs are emptied and
// taken out of the GUI manager).
void ResetCommonUIForTest();
