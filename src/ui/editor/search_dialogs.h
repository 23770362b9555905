#pragma once
// The search dialogs StdEditorDialog runs for the editors. Each is built
// ready for ExecuteDialog; its data record is TFindDialogRec or
// TReplaceDialogRec. ("Save as" uses the standard file dialog.)

#include <memory>

#include "ui/controls/dialog.h"

namespace vx::ui {

// History lists of the search texts (shared by both dialogs), of the new
// text, and of the names given to the "save as" file dialog.
inline constexpr std::uint8_t kFindHistory = 10;
inline constexpr std::uint8_t kReplaceHistory = 11;
inline constexpr std::uint8_t kSaveAsHistory = 101;

// "Поиск", 40 x 12: the text, its history, two option boxes, the buttons.
std::unique_ptr<TDialog> MakeFindDialog();
// "Замена", 40 x 16: the text and the new text with their histories, four
// option boxes, the buttons.
std::unique_ptr<TDialog> MakeReplaceDialog();

}  // namespace vx::ui
