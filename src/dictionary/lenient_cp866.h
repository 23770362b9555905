#pragma once
// UTF-8 to code page 866 for dictionary sources: characters the code page
// lacks get a close stand-in (dashes become "-", typographic quotes plain
// ones, accented Latin letters their base letter) before the rest is
// converted; what still has no form becomes '?'.

#include <cstddef>
#include <string>
#include <string_view>

namespace vx::dictd {

// Stands for a character with no CP866 form until ReplaceMarks: a byte that
// dictionary sources never hold, so that markup removed later (a
// transcription in brackets) takes its unconvertible characters with it.
inline constexpr char kNoFormMark = '\x01';

// The CP866 text, with kNoFormMark for each character (or ill-formed UTF-8
// sequence: overlong forms and surrogates are ill-formed too) that has neither
// a CP866 form nor a stand-in.
std::string ToCp866(std::string_view utf8);

// Turns every kNoFormMark into '?' and returns how many there were.
std::size_t ReplaceMarks(std::string& text);

}  // namespace vx::dictd
