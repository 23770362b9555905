/*
 * Runs the batch commands from one table: Dispatch matches the first argument against each entry's
 * option, runs its function on the remaining arguments, then flushes standard output and turns any
 * write failure into status 1. PrintHelp lists the same table after the fixed lines for the
 * full-screen program, so a new entry reaches the help text with no other change. Quoted and
 * UsageError shape the messages sent to the error stream.
 */
#include "cli/commands.h"

#include <array>
#include <ostream>
#include <string>

#include "cli/dict_command.h"
#include "text/cp866.h"
#include "text/utf8.h"

namespace vx::cli {
namespace {

#ifndef VX_VERSION
#define VX_VERSION "0.0.0"
#endif

constexpr std::array kCommands{
    Command{"--calc", "[ПАРАМЕТРЫ] [ВЫРАЖЕНИЕ...]", "вычислить выражения (без выражений — строки стандартного ввода)",
            RunCalc},
    Command{"--cal", "[[МЕСЯЦ] ГОД]", "показать календарь месяца (по умолчанию текущего)", RunCalendar},
    Command{"--dict", "СЛОВО...", "перевести английские слова по словарю english.dic", RunDict},
    Command{"--help", "", "эта справка", RunHelp},
    Command{"--version", "", "версия программы", RunVersion},
};

}  // namespace

std::span<const Command> Commands() { return kCommands; }

std::optional<int> Dispatch(std::span<const std::string_view> args, CliIo& io) {
  // A lone "-" or a first argument without a leading dash, such as a file name, is left to the
  // caller; any other dash argument is either a command or a usage error.
  if (args.empty() || args[0].size() < 2 || args[0][0] != '-') return std::nullopt;
  for (const Command& command : kCommands) {
    if (command.option != args[0]) continue;
    const int status = command.run(args.subspan(1), io);
    // Output that could not be written (a closed standard output, a full
    // disk) is a failure the user must hear of, whatever the command.
    io.out.flush();
    // The stream's state also keeps a failed write made earlier by the command, so one check after
    // the flush covers all of its output.
    if (!io.out) {
      io.err << "varnelix: ошибка записи в стандартный вывод\n";
      return kExitFailed;
    }
    return status;
  }
  // Only an option that matched no entry gets here, and the status is then 2.
  UsageError(io, "неизвестный параметр " + Quoted(args[0]));
  io.err << "Справка: varnelix --help\n";
  return kExitUsage;
}

void PrintHelp(std::ostream& out) {
  out << "Использование:\n"
         "  varnelix [ФАЙЛ...]\n"
         "      полноэкранная рабочая среда\n"
         "  varnelix --encoding КОДИРОВКА ФАЙЛ...\n"
         "      открыть файлы в кодировке utf-8, cp866, windows-1251 или koi8-r\n";
  for (const Command& command : kCommands) {
    out << "  varnelix " << command.option;
    if (!command.usage.empty()) out << ' ' << command.usage;
    out << "\n      " << command.summary << '\n';
  }
  out << "Подробнее о команде: varnelix --calc --help, varnelix --cal --help\n";
}

int RunHelp(Arguments args, CliIo& io) {
  if (!args.empty()) return UsageError(io, "--help: лишний аргумент " + Quoted(args[0]));
  PrintHelp(io.out);
  return kExitOk;
}

int RunVersion(Arguments args, CliIo& io) {
  if (!args.empty()) return UsageError(io, "--version: лишний аргумент " + Quoted(args[0]));
  io.out << "varnelix " VX_VERSION "\n";
  return kExitOk;
}

std::string Quoted(std::string_view argument) {
  std::string out = "«";
  for (std::size_t i = 0; i < argument.size();) {
    const std::size_t start = i;
    // A control character (Esc, BEL) from an argument must not reach the
    // terminal, where it would act instead of being shown.
    const bool control = static_cast<unsigned char>(argument[i]) < 0x20 || argument[i] == 0x7F;
    if (DecodeUtf8(argument, i) && !control) {
      out.append(argument.substr(start, i - start));
    } else {
      out += "\uFFFD";
    }
  }
  return out + "»";
}

bool IsUtf8(std::string_view argument) { return IsValidUtf8(argument); }

int UsageError(CliIo& io, std::string_view message) {
  io.err << "varnelix: " << message << '\n';
  return kExitUsage;
}

}  // namespace vx::cli
