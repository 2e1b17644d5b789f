#pragma once
// The system's file-open dialog. SDL offers none here: the service reports a cancel, so callers
// take their cancelled path. A test may answer in the dialog's place with a path of its own.
#include <optional>
#include <string>
#include <string_view>

namespace plat::dialog {

// The chosen file's path, or nothing when the dialog was cancelled or is unavailable.
std::optional<std::u16string> OpenFile(std::u16string_view title, std::u16string_view initialDir);
// Tests: the next dialogs answer this (nothing: cancelled, as without a dialog).
void SetOpenFileAnswerForTest(std::optional<std::u16string> answer);

}  // namespace plat::dialog
