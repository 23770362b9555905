#pragma once
// Path and file-name helpers of the file and directory dialogs. Paths are the
// file system's bytes (UTF-8 on Linux, but any bytes but '/' and NUL), kept
// exactly as they are and returned as they are; only what is shown is
// converted (ShownName). No framework code: pure functions.

#include <optional>
#include <string>
#include <string_view>

namespace vx::ui {

// True when a name holds a wildcard character, * or ?.
bool HasWildcards(std::string_view name);

// Matches a code page 866 file name against a wildcard the way the DOS
// dialogs did: * stands for any run of characters, ? for any one, letters
// match in either case, and a pattern ending in ".*" also matches the name
// without any extension ("*.*" matches every name, "readme.*" "readme").
bool MatchesWildcard(std::string_view name, std::string_view pattern);

// An absolute path with "." and ".." resolved by the text alone, repeated and
// trailing slashes removed; the root stays "/". A relative path is taken
// relative to the root.
std::string NormalizePath(std::string_view path);

// `path` made absolute: "~" and "~/..." start at `home`, a relative path at
// `base_dir`; the result is normalised.
std::string ExpandPath(std::string_view path, std::string_view base_dir, std::string_view home);

// The directory part of a normalised path, always ending in "/" ("/a/b" ->
// "/a/"), and the last component ("b"; empty for the root).
std::string DirectoryOf(std::string_view path);
std::string NameOf(std::string_view path);
// `dir` with a "/" at its end.
std::string WithSlash(std::string_view dir);

// How file system bytes are shown (code page 866): a character that code
// page has no form for, and a byte that is not part of valid UTF-8, appear
// as the replacement mark '?'. For display only: the bytes themselves are
// what is opened.
std::string ShownName(std::string_view system);
// The file system bytes of a code page 866 text (what the user typed).
std::string Cp866ToSystem(std::string_view cp866);

// The longest path and file name the system takes (PATH_MAX less its
// terminating NUL, NAME_MAX).
inline constexpr std::size_t kMaxPathBytes = 4095;
inline constexpr std::size_t kMaxNameBytes = 255;

// The user's home directory ($HOME), "/" when unknown.
std::string HomeDirectory();
// The process's current directory; when it cannot be read (it was deleted)
// the home directory, so that a relative name never lands in "/" unasked.
std::string CurrentDirectory();
// True when the current directory cannot be read (see CurrentDirectory).
bool CurrentDirectoryLost();

}  // namespace vx::ui
