#include "utilities/dictionary_dialog.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>

#include "text/cp866.h"
#include "ui/controls/button.h"
#include "ui/controls/history.h"
#include "ui/controls/label.h"
#include "ui/controls/scroll_bar.h"
#include "ui/core/program.h"
#include "utilities/help_contexts.h"
#include "utilities/run_on_desktop.h"
#include "utilities/utilities.h"

namespace vx {
namespace {

constexpr std::size_t kWordLength = 60;
constexpr std::size_t kMemoBuffer = sizeof(MemoData{}.buffer);

// The record is the word line's data followed by the memo's.
static_assert(offsetof(DictionaryData, Translation) == sizeof(ShortString));
static_assert(offsetof(MemoData, buffer) == sizeof(std::uint16_t) && kMemoBuffer == 255);

std::string T(std::string_view utf8) { return Cp866Text(utf8).str(); }

template <class V>
V* FirstChild(const ui::TGroup& group) {
  for (ui::TView* v : group.Children()) {
    if (auto* found = dynamic_cast<V*>(v)) return found;
  }
  return nullptr;
}

// The not-found tone, through the running program's terminal.
void TerminalTone(int frequency_hz, int duration_ms) {
  if (ui::Application != nullptr) ui::Application->GetBackend().Tone(frequency_hz, duration_ms);
}

}  // namespace

TDictionaryDialog::TDictionaryDialog() : TDialog(ui::TRect(0, 0, 59, 16), T("Словарь английских слов")) {
  options |= ui::ofCentered;
  help_ctx = hcDictionary;
  auto* word = Insert(std::make_unique<ui::TInputLine>(ui::TRect(3, 3, 53, 4), static_cast<int>(kWordLength)));
  Insert(std::make_unique<ui::TLabel>(ui::TRect(2, 2, 10, 3), T("~С~лово") + ":", word));
  Insert(std::make_unique<ui::THistory>(ui::TRect(53, 3, 56, 4), word, kDictionaryHistoryId));
  auto* bar = Insert(std::make_unique<ui::TScrollBar>(ui::TRect(55, 6, 56, 11)));
  auto* memo = Insert(std::make_unique<ui::TMemo>(ui::TRect(3, 6, 55, 11), nullptr, bar, nullptr, kMemoBuffer));
  Insert(std::make_unique<ui::TLabel>(ui::TRect(2, 5, 12, 6), T("П~е~ревод") + ":", memo));
  Insert(std::make_unique<ui::TButton>(ui::TRect(15, 13, 28, 15), T("~П~еревести"), cmTranslate, ui::bfDefault));
  Insert(std::make_unique<ui::TButton>(ui::TRect(28, 13, 41, 15), T("~В~ыход"), ui::cmCancel, ui::bfNormal));
  SetCurrent(word, ui::SelectMode::kNormal);
}

ui::TInputLine* TDictionaryDialog::WordLine() const { return FirstChild<ui::TInputLine>(*this); }
ui::TMemo* TDictionaryDialog::TranslationMemo() const { return FirstChild<ui::TMemo>(*this); }

void TDictionaryDialog::HandleEvent(ui::TEvent& event) {
  TDialog::HandleEvent(event);
  if (event.what == ui::evCommand && event.message.command == cmTranslate) {
    Translate();
    ClearEvent(event);
  }
}

// Reads the word and the memo, looks the word up (the file is opened for this
// request only), and writes both back: the word as typed and selected, the
// memo with the translation or empty. The dictionary's text is code page 866
// and the memo's UTF-8, so the translation is converted as it goes in.
void TDictionaryDialog::Translate() {
  DictionaryData data;
  GetData(&data);
  LookupWord(data.Word, data.Translation, ShortString(kDictionaryStem), TerminalTone);
  SetData(&data);
  const std::string_view article(data.Translation.buffer.data(),
                                 std::min<std::size_t>(data.Translation.length, kMemoBuffer));
  TranslationMemo()->SetText(Cp866ToUtf8(ui::MemoDocumentText(article)));
}

void RunDictionary() {
  auto dialog = std::make_unique<TDictionaryDialog>();
  ExecOnDesktop(*dialog);
}

}  // namespace vx
