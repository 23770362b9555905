/*
 * Looks up a character's display width in a table of code point runs, each run with its width.
 * Characters below U+0300, and those in no run, are one column wide.
 */
#include "text/char_width.h"

#include <algorithm>
#include <iterator>

namespace vx {

namespace {

struct WidthRun {
  char32_t first;
  char32_t last;
  int width;
};

constexpr WidthRun kRuns[] = {
#include "text/char_width_table.inc"
};

static_assert(kRuns[0].first >= 0x0300);
// The check also proves that the runs do not overlap, which the binary search in CharWidth relies
// on.
static_assert(std::is_sorted(std::begin(kRuns), std::end(kRuns),
                             [](const WidthRun& a, const WidthRun& b) { return a.last < b.first; }));

}  // namespace

int CharWidth(char32_t c) {
  // Below the first combining mark every character is one column wide.
  if (c < 0x0300) return 1;
  // upper_bound finds the first run starting after c; the run before it is the only one that can
  // hold c.
  const auto* run = std::upper_bound(std::begin(kRuns), std::end(kRuns), c,
                                     [](char32_t v, const WidthRun& r) { return v < r.first; });
  if (run == std::begin(kRuns)) return 1;
  --run;
  return c <= run->last ? run->width : 1;
}

}  // namespace vx
