#pragma once
// How editors ask and report: every question and message goes through the
// EditorDialog hook with a dialog code and an argument. The default hook
// shows nothing and answers cmCancel; StdEditorDialog shows the standard
// message boxes and the find, replace and save-as dialogs. Editors call the
// hook through the typed functions at the end, so that the argument of each
// code is checked by the compiler and converted in one place.

#include <cstdint>
#include <string>

#include "text/short_string.h"
#include "ui/core/geometry.h"

namespace vx::ui {

// Dialog codes and what `info` points to for each.
enum EditorDialogCode : int {
  edOutOfMemory = 0,     // nullptr
  edReadError = 1,       // const std::string*: the file name (code page 866)
  edWriteError = 2,      // const std::string*: the file name
  edCreateError = 3,     // const std::string*: the file name
  edSaveModify = 4,      // const std::string*: the file name
  edSaveUntitled = 5,    // nullptr
  edSaveAs = 6,          // ShortString*: the file name, read and written
  edFind = 7,            // TFindDialogRec*, read and written
  edSearchFailed = 8,    // nullptr
  edReplace = 9,         // TReplaceDialogRec*, read and written
  edReplacePrompt = 10,  // const TPoint*: the screen cell of the text found
  edFileExists = 11,     // const std::string*: the file name; Yes replaces it
  edChangedOnDisk = 12,  // const std::string*: the file name; Yes overwrites the change
  edReloadChanged = 13,  // const std::string*: the file name; Yes reads it again
  edEncoding = 14,       // TEncodingDialogRec*, read and written
  edSaveInUtf8 = 15,     // const std::string*: the encoding's name; Yes saves in UTF-8
};

// The data of the encoding dialog: the encoding chosen (0 UTF-8, 1 CP866,
// 2 Windows-1251, 3 KOI8-R, the order of TextEncoding), and whether the
// choice reads the file again (an unmodified text) or is for the next save.
struct TEncodingDialogRec {
  std::uint16_t encoding = 0;
  bool reopens = false;
};

// The data of the find dialog: the text, then the option bits (bit 0 case
// sensitive, bit 1 whole words only; the editor's other flags pass through).
struct TFindDialogRec {
  ShortString find;
  std::uint16_t options = 0;
};

// The data of the replace dialog: bits 0..3 of the options are case
// sensitive, whole words only, prompt on replace, replace all.
struct TReplaceDialogRec {
  ShortString find;
  ShortString replace;
  std::uint16_t options = 0;
};

using TEditorDialog = std::uint16_t (*)(int dialog, void* info);

// Answers every question with cmCancel and shows nothing.
std::uint16_t DefEditorDialog(int dialog, void* info);
// The standard boxes and dialogs (texts, layouts in editor_dialog.cpp and
// search_dialogs.cpp). Needs a running program; cmCancel without one.
std::uint16_t StdEditorDialog(int dialog, void* info);

// The hook every editor calls; DefEditorDialog until the program sets it.
extern TEditorDialog EditorDialog;

// Calls of EditorDialog with each code's argument; each returns the hook's
// answer. File names are the file system's bytes (shown converted).
std::uint16_t ReportOutOfMemory();                               // edOutOfMemory
std::uint16_t ReportReadError(const std::string& file_name);     // edReadError
std::uint16_t ReportWriteError(const std::string& file_name);    // edWriteError
std::uint16_t ReportCreateError(const std::string& file_name);   // edCreateError
std::uint16_t AskSaveModified(const std::string& file_name);     // edSaveModify
std::uint16_t AskSaveUntitled();                                 // edSaveUntitled
std::uint16_t AskSaveAs(std::string& file_name);                 // edSaveAs
std::uint16_t AskFind(TFindDialogRec& rec);                      // edFind
std::uint16_t ReportSearchFailed();                              // edSearchFailed
std::uint16_t AskReplace(TReplaceDialogRec& rec);                // edReplace
std::uint16_t AskReplaceHere(TPoint found);                      // edReplacePrompt: the screen cell
std::uint16_t AskReplaceFile(const std::string& file_name);      // edFileExists
std::uint16_t AskOverwriteChange(const std::string& file_name);  // edChangedOnDisk
std::uint16_t AskReloadChanged(const std::string& file_name);    // edReloadChanged
std::uint16_t AskEncoding(TEncodingDialogRec& rec);              // edEncoding
std::uint16_t AskSaveInUtf8(const std::string& encoding_name);   // edSaveInUtf8

}  // namespace vx::ui
