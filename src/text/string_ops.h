#pragma once
// Character and string operations that know code page 866: case folding of
// Latin and Cyrillic letters, directional scans, search from a position,
// in-place rewriting and runs of one character. No state of their own, no
// heap. Positions are 1-based; every search reports a miss as 0.

#include <string_view>

#include "text/char_set.h"
#include "text/short_string.h"

namespace vx {

// Case pairs: A..Z/a..z, А..П/а..п (0x80../0xA0..), Р..Я/р..я (0x90../0xE0..),
// Ё/ё (0xF0/0xF1). Every other code maps to itself.
char LowCaseChar(char c);
char UpCaseChar(char c);
// A copy with every character upper-cased.
ShortString UpCaseStr(ShortString s);
// Lower-cases, in place, the characters of `s` that are members of `set`.
void LowCaseInSet(ShortString& s, const CharSet& set);

// Position of the first occurrence of `sub` in `s` that begins at or after
// `start`, counted from the start of `s`. 0 for none, an empty `sub`, or a
// start beyond the end.
int PosFrom(std::string_view sub, std::string_view s, int start);

// Walks from `start` (the first position tested) forward or backward and
// returns the first position whose character equals `c` (match true) or
// differs from it (match false); 0 when the walk leaves the text.
int ScanChar(char c, std::string_view s, int start, bool match, bool backward);
// As ScanChar, testing membership (inSet true) or non-membership of `set`.
int ScanSet(const CharSet& set, std::string_view s, int start, bool inSet, bool backward);
// The first non-blank at or after `start`, 0 if none.
int SkipSpaces(std::string_view s, int start);

// `count` copies of `c` (0..255; more are cut to 255, a negative count gives "").
ShortString Replicate(char c, int count);
ShortString Spaces(int count);

// Replaces every occurrence of `find` by `replacement`, searching on behind
// each inserted replacement (so one pass); the text is cut at 255. An empty
// `find` changes nothing.
void ReplaceAll(ShortString& s, std::string_view find, std::string_view replacement);

// Overwrites `dest` from 1-based `index` on with the bytes of `source`,
// without changing dest's length. Bytes that would land beyond position 255
// (or before position 1) are dropped.
void PutStr(ShortString& dest, std::string_view source, int index);

// The partner of a bracket: ( ) [ ] { } each give the other of their pair.
// Any other character is returned unchanged.
char MirrorBracket(char c);

}  // namespace vx
