#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/workspace_app.h"
#include "calc/evaluator.h"
#include "ui/terminal/ncurses_backend.h"

namespace vx {
namespace {

// `text` with control characters shown as '?', so that no escape sequence
// from the environment reaches the terminal.
std::string Printable(std::string text) {
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  return text;
}

// The command line's file names, as the file system's bytes: any name opens
// under its own name. An empty argument names no file and is left out.
std::vector<std::string> CommandLineFiles(const std::vector<std::string>& file_args) {
  std::vector<std::string> files;
  for (const std::string& arg : file_args) {
    if (!arg.empty()) files.push_back(arg);
  }
  return files;
}

// Why the full screen cannot start, naming the terminal type the user has.
void ReportRefusedTerminal(ui::NcursesBackend::Refusal refusal) {
  const char* term = std::getenv("TERM");
  const std::string type = term != nullptr ? term : "";
  switch (refusal) {
    case ui::NcursesBackend::Refusal::kNotATerminal:
      std::fputs("varnelix: полноэкранному режиму нужен терминал.\n", stderr);
      break;
    case ui::NcursesBackend::Refusal::kUnknownType:
      if (type.empty()) {
        std::fputs("varnelix: тип терминала не задан (переменная TERM пуста).\n", stderr);
      } else {
        std::fprintf(stderr, "varnelix: неизвестный тип терминала «%s» (TERM): его описания нет в системе.\n",
                     Printable(type).c_str());
      }
      break;
    case ui::NcursesBackend::Refusal::kNoCursorAddressing:
      std::fprintf(stderr,
                   "varnelix: терминал «%s» (TERM) не умеет перемещать курсор, а полноэкранному режиму "
                   "это нужно.\n",
                   Printable(type).c_str());
      break;
  }
}

}  // namespace

int RunWorkspace(const std::vector<std::string>& file_args, std::optional<TextEncoding> file_encoding) {
  BuildOperatorTable();
  const std::vector<std::string> files = CommandLineFiles(file_args);
  ui::NcursesBackend::Refusal refusal = ui::NcursesBackend::Refusal::kNotATerminal;
  std::unique_ptr<ui::NcursesBackend> backend = ui::NcursesBackend::Open({}, &refusal);
  if (backend == nullptr) {
    ReportRefusedTerminal(refusal);
    return 1;
  }
  // The one application object; destroying it gives the terminal back.
  TWorkspaceApp app(std::move(backend), WorkspaceStartOptions{}, files, file_encoding);
  app.Run();
  return 0;
}

}  // namespace vx
