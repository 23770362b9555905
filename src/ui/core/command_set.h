#pragma once
// A set of command numbers 0..255. The program keeps the set of enabled
// commands; numbers above 255 are outside any set and always enabled.

#include <bitset>
#include <cstdint>
#include <initializer_list>

namespace vx::ui {

class TCommandSet {
 public:
  static constexpr int kSize = 256;

  TCommandSet() = default;
  TCommandSet(std::initializer_list<std::uint16_t> commands) {
    for (auto c : commands) EnableCmd(c);
  }
  // A set holding every command 0..255.
  static TCommandSet All() {
    TCommandSet s;
    s.bits_.set();
    return s;
  }

  // True when `command` is in the set; numbers above 255 always are.
  bool Has(std::uint16_t command) const { return command >= kSize || bits_.test(command); }
  bool IsEmpty() const { return bits_.none(); }
  void EnableCmd(std::uint16_t command) {
    if (command < kSize) bits_.set(command);
  }
  void DisableCmd(std::uint16_t command) {
    if (command < kSize) bits_.reset(command);
  }
  void EnableCmd(const TCommandSet& s) { bits_ |= s.bits_; }
  void DisableCmd(const TCommandSet& s) { bits_ &= ~s.bits_; }

  TCommandSet& operator+=(std::uint16_t c) {
    EnableCmd(c);
    return *this;
  }
  TCommandSet& operator-=(std::uint16_t c) {
    DisableCmd(c);
    return *this;
  }
  TCommandSet& operator|=(const TCommandSet& s) {
    bits_ |= s.bits_;
    return *this;
  }
  TCommandSet& operator&=(const TCommandSet& s) {
    bits_ &= s.bits_;
    return *this;
  }
  friend TCommandSet operator|(TCommandSet a, const TCommandSet& b) { return a |= b; }
  friend TCommandSet operator&(TCommandSet a, const TCommandSet& b) { return a &= b; }
  friend bool operator==(const TCommandSet&, const TCommandSet&) = default;

 private:
  std::bitset<kSize> bits_;
};

}  // namespace vx::ui
