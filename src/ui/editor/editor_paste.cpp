// TEditor: a paste from the terminal goes in as it came. No auto-indent and
// no key commands (a pasted block keeps its own indentation), tabs kept, the
// line ends CR LF, CR and LF all made the text's own, as one step of undo.

#include <string>

#include "ui/editor/editor.h"

namespace vx::ui {
namespace {

// CR LF, CR and LF each become the document's line end, LF.
std::string WithDocumentLineEnds(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      out += text[i];
      continue;
    }
    out += '\n';
    if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  return out;
}

}  // namespace

bool TEditor::InsertPaste(std::string_view utf8) { return InsertText(WithDocumentLineEnds(utf8), false); }

}  // namespace vx::ui
