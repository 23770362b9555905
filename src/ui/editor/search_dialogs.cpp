#include "ui/editor/search_dialogs.h"

#include <string>
#include <vector>

#include "text/cp866.h"
#include "ui/controls/button.h"
#include "ui/controls/cluster.h"
#include "ui/controls/history.h"
#include "ui/controls/input_line.h"
#include "ui/controls/label.h"

namespace vx::ui {
namespace {

// Bytes of UTF-8 a search text may take: the length a text of the code page
// had, now counted in bytes.
constexpr int kMaxSearchText = 255;

std::string T(std::string_view utf8) { return std::string(Cp866Text(utf8).view()); }

// The text line with its label and history button, in the order the
// dialogs insert them.
TInputLine* AddSearchLine(TDialog& d, int y, std::string_view label, int label_right, std::uint8_t history) {
  // The texts are UTF-8: a search must be able to name any character of a text.
  auto* line = d.Insert(std::make_unique<TInputLine>(TRect(3, y, 34, y + 1), kMaxSearchText, LineData::kUtf8));
  d.Insert(std::make_unique<TLabel>(TRect(2, y - 1, label_right, y), T(label), line));
  d.Insert(std::make_unique<THistory>(TRect(34, y, 37, y + 1), line, history));
  return line;
}

void AddButtons(TDialog& d, int y, std::string_view ok_title) {
  d.Insert(std::make_unique<TButton>(TRect(17, y, 27, y + 2), T(ok_title), cmOK, bfDefault));
  d.Insert(std::make_unique<TButton>(TRect(27, y, 37, y + 2), T("Отмена"), cmCancel, bfNormal));
}

std::vector<std::string> OptionTexts(bool replace) {
  std::vector<std::string> items{T("~Р~азличать строчные/прописные"), T("~Д~олжно совпадать всё слово")};
  if (replace) {
    items.push_back(T("~П~одтверждение перед заменой"));
    items.push_back(T("Заменить ~в~се"));
  }
  return items;
}

}  // namespace

std::unique_ptr<TDialog> MakeFindDialog() {
  auto d = std::make_unique<TDialog>(TRect(0, 0, 40, 12), T("Поиск"));
  d->options |= ofCentered;
  AddSearchLine(*d, 3, "~Т~екст для поиска", 19, kFindHistory);
  d->Insert(std::make_unique<TCheckBoxes>(TRect(3, 5, 37, 7), OptionTexts(false)));
  AddButtons(*d, 9, "~П~оиск");
  return d;
}

std::unique_ptr<TDialog> MakeReplaceDialog() {
  auto d = std::make_unique<TDialog>(TRect(0, 0, 40, 16), T("Замена"));
  d->options |= ofCentered;
  AddSearchLine(*d, 3, "~Т~екст для поиска", 19, kFindHistory);
  AddSearchLine(*d, 6, "~Н~овый текст", 15, kReplaceHistory);
  d->Insert(std::make_unique<TCheckBoxes>(TRect(3, 8, 37, 12), OptionTexts(true)));
  AddButtons(*d, 13, "~З~амена");
  return d;
}

}  // namespace vx::ui
