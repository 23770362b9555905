/*
 * Converts a dictd dictionary into key and translation entries. The index gives one article per
 * line as headword, base64 offset and base64 length, split on the last two tabs. ConvertDictd cuts
 * each article from the data, recodes it to code page 866, picks the headword spelling, splits it
 * into forms and files every accepted form under its upper-cased key. The articles gathered under
 * a key are parsed together and condensed into one line. Every rejected index line, form or key is
 * recorded in the report under the reason for it.
 */
#include "dictionary/dictd_source.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "dictionary/article.h"
#include "dictionary/condense.h"
#include "dictionary/lenient_cp866.h"
#include "dictionary/memo_lines.h"
#include "text/string_ops.h"

namespace vx::dictd {
namespace {

std::optional<std::uint64_t> Base64Number(std::string_view digits) {
  static constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  // Ten digits of 6 bits make at most 60 bits, so the value cannot overflow 64. Example: "BA"
  // gives 1 * 64 + 0 = 64.
  if (digits.empty() || digits.size() > 10) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : digits) {
    const std::size_t digit = kDigits.find(c);
    if (digit == std::string_view::npos) return std::nullopt;
    value = value * 64 + digit;
  }
  return value;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The forms of a headword: "jewellery, jewelry" gives both.
std::vector<std::string_view> HeadwordForms(std::string_view headword) {
  std::vector<std::string_view> forms;
  // For "a, b" the first ", " at 1 gives "a" and start 3; the next search fails, so end is 4, "b"
  // is taken, and start 6 ends the loop. A trailing ", " yields an empty form, which is dropped.
  for (std::size_t start = 0; start <= headword.size();) {
    const std::size_t comma = std::min(headword.find(", ", start), headword.size());
    if (auto form = Trim(headword.substr(start, comma - start)); !form.empty()) forms.push_back(form);
    start = comma + 2;
  }
  return forms;
}

// Why a headword form (code page 866) gives no key; empty when it gives one.
std::string RejectReason(std::string_view form) {
  if (form.starts_with("00-database") || form.starts_with("00database")) return "description of the dictionary";
  if (form.starts_with("_")) return "explanation of a label abbreviation";
  if (std::any_of(form.begin(), form.end(), [](char c) { return IsCyrillic(static_cast<unsigned char>(c)); }))
    return "not an English headword";
  if (form.size() > kMaxWordLength) return "longer than the 60 characters a lookup can find";
  if (std::any_of(form.begin(), form.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
    return "control characters in the headword";
  return {};
}

// Lower-case letters and digits with single blanks: how indexes that drop
// punctuation ("adams apple") spell a headword ("Adam's apple").
std::string Folded(std::string_view s) {
  std::string out;
  for (char c : s) {
    const auto b = static_cast<unsigned char>(c);
    // Bytes from 0x80 up are kept, so Cyrillic letters survive folding; "Adam's apple" becomes
    // "adams apple".
    if (std::isalnum(b) || b >= 0x80) {
      out += static_cast<char>(std::tolower(b));
    } else if (c == ' ' && !out.empty() && out.back() != ' ') {
      out += ' ';
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The headword as the article itself writes it on its first line (without a
// transcription after it) when the index spells the same word more plainly;
// otherwise the index's headword. Both in code page 866.
std::string ArticleHeadword(std::string_view body, std::string_view index_headword) {
  std::string_view first = Trim(body.substr(0, std::min(body.find('\n'), body.size())));
  // A transcription begins at " /" or " [", so the first line is cut there before comparing.
  for (char open : {'/', '['}) {
    const std::size_t mark = first.find(std::string(" ") + open);
    if (mark != std::string_view::npos) first = Trim(first.substr(0, mark));
  }
  if (!first.empty() && Folded(first) == Folded(index_headword)) return std::string(first);
  return std::string(index_headword);
}

struct KeyArticles {
  std::vector<std::size_t> lines;  // into the index, in index order
  bool from_list = false;
};

}  // namespace

std::vector<IndexLine> ParseIndex(std::string_view text, std::size_t& bad_lines) {
  std::vector<IndexLine> lines;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = Trim(text.substr(0, end));
    // A last line without a newline has end equal to the size; the min empties the text instead of
    // stepping past it.
    text.remove_prefix(std::min(end + 1, text.size()));
    if (line.empty()) continue;
    // The headword may itself hold tabs, so the numbers are found from the right; tab2 == 0 is
    // excluded so that tab2 - 1 cannot wrap.
    const std::size_t tab2 = line.rfind('\t');
    const std::size_t tab1 =
        tab2 == std::string_view::npos || tab2 == 0 ? std::string_view::npos : line.rfind('\t', tab2 - 1);
    if (tab1 == std::string_view::npos) {
      ++bad_lines;
      continue;
    }
    const auto offset = Base64Number(line.substr(tab1 + 1, tab2 - tab1 - 1));
    const auto length = Base64Number(line.substr(tab2 + 1));
    if (!offset || !length) {
      ++bad_lines;
      continue;
    }
    lines.push_back({std::string(line.substr(0, tab1)), *offset, *length});
  }
  return lines;
}

std::vector<DictionaryEntry> ConvertDictd(std::string_view index_text, std::string_view dict_data,
                                          ConversionReport& report) {
  std::size_t bad_lines = 0;
  const std::vector<IndexLine> index = ParseIndex(index_text, bad_lines);
  report.index_lines = index.size() + bad_lines;
  // Malformed lines have no usable headword, so only their count is kept, as empty names.
  if (bad_lines > 0) report.skipped["malformed index line"].resize(bad_lines);

  std::vector<std::string> bodies(index.size());
  std::vector<std::string> headwords(index.size());
  std::map<std::string, KeyArticles> keys;
  std::vector<bool> used(index.size(), false);
  for (std::size_t i = 0; i < index.size(); ++i) {
    const IndexLine& line = index[i];
    // The same wrap-free range check as for reads: the article must lie wholly inside the data.
    if (line.offset > dict_data.size() || line.length > dict_data.size() - line.offset) {
      report.skipped["article outside the data file"].push_back(line.headword);
      continue;
    }
    bodies[i] = ToCp866(dict_data.substr(line.offset, line.length));
    std::string index_headword = ToCp866(line.headword);
    ReplaceMarks(index_headword);
    headwords[i] = ArticleHeadword(bodies[i], index_headword);
    // Applied again because the spelling chosen may come from the article body rather than the
    // index.
    ReplaceMarks(headwords[i]);
    const auto forms = HeadwordForms(headwords[i]);
    for (std::string_view form : forms) {
      if (const std::string reason = RejectReason(form); !reason.empty()) {
        report.skipped[reason].emplace_back(line.headword);
        continue;
      }
      // Keys are upper-cased, so headwords that differ only in case meet here; the map also writes
      // the entries in key order.
      KeyArticles& articles = keys[UpCaseStr(ShortString(form)).str()];
      // An article reached twice under one key, through two forms or two index lines with the same
      // offset and length, is parsed only once.
      if (std::find_if(articles.lines.begin(), articles.lines.end(), [&](std::size_t other) {
            return index[other].offset == line.offset && index[other].length == line.length;
          }) == articles.lines.end())
        articles.lines.push_back(i);
      articles.from_list |= forms.size() > 1;
      used[i] = true;
    }
  }

  std::vector<DictionaryEntry> entries;
  for (const auto& [key, articles] : keys) {
    std::vector<Article> parsed;
    for (std::size_t i : articles.lines) parsed.push_back(ParseArticle(bodies[i], headwords[i]));
    std::string translation = CondenseForMemo(parsed, kMaxTranslationLength);
    report.replaced_characters += ReplaceMarks(translation);
    if (translation.empty()) {
      report.skipped["no Russian translation in the article"].push_back(index[articles.lines.front()].headword);
      continue;
    }
    // Each key adds one when it took more than one article, and list_forms when any of its
    // articles came from a comma list.
    report.merged_keys += articles.lines.size() > 1;
    report.list_forms += articles.from_list;
    // Counts translations within 20 bytes of the limit.
    report.cut_to_limit += translation.size() > kMaxTranslationLength - 20;
    entries.push_back({key, std::move(translation)});
  }
  // Counts index lines that gave at least one key, even where that key later produced no
  // translation.
  report.articles_used = static_cast<std::size_t>(std::count(used.begin(), used.end(), true));
  report.keys_written = entries.size();
  return entries;
}

}  // namespace vx::dictd
