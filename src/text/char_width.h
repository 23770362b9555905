#pragma once
// How many screen columns a character takes: 0 for combining marks (and the
// other characters that join their neighbour: format characters such as the
// zero-width joiner, the Hangul medial vowels and final consonants), 2 for
// East Asian wide and full-width characters (CJK, Hangul syllables, and the
// emoji Unicode shows as pictures by default), 1 for everything else, ASCII
// and Cyrillic, control characters (the screen shows a picture for them) and
// unassigned codes included. Tabs are the caller's business.
//
// The data comes from Unicode's tables (tools/gen_text_tables.py); the
// function is total and never fails.

namespace vx {

int CharWidth(char32_t c);

}  // namespace vx
