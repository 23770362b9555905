/*
 * Builds the test application on a new headless terminal with the fake clock at 09:05:07, then
 * drives it: each Then helper posts one input, runs the loop, and runs the given steps while the
 * modal view that input opened waits.
 */
#include "harness.h"

namespace vx::app_test {

void WorkspaceTest::Make(int width, int height) {
  auto backend = NewTerminal(width, height);
  // A fixed starting time lets the clock tests expect "09:05:07"; it needs the term that
  // NewTerminal has just set.
  term->SetLocalTime(9, 5, 7);
  app = std::make_unique<TestWorkspace>(std::move(backend), WorkspaceStartOptions{false});
  IdlePass();
}

void WorkspaceTest::KeyThen(std::uint16_t key_code, const test::Steps& steps) {
  PostThen([&] { Key(key_code); }, steps);
}

void WorkspaceTest::AltCharThen(char32_t ch, const test::Steps& steps) {
  PostThen([&] { AltChar(ch); }, steps);
}

void WorkspaceTest::CommandThen(std::uint16_t command, const test::Steps& steps) {
  PostThen([&] { app->PutEvent(ui::TEvent::Command(command)); }, steps);
}

// post and steps are captured by reference, which holds because RunSteps returns before this call
// does.
void WorkspaceTest::PostThen(const std::function<void()>& post, const test::Steps& steps) {
  RunSteps(
      [&] {
        post();
        Run();
      },
      steps);
}

}  // namespace vx::app_test
