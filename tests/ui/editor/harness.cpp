/*
 * Implements the editor fixture's helpers: reading and writing texts where '|' marks the cursor
 * and '^' the other end of the selection, setting up the fixture with the standard editor dialogs
 * and an idle hook, and opening windows and the clipboard. The idle hook drives the dialog steps.
 * Whenever a modal view other than the application waits and no queued input is left, it runs the
 * next registered step, or posts Esc once no steps remain.
 */
#include "harness.h"

#include "ui/core/desktop.h"
#include "ui/editor/editor_dialog.h"

namespace vx::ui::editor_test {

// Offsets are bytes into the UTF-8 text with the markers removed; for example "ab^c|d" gives text
// "abcd", anchor 2, cursor 3. A repeated marker keeps its last position.
Marked ParseMarked(std::string_view utf8) {
  Marked m;
  bool anchor_seen = false;
  for (const char c : utf8) {
    if (c == '|') {
      m.cursor = m.text.size();
    } else if (c == '^') {
      m.anchor = m.text.size();
      anchor_seen = true;
    } else {
      m.text += c;
    }
  }
  // Without '^' the selection is empty, so the anchor sits on the cursor.
  if (!anchor_seen) m.anchor = m.cursor;
  return m;
}

std::string FormatMarked(const TEditor& editor) {
  std::string text = editor.Text();
  const Selection sel = editor.Doc().CurrentSelection();
  // Insert the later marker first so the earlier offset stays right.
  if (sel.anchor != sel.cursor) {
    if (sel.anchor > sel.cursor) {
      text.insert(sel.anchor, "^");
      text.insert(sel.cursor, "|");
    } else {
      text.insert(sel.cursor, "|");
      text.insert(sel.anchor, "^");
    }
  } else {
    text.insert(sel.cursor, "|");
  }
  return text;
}

void EditorTest::SetUp() {
  EditorDialog = StdEditorDialog;
  MakeApp(80, 25, true).InitViews();
  // TearDown clears this hook again, since the lambda holds a pointer to this fixture.
  app->on_idle = [this] { IdleStep(); };
  Run();
}

void EditorTest::TearDown() { app->on_idle = nullptr; }

void EditorTest::IdleStep() {
  // Nothing runs while only the application is modal, so steps fire only inside dialogs.
  if (app->ModalTop() == app.get() || app->ModalTop() == nullptr) return;
  // A dialog waits: run the next step once the queued input is used up.
  if (term->PendingInput() > 0) return;
  ++dialogs_seen_;
  if (next_step_ < steps_.size()) {
    // Steps are used in the order they were added, each exactly once.
    steps_[next_step_++]();
  } else {
    Key(kbEsc);
  }
}

TEditWindow* EditorTest::Open(std::string_view marked, TRect bounds) {
  auto w = std::make_unique<TEditWindow>(bounds, "", wnNoNumber);
  window_ = app->InsertWindow(std::move(w));
  const Marked m = ParseMarked(marked);
  window_->editor->SetText(m.text);
  // The text is set first because the marker offsets refer to it.
  window_->editor->SetSelect(m.anchor, m.cursor);
  Run();
  return window_;
}

TEditWindow* EditorTest::MakeClipboard() {
  auto w = std::make_unique<TEditWindow>(app->DeskTop()->GetExtent(), "", wnNoNumber);
  w->Hide();
  TEditWindow* clip = app->InsertWindow(std::move(w));
  // The editor of the hidden window becomes the global Clipboard, with undo turned off for it.
  Clipboard = clip->editor;
  Clipboard->SetCanUndo(false);
  return clip;
}

}  // namespace vx::ui::editor_test
