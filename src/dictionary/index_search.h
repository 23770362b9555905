#pragma once
// Finding one key in a dictionary file (format in dictionary_format.h) with a
// binary search over the index that reads only small windows of the file.

#include <string>
#include <string_view>

#include "dictionary/byte_source.h"

namespace vx {

enum class SearchResult {
  kFound,     // the key is in the index; the translation was read
  kNotFound,  // the index is sound but holds no such key
  kDamaged,   // the file is too short or its structure is broken where the search looked
};

// Looks the key up (exact bytes, exact length) and reads its translation.
// Never reads outside the file; every structural fault met on the way is
// kDamaged, including a record that runs past the end of the file.
SearchResult FindTranslation(const ByteSource& file, std::string_view key, std::string& translation);

}  // namespace vx
