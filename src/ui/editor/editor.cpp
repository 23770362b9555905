// TEditor: construction, state, commands and keeping the view, the scroll
// bars and the indicator in step with the cursor.

#include "ui/editor/editor.h"

#include <algorithm>

#include "document/motion.h"
#include "ui/controls/scroll_bar.h"
#include "ui/editor/editor_dialog.h"
#include "ui/editor/indicator.h"

namespace vx::ui {

TEditor* Clipboard = nullptr;
std::string TEditor::findStr;
std::string TEditor::replaceStr;
namespace {
constexpr std::uint16_t kDefaultEditorFlags = efBackupFiles | efPromptOnReplace;
}  // namespace

std::uint16_t TEditor::editorFlags = kDefaultEditorFlags;

void ResetEditorState() {
  Clipboard = nullptr;
  EditorDialog = DefEditorDialog;
  TEditor::findStr.clear();
  TEditor::replaceStr.clear();
  TEditor::editorFlags = kDefaultEditorFlags;
}

TEditor::TEditor(const TRect& bounds, TScrollBar* h_scroll_bar, TScrollBar* v_scroll_bar, TIndicator* indicator,
                 std::size_t buf_size)
    : TView(bounds),
      h_scroll_bar_(h_scroll_bar),
      v_scroll_bar_(v_scroll_bar),
      indicator_(indicator),
      buf_size_(buf_size) {
  grow_mode = gfGrowHiX | gfGrowHiY;
  options |= ofSelectable;
  event_mask = evMouseDown | evKeyDown | evCommand | evBroadcast | evMouseWheel;
  ShowCursor();
  Changed();
}

TEditor::~TEditor() {
  if (Clipboard == this) Clipboard = nullptr;
}

const TPalette* TEditor::GetPalette() const {
  // The window's normal and selected text.
  static const TPalette kPalette{6, 7};
  return &kPalette;
}

void TEditor::SetText(std::string_view text) {
  doc_ = Document(text);
  doc_.SetUndoEnabled(can_undo_);
  block_mark_.reset();
  delta_ = {};
  desired_column_ = 0;
  Changed();
}

void TEditor::SetSelect(std::size_t from, std::size_t to, bool center) {
  doc_.Select({from, to});
  desired_column_ = ColumnAt(doc_.Buffer(), CursorOffset());
  Changed(center);
}

TPoint TEditor::CursorLocation() const {
  const TextBuffer& text = doc_.Buffer();
  const std::size_t pos = CursorOffset();
  return TPoint{static_cast<int>(ColumnAt(text, pos)), static_cast<int>(text.LineOf(pos))};
}

void TEditor::SetCanUndo(bool enable) {
  can_undo_ = enable;
  doc_.SetUndoEnabled(enable);
  Changed();
}

bool TEditor::IsClipboard() const { return Clipboard == this; }

bool TEditor::Valid(std::uint16_t command) {
  (void)command;
  return is_valid_;
}

void TEditor::ShowFrameParts(bool show) {
  for (TView* v :
       {static_cast<TView*>(h_scroll_bar_), static_cast<TView*>(v_scroll_bar_), static_cast<TView*>(indicator_)}) {
    if (v == nullptr) continue;
    if (show)
      v->Show();
    else
      v->Hide();
  }
}

void TEditor::SetState(std::uint16_t flag, bool enable) {
  TView::SetState(flag, enable);
  // The scroll bars and the indicator belong to the active window only.
  if (flag & sfActive) ShowFrameParts(enable);
  if (flag & sfFocused) {
    if (enable)
      UpdateCommands();
    else
      DisableEditorCommands();
  }
}

void TEditor::ChangeBounds(const TRect& bounds) {
  TView::ChangeBounds(bounds);
  TrackCursor(false);
}

void TEditor::UpdateCommands() {
  TCommandSet on{cmFind, cmReplace, cmSearchAgain};
  TCommandSet off;
  auto set = [&](std::uint16_t command, bool enable) { enable ? on += command : off += command; };
  // Cut, Copy and Paste need a clipboard other than this editor.
  const bool clipboard_use = Clipboard != nullptr && !IsClipboard();
  set(cmUndo, can_undo_ && doc_.CanUndo());
  set(cmCut, HasSelection() && clipboard_use);
  set(cmCopy, HasSelection() && clipboard_use);
  set(cmClear, HasSelection());
  set(cmPaste, clipboard_use && Clipboard->HasSelection());
  TCommandSet commands = GetCommands();
  commands.EnableCmd(on);
  commands.DisableCmd(off);
  SetCommands(commands);
}

void TEditor::DisableEditorCommands() {
  TView::DisableCommands(TCommandSet{cmCut, cmCopy, cmPaste, cmUndo, cmClear, cmFind, cmReplace, cmSearchAgain});
}

bool TEditor::HandleCommand(std::uint16_t command) {
  switch (command) {
    case cmCut:
      ClipCut();
      return true;
    case cmCopy:
      ClipCopy();
      return true;
    case cmPaste:
      ClipPaste();
      return true;
    case cmUndo:
      Undo();
      return true;
    case cmClear:
      DeleteSelect();
      return true;
    case cmFind:
      Find();
      return true;
    case cmReplace:
      Replace();
      return true;
    case cmSearchAgain:
      DoSearchReplace();
      return true;
    default:
      return false;
  }
}

void TEditor::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  switch (event.what) {
    case evMouseDown:
      HandleMouse(event);
      ClearEvent(event);
      break;
    case evMouseWheel:
      ScrollTo(delta_.x, delta_.y + event.mouse.wheel * kWheelLines);
      ClearEvent(event);
      break;
    case evKeyDown:
      if (Perform(keys_.Translate(event.key_down))) ClearEvent(event);
      break;
    case evPaste:
      InsertPaste(event.paste.Text());
      ClearEvent(event);
      break;
    case evCommand:
      if (HandleCommand(event.message.command)) ClearEvent(event);
      break;
    case evBroadcast:
      if (event.message.command != cmScrollBarChanged) break;
      if (event.message.info_ptr == h_scroll_bar_ && h_scroll_bar_ != nullptr)
        ScrollTo(h_scroll_bar_->Value(), delta_.y);
      else if (event.message.info_ptr == v_scroll_bar_ && v_scroll_bar_ != nullptr)
        ScrollTo(delta_.x, v_scroll_bar_->Value());
      break;
    default:
      break;
  }
}

