#include "document/detect_encoding.h"

#include <array>
#include <cstdint>

#include "text/char_class.h"
#include "text/single_byte.h"
#include "text/utf8.h"

namespace vx {

namespace {

// What a character read from an upper byte is, for the scoring below.
enum class Kind : std::uint8_t { kSpace, kLatin, kLower, kUpper, kOtherLetter, kBox, kPunct, kOther, kUndefined };

// The natural logarithms of the Russian letters' frequencies in prose, in
// tenths, а..я then ё.
constexpr std::array<std::int8_t, 33> kLetterScore = {
    -25, -41, -31, -41, -35, -25, -47, -41, -26, -44, -34, -31, -34, -27, -22, -36, -31,
    -29, -28, -36, -60, -46, -53, -42, -49, -56, -78, -40, -41, -57, -51, -39, -62,
};

constexpr int LetterScore(char32_t lower) { return lower == 0x0451 ? kLetterScore[32] : kLetterScore[lower - 0x0430]; }

// Punctuation that Russian texts write with upper bytes: « » — – … № “ ” „ ‘ ’ ‚ • · ° and the no-break space.
constexpr bool IsTextPunctuation(char32_t c) {
  switch (c) {
    case 0x00AB:
    case 0x00BB:
    case 0x2014:
    case 0x2013:
    case 0x2026:
    case 0x2116:
    case 0x201C:
    case 0x201D:
    case 0x201E:
    case 0x2018:
    case 0x2019:
    case 0x201A:
    case 0x2022:
    case 0x00B7:
    case 0x00B0:
    case 0x00A0:
      return true;
    default:
      return false;
  }
}

// The sound class of a Russian letter: vowel, consonant, the signs ъ ь, й.
enum class Sound : std::uint8_t { kNone, kVowel, kConsonant, kSign, kShortI };

constexpr Sound SoundOf(char32_t lower) {
  switch (lower) {
    case U'а':
    case U'е':
    case U'ё':
    case U'и':
    case U'о':
    case U'у':
    case U'ы':
    case U'э':
    case U'ю':
    case U'я':
      return Sound::kVowel;
    case U'ъ':
    case U'ь':
      return Sound::kSign;
    case U'й':
      return Sound::kShortI;
    default:
      return Sound::kConsonant;
  }
}

// Russian words mostly alternate vowels and consonants; a sign follows a
// consonant, й a vowel, and neither starts a word. Rows: the sound before
// (none at the start of a word), columns: the sound now; in tenths.
constexpr std::int8_t kSoundScore[5][5] = {
    {0, 0, 0, -60, -40},     // start of a word
    {0, -20, -3, -70, -15},  // after a vowel
    {0, -5, -10, -20, -60},  // after a consonant
    {0, -5, -8, -80, -80},   // after a sign
    {0, -20, -5, -80, -80},  // after й
};

struct Reading {
  Kind kind = Kind::kOther;
  Sound sound = Sound::kNone;
  std::int8_t letter = 0;  // the letter's score, for Russian letters
};

using ReadingTable = std::array<Reading, 128>;

constexpr ReadingTable MakeReadings(SingleByteEncoding encoding) {
  ReadingTable table{};
  for (unsigned i = 0; i < 128; ++i) {
    const char32_t c = SingleByteToUnicode(encoding, static_cast<std::uint8_t>(0x80 + i));
    Reading& r = table[i];
    if (IsRussianLetter(c)) {
      const char32_t lower = ToLowerLetter(c);
      r.kind = lower == c ? Kind::kLower : Kind::kUpper;
      r.letter = static_cast<std::int8_t>(LetterScore(lower));
      r.sound = SoundOf(lower);
    } else if (IsCyrillicLetter(c)) {
      r.kind = Kind::kOtherLetter;
    } else if (c >= 0x2500 && c <= 0x25A0) {
      r.kind = Kind::kBox;
    } else if (IsTextPunctuation(c)) {
      r.kind = Kind::kPunct;
    } else if (IsEscapedByte(c)) {
      r.kind = Kind::kUndefined;
    }
  }
  return table;
}

constexpr std::array<ReadingTable, 3> kReadings = {MakeReadings(SingleByteEncoding::kCp866),
                                                   MakeReadings(SingleByteEncoding::kWindows1251),
                                                   MakeReadings(SingleByteEncoding::kKoi8r)};
constexpr std::array<TextEncoding, 3> kCandidates = {TextEncoding::kCp866, TextEncoding::kWindows1251,
                                                     TextEncoding::kKoi8r};

constexpr bool IsLetterKind(Kind k) { return k == Kind::kLower || k == Kind::kUpper || k == Kind::kOtherLetter; }

// How likely (a logarithm, in tenths) a character of kind `r` is after one of
// kind `prev`. Russian prose is mostly small letters with a capital at the
// start of a word; a capital inside a word of small letters is rare, and so
// are letters next to box drawing. Box drawing comes in lines of one
// character with a few corners, so a change of box character costs much
// more than its repetition. Wrong readings give the other case, letters of
// other languages, symbols, or box drawing that changes at every byte.
int Score(const Reading& r, Kind prev, Sound prev_sound, bool same_byte) {
  const int beside_box = prev == Kind::kBox ? -60 : 0;
  const int sound = kSoundScore[static_cast<int>(prev_sound)][static_cast<int>(r.sound)];
  switch (r.kind) {
    case Kind::kLower:
      return r.letter + sound + beside_box;
    case Kind::kUpper:
      return r.letter + sound + beside_box + (prev == Kind::kLower ? -60 : prev == Kind::kUpper ? -3 : -15);
    case Kind::kOtherLetter:
      return -70 + beside_box;
    case Kind::kBox:
      if (prev == Kind::kBox) return same_byte ? -5 : -60;
      return IsLetterKind(prev) ? -90 : -40;
    case Kind::kPunct:
      return -45;
    case Kind::kUndefined:
      return -150;
    default:
      return -90;
  }
}

// Enough upper bytes to decide; the rest of a large file changes nothing.
constexpr std::size_t kSampleLimit = std::size_t{1} << 16;

// True when valid multi-byte UTF-8 characters outnumber the invalid bytes.
bool MostlyUtf8(std::string_view bytes) {
  std::size_t valid = 0;
  std::size_t invalid = 0;
  for (std::size_t i = 0; i < bytes.size();) {
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      ++i;
      continue;
    }
    const Utf8Sequence seq = DecodeUtf8At(bytes, i);
    i += seq.length;
    if (seq.valid) {
      ++valid;
    } else if (++invalid > 1024 && invalid > valid) {
      return false;
    }
  }
  return valid > invalid;
}

}  // namespace

