// TWorkspaceApp: start-up, command dispatch and the idle pass.

#include "app/workspace_app.h"

#include <algorithm>

#include "app/app_commands.h"
#include "app/dos_shell.h"
#include "app/greeting.h"
#include "app/help_text.h"
#include "app/help_window.h"
#include "app/menu_clock.h"
#include "app/menus.h"
#include "text/cp866.h"
#include "ui/controls/controls_stream.h"
#include "ui/controls/message_box.h"
#include "ui/core/desktop.h"
#include "ui/core/view_stream.h"
#include "ui/editor/editor_dialog.h"
#include "ui/editor/editor_stream.h"
#include "utilities/utilities.h"

namespace vx {

std::string OpenFileName = "*.*";

void ResetWorkspaceState() { OpenFileName = "*.*"; }

TWorkspaceApp::TWorkspaceApp(std::unique_ptr<ui::Backend> backend, WorkspaceStartOptions start,
                             const std::vector<std::string>& files, std::optional<TextEncoding> file_encoding)
    : TApplication(std::move(backend)) {
  // The DOS program capped its object heap here so that the rest of memory
  // held the editors' texts; memory is not partitioned here, so nothing is capped.
  ui::EditorDialog = ui::StdEditorDialog;  // editors ask and report with the standard boxes
  // The types the desktop file can hold.
  ui::RegisterViewTypes();
  ui::RegisterControlTypes();
  ui::RegisterEditorTypes();
  InitViews();
  DisableCommands(EditingCommands());
  // In front of the menu bar, over the last columns of the menu line.
  MenuClock = Insert(std::make_unique<TMenuClock>(MenuClockBounds(GetExtent())));
  LoadSettings(kSettingsFileName);
  if (files.empty())
    LoadDesktop(kDesktopFileName);
  else
    OpenCommandLineFiles(files, file_encoding);
  CreateClipboardWindow();
  if (start.show_greeting) ShowGreeting();
}

TWorkspaceApp::~TWorkspaceApp() {
  // The editors' hook must not outlive the boxes it opens on this program.
  ui::EditorDialog = ui::DefEditorDialog;
}

std::unique_ptr<ui::TMenuBar> TWorkspaceApp::InitMenuBar() {
  ui::TRect r = GetExtent();
  r.b.y = r.a.y + 1;
  return MakeMenuBar(r);
}

std::unique_ptr<ui::TStatusLine> TWorkspaceApp::InitStatusLine() {
  ui::TRect r = GetExtent();
  r.a.y = r.b.y - 1;
  return MakeStatusLine(r);
}

void TWorkspaceApp::ShowGreeting() {
  std::unique_ptr<ui::TView> dialog = ValidView(MakeGreetingDialog());
  if (dialog == nullptr) return;
  GreetingDialog = static_cast<ui::TDialog*>(dialog.get());
  ModalHost()->ExecView(dialog.get());  // whatever closed it, the start goes on the same way
  GreetingDialog = nullptr;
}

void TWorkspaceApp::HandleEvent(ui::TEvent& event) {
  TApplication::HandleEvent(event);
  if (event.what == ui::evCommand) {
    switch (event.message.command) {
      case ui::cmNew:
        OpenEditWindow(std::string());
        break;
      case ui::cmOpen:
        OpenFile();
        break;
      case ui::cmChangeDir:
        ChangeDir();
        break;
      case cmRunShell:
        RunDosShell(*this);
        break;
      case cmShowClipboard:
        ShowClipboard();
        break;
      case cmCalculatorDialog:
        RunCalculator();
        break;
      case cmCalendarDialog:
        RunCalendar();
        break;
      case cmDictionaryDialog:
        RunDictionary();
        break;
      case cmCalculatorSettings:
        RunCalculatorSettings();
        break;
      case cmColorSettings:
        ColorSettings();
        break;
      case cmMouseSettings:
        RunMouseSettings();
        break;
      case cmSaveSettings:
        AskSaveSettings();
        break;
      case ui::cmHelp:
        ShowHelp(GetHelpCtx());
        break;
      default:
        break;
    }
  }
  // Nothing that reached the application travels further.
  ClearEvent(event);
}

void TWorkspaceApp::GetEvent(ui::TEvent& event) {
  TApplication::GetEvent(event);
  if (event.what != ui::evCommand || event.message.command != ui::cmHelp) return;
  ClearEvent(event);
  const ui::TView* top = ModalTop();
  ShowHelp(top != nullptr ? top->GetHelpCtx() : std::uint16_t{ui::hcNoContext});
}

void TWorkspaceApp::ShowHelp(std::uint16_t context) {
  if (help_shown_ || DeskTop() == nullptr) return;
  help_shown_ = true;
  const ui::TRect desk = DeskTop()->GetExtent();
  const int width = std::min(desk.b.x, kHelpLineWidth + 4);
  const int height = std::min(desk.b.y, 20);
  const int left = (desk.b.x - width) / 2;
  const int top = (desk.b.y - height) / 2;
  ExecuteDialog(std::make_unique<THelpWindow>(ui::TRect(left, top, left + width, top + height), context), nullptr);
  help_shown_ = false;
}

void TWorkspaceApp::Idle() {
  TApplication::Idle();
  if (MenuClock != nullptr) MenuClock->Tick();
  UpdateWindowCommands();
  CheckFrontWindowFile();
}

void TWorkspaceApp::UpdateWindowCommands() {
  const bool window_shown = DeskTop() != nullptr && DeskTop()->FirstThat([](ui::TView* v) {
    return (v->options & ui::ofTileable) != 0 && v->GetState(ui::sfVisible);
  }) != nullptr;
  if (window_shown) {
    EnableCommands(WindowCommands());
  } else {
    DisableCommands(WindowCommands());
  }
}

void TWorkspaceApp::AskSaveSettings() {
  static constexpr ShortString kQuestion = Cp866Text("Сохранить настройки?");
  const std::uint16_t answer = ui::MessageBoxRect(CenterOnDesktop(30, 8), kQuestion.view(),
                                                  ui::mfInformation | ui::mfYesButton | ui::mfNoButton);
  // Only No skips the saving: Yes and Esc (cmCancel) both save.
  if (answer == ui::cmNo) return;
  // Both are written whatever became of the other; a failure is reported
  // so that nobody believes the settings saved.
  const bool settings = SaveSettings(kSettingsFileName);
  const bool desktop = SaveDesktop(kDesktopFileName);
  if (settings && desktop) return;
  std::string message(Cp866Text("Ошибка записи файла ").view());
  message += settings ? kDesktopFileName : kSettingsFileName;
  message += '.';
  ui::MessageBox(message, ui::mfError | ui::mfOKButton);
}

}  // namespace vx
