#pragma once
// Acting while a modal loop waits for input. A program's Idle runs whenever
// no input waits, also inside modal loops, and a frame is composed right
// after each idle pass; so every second idle pass sees the frame that the
// input of the step before produced, and runs the next step.

#include <functional>
#include <vector>

#include "ui/terminal/headless_backend.h"

namespace vx::test {

using Steps = std::vector<std::function<void()>>;

class ModalSteps {
 public:
  // Installs itself as `idle_hook` until destroyed.
  ModalSteps(std::function<void()>& idle_hook, ui::HeadlessBackend& term, const Steps& steps);
  // Removes the hook; a step that never ran fails the test.
  ~ModalSteps();
  ModalSteps(const ModalSteps&) = delete;
  ModalSteps& operator=(const ModalSteps&) = delete;

 private:
  void OnIdle();
  std::function<void()>& hook_;
  ui::HeadlessBackend& term_;
  const Steps& steps_;
  int idles_ = 0;
};

}  // namespace vx::test
