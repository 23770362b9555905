/*
 * Translates one typed word with the dictionary file. NormaliseWord turns the word into its key,
 * OpenDictionary finds the file, and LookupInFile turns FindTranslation's result into a status.
 * LookupFormInFile retries with BaseForms, and WithFormLine puts the "typed → base" line in front
 * of a translation found that way. LookupWord combines these steps, keeps the file open only while
 * it searches, and then fills MemoData or sounds the tone.
 */
#include "dictionary/lookup.h"

#include <unistd.h>

#include <algorithm>
#include <string_view>

#include "dictionary/dictionary_format.h"
#include "dictionary/index_search.h"
#include "dictionary/word_forms.h"
#include "text/cp866.h"
#include "text/string_ops.h"

namespace vx {
namespace {

// The directory holding the running program, with a trailing slash; empty
// when the system does not tell.
std::string ProgramDirectory() {
  // readlink does not add a terminator. A result that fills the whole buffer may be cut short, so
  // it is treated as unknown.
  std::string path(4096, '\0');
  const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) return {};
  path.resize(static_cast<std::size_t>(length));
  // Keeps the trailing slash: "/opt/bin/prog" gives "/opt/bin/".
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

constexpr std::size_t kMemoCapacity = sizeof(MemoData::buffer);

}  // namespace

void Beep(const ToneFunction& tone) {
  if (tone) tone(kBeepFrequency, kBeepDuration);
}

ShortString NormaliseWord(const ShortString& word) {
  // A 0 from the scan means no non-blank character, so the key is empty. Otherwise the key runs
  // from first to last inclusive, hence last - first + 1 characters.
  const ShortString head = word.Copy(1, kMaxWordLength);
  const int first = ScanChar(' ', head, 1, false, false);
  if (first == 0) return {};
  const int last = ScanChar(' ', head, static_cast<int>(head.size()), false, true);
  return UpCaseStr(head.Copy(static_cast<std::size_t>(first), static_cast<std::size_t>(last - first + 1)));
}

std::optional<FileByteSource> OpenDictionary(const ShortString& stem) {
  // The stem is held in CP866 and is converted to UTF-8 for the file-system name.
  const std::string name = Cp866ToUtf8(stem.view().substr(0, kMaxStemLength)) + ".dic";
  if (auto file = FileByteSource::Open(name)) return file;
  const std::string home = ProgramDirectory();
  // Without a known program directory, only the current directory has been tried.
  if (home.empty()) return std::nullopt;
  if (auto file = FileByteSource::Open(home + name)) return file;
  return FileByteSource::Open(home + "../share/varnelix/" + name);
}

LookupStatus LookupInFile(const ByteSource& file, const ShortString& word, std::string& translation) {
  translation.clear();
  const ShortString key = NormaliseWord(word);
  if (key.empty()) return LookupStatus::kEmptyWord;
  switch (FindTranslation(file, key.view(), translation)) {
    case SearchResult::kFound:
      return LookupStatus::kFound;
    case SearchResult::kNotFound:
      return LookupStatus::kNotFound;
    // kDamaged, and any value not listed, falls through to kDamagedFile.
    case SearchResult::kDamaged:
      break;
  }
  return LookupStatus::kDamagedFile;
}

LookupStatus LookupFormInFile(const ByteSource& file, const ShortString& word, std::string& translation,
                              std::string& found) {
  // Set first so the caller has the normalised word even when the first lookup fails for another
  // reason.
  found = NormaliseWord(word).str();
  LookupStatus status = LookupInFile(file, word, translation);
  // Only kNotFound tries base forms: an empty word or a damaged file ends the lookup at once.
  if (status != LookupStatus::kNotFound) return status;
  const std::string typed = found;
  for (const std::string& base : BaseForms(typed)) {
    // A damaged file met while trying a base form also ends the search, and that status is
    // returned.
    status = LookupInFile(file, ShortString(base), translation);
    if (status != LookupStatus::kNotFound) {
      found = base;
      return status;
    }
  }
  found = typed;
  return LookupStatus::kNotFound;
}

std::string WithFormLine(std::string_view typed, std::string_view base, std::string_view translation) {
  std::string text(typed);
  text.append(1, ' ').append(1, kFormArrow).append(1, ' ').append(base).append("\r\n");
  // When the form line alone fills the memo, room is 0 and no translation bytes are kept.
  const std::size_t room = text.size() < kMemoCapacity ? kMemoCapacity - text.size() : 0;
  if (translation.size() > room) {
    // Whole lines only, so the memo never shows half a line of the article.
    const std::size_t cut = translation.substr(0, room + 1).rfind("\r\n");
    translation = translation.substr(0, cut == std::string_view::npos ? room : cut);
  }
  text.append(translation);
  // Also limits a form line that is itself longer than the memo.
  return text.substr(0, kMemoCapacity);
}

LookupStatus LookupWord(ShortString word, MemoData& result, const ShortString& stem, const ToneFunction& tone) {
  LookupStatus status = LookupStatus::kEmptyWord;
  std::string translation;
  // A blank word never opens the file, and the status stays kEmptyWord.
  if (!NormaliseWord(word).empty()) {
    // The file is open only inside this block: closed before the tone sounds.
    if (auto file = OpenDictionary(stem)) {
      std::string found;
      status = LookupFormInFile(*file, word, translation, found);
      // A found key that differs from the typed key means a base form matched, so the form line is
      // added.
      const std::string typed = NormaliseWord(word).str();
      if (status == LookupStatus::kFound && found != typed) translation = WithFormLine(typed, found, translation);
    } else {
      status = LookupStatus::kNoFile;
    }
  }
  // The text area is zeroed on every path, so shorter text leaves no bytes from an earlier lookup.
  result.buffer.fill('\0');
  if (status != LookupStatus::kFound) {
    // By this point the file has been closed, because its block has ended.
    Beep(tone);
    result.length = 0;
    return status;
  }
  // Fits the buffer: a record's length byte allows at most 255 bytes, and WithFormLine cuts its
  // result to the memo's capacity.
  std::copy(translation.begin(), translation.end(), result.buffer.begin());
  result.length = static_cast<std::uint16_t>(translation.size());
  return status;
}

}  // namespace vx
