#include "dictionary/word_forms.h"

#include <algorithm>
#include <array>

namespace vx {
namespace {

constexpr std::size_t kMinBase = 2;

bool IsVowel(char c) { return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U'; }
bool IsConsonant(char c) { return c >= 'A' && c <= 'Z' && !IsVowel(c); }

bool EndsWith(std::string_view word, std::string_view tail) {
  return word.size() > tail.size() && word.substr(word.size() - tail.size()) == tail;
}

class Candidates {
 public:
  void Add(std::string form) {
    if (form.size() >= kMinBase && std::find(forms_.begin(), forms_.end(), form) == forms_.end())
      forms_.push_back(std::move(form));
  }
  std::vector<std::string> Take() { return std::move(forms_); }

 private:
  std::vector<std::string> forms_;
};

// The plural and third-person endings: HOUSES, WATCHES, CITIES, WOLVES.
void AddPluralForms(std::string_view word, Candidates& out) {
  if (!EndsWith(word, "S") || EndsWith(word, "SS")) return;
  out.Add(std::string(word.substr(0, word.size() - 1)));
  if (EndsWith(word, "ES")) out.Add(std::string(word.substr(0, word.size() - 2)));
  if (EndsWith(word, "IES")) out.Add(std::string(word.substr(0, word.size() - 3)) + "Y");
  if (EndsWith(word, "VES")) {
    const std::string stem(word.substr(0, word.size() - 3));
    out.Add(stem + "F");
    out.Add(stem + "FE");
  }
}

// What is left after -ED, -ING, -ER or -EST. A final I was a Y (CRIED,
// HAPPIER); a doubled consonant was doubled by the ending (STOPPED, BIGGER),
// but only after the stem as it stands (ADDED is ADD, not AD); a dropped E
// comes first after one vowel and one consonant (HOPED is HOPE, not HOP) or
// after a vowel (FREED, DIED), and last otherwise (SINGING is SING, not SINGE).
void AddStemForms(const std::string& stem, bool after_e_ending, Candidates& out) {
  const std::size_t n = stem.size();
  if (n < kMinBase) return;
  const char last = stem[n - 1];
  const char before = stem[n - 2];
  if (after_e_ending && last == 'I') out.Add(stem.substr(0, n - 1) + "Y");
  if (last == before && IsConsonant(last)) {
    out.Add(stem);
    out.Add(stem.substr(0, n - 1));
    return;
  }
  const bool short_syllable = IsConsonant(last) && last != 'W' && last != 'X' && last != 'Y' && IsVowel(before) &&
                              (n < 3 || !IsVowel(stem[n - 3]));
  if (short_syllable || IsVowel(last)) out.Add(stem + "E");
  out.Add(stem);
  out.Add(stem + "E");
}

}  // namespace

std::vector<std::string> BaseForms(std::string_view word) {
  if (word.empty() || !std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) return {};
  Candidates out;
  AddPluralForms(word, out);
  constexpr std::array<std::string_view, 4> kEndings = {"ED", "ING", "ER", "EST"};
  for (std::string_view ending : kEndings) {
    if (EndsWith(word, ending))
      AddStemForms(std::string(word.substr(0, word.size() - ending.size())), ending != "ING", out);
  }
  return out.Take();
}

}  // namespace vx
