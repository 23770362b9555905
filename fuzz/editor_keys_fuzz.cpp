// links: vx_ui_editor vx_ui_controls vx_ui vx_terminal vx_document vx_text
// Feeds key sequences read from the fuzz bytes to an editor in an edit window
// on the headless terminal: movement, typing, deleting, blocks, clipboard,
// undo and redo, search again and replace (the dialogs answer Cancel). After
// every key the cursor and selection lie in the text and the cursor in view;
// the screen is drawn now and then; at the end undoing every step gives the
// first text back.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "ui/core/application.h"
#include "ui/core/desktop.h"
#include "ui/editor/edit_window.h"
#include "ui/editor/editor_dialog.h"
#include "ui/terminal/backend.h"
#include "ui/terminal/headless_backend.h"
#include "ui/terminal/keys.h"

namespace {

using namespace vx::ui;

struct KeyChoice {
  std::uint16_t code;
  std::uint8_t shift;
};

constexpr KeyChoice kKeys[] = {
    {kbLeft, 0},
    {kbRight, 0},
    {kbUp, 0},
    {kbDown, 0},
    {kbHome, 0},
    {kbEnd, 0},
    {kbPgUp, 0},
    {kbPgDn, 0},
    {kbCtrlLeft, 0},
    {kbCtrlRight, 0},
    {kbCtrlPgUp, 0},
    {kbCtrlPgDn, 0},
    {kbCtrlHome, 0},
    {kbCtrlEnd, 0},
    {kbLeft, kShiftLeft},
    {kbRight, kShiftLeft},
    {kbUp, kShiftLeft},
    {kbDown, kShiftLeft},
    {kbPgDn, kShiftLeft},
    {kbEnter, 0},
    {kbTab, 0},
    {kbBack, 0},
    {kbDel, 0},
    {kbCtrlY, 0},
    {kbCtrlT, 0},
    {kbIns, 0},
    {kbCtrlO, 0},
    {kbAltBack, 0},
    {kbShiftDel, kShiftLeft},
    {kbCtrlIns, kCtrlShift},
    {kbShiftIns, kShiftLeft},
    {kbCtrlDel, kCtrlShift},
    {kbCtrlQ, 0},
    {kbCtrlK, 0},
    {kbCtrlL, 0},
    {kbCtrlS, 0},
    {kbCtrlD, 0},
    {kbCtrlE, 0},
    {kbCtrlX, 0},
    {kbCtrlR, 0},
    {kbCtrlC, 0},
    {kbCtrlA, 0},
    {kbCtrlF, 0},
};
constexpr std::size_t kKeyCount = sizeof kKeys / sizeof kKeys[0];

struct World {
  World() {
    auto backend = std::make_unique<HeadlessBackend>(80, 25, true);
    app = std::make_unique<TApplication>(std::move(backend));
    app->InitViews();
    EditorDialog = DefEditorDialog;
    auto clip = std::make_unique<TEditWindow>(app->DeskTop()->GetExtent(), "", wnNoNumber);
    clip->Hide();
    Clipboard = app->InsertWindow(std::move(clip))->editor;
    Clipboard->SetCanUndo(false);
    window = app->InsertWindow(std::make_unique<TEditWindow>(TRect(3, 2, 50, 15), "", wnNoNumber));
  }
  std::unique_ptr<TApplication> app;
  TEditWindow* window = nullptr;
};

void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckEditor(const TEditor& e) {
  Check(e.CursorOffset() <= e.Doc().size());
  Check(e.Doc().CurrentSelection().anchor <= e.Doc().size());
  const TPoint at = e.CursorLocation();
  Check(at.y >= e.Delta().y && at.y < e.Delta().y + e.size.y);
  Check(at.x >= e.Delta().x && at.x < e.Delta().x + e.size.x);
  Check(e.Delta().x >= 0 && e.Delta().y >= 0);
}

void Press(TEditor& e, const TEvent& event) {
  TEvent copy = event;
  e.HandleEvent(copy);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static World world;
  TEditor& e = *world.window->editor;
  std::size_t at = 0;
  auto next = [&]() -> std::uint8_t { return at < size ? data[at++] : 0; };
  // The first text, the search texts and options come from the first bytes.
  const std::size_t text_size = next() % 64;
  std::string text;
  while (text.size() < text_size && at < size) text += static_cast<char>(next());
  e.SetText(text);
  TEditor::findStr = std::string(1, static_cast<char>(next() % 4 + 'a'));
  TEditor::replaceStr = std::string(next() % 3, static_cast<char>('a' + next() % 4));
  TEditor::editorFlags = static_cast<std::uint16_t>(next() & 0x1F);
  int keys = 0;
  while (at < size && keys++ < 2000) {
    const std::uint8_t b = next();
    if (b >= 0x80 && b < 0xC0) {  // a typed character
      const std::uint8_t c = next();
      if (c >= 0x20 && c != 0x7F) Press(e, TEvent::Key(CharKeyCode(c), c));
    } else {
      const KeyChoice& k = kKeys[b % kKeyCount];
      Press(e, TEvent::Key(k.code, static_cast<std::uint8_t>(k.code & 0xFF), k.shift));
    }
    CheckEditor(e);
    if (b % 16 == 0) {
      world.app->Invalidate();
      world.app->UpdateScreen();
    }
  }
  int guard = 0;
  while (e.Doc().CanUndo() && ++guard < 100000) Press(e, TEvent::Key(kbAltBack));
  Check(e.Text() == text);
  return 0;
}
