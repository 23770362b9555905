#pragma once
// TWorkspaceApp: the working environment. Its construction is the whole
// start-up (views, clock, settings, desktop, clipboard, greeting); its
// handler dispatches every menu and status-line command; its idle pass
// drives the clock and the commands that need a visible edit window.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/encoding.h"
#include "settings/settings_file.h"
#include "ui/controls/dialog.h"
#include "ui/core/application.h"
#include "ui/core/window.h"
#include "ui/editor/edit_window.h"

namespace vx {

class TMenuClock;

inline constexpr const char* kDesktopFileName = "varnelix.dsk";

struct WorkspaceStartOptions {
  // Run the greeting dialog at the end of construction. Tests that want to
  // watch it turn this off and call ShowGreeting themselves.
  bool show_greeting = true;
};

class TWorkspaceApp : public ui::TApplication {
 public:
  // `files` are the names given on the command line (code page 866). When
  // there are any, each opens in an edit window of its own, the first one in
  // front, in place of the stored desktop; a missing file starts a new text
  // that will be saved under its name. `file_encoding`, when given, is the
  // encoding they are read in (`varnelix --encoding NAME FILE...`).
  explicit TWorkspaceApp(std::unique_ptr<ui::Backend> backend, WorkspaceStartOptions start = {},
                         const std::vector<std::string>& files = {},
                         std::optional<TextEncoding> file_encoding = std::nullopt);
  ~TWorkspaceApp() override;

  void HandleEvent(ui::TEvent& event) override;
  // The framework's input; cmHelp (F1) is taken here in every modal loop
  // (and by HandleEvent at the top level) and opens the help at the part of
  // the help context of the modal view.
  void GetEvent(ui::TEvent& event) override;
  // The framework's idle work, the clock, then the window set: enabled while
  // a visible tileable window is on the desktop, disabled otherwise.
  void Idle() override;
  // Each edit window's unsaved text as an emergency copy (see
  // emergency_copy.h); one line per text saying where it went.
  std::vector<std::string> WriteEmergencyCopies() override;
  std::unique_ptr<ui::TMenuBar> InitMenuBar() override;
  std::unique_ptr<ui::TStatusLine> InitStatusLine() override;

  // Opens an edit window on the desktop rectangle (0, 0)-(80, 23) for the
  // file (empty: a new untitled text), named by the file system's bytes. A
  // name longer than the system's path limit is refused with "Неверное имя
  // файла.". nullptr when the window was refused.
  // A file that is open already is not opened again: its window is brought
  // to the front and returned.
  // `encoding`, when given, is the one the file is read in.
  ui::TWindow* OpenEditWindow(const std::string& file_name, ui::MissingFile missing = ui::MissingFile::kReport,
                              std::optional<TextEncoding> encoding = std::nullopt);
  // The edit window holding the file (the same full name, or the same file
  // under another name); nullptr when none does.
  ui::TEditWindow* FindEditWindow(const std::string& file_name) const;

  // The settings file: palette, colour-dialog selection, history lists, mouse
  // and calculator settings. Loading ends by deriving WorkRadix whether or
  // not anything was read; a file that cannot be read is silently skipped.
  // Saving returns false when the file could not be written.
  void LoadSettings(const std::string& file_name);
  bool SaveSettings(const std::string& file_name);
  // The desktop file with the edit windows. Loading falls back to one new
  // untitled edit window when nothing usable is stored. Saving leaves the
  // clipboard window out and replaces the file only with a complete desktop,
  // so a failed save keeps the previous one (and returns false).
  void LoadDesktop(const std::string& file_name);
  bool SaveDesktop(const std::string& file_name);

  // Runs the greeting dialog modally on the desktop and destroys it.
  void ShowGreeting();
  // Runs the help window modally, at the part of `context`; F1 inside it
  // does nothing more.
  void ShowHelp(std::uint16_t context);

  TMenuClock* MenuClock = nullptr;
  // The hidden window of the clipboard editor; nullptr when there is none.
  ui::TEditWindow* ClipboardWindow = nullptr;
  // The greeting dialog; set only while it runs.
  ui::TDialog* GreetingDialog = nullptr;

  // The colour dialog's last choice (group and item of each group); nothing
  // until the colour dialog is confirmed or a settings file supplies one.
  std::optional<ColorSelection> ColorDialogSelection;

 private:
  void OpenCommandLineFiles(const std::vector<std::string>& files, std::optional<TextEncoding> encoding);
  // Lets the front edit window offer to read its file again when another
  // program changed it (see TFileEditor::CheckDiskChange).
  void CheckFrontWindowFile();
  void CreateClipboardWindow();
  void UpdateWindowCommands();
  // The standard dialogs (workspace_dialogs.cpp).
  void OpenFile();
  void ChangeDir();
  void ShowClipboard();
  void ColorSettings();
  void AskSaveSettings();

  bool help_shown_ = false;
};

// The data of the open-file dialog: the full path of the last file opened
// through it (file system bytes), set back to "*.*" before every use.
extern std::string OpenFileName;

// Puts the application's own process state back as a run starts.
void ResetWorkspaceState();

// Builds the calculator's tables, runs the environment on the terminal with
// the files named on the command line (UTF-8, as the shell gives them) and
// returns the exit code (0; 1 when there is no usable terminal).
int RunWorkspace(const std::vector<std::string>& file_args = {},
                 std::optional<TextEncoding> file_encoding = std::nullopt);

}  // namespace vx
