#pragma once
// TODO(stage): the stage's parts of the chat commands: the escape countdown with its box, the
// chat window's information text and the two windows the commands open. The least behaviour
// counts the calls.
struct ChatCommandStagePending {
    int nEscapes = 0;
    int nInfoTexts = 0;
    int nDialog24337Opens = 0;
    int nDialog71300Opens = 0;
};
extern ChatCommandStagePending g_ChatCommandStage;

// MyStage::BeginEscape, ShowChatInfoText, OpenDialog24337 and OpenDialog71300.
void BeginEscapePending();
void ShowChatInfoTextPending();
void OpenDialog24337Pending();
void OpenDialog71300Pending();
