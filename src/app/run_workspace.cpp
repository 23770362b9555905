#include <cstdio>

#include "app/workspace_app.h"
#include "calc/evaluator.h"
#include "text/cp866.h"
#include "ui/terminal/ncurses_backend.h"

namespace vx {
namespace {

// The command line's file names in code page 866. A name with a character
// that code page has no form for cannot be opened or saved under its own
// name: it is left out and said on the standard error, which the full screen
// hides until the program ends.
std::vector<std::string> CommandLineFiles(const std::vector<std::string>& file_args) {
  std::vector<std::string> files;
  for (const std::string& arg : file_args) {
    Cp866Decoded name = Utf8ToCp866(arg);
    if (name.badPosition == 0 && !name.text.empty()) {
      files.push_back(std::move(name.text));
    } else {
      std::fprintf(stderr, "varnelix: имя файла «%s» нельзя записать в кодовой странице 866.\n", arg.c_str());
    }
  }
  return files;
}

}  // namespace

int RunWorkspace(const std::vector<std::string>& file_args) {
  BuildOperatorTable();
  const std::vector<std::string> files = CommandLineFiles(file_args);
  std::unique_ptr<ui::NcursesBackend> backend = ui::NcursesBackend::Open();
  if (backend == nullptr) {
    std::fputs("varnelix: полноэкранному режиму нужен терминал.\n", stderr);
    return 1;
  }
  // The one application object; destroying it gives the terminal back.
  TWorkspaceApp app(std::move(backend), WorkspaceStartOptions{}, files);
  app.Run();
  return 0;
}

}  // namespace vx
