#include "utilities/run_on_desktop.h"

#include "ui/core/desktop.h"
#include "ui/core/program.h"

namespace vx {

std::uint16_t ExecOnDesktop(ui::TView& dialog) {
  ui::TProgram* program = ui::Application;
  if (program == nullptr) return ui::cmCancel;
  ui::TGroup* host = program->DeskTop() != nullptr ? static_cast<ui::TGroup*>(program->DeskTop()) : program;
  return host->ExecView(&dialog);
}

}  // namespace vx
