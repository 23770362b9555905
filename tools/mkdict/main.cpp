// varnelix-mkdict INDEX DICT OUTPUT: builds the dictionary file english.dic
// from an English–Russian dictionary in the dictd format (an .index file
// and its .dict or .dict.dz data), reports what it did and checks the result
// by looking every key up in the written file.

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/dictd_source.h"
#include "dictionary/dictionary_format.h"
#include "dictionary/index_search.h"
#include "dictionary/lookup.h"
#include "source_files.h"
#include "storage/replace_file.h"
#include "text/cp866.h"

namespace {

constexpr std::string_view kUsage =
    "usage: varnelix-mkdict [--print] INDEX DICT OUTPUT\n"
    "  INDEX   dictd index file (e.g. /usr/share/dictd/mueller7.index)\n"
    "  DICT    its article data, plain or dictzip (.dict / .dict.dz)\n"
    "  OUTPUT  the dictionary file to write (english.dic)\n"
    "  --print also list every key and its translation (UTF-8) on standard output\n";

// Prints the counts, then one line per skip reason with its count and up to four examples taken
// from the first four words, empty ones dropped: words {"a", "", "b", "c", "d"} give " (a, b, c,
// ...)".
void PrintReport(const vx::dictd::ConversionReport& report, std::ostream& out) {
  out << "index lines read:      " << report.index_lines << "\n"
      << "articles used:         " << report.articles_used << "\n"
      << "keys written:          " << report.keys_written << "\n"
      << "  merged articles:     " << report.merged_keys
      << " keys join several articles (headwords differing only in case, or listed together)\n"
      << "  from headword lists: " << report.list_forms << " keys come from lists like \"jewellery, jewelry\"\n"
      << "  near the 255 limit:  " << report.cut_to_limit << " translations\n"
      << "characters with no CP866 form, written as '?': " << report.replaced_characters << "\n";
  for (const auto& [reason, words] : report.skipped) {
    out << "skipped " << words.size() << ": " << reason;
    std::string examples;
    for (std::size_t i = 0; i < words.size() && i < 4; ++i)
      if (!words[i].empty()) examples += (examples.empty() ? "" : ", ") + words[i];
    if (!examples.empty()) out << " (" << examples << (words.size() > 4 ? ", ..." : "") << ")";
    out << "\n";
  }
}

// Every key must come back, through the same lookup the dialog uses, with
// exactly its translation. Returns the number of failures.
std::size_t Validate(const std::string& path, const std::vector<vx::DictionaryEntry>& entries, std::ostream& err) {
  // If the written file cannot be reopened, every key counts as failed.
  auto file = vx::FileByteSource::Open(path);
  if (!file) {
    err << "varnelix-mkdict: cannot reopen " << path << "\n";
    return entries.size();
  }
  std::size_t failures = 0;
  std::string translation;
  for (const auto& entry : entries) {
    const auto status = vx::LookupInFile(*file, vx::ShortString(entry.key), translation);
    // A key fails when the lookup does not find it or returns any other translation.
    if (status != vx::LookupStatus::kFound || translation != entry.translation) {
      // Only the first five failing keys are named; the count goes on past them.
      if (++failures <= 5) err << "varnelix-mkdict: key not found back: " << vx::Cp866ToUtf8(entry.key) << "\n";
    }
  }
  return failures;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  bool print = false;
  // --print is recognised only as the first argument.
  if (!args.empty() && args.front() == "--print") {
    print = true;
    args.erase(args.begin());
  }
  // A wrong argument count prints the usage and exits with 2; every other failure below exits with
  // 1.
  if (args.size() != 3) {
    std::cerr << kUsage;
    return 2;
  }
  std::string error;
  // ReadSourceFile inflates gzip-wrapped input, so a .dict.dz arrives here as plain article data.
  const auto index = vx::mkdict::ReadSourceFile(args[0], error);
  if (!index) {
    std::cerr << "varnelix-mkdict: " << args[0] << ": " << error << "\n";
    return 1;
  }
  const auto data = vx::mkdict::ReadSourceFile(args[1], error);
  if (!data) {
    std::cerr << "varnelix-mkdict: " << args[1] << ": " << error << "\n";
    return 1;
  }
  vx::dictd::ConversionReport report;
  const std::vector<vx::DictionaryEntry> entries = vx::dictd::ConvertDictd(*index, *data, report);
  // With --print the report goes to stderr, so that standard output carries only the key listing.
  std::ostream& log = print ? std::cerr : std::cout;
  PrintReport(report, log);
  // An empty conversion stops before OUTPUT is touched.
  if (entries.empty()) {
    std::cerr << "varnelix-mkdict: no entries: " << args[0] << " is not a dictd index of English words\n";
    return 1;
  }
  const std::string image = vx::BuildDictionaryImage(entries);
  // Replaced only once written whole and flushed: a failed run keeps the previous dictionary.
  if (const vx::ReplaceResult written = vx::ReplaceFile(args[2], image); !written.Ok()) {
    std::cerr << "varnelix-mkdict: cannot write " << args[2] << ": " << std::strerror(written.error) << "\n";
    return 1;
  }
  log << "written " << args[2] << ": " << image.size() << " bytes\n";
  // Reads the file just written back from disk, through the dialog's lookup, rather than checking
  // the in-memory image.
  const std::size_t failures = Validate(args[2], entries, std::cerr);
  if (failures > 0) {
    std::cerr << "varnelix-mkdict: validation failed for " << failures << " of " << entries.size() << " keys\n";
    return 1;
  }
  log << "validated: all " << entries.size() << " keys found with their translations\n";
  // Keys and translations are held in CP866 and converted back to UTF-8 for the listing.
  if (print)
    for (const auto& entry : entries)
      std::cout << vx::Cp866ToUtf8(entry.key) << "\t" << vx::Cp866ToUtf8(entry.translation) << "\n";
  return 0;
}
