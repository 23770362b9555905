#pragma once
// The fixture of the file dialog tests: the open dialog run on the test
// directory, and readers for its list, name line and information pane.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dialog_fixture.h"
#include "ui/dialogs/standard_dialogs.h"

namespace vx::ui::dialogs_test {

// The dialog is 49 x 19, centred: screen columns 15..63, rows 3..21. Its
// file list starts at screen (18, 9), the first button at (50, 6).
inline constexpr int kLeft = 15;
inline constexpr int kTop = 3;
inline constexpr TPoint kList{18, 9};

inline std::string Framed(const std::string& inside) {
  return "║" + inside + std::string(47 - inside.size(), ' ') + "║";
}

class FileDialogTest : public DialogTest {
 public:
  std::uint16_t Open(const std::vector<std::function<void()>>& steps, std::uint16_t options = fdOpenButton,
                     std::string_view title = "Открыть файл") {
    return RunSteps([&] { return RunFileDialog("*.*", C(title), C("~И~мя"), options, 100, name); }, steps);
  }
  // The list's entries as shown, top to bottom of the first column.
  Lines ListColumn() const {
    Lines out;
    for (int y = kList.y; y < kList.y + 8; ++y) {
      std::string item = Row(y, kList.x + 1, kList.x + 15);
      item.erase(item.find_last_not_of(' ') + 1);
      if (!item.empty()) out.push_back(item);
    }
    return out;
  }
  std::string Header() const { return Row(kTop + 16, kLeft + 2, kLeft + 48); }
  std::string Info() const { return Row(kTop + 17, kLeft + 1, kLeft + 48); }
  std::string NameText() const { return Row(kTop + 3, kLeft + 4, kLeft + 30); }
  std::string Shown(const std::string& path) const { return path + std::string(46 - path.size(), ' '); }

  std::string name{"*.*"};
};

}  // namespace vx::ui::dialogs_test
