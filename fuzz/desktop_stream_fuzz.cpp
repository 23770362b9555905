// links: vx_ui_editor vx_ui_controls vx_ui vx_ui_streams
// Reads arbitrary bytes as a desktop file, the way the program does at
// start: Get, then ValidView. A desktop that comes out is put in place,
// driven with a few keys and drawn, so the views a damaged file can
// produce are also shown and used. Nothing may crash or leak.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "ui/controls/controls_stream.h"
#include "ui/core/application.h"
#include "ui/core/desktop.h"
#include "ui/core/view_stream.h"
#include "ui/editor/editor_stream.h"
#include "ui/streams/memory_stream.h"
#include "ui/streams/streamable.h"
#include "ui/terminal/headless_backend.h"
#include "ui/terminal/keys.h"

namespace {

using namespace vx::ui;

TApplication& Program(HeadlessBackend*& term) {
  static HeadlessBackend* terminal = nullptr;
  static TApplication* program = [] {
    RegisterViewTypes();
    RegisterControlTypes();
    RegisterEditorTypes();
    auto backend = std::make_unique<HeadlessBackend>(80, 25);
    terminal = backend.get();
    auto* app = new TApplication(std::move(backend));
    app->InitViews();
    return app;
  }();
  term = terminal;
  return *program;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  HeadlessBackend* term = nullptr;
  TApplication& app = Program(term);
  TMemoryStream stream(std::span(data, size));
  std::unique_ptr<TView> view = app.ValidView(GetAs<TDeskTop>(stream));
  if (view == nullptr) return 0;
  app.SetDeskTop(std::unique_ptr<TDeskTop>(static_cast<TDeskTop*>(view.release())));
  for (const std::uint16_t key : {kbTab, kbDown, kbEnd, kbPgDn}) term->PushKey(key);
  app.RunPending();
  for (const std::uint16_t command : {cmNext, cmZoom, cmTile, cmCascade, cmPrev, cmClose}) {
    app.PutEvent(TEvent::Command(command));
    app.RunPending();
  }
  // Back to a plain desktop, so that the next input starts alike.
  app.SetDeskTop(std::make_unique<TDeskTop>(TRect(0, 0, 80, 23)));
  app.RunPending();
  return 0;
}
