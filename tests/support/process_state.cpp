#include "support/process_state.h"

#include "app/workspace_app.h"
#include "calc/evaluator.h"
#include "numeric/calc_options.h"
#include "ui/controls/history_store.h"
#include "ui/core/program.h"
#include "ui/dialogs/color_indexes.h"
#include "ui/editor/editor.h"
#include "ui/streams/streamable.h"

namespace vx::test {

// Each module resets its own globals; this is the only place that knows them
// all, from the bottom layer up.
void ResetProcessState() {
  ResetNumericState();
  ResetCalcState();
  ui::ClearRegisteredTypes();
  ui::ResetCoreState();
  ui::HistoryLists().Clear();
  ui::ColorIndexes().reset();
  ui::ResetEditorState();
  ResetWorkspaceState();
}

}  // namespace vx::test
