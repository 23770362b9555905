// TEditor and the clipboard editor: Cut and Copy put the selection into the
// clipboard (which selects it there, so Paste takes the newest piece) and
// hand it to the terminal's clipboard too, so that other programs can paste
// it; Paste inserts the clipboard's selection.

#include "ui/core/program.h"
#include "ui/editor/editor.h"

namespace vx::ui {
namespace {

// Gives the terminal the clipboard's new piece (the document's UTF-8; an
// invalid byte in it goes as it is).
void HandToTerminal(std::string_view text) {
  if (Application != nullptr) Application->GetBackend().SetClipboard(text);
}

}  // namespace

bool TEditor::ClipCopy() {
  if (Clipboard == nullptr || IsClipboard() || !HasSelection()) return false;
  const bool copied = Clipboard->InsertFrom(*this);
  if (copied) HandToTerminal(Clipboard->SelectedText());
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
