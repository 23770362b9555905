#include "cli/dict_command.h"

#include <ostream>
#include <string>
#include <string_view>

#include "dictionary/lookup.h"
#include "text/cp866.h"

namespace vx::cli {
namespace {

constexpr std::string_view kDictHelp =
    "Использование: varnelix --dict СЛОВО...\n"
    "Переводит английские слова по словарю english.dic, как окно «Словарь английских слов»:\n"
    "пробелы вокруг слова не важны, регистр букв тоже. Слово, которого нет в словаре,\n"
    "ищется по начальной форме (HOUSES → HOUSE), и она называется перед переводом.\n"
    "Перевод каждого слова выводится отдельной строкой. Файл словаря ищется в текущем\n"
    "каталоге, затем рядом с программой.\n"
    "Код возврата 1, если хотя бы одно слово не найдено.\n";

// The dialog's word line holds 60 characters.
constexpr std::size_t kWordLineLength = 60;

// What the error stream says about a word that was not translated.
std::string Failure(LookupStatus status, std::string_view word) {
  switch (status) {
    case LookupStatus::kEmptyWord:
      return "пустое слово — переводить нечего";
    case LookupStatus::kNoFile:
      return Quoted(word) + ": нет файла словаря english.dic (ни в текущем каталоге, ни рядом с программой)";
    case LookupStatus::kDamagedFile:
      return Quoted(word) + ": файл словаря english.dic повреждён";
    case LookupStatus::kNotFound:
    case LookupStatus::kFound:
      break;
  }
  return "слово " + Quoted(word) + " не найдено в словаре";
}

// One line of output: each line break inside a translation (CR LF, as the
// dictionary file lays translations out for the memo, or a lone CR or LF)
// becomes one blank, and the arrow of a base-form line is printed as "→".
std::string OneLine(std::string_view text) {
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    if (text[i] == kFormArrow)
      line += "→";
    else
      line += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
  }
  return line;
}

}  // namespace

int RunDict(Arguments args, CliIo& io) {
  if (args.size() == 1 && args[0] == "--help") {
    io.out << kDictHelp;
    return kExitOk;
  }
  if (args.empty()) return UsageError(io, "--dict: укажите слово (справка: varnelix --dict --help)");
  int status = kExitOk;
  for (std::string_view argument : args) {
    const Cp866Decoded typed = Utf8ToCp866(argument);
    if (typed.bad_position != 0) {
      io.err << "varnelix: " << Quoted(argument)
             << (IsUtf8(argument) ? ": символ " + std::to_string(typed.bad_position) +
                                        " не из кодовой страницы 866 — такое слово в словаре не найти\n"
                                  : std::string(": не текст в кодировке UTF-8\n"));
      status = kExitFailed;
      continue;
    }
    MemoData memo;
    const LookupStatus result =
        LookupWord(ShortString(std::string_view(typed.text).substr(0, kWordLineLength)), memo, "english", {});
    if (result != LookupStatus::kFound) {
      io.err << "varnelix: " << Failure(result, argument) << '\n';
      status = kExitFailed;
      continue;
    }
    io.out << OneLine(Cp866ToUtf8(std::string_view(memo.buffer.data(), memo.length))) << '\n';
    if (io.out_is_terminal) io.out.flush();
  }
  io.out.flush();
  return io.out ? status : kExitFailed;
}

}  // namespace vx::cli
