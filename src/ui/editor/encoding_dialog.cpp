/*
 * Builds the encoding dialog: a centred 40-by-13 box with four radio buttons and a label bound to
 * them, a line whose wording depends on `reopens`, and OK and Cancel buttons. The caller runs the
 * dialog and reads the selected index as its data.
 */
#include "ui/editor/encoding_dialog.h"

#include <string>
#include <string_view>
#include <vector>

#include "text/cp866.h"
#include "ui/controls/button.h"
#include "ui/controls/cluster.h"
#include "ui/controls/label.h"
#include "ui/controls/static_text.h"

namespace vx::ui {

namespace {

// Converts a UTF-8 literal into the code page 866 bytes the controls show, copying them out of the
// converter's view.
std::string T(std::string_view utf8) { return std::string(Cp866Text(utf8).view()); }

}  // namespace

std::unique_ptr<TDialog> MakeEncodingDialog(bool reopens) {
  auto d = std::make_unique<TDialog>(TRect(0, 0, 40, 13), T("Кодировка"));
  d->options |= ofCentered;
  // The names are Latin, and so are their hot letters; KOI8-R's is R, as
  // K belongs to the OK button.
  auto* choice = d->Insert(std::make_unique<TRadioButtons>(
      TRect(3, 3, 25, 7),
      std::vector<std::string>{T("~U~TF-8"), T("~C~P866 (DOS)"), T("~W~indows-1251"), T("KOI8-~R~")}));
  d->Insert(std::make_unique<TLabel>(TRect(2, 2, 20, 3), T("Кодировка текста"), choice));
  d->Insert(std::make_unique<TStaticText>(TRect(3, 8, 37, 10),
                                          reopens ? T("Файл будет прочитан заново в выбранной кодировке.")
                                                  : T("Текст будет сохранен в выбранной кодировке.")));
  d->Insert(std::make_unique<TButton>(TRect(9, 10, 19, 12), T("O~K~"), cmOK, bfDefault));
  d->Insert(std::make_unique<TButton>(TRect(21, 10, 31, 12), T("Отмена"), cmCancel, bfNormal));
  // The radio buttons take the focus, so the arrow keys change the choice as soon as the dialog
  // opens.
  d->SetCurrent(choice, SelectMode::kNormal);
  return d;
}

}  // namespace vx::ui
