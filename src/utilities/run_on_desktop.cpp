/*
 * Runs a view modally through the running program's modal host, returning its ending command.
 */
#include "utilities/run_on_desktop.h"

#include "ui/core/program.h"

namespace vx {

std::uint16_t ExecOnDesktop(ui::TView& dialog) {
  ui::TProgram* program = ui::Application;
  if (program == nullptr) return ui::cmCancel;
  return program->ModalHost()->ExecView(&dialog);
}

}  // namespace vx
