// The save questions of closing a window and of quitting answer only to the
// hot letters they show: a letter on the same key in the other layout ('y'
// under "Н") must not answer "Нет" and lose the text.

#include <string>
#include <vector>

#include "harness.h"
#include "ui/editor/editor_dialog.h"

namespace vx::app_test {
namespace {

using namespace ui;

// Every letter of both layouts, as UTF-8.
std::vector<std::string> AllLetters() {
  std::vector<std::string> letters;
  for (char c = 'a'; c <= 'z'; ++c) letters.emplace_back(1, c);
  for (char c = 'A'; c <= 'Z'; ++c) letters.emplace_back(1, c);
  for (const char* s :
       {"а", "б", "в", "г", "д", "е", "ё", "ж", "з", "и", "й", "к", "л", "м", "н", "о", "п", "р", "с", "т", "у", "ф",
        "х", "ц", "ч", "ш", "щ", "ъ", "ы", "ь", "э", "ю", "я", "А", "Б", "В", "Г", "Д", "Е", "Ё", "Ж", "З", "И", "Й",
        "К", "Л", "М", "Н", "О", "П", "Р", "С", "Т", "У", "Ф", "Х", "Ц", "Ч", "Ш", "Щ", "Ъ", "Ы", "Ь", "Э", "Ю", "Я"})
    letters.emplace_back(s);
  return letters;
}

// The answer the last save question got through the standard boxes.
std::uint16_t GAnswer = 0;
std::uint16_t RecordSaveAnswer(int code, void* info) {
  const std::uint16_t answer = StdEditorDialog(code, info);
  if (code == edSaveUntitled) GAnswer = answer;
  return answer;
}

class AnswersTest : public WorkspaceTest {};

TEST_F(AnswersTest, SaveQuestionsAnswerOnlyToTheShownHotLetters) {
  const struct {
    const char* name;
    std::uint16_t key;
  } questions[] = {{"closing the window", kbAltF3}, {"quitting", kbF10}};
  for (const auto& q : questions) {
    for (const std::string& letter : AllLetters()) {
      SCOPED_TRACE(std::string(q.name) + ", typed " + letter);
      Make();
      Type("text");
      Run();
      EditorDialog = RecordSaveAnswer;
      GAnswer = 0;
      bool asked = false;
      KeyThen(q.key, {[&] {
                for (const std::string& row : Rows(0, 0, 80, 25))
                  asked = asked || row.find("Сохранить новый файл?") != std::string::npos;
                Type(letter);
                Key(kbEsc);  // cancels the question the letter left open, or the file dialog of "Да"
                Key(kbEsc);
              }});
      EXPECT_TRUE(asked);
      const std::uint16_t expected = letter == "д" || letter == "Д"   ? cmYes
                                     : letter == "н" || letter == "Н" ? cmNo
                                                                      : cmCancel;
      EXPECT_EQ(GAnswer, expected);
    }
  }
}

}  // namespace
}  // namespace vx::app_test
