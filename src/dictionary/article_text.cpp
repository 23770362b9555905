/*
 * Reduces a raw article node in code page 866 to the Russian text a condensed view needs.
 * CleanNode removes [...] and {...} stretches and parenthesised remarks holding Latin letters or
 * '_', moves the leading labels into node.labels and cuts labels left inside the text.
 * RussianPieces splits node.text at top-level semicolons, keeps phrases with a Russian word
 * outside parentheses, and spells out "от ..." references through the form labels. The UTF-8 label
 * texts pass through Cp866Text before they meet article text.
 */
#include "dictionary/article_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "dictionary/article.h"
#include "text/cp866.h"

namespace vx::dictd {
namespace {

bool IsLetter(unsigned char c) { return IsLatin(c) || IsCyrillic(c); }

// Removes every open...close stretch (not nested); an unclosed one runs to the end.
std::string RemoveBracketed(std::string_view s, char open, char close) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != open) {
      out += s[i];
      continue;
    }
    const std::size_t end = s.find(close, i + 1);
    // An unclosed stretch drops everything from its opening bracket on; the blanks a removal
    // leaves, as "go [gou] идти" becoming "go  идти", are collapsed later by Tidy.
    if (end == std::string_view::npos) break;
    i = end;
  }
  return out;
}

bool HoldsEnglishOrLabel(std::string_view s) {
  for (char c : s)
    if (IsLatin(static_cast<unsigned char>(c)) || c == '_') return true;
  return false;
}

// Drops (...) remarks that hold English words or labels; keeps Russian ones
// such as "(о часах)" and word endings such as "класть(ся)".
std::string RemoveEnglishRemarks(std::string_view s) {
  std::string out;
  std::size_t i = 0;
  while (i < s.size()) {
    if (s[i] != '(') {
      out += s[i++];
      continue;
    }
    std::size_t end = i + 1;
    // Depth counting finds the ')' that matches across nested remarks; an unclosed '(' takes the
    // rest of the text as its remark.
    for (int depth = 1; end < s.size() && depth > 0; ++end) depth += s[end] == '(' ? 1 : s[end] == ')' ? -1 : 0;
    const std::string_view remark = s.substr(i, end - i);
    if (!HoldsEnglishOrLabel(remark)) out += remark;
    i = end;
  }
  return out;
}

// Length of the label starting at s[0] == '_': letters, '-', then dots.
std::size_t LabelLength(std::string_view s) {
  // For "_pres-p. идя" the name runs to n = 7 and the dot makes it 8; a '_' followed by neither a
  // letter nor '-' gives 0, so it is no label.
  std::size_t n = 1;
  while (n < s.size() && (IsLetter(static_cast<unsigned char>(s[n])) || s[n] == '-')) ++n;
  if (n == 1) return 0;
  while (n < s.size() && s[n] == '.') ++n;
  return n;
}

std::string LabelName(std::string_view label) {
  label.remove_prefix(1);
  while (!label.empty() && label.back() == '.') label.remove_suffix(1);
  return std::string(label);
}

