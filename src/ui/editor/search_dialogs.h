#pragma once
// The dialogs StdEditorDialog runs for the editors: find, replace, and the
// file name for "save as". Each is built ready for ExecuteDialog; its data
// record is TFindDialogRec, TReplaceDialogRec or a ShortString.

#include <memory>

#include "ui/controls/dialog.h"

namespace vx::ui {

// History lists of the search texts (shared by both dialogs), of the new
// text, and of the names given to "save as".
inline constexpr std::uint8_t kFindHistory = 10;
inline constexpr std::uint8_t kReplaceHistory = 11;
inline constexpr std::uint8_t kSaveAsHistory = 101;

// "Поиск", 40 x 12: the text, its history, two option boxes, the buttons.
std::unique_ptr<TDialog> MakeFindDialog();
// "Замена", 40 x 16: the text and the new text with their histories, four
// option boxes, the buttons.
std::unique_ptr<TDialog> MakeReplaceDialog();
// "Сохранить файл как": one name line "~И~мя" with its history, O~K~ and
// "Отмена". A stand-in until the file dialog is available.
std::unique_ptr<TDialog> MakeSaveAsDialog();

}  // namespace vx::ui
