#pragma once
// Reading what the headless terminal shows: rows as UTF-8 text (frames and
// the screen font's pictures included), where a text stands, and the colours
// of a row as runs of attributes or of dialog palette entries.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/terminal/headless_backend.h"

namespace vx::test {

// Rows y0..y1-1, columns x0..x1-1, as the terminal shows them.
std::vector<std::string> ScreenRows(const ui::HeadlessBackend& term, int x0, int y0, int x1, int y1);
// The first row holding `utf8`, -1 when none does.
int RowWith(const ui::HeadlessBackend& term, std::string_view utf8);

// Cells x0..x1-1 of row y named by `name(attribute)`, in runs: "2x3 10x8" is
// three cells named "2", then eight named "10".
std::string AttrRuns(const ui::HeadlessBackend& term, int y, int x0, int x1,
                     const std::function<std::string(std::uint8_t)>& name);
// The same with each cell's attribute as a number.
std::string AttrNumberRuns(const ui::HeadlessBackend& term, int y, int x0, int x1);
// The same with each cell's grey dialog palette entry (1..32, and 33 for
// the marked-day colour), "?" for any other colour; meant for a program whose palette entries are their own numbers.
std::string DialogEntryRuns(const ui::HeadlessBackend& term, int y, int x0, int x1);

}  // namespace vx::test
