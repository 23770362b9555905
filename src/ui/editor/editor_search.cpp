// TEditor: find, replace and search again, with the texts and options all
// editors share.

#include "document/search.h"
#include "ui/editor/editor.h"
#include "ui/editor/editor_dialog.h"

namespace vx::ui {
namespace {

// Only these bits belong to the find dialog. Merge leaves every other editor flag as it was.
constexpr std::uint16_t kFindOptions = efCaseSensitive | efWholeWordsOnly;
constexpr std::uint16_t kReplaceOptions = efCaseSensitive | efWholeWordsOnly | efPromptOnReplace | efReplaceAll;

// Takes the masked bits from `chosen` and the rest from `flags`. Example: flags 1010, chosen 0001,
// mask 0011 gives 1000 | 0001 = 1001.
std::uint16_t Merge(std::uint16_t flags, std::uint16_t chosen, std::uint16_t mask) {
  return static_cast<std::uint16_t>((flags & ~mask) | (chosen & mask));
}

}  // namespace

void TEditor::Find() {
  // The dialog opens with the last text and flags; Cancel changes none of them.
  TFindDialogRec rec{findStr, editorFlags};
  if (AskFind(rec) == cmCancel) return;
  findStr = rec.find;
  editorFlags = Merge(editorFlags, rec.options, kFindOptions);
  // Clears replace mode, so a later search again only finds.
  editorFlags = static_cast<std::uint16_t>(editorFlags & ~efDoReplace);
  DoSearchReplace();
}

void TEditor::Replace() {
  TReplaceDialogRec rec{findStr, replaceStr, editorFlags};
  if (AskReplace(rec) == cmCancel) return;
  findStr = rec.find;
  replaceStr = rec.replace;
  // Replace mode is set, so search again repeats the replacement.
  editorFlags = Merge(editorFlags, rec.options, kReplaceOptions) | efDoReplace;
  DoSearchReplace();
}

bool TEditor::Search(std::string_view text, std::uint16_t flags) {
  // The search starts at the cursor. A match whose end line is outside the view is scrolled to the
  // middle by SetSelect's third argument.
  const auto found = FindNext(doc_.Buffer(), text, CursorOffset(), SearchOptionsFromBits(flags));
  if (!found) return false;
  // A match outside the view is shown in its middle.
  const auto line = static_cast<long>(doc_.Buffer().LineOf(found->end));
  const bool in_view = line >= delta_.y && line < static_cast<long>(delta_.y) + size.y;
  SetSelect(found->begin, found->end, !in_view);
  return true;
}

// Replace all without asking, in one pass over the text and one undo step.
void TEditor::ReplaceAllQuietly() {
  // Zero replacements is reported as a failed search, with nothing changed.
  const std::size_t count = doc_.ReplaceAll(findStr, replaceStr, SearchOptionsFromBits(editorFlags), CursorOffset());
  if (count == 0) {
    ReportSearchFailed();
    return;
  }
  Changed(true);
}

void TEditor::DoSearchReplace() {
  const bool replace = (editorFlags & efDoReplace) != 0;
  const bool all = replace && (editorFlags & efReplaceAll) != 0;
  const bool prompt = (editorFlags & efPromptOnReplace) != 0;
  // The one-pass path is used only for replace all without a prompt and with no size limit. A memo
  // with a limit goes match by match, so EditRange can refuse once it is full.
  if (all && !prompt && buf_size_ == kUnlimited) {
    ReplaceAllQuietly();
    return;
  }
  bool found_any = false;
  for (;;) {
    if (!Search(findStr, editorFlags)) {
      if (!found_any) ReportSearchFailed();
      return;
    }
    found_any = true;
    if (!replace) return;
    std::uint16_t answer = cmYes;
    // Cancel ends the loop, No leaves this match as it is, and a refused insert (a full memo) also
    // ends it.
    if (prompt) answer = AskReplaceHere(MakeGlobal(cursor));
    if (answer == cmCancel) return;
    if (answer == cmYes && !InsertText(replaceStr, false)) return;
    if (!all) return;
  }
}

}  // namespace vx::ui
