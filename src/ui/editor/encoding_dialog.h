#pragma once
// The encoding dialog ("Кодировка"): four radio buttons, one for each
// encoding a text file may be in, in the order of TextEncoding, and a line
// saying what the choice does. Its data is the radio buttons' 16-bit index.

#include <memory>

#include "ui/controls/dialog.h"

namespace vx::ui {

// `reopens`: the choice reads the file again in that encoding (an unmodified
// text); otherwise the text is saved in it next time.
std::unique_ptr<TDialog> MakeEncodingDialog(bool reopens);

}  // namespace vx::ui
