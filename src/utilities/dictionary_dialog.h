#pragma once
// The dictionary dialog "Словарь английских слов": a word line with its
// history, the translation in a memo below it, and "Перевести" (default,
// cmTranslate). Every translation reads the dictionary file afresh; a word
// that is not found sounds the tone through the terminal and empties the
// memo. The word line keeps the text as typed, all of it selected, so the
// next word typed replaces it.

#include <cstdint>

#include "dictionary/lookup.h"
#include "text/short_string.h"
#include "ui/controls/dialog.h"
#include "ui/controls/input_line.h"
#include "ui/editor/memo.h"

namespace vx {

inline constexpr std::uint16_t cmTranslate = 201;

// The history list of the word line.
inline constexpr int kDictionaryHistoryId = 1;
// The dictionary file's name without ".dic", set for every opening of the dialog.
inline constexpr std::string_view kDictionaryStem = "english";

// The dialog's data record: the word line's text, then the memo's record.
struct DictionaryData {
  ShortString Word;
  MemoData Translation;
};

class TDictionaryDialog : public ui::TDialog {
 public:
  // The whole dialog, 59 x 16, centred, empty, focus on the word line.
  TDictionaryDialog();

  // cmTranslate looks the word up after the framework's dialog handling.
  void HandleEvent(ui::TEvent& event) override;

  ui::TInputLine* WordLine() const;
  ui::TMemo* TranslationMemo() const;

 private:
  void Translate();
};

}  // namespace vx