// Collapses blank runs and the blanks left before punctuation by removals.
std::string Tidy(std::string_view s) {
  std::string out;
  for (char c : s) {
    // Blanks are dropped at the start, after a blank and after '(', and one blank before , ; : ) .
    // is taken back, so "идти , ехать" becomes "идти, ехать"; a doubled comma is kept once.
    if (c == ' ' && (out.empty() || out.back() == ' ' || out.back() == '(')) continue;
    if ((c == ',' || c == ';' || c == ':' || c == ')' || c == '.') && !out.empty() && out.back() == ' ') out.pop_back();
    if (c == ',' && !out.empty() && out.back() == ',') continue;
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string_view TrimPunctuation(std::string_view s, std::string_view leading, std::string_view trailing) {
  while (!s.empty() && leading.find(s.front()) != std::string_view::npos) s.remove_prefix(1);
  while (!s.empty() && trailing.find(s.back()) != std::string_view::npos) s.remove_suffix(1);
  return s;
}

struct LabelText {
  std::string_view label;
  std::string_view utf8;
};
// Latin grammar labels that a reference spells out.
constexpr std::array<LabelText, 15> kFormLabels = {{
    {"p", "прош. вр."},
    {"p-p", "прич. прош. вр."},
    {"pres-p", "прич. наст. вр."},
    {"pres", "наст. вр."},
    {"pl", "мн. ч."},
    {"sg", "ед. ч."},
    {"comp", "сравн. ст."},
    {"sup", "превосх. ст."},
    {"obj", "косв. п."},
    {"pass", "страд. залог"},
    {"refl", "возвр."},
    {"inf", "инф."},
    {"imp", "повел. накл."},
    {"pers", "личн."},
    {"poss", "притяж."},
}};
// Parts of speech and the marks shown before them.
constexpr std::array<LabelText, 13> kPartsOfSpeech = {{
    {"n", "сущ."},
    {"v", "гл."},
    {"a", "прил."},
    {"adv", "нареч."},
    {"prep", "предл."},
    {"cj", "союз"},
    {"conj", "мест."},
    {"interj", "межд."},
    {"pron", "мест."},
    {"n-card", "числ."},
    {"n-ord", "числ."},
    {"pref", "прист."},
    {"predic", "предик."},
}};

std::string RussianLabel(std::string_view label) {
  // LabelName stripped the label's dots, so a Russian label gets one back; an unknown Latin label
  // gives an empty string, which Reference leaves out.
  if (!label.empty() && IsCyrillic(static_cast<unsigned char>(label.front()))) return std::string(label) + ".";
  for (const auto& form : kFormLabels)
    if (form.label == label) return Cp866Text(form.utf8).str();
  return {};
}

// "go 1" -> "go", "riot 1, 3" -> "riot", "a II" -> "a": the word a reference points to.
std::string ReferenceTarget(std::string_view s) {
  // Only the text before a semicolon names the target. For "run 2, IV." the trimmed last word "IV"
  // is numbering and goes, then "2", leaving "run"; a last word holding any other character ends
  // the loop.
  s = s.substr(0, std::min(s.find(';'), s.size()));
  std::string_view target = TrimPunctuation(s, " ", " ,.:");
  while (true) {
    const std::size_t blank = target.rfind(' ');
    if (blank == std::string_view::npos) break;
    const std::string_view last = TrimPunctuation(target.substr(blank + 1), "", ",");
    bool numbering = !last.empty();
    for (char c : last) numbering = numbering && (std::isdigit(static_cast<unsigned char>(c)) || c == 'I' || c == 'V');
    if (!numbering) break;
    target = TrimPunctuation(target.substr(0, blank), "", " ,");
  }
  return std::string(target);
}

std::string Reference(const NodeText& node, std::string_view rest) {
  std::string out;
  std::string pending_and;
  // An "и" label joins only once a label has been written, so labels p, и, p-p with rest "go 1"
  // give "прош. вр. и прич. прош. вр. от go"; a trailing "и" is dropped.
  for (const auto& label : node.labels) {
    if (label == Cp866Text("и").view()) {
      if (!out.empty()) pending_and = Cp866Text("и ").str();
      continue;
    }
    const std::string russian = RussianLabel(label);
    if (russian.empty()) continue;
    out += pending_and + russian + " ";
    pending_and.clear();
  }
  return out + Cp866Text("от ").str() + ReferenceTarget(rest);
}

// Cuts a piece before ": " when English follows ("напр.: abed в постели").
std::string_view CutBeforeEnglish(std::string_view piece) {
  // Each colon is tried in turn; the first followed, past blanks, by a Latin letter ends the
  // piece.
  for (std::size_t colon = piece.find(':'); colon != std::string_view::npos; colon = piece.find(':', colon + 1)) {
    std::size_t next = colon + 1;
    while (next < piece.size() && piece[next] == ' ') ++next;
    if (next < piece.size() && IsLatin(static_cast<unsigned char>(piece[next]))) return piece.substr(0, colon);
  }
  return piece;
}

// True when the piece has a Russian word outside parentheses.
bool HasRussianWord(std::string_view piece) {
  int depth = 0;
  for (char c : piece) {
    depth += c == '(' ? 1 : c == ')' ? -1 : 0;
    if (depth == 0 && IsCyrillic(static_cast<unsigned char>(c))) return true;
  }
  return false;
}

// Latin grammar labels that sources sometimes write without their "_".
bool IsBareLabel(std::string_view s) {
  for (std::string_view label : {"pers", "predic", "attr"}) {
    if (!s.starts_with(label)) continue;
    const std::string_view after = s.substr(label.size());
    const std::size_t dots = std::min(after.find_first_not_of('.'), after.size());
    // The name must be followed by its dots and then a blank or comma, so "personal", or a name
    // ending the text, does not count.
    if (dots < after.size() && (after[dots] == ' ' || after[dots] == ',')) return true;
  }
  return false;
}

std::vector<std::string_view> SplitTopLevel(std::string_view s, char separator) {
  std::vector<std::string_view> parts;
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Depth never drops below zero on a stray ')'; a separator inside parentheses does not split,
    // and an empty text still gives one part.
    depth += s[i] == '(' ? 1 : s[i] == ')' && depth > 0 ? -1 : 0;
    if (s[i] == separator && depth == 0) {
      parts.push_back(s.substr(start, i - start));
      start = i + 1;
    }
  }
  parts.push_back(s.substr(start));
  return parts;
}

}  // namespace

