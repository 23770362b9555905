// TEditor: a paste from the terminal goes in as it came. No auto-indent and
// no key commands (a pasted block keeps its own indentation), tabs kept, the
// line ends CR LF, CR and LF all made the text's own, as one step of undo.

#include <string>

#include "text/cp866.h"
#include "ui/core/program.h"
#include "ui/editor/editor.h"

namespace vx::ui {
namespace {

// The bell of a refused key (editor_actions.cpp), for a character the text
// cannot hold.
constexpr int kBellFrequency = 1000;
constexpr int kBellDuration = 100;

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

// The pasted text in the document's bytes (code page 866); a character the
// code page lacks becomes '?' and rings the bell, so that it is not lost
// unnoticed. The one place the paste's text is converted for the document.
std::string DocumentBytes(std::string_view utf8) {
  Cp866Decoded converted = Utf8ToCp866(utf8);
  if (converted.bad_position != 0 && Application != nullptr)
    Application->GetBackend().Tone(kBellFrequency, kBellDuration);
  return std::move(converted.text);
}

}  // namespace

bool TEditor::InsertPaste(std::string_view utf8) {
  return InsertText(DocumentBytes(WithDocumentLineEnds(utf8)), false);
}

}  // namespace vx::ui
