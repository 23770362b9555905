#pragma once
// The outline of one dictd dictionary article, as the English–Russian
// dictionaries lay it out line by line:
//
//   headword
//      _I [transcription] labels            homograph
//         1. _n. labels, maybe text          part of speech
//            1) meaning; example...          meaning
//               а) shade of meaning          sub-meaning
//
// Every level is optional; lines without a marker continue the latest node.
// Texts are code page 866, lines joined with single blanks.

#include <string>
#include <string_view>
#include <vector>

namespace vx::dictd {

struct Meaning {
  std::string text;
  std::vector<std::string> subs;
};

struct Group {         // one part of speech
  std::string header;  // what follows "1." on its line and continuation lines
  bool explicit_marker = false;
  std::vector<Meaning> meanings;
};

struct Homograph {
  std::string header;  // transcription, labels and any text before the first group
  std::vector<Group> groups;
};

struct Article {
  std::vector<Homograph> homographs;
};

// Parses an article body. The first line is taken as the headword and left
// out when it starts with `headword` (compared without case).
Article ParseArticle(std::string_view body, std::string_view headword);

// Code page 866 character classes used by the condensing rules: the Russian
// letters (А..я, Ё, ё) and the Latin ones, as text/char_class.h defines them.
bool IsCyrillic(unsigned char c);
bool IsLatin(unsigned char c);

}  // namespace vx::dictd