NodeText CleanNode(std::string_view raw) {
  const std::string plain = RemoveEnglishRemarks(RemoveBracketed(RemoveBracketed(raw, '[', ']'), '{', '}'));
  NodeText node;
  std::string_view rest = plain;
  // A variant spelling before the labels ("asymmetrical _a. асимметричный") is not text.
  const std::size_t variant_end = rest.find(" _");
  // The prefix is dropped as a variant only when everything before the first " _" is Latin
  // letters, blanks, commas, hyphens or apostrophes.
  if (variant_end != std::string_view::npos &&
      std::all_of(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(variant_end), [](char c) {
        return IsLatin(static_cast<unsigned char>(c)) || c == ' ' || c == ',' || c == '-' || c == '\'';
      }))
    rest.remove_prefix(variant_end);
  while (true) {
    rest = TrimPunctuation(rest, " ,", "");
    if (!rest.empty() && rest.front() == '_' && LabelLength(rest) > 0) {
      node.labels.push_back(LabelName(rest.substr(0, LabelLength(rest))));
      rest.remove_prefix(LabelLength(rest));
    } else if (!node.labels.empty() && IsBareLabel(rest)) {
      // A label that lost its "_" in the source: "_pron. pers мы", "_a. predic, испуганный".
      const std::size_t end = std::min(rest.find_first_of(" ,"), rest.size());
      node.labels.push_back(std::string(TrimPunctuation(rest.substr(0, end), "", ".")));
      rest.remove_prefix(end);
    } else if (rest.substr(0, 3) == Cp866Text("и _").view()) {
      node.labels.push_back(Cp866Text("и").str());
      // Only "и " is removed, two bytes in code page 866, leaving the "_" so the next round takes
      // the label that follows.
      rest.remove_prefix(2);
    } else {
      break;
    }
  }
  std::string text;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    // Labels past the leading ones are cut out of the text whole, dots included.
    const std::size_t label = rest[i] == '_' ? LabelLength(rest.substr(i)) : 0;
    if (label > 0) {
      i += label - 1;
    } else {
      text += rest[i];
    }
  }
  node.text = Tidy(text);
  return node;
}

std::vector<std::string> RussianPieces(const NodeText& node, bool header) {
  const std::string_view text = node.text;
  const std::string from = Cp866Text("от ").str();
  const std::string for_example = Cp866Text("напр.").str();
  // A text that starts with "от " is one reference in full, whatever semicolons follow.
  if (text.starts_with(from)) return {Reference(node, text.substr(from.size()))};
  std::vector<std::string> pieces;
  for (std::string_view part : SplitTopLevel(text, ';')) {
    part = TrimPunctuation(part, " ,.:", " ,:");
    // Remarks leading a header are about the pronunciation: "(полная форма)".
    while (header && part.starts_with("(") && part.find(')') != std::string_view::npos)
      part = TrimPunctuation(part.substr(part.find(')') + 1), " ,", "");
    if (part.starts_with("= ")) {
      pieces.push_back("= " + ReferenceTarget(part.substr(2)));
      continue;
    }
    const auto first_letter =
        std::find_if(part.begin(), part.end(), [](char c) { return IsLetter(static_cast<unsigned char>(c)); });
    // The first part whose first letter is Latin ends the list; later parts are not looked at.
    if (first_letter != part.end() && IsLatin(static_cast<unsigned char>(*first_letter))) break;
    std::string_view kept = TrimPunctuation(CutBeforeEnglish(part), "", " ,:");
    // Since part already lost its trailing blanks, commas and colons, kept is shorter only when an
    // English example was cut off.
    const bool leads_to_example = kept.size() < part.size();
    if (kept.ends_with(for_example)) kept = TrimPunctuation(kept.substr(0, kept.size() - for_example.size()), "", " ,");
    // "в выражениях типа: to go abegging ..." says nothing once the example is gone.
    if (leads_to_example && !pieces.empty()) continue;
    if (HasRussianWord(kept)) pieces.emplace_back(kept);
  }
  return pieces;
}

std::string_view PartOfSpeech(std::string_view label) {
  for (const auto& part : kPartsOfSpeech)
    if (part.label == label && label != "predic") return part.label;
  // The participle labels count as parts of speech although PartOfSpeechMark gives them no mark;
  // each returned view points at constant text, not into label.
  for (std::string_view form : {"p", "p-p", "pres-p"})
    if (form == label) return form;
  return {};
}

std::string PartOfSpeechMark(std::string_view part) {
  for (const auto& entry : kPartsOfSpeech)
    if (entry.label == part) return Cp866Text(entry.utf8).str();
  return {};
}

}  // namespace vx::dictd
