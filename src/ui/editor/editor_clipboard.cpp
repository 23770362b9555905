// TEditor and the clipboard editor: Cut and Copy put the selection into the
// clipboard (which selects it there, so Paste takes the newest piece) and
// hand it to the terminal's clipboard too, so that other programs can paste
// it; Paste inserts the clipboard's selection.

#include "text/cp866.h"
#include "ui/core/program.h"
#include "ui/editor/editor.h"

namespace vx::ui {
namespace {

// Gives the terminal the clipboard's new piece as UTF-8 (the one place the
// document's code page 866 is converted for it). A piece over the terminal
// clipboard's limit is not converted only to be refused.
void HandToTerminal(std::string_view document_bytes) {
  if (Application == nullptr || document_bytes.size() > Backend::kMaxClipboardBytes) return;
  Application->GetBackend().SetClipboard(Cp866ToUtf8(document_bytes));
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
