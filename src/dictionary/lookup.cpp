#include "dictionary/lookup.h"

#include <unistd.h>

#include <algorithm>
#include <string_view>

#include "dictionary/dictionary_format.h"
#include "dictionary/index_search.h"
#include "text/cp866.h"
#include "text/string_ops.h"

namespace vx {
namespace {

// The directory holding the running program, with a trailing slash; empty
// when the system does not tell.
std::string ProgramDirectory() {
  std::string path(4096, '\0');
  const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) return {};
  path.resize(static_cast<std::size_t>(length));
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

void Beep(const ToneFunction& tone) {
  if (tone) tone(kBeepFrequency, kBeepDuration);
}

ShortString NormaliseWord(const ShortString& word) {
  const ShortString head = word.Copy(1, kMaxWordLength);
  const int first = ScanChar(' ', head, 1, false, false);
  if (first == 0) return {};
  const int last = ScanChar(' ', head, static_cast<int>(head.size()), false, true);
  return UpCaseStr(head.Copy(static_cast<std::size_t>(first), static_cast<std::size_t>(last - first + 1)));
}

std::optional<FileByteSource> OpenDictionary(const ShortString& stem) {
  const std::string name = Cp866ToUtf8(stem.view().substr(0, kMaxStemLength)) + ".dic";
  if (auto file = FileByteSource::Open(name)) return file;
  const std::string home = ProgramDirectory();
  if (home.empty()) return std::nullopt;
  if (auto file = FileByteSource::Open(home + name)) return file;
  return FileByteSource::Open(home + "../share/varnelix/" + name);
}

LookupStatus LookupInFile(const ByteSource& file, const ShortString& word, std::string& translation) {
  translation.clear();
  const ShortString key = NormaliseWord(word);
  if (key.empty()) return LookupStatus::kEmptyWord;
  switch (FindTranslation(file, key.view(), translation)) {
    case SearchResult::kFound: return LookupStatus::kFound;
    case SearchResult::kNotFound: return LookupStatus::kNotFound;
    case SearchResult::kDamaged: break;
  }
  return LookupStatus::kDamagedFile;
}

LookupStatus LookupWord(ShortString word, MemoData& result, const ShortString& stem,
                        const ToneFunction& tone) {
  LookupStatus status = LookupStatus::kEmptyWord;
  std::string translation;
  if (!NormaliseWord(word).empty()) {
    // The file is open only inside this block: closed before the tone sounds.
    if (auto file = OpenDictionary(stem)) {
      status = LookupInFile(*file, word, translation);
    } else {
      status = LookupStatus::kNoFile;
    }
  }
  result.buffer.fill('\0');
  if (status != LookupStatus::kFound) {
    Beep(tone);
    result.length = 0;
    return status;
  }
  std::copy(translation.begin(), translation.end(), result.buffer.begin());
  result.length = static_cast<std::uint16_t>(translation.size());
  return status;
}

}  // namespace vx
