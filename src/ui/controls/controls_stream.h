#pragma once
// The controls that object streams can hold.

namespace vx::ui {

// Registers TScrollBar.
void RegisterControlTypes();

}  // namespace vx::ui
