#pragma once
// Converting a dictd dictionary (an .index file and its uncompressed .dict
// data) into the entries of a dictionary file: one upper-case key per
// English headword with its article condensed to one line.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/dictionary_format.h"

namespace vx::dictd {

struct IndexLine {
  std::string headword;  // UTF-8, as the index has it
  std::uint64_t offset = 0;
  std::uint64_t length = 0;
};

// The lines "headword TAB offset TAB length" (numbers in dictd's base64);
// other lines are counted in `bad_lines` and left out.
std::vector<IndexLine> ParseIndex(std::string_view text, std::size_t& bad_lines);

// What a conversion did, for the builder's report.
struct ConversionReport {
  std::size_t index_lines = 0;
  std::size_t articles_used = 0;  // index lines that gave at least one key
  std::size_t keys_written = 0;
  std::size_t merged_keys = 0;          // keys gathering articles of several headwords
  std::size_t list_forms = 0;           // keys that came from "jewellery, jewelry" lists
  std::size_t cut_to_limit = 0;         // translations that filled all 255 bytes' room
  std::size_t replaced_characters = 0;  // characters with no CP866 form, written as '?'
  // Reason -> headwords left out for it.
  std::map<std::string, std::vector<std::string>> skipped;
};

// Builds the entries. Left out, with their reason in the report: the
// dictionary's own description entries ("00-database-..."), its list of
// label abbreviations ("_a.", "_разг."), headwords that are not English,
// keys longer than the 60 characters a lookup can find, articles outside
// the data, and articles with no Russian text.
std::vector<DictionaryEntry> ConvertDictd(std::string_view index_text, std::string_view dict_data,
                                          ConversionReport& report);

}  // namespace vx::dictd
