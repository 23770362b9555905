#pragma once
// Test harness: the shared headless fixture with an application that has a
// small menu bar and status line, and fails a test whose input runs out
// inside a nested loop instead of hanging.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/headless_test.h"
#include "ui/core/application.h"
#include "ui/core/desktop.h"
#include "ui/core/menu_bar.h"
#include "ui/core/status_line.h"
#include "ui/core/window.h"
#include "ui/terminal/headless_backend.h"
#include "ui/terminal/keys.h"

namespace vx::ui::testing {

using test::C;

inline constexpr std::uint16_t cmTestA = 200;
inline constexpr std::uint16_t cmTestB = 201;
inline constexpr std::uint16_t cmTestC = 202;

// Menus and status keys for the tests: "~Ф~айл" (Open F3, a separator,
// Quit), "~П~равка" (Cut, Copy, and a nested "~Е~щё" submenu), "Test" (A, B).
class TestApp : public test::TestApplication {
 public:
  using StatusLineFactory = std::function<std::unique_ptr<TStatusLine>(const TRect&)>;

  explicit TestApp(std::unique_ptr<Backend> backend, StatusLineFactory status = nullptr)
      : TestApplication(std::move(backend)), status_factory_(std::move(status)) {
    InitViews();
  }

  std::unique_ptr<TMenuBar> InitMenuBar() override {
    TRect r = GetExtent();
    r.b.y = r.a.y + 1;
    return std::make_unique<TMenuBar>(
        r, TMenu{{
               TSubMenu(C("~Ф~айл"), hcNoContext,
                        {
                            TMenuItem(C("~О~ткрыть..."), cmOpen, kbF3, hcNoContext, "F3"),
                            TMenuItem::Line(),
                            TMenuItem(C("В~ы~ход"), cmQuit, kbAltX, hcNoContext, "Alt+X"),
                        }),
               TSubMenu(C("~П~равка"), hcNoContext,
                        {
                            TMenuItem(C("~В~ырезать"), cmCut, kbShiftDel, hcNoContext, "Shift+Del"),
                            TMenuItem(C("~К~опировать"), cmCopy, kbCtrlIns, hcNoContext, "Ctrl+Ins"),
                            TSubMenu(C("~Е~щё"), hcNoContext,
                                     {
                                         TMenuItem("~C~ommand C", cmTestC, kbNoKey),
                                     }),
                        }),
               TSubMenu("~T~est", hcNoContext,
                        {
                            TMenuItem("Item ~A~", cmTestA, kbNoKey),
                            TMenuItem("Item ~B~", cmTestB, kbAltB, hcNoContext, "Alt+B"),
                        }),
           }});
  }

  std::unique_ptr<TStatusLine> InitStatusLine() override {
    TRect r = GetExtent();
    r.a.y = r.b.y - 1;
    if (status_factory_) return status_factory_(r);
    return std::make_unique<TStatusLine>(
        r, std::vector<TStatusDef>{TStatusDef(0, 0xFFFF,
                                              {
                                                  TStatusItem("~F2~ Save", kbF2, cmSave),
                                                  TStatusItem("~F8~ Menu", kbF8, cmMenu),
                                                  TStatusItem("~F10~ Quit", kbF10, cmQuit),
                                                  TStatusItem("", kbCtrlF5, cmResize),
                                              })});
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

 private:
  StatusLineFactory status_factory_;
  std::size_t last_pending_ = 0;
  std::int64_t last_input_ms_ = 0;
};

class AppTest : public test::HeadlessTest<TestApp> {
 protected:
  void SetUp() override { Make(80, 25); }

  void Make(int width, int height, bool colors = true, TestApp::StatusLineFactory status = nullptr) {
    MakeApp(width, height, colors, std::move(status));
    Run();
  }

  // A window on the desktop, inserted and shown.
  TWindow* AddWindow(const TRect& bounds, std::string_view title = "W", int number = wnNoNumber);
};

}  // namespace vx::ui::testing
