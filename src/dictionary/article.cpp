/*
 * Builds the outline of a dictd article from its lines: ParseArticle splits the body, drops the
 * headword line and a repeated headword, and hands every other non-empty line to ArticleBuilder.
 * TakeMarker names and strips the marker a line starts with, and the builder opens a node at that
 * level, creating any missing homograph, group or meaning on the way. level_ keeps the depth of
 * the latest marker, so unmarked lines extend that node.
 */
#include "dictionary/article.h"

#include <cctype>

#include "text/char_class.h"

namespace vx::dictd {
namespace {

enum class Marker { kNone, kHomograph, kGroup, kMeaning, kSub };

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

bool IsRomanNumeral(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c != 'I' && c != 'V' && c != 'X') return false;
  return true;
}

// Recognises the marker a line starts with and removes it from `line`.
Marker TakeMarker(std::string_view& line) {
  // The marker word ends at the first blank or '[', so "_II [..." yields the numeral "II".
  const std::size_t word_end = std::min(line.find_first_of(" ["), line.size());
  if (line.size() > 1 && line[0] == '_' && IsRomanNumeral(line.substr(1, word_end - 1))) {
    line.remove_prefix(word_end);
    return Marker::kHomograph;
  }
  std::size_t digits = 0;
  while (digits < line.size() && digits < 3 && std::isdigit(static_cast<unsigned char>(line[digits]))) ++digits;
  // Only one or two digits count: "12." opens a group and "3)" a meaning, while "100." is no
  // marker. A group's dot must be followed by a blank or the line's end, so "1.5" stays text.
  if (digits > 0 && digits < 3 && digits < line.size()) {
    const char after = line[digits];
    const bool end_or_blank = digits + 1 == line.size() || line[digits + 1] == ' ';
    if (after == '.' && end_or_blank) {
      line.remove_prefix(digits + 1);
      return Marker::kGroup;
    }
    if (after == ')') {
      line.remove_prefix(digits + 1);
      return Marker::kMeaning;
    }
  }
  // Code page 866 letters are one byte each, so "а)" is exactly two bytes.
  if (line.size() >= 2 && IsCyrillic(static_cast<unsigned char>(line[0])) && line[1] == ')') {
    line.remove_prefix(2);
    return Marker::kSub;
  }
  return Marker::kNone;
}

void AppendText(std::string& to, std::string_view text) {
  text = TrimBlanks(text);
  if (text.empty()) return;
  // Pieces join with one blank; a piece that trims to nothing adds nothing, not even the blank.
  if (!to.empty()) to += ' ';
  to += text;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  // An empty prefix never matches, so an empty headword skips no line.
  if (prefix.empty() || s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
      return false;
  return true;
}

class ArticleBuilder {
 public:
  void AddLine(std::string_view line) {
    switch (TakeMarker(line)) {
      case Marker::kHomograph:
        article_.homographs.emplace_back();
        AppendText(Current().header, line);
        level_ = 0;
        break;
      case Marker::kGroup:
        NewGroup(true);
        AppendText(CurrentGroup().header, line);
        level_ = 1;
        break;
      case Marker::kMeaning:
        NewMeaning();
        AppendText(CurrentMeaning().text, line);
        level_ = 2;
        break;
      case Marker::kSub:
        CurrentMeaning().subs.emplace_back();
        AppendText(CurrentMeaning().subs.back(), line);
        level_ = 3;
        break;
      case Marker::kNone:
        Continue(line);
        break;
    }
  }
  Article Take() { return std::move(article_); }

 private:
  Homograph& Current() {
    // An article that opens with a group or meaning gets an unnamed homograph here; CurrentGroup
    // likewise opens a group whose explicit_marker is false when a meaning comes first.
    if (article_.homographs.empty()) article_.homographs.emplace_back();
    return article_.homographs.back();
  }
  void NewGroup(bool explicit_marker) {
    Current().groups.emplace_back();
    Current().groups.back().explicit_marker = explicit_marker;
  }
  Group& CurrentGroup() {
    if (Current().groups.empty()) NewGroup(false);
    return Current().groups.back();
  }
  void NewMeaning() { CurrentGroup().meanings.emplace_back(); }
  Meaning& CurrentMeaning() {
    if (CurrentGroup().meanings.empty()) NewMeaning();
    return CurrentGroup().meanings.back();
  }
  void Continue(std::string_view line) {
    // A plain line extends the deepest node opened last: after "а) ..." the sub-meaning, after "1.
    // ..." the group header.
    if (level_ >= 3 && !CurrentMeaning().subs.empty()) return AppendText(CurrentMeaning().subs.back(), line);
    if (level_ >= 2) return AppendText(CurrentMeaning().text, line);
    if (level_ == 1) return AppendText(CurrentGroup().header, line);
    AppendText(Current().header, line);
  }

  Article article_;
  int level_ = 0;
};

}  // namespace

bool IsCyrillic(unsigned char c) { return IsCp866RussianLetter(c); }
bool IsLatin(unsigned char c) { return IsCp866LatinLetter(c); }

Article ParseArticle(std::string_view body, std::string_view headword) {
  ArticleBuilder builder;
  bool first = true;
  bool repeat_check = false;
  while (!body.empty()) {
    const std::size_t end = std::min(body.find('\n'), body.size());
    std::string_view line = body.substr(0, end);
    body.remove_prefix(std::min(end + 1, body.size()));
    line = TrimBlanks(line);
    // Only the first line, whatever it holds, is tested for the headword; when it matches, the
    // next line may still repeat it.
    if (first && StartsWithNoCase(line, TrimBlanks(headword))) {
      first = false;
      repeat_check = true;
      continue;
    }
    first = false;
    // Some articles repeat the headword at the start of their first line: "i [aI] _n. ...".
    if (repeat_check && StartsWithNoCase(line, TrimBlanks(headword))) {
      const std::string_view after = line.substr(TrimBlanks(headword).size());
      // The blank or end required after the headword keeps headword "a" from cutting the start of
      // "abed".
      if (after.empty() || after.front() == ' ') line = TrimBlanks(after);
    }
    repeat_check = false;
    if (!line.empty()) builder.AddLine(line);
  }
  return builder.Take();
}

}  // namespace vx::dictd
