#pragma once
// LookupWord: translating one English word with the dictionary file. Every
// request opens the file, searches its index, reads the one translation and
// closes the file again; nothing is kept between requests.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "dictionary/byte_source.h"
#include "text/short_string.h"

namespace vx {

// The memo's transfer record: a 16-bit text length, then room for 255 bytes.
struct MemoData {
  std::uint16_t length = 0;
  std::array<char, 255> buffer{};
};

// How a lookup ended. Everything but kFound shows as the tone and an empty
// translation; the kinds are kept apart only so a caller can say what happened.
enum class LookupStatus { kFound, kEmptyWord, kNoFile, kDamagedFile, kNotFound };

// Sounds a tone of the frequency (Hz) for the duration (ms) and returns after
// it. The dialog plays it through the terminal; an empty function is silence.
using ToneFunction = std::function<void(int frequency_hz, int duration_ms)>;

inline constexpr int kBeepFrequency = 1000;
inline constexpr int kBeepDuration = 300;
inline constexpr std::size_t kMaxStemLength = 8;

// The not-found signal: Tone(1000, 300).
void Beep(const ToneFunction& tone);

// The word as the index holds it: its first 60 characters, without the
// blanks around them, upper-cased. Empty for an empty or all-blank word.
ShortString NormaliseWord(const ShortString& word);

// Opens "<stem>.dic" (stem cut to 8 characters) from the current directory,
// or, when there is none, from the program's own data directory: the
// directory of the running executable, then its ../share/varnelix.
std::optional<FileByteSource> OpenDictionary(const ShortString& stem);

// Translates the word: on success `result` gets the translation. A word not
// in the index as typed is looked up by its regular base forms (BaseForms),
// the first one found wins, and the memo then starts with a line naming the
// forms, "HOUSES → HOUSE" (the arrow is code 0x1A), above the translation,
// which is cut at a line end to leave room for it. On any failure (empty
// word, no readable file, damaged file, neither the word nor a base form in
// the index) it sounds Beep through `tone`, then empties `result` with its
// text area zeroed. Never fails outward.
LookupStatus LookupWord(ShortString word, MemoData& result, const ShortString& stem, const ToneFunction& tone);

// The same search in a file the caller has opened, without the tone; the
// translation goes to `translation`.
LookupStatus LookupInFile(const ByteSource& file, const ShortString& word, std::string& translation);

// LookupInFile, trying the base forms of a word that is not found as typed;
// `found` gets the key that was found (the normalised word or a base form).
LookupStatus LookupFormInFile(const ByteSource& file, const ShortString& word, std::string& translation,
                              std::string& found);

// The arrow between a typed form and its base form in the memo's first line.
inline constexpr char kFormArrow = '\x1A';

// The memo text for a translation found by a base form: "TYPED → BASE", a
// line end, then as many whole lines of the translation as fit in 255 bytes.
std::string WithFormLine(std::string_view typed, std::string_view base, std::string_view translation);

}  // namespace vx
