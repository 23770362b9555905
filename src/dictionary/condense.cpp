#include "dictionary/condense.h"

#include <algorithm>
#include <string_view>

#include "dictionary/article_text.h"

namespace vx::dictd {
namespace {

using Pieces = std::vector<std::string>;

// The meanings of one part of speech gathered from every homograph and
// article, interleaved so that each source's first meaning comes first.
struct PartGroup {
  std::string part;
  std::vector<std::vector<Pieces>> sources;
  std::vector<Pieces> meanings;
  std::vector<std::size_t> taken;  // pieces of each meaning in the line
  bool open = true;
};

std::string_view FirstPart(const std::vector<std::string>& labels) {
  for (const auto& label : labels)
    if (auto part = PartOfSpeech(label); !part.empty()) return part;
  return {};
}

std::vector<Pieces> GroupMeanings(const Group& group, const NodeText& header) {
  std::vector<Pieces> meanings;
  if (auto pieces = RussianPieces(header, true); !pieces.empty()) meanings.push_back(std::move(pieces));
  for (const auto& meaning : group.meanings) {
    Pieces pieces = RussianPieces(CleanNode(meaning.text));
    for (std::size_t sub = 0; pieces.empty() && sub < meaning.subs.size(); ++sub)
      pieces = RussianPieces(CleanNode(meaning.subs[sub]));
    if (!pieces.empty()) meanings.push_back(std::move(pieces));
  }
  return meanings;
}

void AddSource(std::vector<PartGroup>& groups, std::string_view part, std::vector<Pieces> meanings) {
  if (meanings.empty()) return;
  auto it = std::find_if(groups.begin(), groups.end(), [&](const PartGroup& g) { return g.part == part; });
  if (it == groups.end()) {
    groups.push_back({std::string(part), {}, {}, {}, true});
    it = groups.end() - 1;
  }
  it->sources.push_back(std::move(meanings));
}

std::vector<PartGroup> CollectGroups(const std::vector<Article>& articles) {
  std::vector<PartGroup> groups;
  for (const auto& article : articles) {
    for (const auto& homograph : article.homographs) {
      const NodeText head = CleanNode(homograph.header);
      const std::string_view head_part = FirstPart(head.labels);
      if (homograph.groups.empty()) AddSource(groups, head_part, GroupMeanings(Group{}, head));
      for (const auto& group : homograph.groups) {
        // An unnumbered group is introduced by the homograph's own line.
        NodeText header = group.explicit_marker ? CleanNode(group.header) : head;
        std::string_view part = FirstPart(header.labels);
        if (part.empty()) part = head_part;
        AddSource(groups, part, GroupMeanings(group, header));
      }
    }
  }
  for (auto& group : groups) {
    for (std::size_t round = 0;; ++round) {
      bool any = false;
      for (const auto& source : group.sources) {
        if (round >= source.size()) continue;
        any = true;
        const bool repeated = std::any_of(group.meanings.begin(), group.meanings.end(),
                                          [&](const Pieces& m) { return m.front() == source[round].front(); });
        if (!repeated) group.meanings.push_back(source[round]);
      }
      if (!any) break;
    }
    group.taken.assign(group.meanings.size(), 0);
  }
  return groups;
}

std::string Render(const std::vector<PartGroup>& groups) {
  std::string line;
  for (const auto& group : groups) {
    std::string text;
    for (std::size_t m = 0; m < group.meanings.size(); ++m) {
      for (std::size_t p = 0; p < group.taken[m]; ++p) {
        if (!text.empty()) text += "; ";
        text += group.meanings[m][p];
      }
    }
    if (text.empty()) continue;
    if (!line.empty()) line += " | ";
    const std::string mark = groups.size() > 1 ? PartOfSpeechMark(group.part) : std::string();
    line += mark.empty() ? text : mark + " " + text;
  }
  return line;
}

// The longest head of the piece that ends before ", " or " " and fits, and
// leaves no remark in parentheses open.
std::string CutToFit(const std::string& piece, std::size_t room) {
  if (piece.size() <= room) return piece;
  std::string_view head = std::string_view(piece).substr(0, room + 1);
  std::size_t cut = head.rfind(", ");
  if (cut == std::string_view::npos || cut == 0) cut = head.rfind(' ');
  if (cut == std::string_view::npos || cut == 0) return {};
  head = head.substr(0, cut);
  const auto count = [&](char c) { return std::count(head.begin(), head.end(), c); };
  if (count('(') > count(')')) {
    head = head.substr(0, head.rfind('('));
    while (!head.empty() && (head.back() == ' ' || head.back() == ',')) head.remove_suffix(1);
  }
  return std::string(head);
}

// Takes one more piece of meaning m if the line still fits; a group's very
// first piece may be cut to fit.
bool TryTake(std::vector<PartGroup>& groups, std::size_t g, std::size_t m, std::size_t limit) {
  PartGroup& group = groups[g];
  ++group.taken[m];
  if (Render(groups).size() <= limit) return true;
  const bool first_of_group =
      m == 0 && group.taken[0] == 1 &&
      std::all_of(group.taken.begin() + 1, group.taken.end(), [](std::size_t n) { return n == 0; });
  if (first_of_group) {
    std::string& piece = group.meanings[m][0];
    const std::string whole = piece;
    const std::size_t over = Render(groups).size() - limit;
    piece = over < whole.size() ? CutToFit(whole, whole.size() - over) : std::string();
    if (!piece.empty() && Render(groups).size() <= limit) return true;
    piece = whole;
  }
  --group.taken[m];
  return false;
}

bool HasCyrillic(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return IsCyrillic(static_cast<unsigned char>(c)); });
}

