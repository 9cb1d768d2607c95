#pragma once

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace kestrav::testing {

// While alive, the C library's locale is German, with a decimal comma (as a Qt program takes it
// from the environment); the locale is compiled into `scratchFolder` when the system lacks it, with
// the Latin-1 character map, which compiles in a third of the time of UTF-8's and gives the same
// numbers. available() is false when no such locale can be had.
class CommaLocale {
  public:
    explicit CommaLocale(const std::string& scratchFolder) {
        if (std::setlocale(LC_ALL, "de_DE.UTF-8")) {
            m_available = true;
            return;
        }
        std::filesystem::create_directories(scratchFolder);
        const std::string command =
            "localedef -i de_DE -f ISO-8859-1 '" + scratchFolder + "/de_DE.ISO-8859-1' >/dev/null 2>&1";
        [[maybe_unused]] const int status = std::system(command.c_str()); // warnings give a non-zero status
        ::setenv("LOCPATH", scratchFolder.c_str(), 1);
        m_available = std::setlocale(LC_ALL, "de_DE.ISO-8859-1") != nullptr;
        ::unsetenv("LOCPATH");
    }
    ~CommaLocale() { std::setlocale(LC_ALL, "C"); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool available() const { return m_available; }

  private:
    bool m_available = false;
};

} // namespace kestrav::testing