TextEncoding GuessSingleByteEncoding(std::string_view bytes) {
  std::array<long, 3> score{};
  std::array<Kind, 3> prev{Kind::kSpace, Kind::kSpace, Kind::kSpace};
  std::array<Sound, 3> prev_sound{};
  unsigned char prev_byte = 0;
  std::size_t sampled = 0;
  for (const char ch : bytes) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte < 0x80) {
      const Kind kind = IsLatinLetter(byte) ? Kind::kLatin : Kind::kSpace;
      prev.fill(kind);
      prev_sound.fill(Sound::kNone);
    } else {
      for (std::size_t e = 0; e < kCandidates.size(); ++e) {
        const Reading& r = kReadings[e][byte - 0x80];
        score[e] += Score(r, prev[e], prev_sound[e], byte == prev_byte);
        prev[e] = r.kind;
        prev_sound[e] = r.sound;
      }
      if (++sampled == kSampleLimit) break;
    }
    prev_byte = byte;
  }
  std::size_t best = 0;
  for (std::size_t e = 1; e < kCandidates.size(); ++e)
    if (score[e] > score[best]) best = e;
  return kCandidates[best];
}

TextEncoding DetectEncoding(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return TextEncoding::kUtf8;
  if (IsValidUtf8(bytes) || MostlyUtf8(bytes)) return TextEncoding::kUtf8;
  return GuessSingleByteEncoding(bytes);
}

}  // namespace vx
