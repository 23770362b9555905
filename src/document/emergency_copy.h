#pragma once
// Where a text goes when the program must end at once (a signal, or its
// terminal is gone) while it holds unsaved changes: beside its file as
// "NAME.SAV" (the whole file name with ".SAV" added, so "a.txt" and "a.c"
// never share a copy), an untitled text as "varnelix-N.SAV" in the current
// directory (the first N not in use); where that place cannot be written, the
// same name in the home directory. The text is written in its own format, by
// the same safe writing as a save (see SaveTextFile), with no backup.

#include <string>

#include "document/file_format.h"
#include "document/text_buffer.h"

namespace vx {

struct EmergencyCopyResult {
  std::string path;      // where the copy went (UTF-8); empty when nowhere
  int system_error = 0;  // errno of the last failure when nowhere
};

// `file` is the text's file name (UTF-8), empty for an untitled text; `home`
// is the fallback directory (empty for none).
EmergencyCopyResult SaveEmergencyCopy(const std::string& file, const TextBuffer& text, const FileFormat& format,
                                      const std::string& home);

}  // namespace vx
