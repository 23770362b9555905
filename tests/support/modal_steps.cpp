#include "support/modal_steps.h"

#include <gtest/gtest.h>

#include "ui/terminal/keys.h"

namespace vx::test {

ModalSteps::ModalSteps(std::function<void()>& idle_hook, ui::HeadlessBackend& term, const Steps& steps)
    : hook_(idle_hook), term_(term), steps_(steps) {
  hook_ = [this] { OnIdle(); };
}

ModalSteps::~ModalSteps() {
  hook_ = nullptr;
  EXPECT_GE(static_cast<std::size_t>(idles_ / 2), steps_.size()) << "the modal loop ended before its last step";
}

void ModalSteps::OnIdle() {
  ++idles_;
  const auto step = static_cast<std::size_t>(idles_ / 2 - 1);
  if (idles_ % 2 == 0 && step < steps_.size()) steps_[step]();
  // A loop that outlives its steps by far would wait for ever: end it.
  if (idles_ > 2 * static_cast<int>(steps_.size()) + 40) {
    ADD_FAILURE() << "the modal loop did not end after its last step";
    term_.PushKey(ui::kbEsc);
  }
}

}  // namespace vx::test
