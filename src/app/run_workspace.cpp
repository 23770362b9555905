#include <cstdio>

#include "app/workspace_app.h"
#include "calc/evaluator.h"
#include "ui/terminal/ncurses_backend.h"

namespace vx {

int RunWorkspace() {
  BuildOperatorTable();
  std::unique_ptr<ui::NcursesBackend> backend = ui::NcursesBackend::Open();
  if (backend == nullptr) {
    std::fputs("varnelix: полноэкранному режиму нужен терминал.\n", stderr);
    return 1;
  }
  // The one application object; destroying it gives the terminal back.
  TWorkspaceApp app(std::move(backend));
  app.Run();
  return 0;
}

}  // namespace vx
