/*
 * Maps each TextEncoding to the name shown to the user and to its single-byte table, and turns
 * command-line names back into an encoding.
 */
#include "document/encoding.h"

#include <string>

namespace vx {

std::string_view EncodingName(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::kCp866:
      return "CP866";
    case TextEncoding::kWindows1251:
      return "Windows-1251";
    case TextEncoding::kKoi8r:
      return "KOI8-R";
    case TextEncoding::kUtf8:
      break;
  }
  // UTF-8 breaks out of the switch, so this return also covers any value outside the four
  // enumerators.
  return "UTF-8";
}

std::optional<TextEncoding> ParseEncodingName(std::string_view name) {
  std::string lower(name);
  // Only ASCII letters are lowered, so "KOI8-R" becomes "koi8-r" while every other byte must match
  // as given.
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (lower == "utf-8" || lower == "utf8") return TextEncoding::kUtf8;
  if (lower == "cp866" || lower == "ibm866") return TextEncoding::kCp866;
  if (lower == "windows-1251" || lower == "cp1251") return TextEncoding::kWindows1251;
  if (lower == "koi8-r" || lower == "koi8r") return TextEncoding::kKoi8r;
  return std::nullopt;
}

std::optional<SingleByteEncoding> SingleByteOf(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::kCp866:
      return SingleByteEncoding::kCp866;
    case TextEncoding::kWindows1251:
      return SingleByteEncoding::kWindows1251;
    case TextEncoding::kKoi8r:
      return SingleByteEncoding::kKoi8r;
    case TextEncoding::kUtf8:
      break;
  }
  return std::nullopt;
}

}  // namespace vx
