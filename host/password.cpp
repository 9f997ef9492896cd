/*
 * Gets the password in one of two ways. The constructor reads a named file, or stdin for "-", at
 * once into m_given; without a file, and if stdin is a terminal, it registers Prompt, which asks
 * whenever the option record's callback is called. Both ways end in ReadPassword, so the same
 * cleaning applies to each. With neither, the options stay zeroed.
 */
#include "password.h"

#include <fmt/format.h>
#include <termios.h>
#include <unistd.h>
#include <zfxlxu/filter.h>

#include <fstream>
#include <iostream>

#include "error.h"
#include "text.h"

namespace zfx {
namespace {

constexpr int kMaxPrompts = 3;

/// Hides what is typed, all but the end of the line, while stdin is a terminal.
class EchoOff {
 public:
  EchoOff() : m_isTerminal(tcgetattr(STDIN_FILENO, &m_before) == 0) {
    termios silent = m_before;
    silent.c_lflag = (silent.c_lflag & ~ECHO) | ECHONL;
    if (m_isTerminal) tcsetattr(STDIN_FILENO, TCSANOW, &silent);
  }
  EchoOff(const EchoOff&) = delete;
  EchoOff& operator=(const EchoOff&) = delete;
  ~EchoOff() {
    if (m_isTerminal) tcsetattr(STDIN_FILENO, TCSANOW, &m_before);
  }

 private:
  // Must stay ahead of m_isTerminal, whose initialiser fills this through tcgetattr; in the other
  // order the saved settings would be zeroed again.
  termios m_before{};
  bool m_isTerminal;
};

/// One line, as any editor may have saved it.
std::u16string ReadPassword(std::istream& input) {
  std::string line;
  std::getline(input, line);
  std::optional<std::u16string> password = ToUtf16(line);
  if (!password) throw Error(ExitCode::Password, "the password is not UTF-8");
  // A byte order mark and the CR of a CRLF line end do not belong to the password.
  if (password->starts_with(u'\uFEFF')) password->erase(0, 1);
  if (password->ends_with(u'\r')) password->pop_back();
  return *password;
}

std::u16string ReadFromStdin(std::string_view prompt = "") {
  const EchoOff hidden;
  std::cerr << prompt;
  return ReadPassword(std::cin);
}

std::u16string ReadFromFile(const std::string& name) {
  std::ifstream file(name);
  std::u16string password = ReadPassword(file);
  if (!file.is_open() || file.bad()) throw SystemError(ExitCode::Password, name, "cannot read the password");
  return password;
}

}  // namespace

Passwords::Passwords(const std::optional<std::string>& file) {
  if (file) {
    m_given = *file == "-" ? ReadFromStdin() : ReadFromFile(*file);
    // Points into m_given, which must stay unchanged for as long as the options are used.
    m_options.pszPassword = m_given.c_str();
  } else if (isatty(STDIN_FILENO)) {
    m_options = {.pfnPassword = Prompt, .pUserData = this};
  }
}

std::int32_t Passwords::Prompt(const char16_t* fileName, const char16_t** password, void* userData) noexcept
    try {
  int& typedCount = static_cast<Passwords*>(userData)->m_typedCount;
  // After three typed passwords, a fourth call fails without asking.
  if (typedCount == kMaxPrompts) return ZFX_ERROR_WRONG_PASSWORD;
  const std::u16string typed = ReadFromStdin(
      typedCount == 0 ? fmt::format("Password for {}: ", ToUtf8(fileName)) : "Wrong; try again: ");
  // An empty line gives up: it counts as no password at the first prompt and as a wrong one later.
  if (typed.empty()) return typedCount == 0 ? ZFX_ERROR_NO_PASSWORD : ZFX_ERROR_WRONG_PASSWORD;
  ++typedCount;
  *password = Z_AllocCallbackString(typed.c_str());
  return *password ? Z_SUCCESS : Z_ERROR_NO_MEMORY;
} catch (const std::exception&) {
  return ZFX_ERROR_WRONG_PASSWORD;
}

}  // namespace zfx
