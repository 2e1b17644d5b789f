#pragma once
// What the answer, menu and login handlers share: a question or refusal box by text id at the
// box's default place, a notice line by text id, and field requests of the record table built
// with their body values.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

// Shows the box of a kind with the string table's text of an id (empty when the id is unknown).
void AskBox(int textId, int kind);
// The same box with a text of its own.
void AskBoxWithText(const std::u16string& text, int kind);
// The refusal box with one close button.
inline void RefuseBox(int textId) { AskBox(textId, 31102); }
// One line of the main system message list.
void NoticeLine(int textId, int red, int green, int blue, int life);
inline void RedNotice(int textId, int life = 1600) { NoticeLine(textId, 255, 0, 0, life); }
inline void WhiteNotice(int textId, int life = 1000) { NoticeLine(textId, 255, 255, 255, life); }

// A body value of a field request: its offset, its width in bytes (1, 2 or 4) and the value.
struct RequestField {
    uint16_t offset;
    uint8_t width;
    int32_t value;
};
// Builds the request of an id from its table row (header, sequence, defaults), writes the
// fields and sends it through the field connection; false when the id has no row or a field
// lies outside the record.
bool SendFieldRequest(uint16_t id, std::initializer_list<RequestField> fields = {});
// The local player's own move record to the game server, unless it stands still (no speed, not
// riding): an item put down goes out after where the player is.
void SendOwnMoveUnlessStill();
// Whether any of the dialogs is shown.
bool AnyDialogVisible(std::initializer_list<int> ids);
// Hides a dialog when it is shown (focus taken first).
void HideDialogIfShown(int id);
// The customer-support page the fatal login answer opens (a setting).
extern std::string g_strSupportPageAddress;
