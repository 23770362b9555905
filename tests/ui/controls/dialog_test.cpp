#include <gtest/gtest.h>

#include "harness.h"
#include "ui/controls/button.h"
#include "ui/controls/input_line.h"
#include "ui/controls/label.h"
#include "ui/controls/static_text.h"

namespace vx::ui::controls_test {
namespace {

using Lines = std::vector<std::string>;

TEST_F(ControlsTest, DumpDialog) {
  auto d = std::make_unique<TDialog>(TRect(0, 0, 30, 8), C("Пробa"));
  auto* line = d->Insert(std::make_unique<TInputLine>(TRect(3, 2, 15, 3), 20));
  d->Insert(std::make_unique<TLabel>(TRect(2, 1, 10, 2), C("~И~мя"), line));
  d->Insert(std::make_unique<TButton>(TRect(3, 4, 13, 6), "O~K~", cmOK, bfDefault));
  d->Insert(std::make_unique<TButton>(TRect(15, 4, 25, 6), C("Отмена"), cmCancel, bfNormal));
  auto* dd = Show(std::move(d));
  std::printf("line focused %d sel %d dialog focused %d\n", line->GetState(sfFocused), line->GetState(sfSelected), dd->GetState(sfFocused));
  for (const auto& r : Rows(0, 1, 32, 10)) std::printf("|%s|\n", r.c_str());
  for (int y = 1; y < 10; ++y) std::printf("%s\n", Entries(y, 0, 32).c_str());
}

}  // namespace
}  // namespace vx::ui::controls_test
