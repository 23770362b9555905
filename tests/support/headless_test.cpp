/*
 * Helpers of the headless fixture: one gives every application palette entry its own index and
 * invalidates the program so the next run repaints; the other queues an Alt key event.
 */
#include "support/headless_test.h"

#include <optional>

#include "ui/terminal/key_decoder.h"

namespace vx::test {

void UseIndexPalette(ui::TProgram& program) {
  for (int i = 1; i <= ui::kAppPaletteSize; ++i)
    program.AppPalette()[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
  program.Invalidate();
}

void PushAltChar(ui::HeadlessBackend& term, char32_t ch) {
  const std::optional<ui::TerminalEvent> ev = ui::KeyEventFor(ui::KeyInput{ch}, true);
  ASSERT_TRUE(ev.has_value());
  term.PushEvent(*ev);
}

}  // namespace vx::test