void TEditor::UpdateLimits() {
  limit_.y = static_cast<int>(std::min<std::size_t>(doc_.Buffer().LineCount(), 0x7FFFFFFF));
  const int column = CursorLocation().x;
  limit_.x = std::max({kMinScrollColumns, column + 1 + size.x / 4, delta_.x + size.x});
}

void TEditor::ScrollTo(int x, int y) {
  UpdateLimits();
  x = std::clamp(x, 0, std::max(0, limit_.x - size.x));
  y = std::clamp(y, 0, std::max(0, limit_.y - size.y));
  if (x == delta_.x && y == delta_.y) return;
  delta_ = {x, y};
  UpdateViewState();
}

void TEditor::TrackCursor(bool center) {
  UpdateLimits();
  const TPoint loc = CursorLocation();
  if (center) {
    delta_.y = loc.y - size.y / 2;
    if (loc.x < delta_.x || loc.x >= delta_.x + size.x) delta_.x = loc.x - size.x / 2;
  } else {
    // Up and down the view jumps three quarters of its height past the edge,
    // keeping a quarter of the old lines for context: moving on line by line
    // then redraws the view once every few lines instead of at every key
    // (a shifted view costs the terminal nearly a whole repaint).
    const int rows = size.y * 3 / 4;
    if (loc.y < delta_.y) delta_.y = loc.y - rows;
    if (loc.y >= delta_.y + size.y) delta_.y = loc.y - size.y + 1 + rows;
    // Sideways the view jumps a quarter of its width past the edge, so that
    // typing on at the edge does not shift the whole view at every key.
    const int margin = size.x / 4;
    if (loc.x < delta_.x) delta_.x = loc.x - margin;
    if (loc.x >= delta_.x + size.x) delta_.x = loc.x - size.x + 1 + margin;
  }
  delta_.x = std::clamp(delta_.x, 0, std::max(0, limit_.x - size.x));
  delta_.y = std::clamp(delta_.y, 0, std::max(0, limit_.y - size.y));
  UpdateViewState();
}

void TEditor::UpdateViewState() {
  const TPoint loc = CursorLocation();
  // Setting a bar announces its new value; the handler above then finds the
  // editor already there.
  if (h_scroll_bar_ != nullptr)
    h_scroll_bar_->SetParams(delta_.x, 0, std::max(0, limit_.x - size.x), std::max(1, size.x / 2), 1);
  if (v_scroll_bar_ != nullptr)
    v_scroll_bar_->SetParams(delta_.y, 0, std::max(0, limit_.y - size.y), std::max(1, size.y - 1), 1);
  if (indicator_ != nullptr) indicator_->SetValue(loc, Modified());
  SetCursor(loc.x - delta_.x, loc.y - delta_.y);
  SetState(sfCursorIns, overwrite_);
  if (GetState(sfFocused)) UpdateCommands();
  DrawView();
}

void TEditor::Changed(bool center) { TrackCursor(center); }

}  // namespace vx::ui
