#pragma once
// The editor views that object streams can hold.

namespace vx::ui {

// Registers TEditor, TMemo, TFileEditor, TIndicator and TEditWindow.
void RegisterEditorTypes();

}  // namespace vx::ui
