/*
 * Gives the answer last set by a test, whatever title or folder is passed; the answer stays until
 * replaced, and a mutex guards it.
 */
#include "platform/FileDialog.h"

#include <mutex>

namespace plat::dialog {

namespace {
std::mutex g_lock;
std::optional<std::u16string> g_answer;
}  // namespace

std::optional<std::u16string> OpenFile(std::u16string_view, std::u16string_view) {
    std::lock_guard<std::mutex> lock(g_lock);
    return g_answer;
}

void SetOpenFileAnswerForTest(std::optional<std::u16string> answer) {
    std::lock_guard<std::mutex> lock(g_lock);
    g_answer = std::move(answer);
}

}  // namespace plat::dialog
