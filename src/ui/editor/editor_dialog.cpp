/*
 * Routes every editor question and report through the replaceable EditorDialog hook. The default
 * hook answers cmCancel and shows nothing. StdEditorDialog maps each dialog code to a message box
 * or dialog, and the typed Report and Ask functions at the end pass each code its argument.
 * Message texts are UTF-8 with a "%s" that WithName fills with the file name, and are shown with
 * mfUtf8Text; the replace prompt and the save-as dialog's texts go through T instead. Until
 * EditorDialog points elsewhere, or while no Application exists, every call yields cmCancel.
 */
#include "ui/editor/editor_dialog.h"

#include <string>
#include <string_view>

#include "text/cp866.h"
#include "ui/controls/message_box.h"
#include "ui/core/desktop.h"
#include "ui/core/program.h"
#include "ui/dialogs/path_names.h"
#include "ui/dialogs/standard_dialogs.h"
#include "ui/editor/encoding_dialog.h"
#include "ui/editor/replace_prompt.h"
#include "ui/editor/search_dialogs.h"

namespace vx::ui {

// Starts as the silent default, so an editor used before the program sets the hook gets cmCancel
// to every question.
TEditorDialog EditorDialog = DefEditorDialog;

std::uint16_t DefEditorDialog(int dialog, void* info) {
  (void)dialog;
  (void)info;
  return cmCancel;
}

namespace {

// Converts a UTF-8 literal to code page 866 bytes for the texts shown without mfUtf8Text: the
// replace prompt and the save-as dialog's title and label.
std::string T(std::string_view utf8) { return std::string(Cp866Text(utf8).view()); }

// The message (UTF-8) with the first "%s" replaced by the file name `info`
// points to: the file system's bytes, shown as they are (a byte that is no
// part of valid UTF-8 as the replacement mark).
std::string WithName(std::string_view utf8, const void* info) {
  // Only the first "%s" is filled, and a null `info` gives an empty name. Example: "File %s." with
  // "a.txt" gives "File a.txt.". A text with no "%s" comes back unchanged.
  std::string text(utf8);
  const std::size_t at = text.find("%s");
  if (at != std::string::npos) {
    const auto* name = static_cast<const std::string*>(info);
    text.replace(at, 2, name != nullptr ? *name : std::string());
  }
  return text;
}

// An error gets only an OK button.
std::uint16_t Report(std::string_view utf8, const void* info) {
  return MessageBox(WithName(utf8, info), mfError | mfOKButton | mfUtf8Text);
}

// Yes, No and Cancel: Cancel lets the caller drop the whole action.
std::uint16_t Ask(std::string_view utf8, const void* info) {
  return MessageBox(WithName(utf8, info), mfInformation | mfYesNoCancel | mfUtf8Text);
}

// A question whose answer No is the safe one (nothing is overwritten).
std::uint16_t AskYesNo(std::string_view utf8, const void* info) {
  return MessageBox(WithName(utf8, info), mfWarning | mfYesButton | mfNoButton | mfUtf8Text);
}

// Without a desktop there is nothing to place the box on, so the answer is cmCancel. A null `info`
// places it as if the match were at (0, 0).
std::uint16_t ShowReplacePrompt(const void* info) {
  const TDeskTop* desk = Application != nullptr ? Application->DeskTop() : nullptr;
  if (desk == nullptr) return cmCancel;
  const TPoint found = info != nullptr ? *static_cast<const TPoint*>(info) : TPoint{};
  return MessageBoxRect(ReplacePromptBounds(found, desk->GetGlobalBounds()), T("Заменить это?"),
                        mfInformation | mfYesNoCancel);
}

// The file dialog with the editor's file name as its data; confirmed, the
// name is the full path of the file to save as.
std::uint16_t AskFileName(void* info) {
  // The dialog edits the caller's string in place; a null `info` answers cmCancel without showing
  // anything.
  if (info == nullptr) return cmCancel;
  return RunFileDialog("*.*", T("Сохранить файл как"), T("~И~мя"), fdOKButton, kSaveAsHistory,
                       *static_cast<std::string*>(info));
}

// The encoding dialog with the record's choice as its data.
std::uint16_t AskEncodingChoice(void* info) {
  // The dialog reads and writes only `encoding`; `reopens` picks which form of the dialog is
  // built.
  if (info == nullptr) return cmCancel;
  auto* rec = static_cast<TEncodingDialogRec*>(info);
  return Application->ExecuteDialog(MakeEncodingDialog(rec->reopens), &rec->encoding);
}

}  // namespace

// A code it does not know answers cmCancel. Otherwise the answer is whatever command the box or
// dialog closed with.
std::uint16_t StdEditorDialog(int dialog, void* info) {
  if (Application == nullptr) return cmCancel;
  switch (dialog) {
    case edOutOfMemory:
      return Report("Нет памяти для этой операции.", nullptr);
    case edReadError:
      return Report("Ошибка чтения файла %s.", info);
    case edWriteError:
      return Report("Ошибка записи файла %s.", info);
    case edCreateError:
      return Report("Ошибка создания файла %s.", info);
    case edSaveModify:
      return Ask("%s был изменен. Сохранить?", info);
    case edSaveUntitled:
      return Ask("Сохранить новый файл?", nullptr);
    case edSaveAs:
      return AskFileName(info);
    case edFind:
      return Application->ExecuteDialog(MakeFindDialog(), info);
    case edSearchFailed:
      return Report("Искомая строка не найдена.", nullptr);
    case edReplace:
      return Application->ExecuteDialog(MakeReplaceDialog(), info);
    case edReplacePrompt:
      return ShowReplacePrompt(info);
    case edFileExists:
      return AskYesNo("Файл %s уже существует. Заменить?", info);
    case edChangedOnDisk:
      return AskYesNo("Файл %s изменен другой программой. Записать поверх?", info);
    case edReloadChanged:
      return AskYesNo("Файл %s изменен другой программой. Прочитать заново?", info);
    case edEncoding:
      return AskEncodingChoice(info);
    case edSaveInUtf8:
      // Here `info` is the encoding's name, not a file name; Yes and Cancel are the only buttons.
      return MessageBox(WithName("Текст содержит символы, которых нет в кодировке %s. Сохранить его в UTF-8?", info),
                        mfWarning | mfYesButton | mfCancelButton | mfUtf8Text);
    default:
      return cmCancel;
  }
}

// The hook takes a mutable pointer for every code; the codes whose argument
// is only read get a const object, which the hook does not change.
std::uint16_t ReportOutOfMemory() { return EditorDialog(edOutOfMemory, nullptr); }
std::uint16_t ReportReadError(const std::string& file_name) {
  return EditorDialog(edReadError, const_cast<std::string*>(&file_name));
}
std::uint16_t ReportWriteError(const std::string& file_name) {
  return EditorDialog(edWriteError, const_cast<std::string*>(&file_name));
}
std::uint16_t ReportCreateError(const std::string& file_name) {
  return EditorDialog(edCreateError, const_cast<std::string*>(&file_name));
}
std::uint16_t AskSaveModified(const std::string& file_name) {
  return EditorDialog(edSaveModify, const_cast<std::string*>(&file_name));
}
std::uint16_t AskSaveUntitled() { return EditorDialog(edSaveUntitled, nullptr); }
std::uint16_t AskReplaceFile(const std::string& file_name) {
  return EditorDialog(edFileExists, const_cast<std::string*>(&file_name));
}
std::uint16_t AskOverwriteChange(const std::string& file_name) {
  return EditorDialog(edChangedOnDisk, const_cast<std::string*>(&file_name));
}
std::uint16_t AskReloadChanged(const std::string& file_name) {
  return EditorDialog(edReloadChanged, const_cast<std::string*>(&file_name));
}
std::uint16_t AskEncoding(TEncodingDialogRec& rec) { return EditorDialog(edEncoding, &rec); }
std::uint16_t AskSaveInUtf8(const std::string& encoding_name) {
  return EditorDialog(edSaveInUtf8, const_cast<std::string*>(&encoding_name));
}
// The string is passed mutable because the dialog writes the chosen path back into it.
std::uint16_t AskSaveAs(std::string& file_name) { return EditorDialog(edSaveAs, &file_name); }
std::uint16_t AskFind(TFindDialogRec& rec) { return EditorDialog(edFind, &rec); }
std::uint16_t ReportSearchFailed() { return EditorDialog(edSearchFailed, nullptr); }
std::uint16_t AskReplace(TReplaceDialogRec& rec) { return EditorDialog(edReplace, &rec); }
// The hook gets the address of this by-value copy, which lives until the synchronous call returns.
std::uint16_t AskReplaceHere(TPoint found) { return EditorDialog(edReplacePrompt, &found); }

}  // namespace vx::ui