std::vector<std::string> SplitPieces(std::string_view text) {
  std::vector<std::string> pieces;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find("; ", start), text.size());
    pieces.emplace_back(text.substr(start, end - start));
    start = end + 2;
  }
  return pieces;
}

template <typename Visit>
void ForEachNode(const std::vector<Article>& articles, Visit visit) {
  for (const auto& article : articles) {
    for (const auto& homograph : article.homographs) {
      visit(homograph.header);
      for (const auto& group : homograph.groups) {
        visit(group.header);
        for (const auto& meaning : group.meanings) {
          visit(meaning.text);
          for (const auto& sub : meaning.subs) visit(sub);
        }
      }
    }
  }
}

// For articles without a regular Russian meaning: the first text that holds
// Russian at all ("in absentia в отсутствие; заочно"), or else the first
// English-only text as a reference ("'tween": "= between").
std::string FallbackLine(const std::vector<Article>& articles, std::size_t limit) {
  std::string russian;
  std::string english;
  ForEachNode(articles, [&](const std::string& raw) {
    const NodeText node = CleanNode(raw);
    if (!russian.empty() || node.text.empty()) return;
    if (HasCyrillic(node.text)) {
      // The idiom holding the first Russian words, and the Russian pieces right after it.
      for (const auto& piece : SplitPieces(node.text)) {
        if (!russian.empty() && !HasCyrillic(piece.substr(0, 1))) break;
        if (russian.empty() && !HasCyrillic(piece)) continue;
        russian += (russian.empty() ? "" : "; ") + piece;
      }
    } else if (english.empty()) {
      english = "= " + node.text;
    }
  });
  std::string line = russian.empty() ? english : russian;
  if (line.size() > limit) {
    const std::size_t cut = line.rfind("; ", limit);
    line = cut != std::string::npos && cut > 0 ? line.substr(0, cut) : CutToFit(line, limit);
  }
  return line;
}

}  // namespace

std::string CondenseArticles(const std::vector<Article>& articles, std::size_t limit) {
  std::vector<PartGroup> groups = CollectGroups(articles);
  std::size_t most = 0;
  for (const auto& group : groups) most = std::max(most, group.meanings.size());
  // First pieces of the meanings, one round at a time across the parts of speech.
  for (std::size_t round = 0; round < most; ++round) {
    for (std::size_t g = 0; g < groups.size(); ++g) {
      if (!groups[g].open || round >= groups[g].meanings.size()) continue;
      if (!TryTake(groups, g, round, limit)) groups[g].open = false;
    }
  }
  // Then the further pieces of the meanings already shown, while they fit.
  for (std::size_t piece = 1;; ++piece) {
    bool any = false;
    for (std::size_t g = 0; g < groups.size(); ++g) {
      for (std::size_t m = 0; m < groups[g].meanings.size(); ++m) {
        if (groups[g].taken[m] != piece || piece >= groups[g].meanings[m].size()) continue;
        any = true;
        TryTake(groups, g, m, limit);
      }
    }
    if (!any) break;
  }
  std::string line = Render(groups);
  return line.empty() ? FallbackLine(articles, limit) : line;
}

}  // namespace vx::dictd
