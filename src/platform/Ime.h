#pragma once
// The input-method service in place of IMM32: the keyboard layout of the edition, the
// composition, its attributes, the result and the candidate list of the active input method,
// and the one translator that turns text-editing input (SDL's or a test's) into the IME
// window messages the GUI compares.
//
// Linux has no per-window input context: a window has one while it exists. SDL gives no
// candidate list and no reading string; the system input method (ibus, fcitx) draws its own
// candidate window at the anchor set here. Headless, tests inject candidate lists and
// WM_IME_NOTIFY codes through the same translator.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Window.h"

namespace plat::ime {

// Composition-string flags of WM_IME_COMPOSITION's lParam.
constexpr uint32_t kGcsCompStr = 0x8;
constexpr uint32_t kGcsCompAttr = 0x10;
constexpr uint32_t kGcsResultStr = 0x800;
// WM_IME_NOTIFY commands.
constexpr uint32_t kImnChangeCandidate = 3;
constexpr uint32_t kImnCloseCandidate = 4;
constexpr uint32_t kImnOpenCandidate = 5;
constexpr uint32_t kImnSetConversionMode = 6;
constexpr uint32_t kImnSetOpenStatus = 8;
constexpr uint32_t kImnPrivate = 14;
// Composition attributes: the clause being converted is 1 (or 3 when it is also fixed).
constexpr uint8_t kAttrInput = 0;
constexpr uint8_t kAttrTargetConverted = 1;
constexpr uint8_t kAttrConverted = 2;
constexpr uint8_t kAttrTargetNotConverted = 3;
// Conversion-mode bit of a native (non-alphanumeric) input mode.
constexpr uint32_t kConversionNative = 0x1;
// Input-method property bit: the method works in UTF-16.
constexpr uint32_t kPropertyUnicode = 0x80000;

// Keyboard layouts of the editions.
constexpr uint32_t kLayoutKorean = 0x04120412u;
constexpr uint32_t kLayoutChineseSimplified = 0x08040804u;
constexpr uint32_t kLayoutChineseTraditional = 0x04040404u;
constexpr uint32_t kLayoutThai = 0x041E041Eu;
constexpr uint32_t kLayoutVietnamese = 0x042A042Au;

struct Candidates {
    uint32_t selection = 0, pageStart = 0, pageSize = 0;
    std::vector<std::u16string> items;
};

// The layout of the edition's font character set (129 Korean, 134 Simplified Chinese,
// 136 Traditional Chinese, 222 Thai, 163 Vietnamese; any other the Korean home layout).
uint32_t LayoutOfCharset(int charset);
// The edition chooses the layout once at start-up; KeyboardLayout() returns it.
void SetEditionLayout(uint32_t hkl);
uint32_t CurrentLayout();

// Input context and state of the window's input method.
bool HasContext(win::Wnd wnd);
// A layout with an input method (Korean, Chinese, Japanese); Thai and Vietnamese have none.
bool IsImeLayout(uint32_t hkl);
uint32_t Property(uint32_t hkl);
bool OpenStatus();
uint32_t Conversion();
void SetAlphanumeric();

// What the last WM_IME_COMPOSITION carried.
std::u16string Composition();
std::vector<uint8_t> CompositionAttr();
// The newest result.
std::u16string Result();
// The result a WM_IME_COMPOSITION with the result flag carries. The translator numbers each
// result in bits 16-30 of the message's lParam (the flags keep bits 0-15), so that a message
// nobody handled leaves no result behind for the next one, and several results pumped before
// the first is dispatched stay apart. A message without a number takes the newest result; a
// number no longer held gives an empty text. Results older than the one taken are dropped.
std::u16string TakeResult(intptr_t lParam);
// The candidate list in the input method's layout (size, style, count, selection, page start,
// page size, then one byte offset per candidate to its NUL-terminated UTF-16 text); empty when
// no list is open, which is always the case with SDL.
std::vector<uint8_t> CandidateList();
bool GetCandidates(Candidates& out);

// Drops the composition and the candidate list and asks the system input method to do the same.
void Cancel();
// The IME support calls this when a WM_IME_ENDCOMPOSITION reaches it. True when the input
// method began a new composition after the translator posted that end (typing runs ahead of
// the queue): the cancel that the end brings must then leave the input method alone.
bool EndCompositionReceived();
// Where the system input method may draw its candidate window: the caret, in client pixels.
void SetCandidateAnchor(win::Rect caret);
win::Rect CandidateAnchor();

// The input method's own file: none exists here (no Windows input-method libraries).
std::string ImeFileName(uint32_t hkl);
void* LoadImeModule(std::string_view path);
void* ModuleSymbol(void* module, std::string_view name);
void FreeImeModule(void* module);
// The file version of an input method's file (high and low 32 bits); false when unreadable.
bool FileVersion(std::string_view path, uint32_t& high, uint32_t& low);
// The system folder of the input-method manager's library: none here.
std::string SystemDirectory();
// The locale's abbreviated language name (three letters, for example "FRA"); "" when unknown.
std::u16string LanguageAbbrev(uint16_t langId);

// The translator: every source of text-editing input goes through these on the main thread.
// An editing text (UTF-8) with SDL's selected range, which becomes attribute 1.
void OnTextEditing(std::string_view utf8, int selStart, int selLength);
// A committed text (UTF-8): WM_CHAR bytes when it is one client code-page byte per character
// and no composition is open, else the IME result.
void OnTextInput(std::string_view utf8);

// Headless injection (tests): the same messages with UTF-16 text and explicit attributes.
void InjectComposition(std::u16string_view text, std::vector<uint8_t> attrs);
void InjectResult(std::u16string_view text);
void InjectEndComposition();
void InjectCandidates(const Candidates& list);  // then WM_IME_NOTIFY IMN_OPENCANDIDATE
void InjectCandidateBytes(std::vector<uint8_t> bytes);  // a raw list, as an input method could give
void InjectCloseCandidates();                   // WM_IME_NOTIFY IMN_CLOSECANDIDATE
void InjectNotify(uint32_t command, intptr_t lParam);
void SetOpenStatusForTest(bool open);
void SetConversionForTest(uint32_t mode);
// How many times Cancel reached the system input method (tests).
int CancelCount();
// Back to the start state (no composition, no list, open, native mode, Korean layout).
void ResetForTest();

// Builds the input method's candidate-list layout from a list.
std::vector<uint8_t> BuildCandidateList(const Candidates& list);

}  // namespace plat::ime
