// TEditor and the clipboard editor: Cut and Copy put the selection into the
// clipboard (which selects it there, so Paste takes the newest piece), Paste
// inserts the clipboard's selection.

#include "ui/editor/editor.h"

namespace vx::ui {

bool TEditor::ClipCopy() {
  if (Clipboard == nullptr || IsClipboard() || !HasSelection()) return false;
  const bool copied = Clipboard->InsertFrom(*this);
  if (GetState(sfFocused)) UpdateCommands();
  return copied;
}

bool TEditor::ClipCut() {
  if (!ClipCopy()) return false;
  DeleteSelect();
  return true;
}

void TEditor::ClipPaste() {
  if (Clipboard == nullptr || IsClipboard() || !Clipboard->HasSelection()) return;
  InsertFrom(*Clipboard);
}

}  // namespace vx::ui
