#pragma once
// Test harness: an application on the headless terminal at a fixed size,
// with a small menu bar and status line, helpers to post input, run the loop
// and read the screen back as text and as palette indices.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "text/cp866.h"
#include "ui/core/application.h"
#include "ui/core/desktop.h"
#include "ui/core/menu_bar.h"
#include "ui/core/status_line.h"
#include "ui/core/window.h"
#include "ui/terminal/headless_backend.h"
#include "ui/terminal/keys.h"

namespace vx::ui::testing {

// UTF-8 source text as the code page 866 the framework works in.
inline std::string C(std::string_view utf8) { return vx::Utf8ToCp866(utf8).text; }

inline constexpr std::uint16_t cmTestA = 200;
inline constexpr std::uint16_t cmTestB = 201;
inline constexpr std::uint16_t cmTestC = 202;

// Menus and status keys for the tests: "~Ф~айл" (Open F3, a separator,
// Quit), "~П~равка" (Cut, Copy, and a nested "~Е~щё" submenu), "Test" (A, B).
class TestApp : public TApplication {
 public:
  using StatusLineFactory = std::function<std::unique_ptr<TStatusLine>(const TRect&)>;

  explicit TestApp(std::unique_ptr<Backend> backend, StatusLineFactory status = nullptr)
      : TApplication(std::move(backend)), status_factory_(std::move(status)) {
    InitViews();
  }

  std::unique_ptr<TMenuBar> InitMenuBar() override {
    TRect r = GetExtent();
    r.b.y = r.a.y + 1;
    return std::make_unique<TMenuBar>(r, TMenu{{
        TSubMenu(C("~Ф~айл"), hcNoContext, {
            TMenuItem(C("~О~ткрыть..."), cmOpen, kbF3, hcNoContext, "F3"),
            TMenuItem::Line(),
            TMenuItem(C("В~ы~ход"), cmQuit, kbAltX, hcNoContext, "Alt+X"),
        }),
        TSubMenu(C("~П~равка"), hcNoContext, {
            TMenuItem(C("~В~ырезать"), cmCut, kbShiftDel, hcNoContext, "Shift+Del"),
            TMenuItem(C("~К~опировать"), cmCopy, kbCtrlIns, hcNoContext, "Ctrl+Ins"),
            TSubMenu(C("~Е~щё"), hcNoContext, {
                TMenuItem("~C~ommand C", cmTestC, kbNoKey),
            }),
        }),
        TSubMenu("~T~est", hcNoContext, {
            TMenuItem("Item ~A~", cmTestA, kbNoKey),
            TMenuItem("Item ~B~", cmTestB, kbAltB, hcNoContext, "Alt+B"),
        }),
    }});
  }

  std::unique_ptr<TStatusLine> InitStatusLine() override {
    TRect r = GetExtent();
    r.a.y = r.b.y - 1;
    if (status_factory_) return status_factory_(r);
    return std::make_unique<TStatusLine>(r, std::vector<TStatusDef>{TStatusDef(0, 0xFFFF, {
        TStatusItem("~F2~ Save", kbF2, cmSave),
        TStatusItem("~F8~ Menu", kbF8, cmMenu),
        TStatusItem("~F10~ Quit", kbF10, cmQuit),
        TStatusItem("", kbCtrlF5, cmResize),
    })});
  }

  void HandleEvent(TEvent& event) override {
    TApplication::HandleEvent(event);
    if (event.what == evCommand) {
      commands.push_back(event.message.command);
      ClearEvent(event);
    }
  }
  void Idle() override {
    TApplication::Idle();
    ++idle_count;
    if (on_idle) {
      auto hook = on_idle;  // the hook may replace itself
      hook();
    }
  }
  // A test whose input ran out inside a nested loop (a minute of fake time
  // without input) fails instead of hanging.
  void GetEvent(TEvent& event) override {
    TApplication::GetEvent(event);
    auto& term = dynamic_cast<HeadlessBackend&>(GetBackend());
    if (term.PendingInput() != last_pending_ || on_idle) {
      last_pending_ = term.PendingInput();
      last_input_ms_ = term.NowMs();
    } else if (term.NowMs() - last_input_ms_ > 60000) {
      last_input_ms_ = term.NowMs();
      Unstick(term);
    }
  }
  void Unstick(HeadlessBackend& term) {
    ADD_FAILURE() << "input ran out inside a nested loop";
    term.PushMouse(TerminalEvent::Kind::kMouseUp, 0, 0, kMouseLeft | kMouseRight | kMouseMiddle);
    term.PushKey(kbEsc);
    if (TopView() != this) TopView()->EndModal(cmCancel);
  }

  std::vector<std::uint16_t> commands;  // commands that reached the application
  int idle_count = 0;
  std::function<void()> on_idle;  // lets a test act while a modal loop waits

 private:
  StatusLineFactory status_factory_;
  std::size_t last_pending_ = 0;
  std::int64_t last_input_ms_ = 0;
};

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override { Make(80, 25); }

  void Make(int width, int height, bool colors = true, TestApp::StatusLineFactory status = nullptr) {
    app.reset();
    auto backend = std::make_unique<HeadlessBackend>(width, height, colors);
    term = backend.get();
    app = std::make_unique<TestApp>(std::move(backend), std::move(status));
    Run();
  }

  // Makes every application palette entry its own number, so that a cell's
  // attribute tells which entry coloured it.
  void UseIndexPalette() {
    for (int i = 1; i <= kAppPaletteSize; ++i) app->AppPalette()[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    app->Invalidate();
    Run();
  }

  // Runs the loop until all posted input is handled and the screen is shown.
  bool Run() { return app->RunPending(); }

  void Key(std::uint16_t key_code, std::uint8_t shift = 0) { term->PushKey(key_code, shift); }
  void Char(std::string_view utf8) { term->PushText(std::string(utf8)); }
  void Press(int x, int y, std::uint8_t buttons = kMouseLeft) {
    term->PushMouse(TerminalEvent::Kind::kMouseDown, x, y, buttons);
  }
  void Drag(int x, int y, std::uint8_t buttons = kMouseLeft) {
    term->PushMouse(TerminalEvent::Kind::kMouseMove, x, y, buttons);
  }
  void Release(int x, int y, std::uint8_t buttons = kMouseLeft) {
    term->PushMouse(TerminalEvent::Kind::kMouseUp, x, y, buttons);
  }
  void Click(int x, int y) { term->PushClick(x, y); }

  std::string Row(int y) const { return term->RowUtf8(y); }
  std::string Row(int y, int x0, int x1) const;
  // Palette indices (with UseIndexPalette) of row y, x0..x1-1, as runs:
  // "2x5 5x3" is five cells of entry 2 then three of entry 5.
  std::string Colors(int y, int x0, int x1) const;
  std::uint8_t AttrAt(int x, int y) const { return term->Screen().At(x, y).attr; }

  // A window on the desktop, inserted and shown.
  TWindow* AddWindow(const TRect& bounds, std::string_view title = "W", int number = wnNoNumber);

  HeadlessBackend* term = nullptr;
  std::unique_ptr<TestApp> app;
};

}  // namespace vx::ui::testing
