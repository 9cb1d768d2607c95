#pragma once

#include <stdexcept>
#include <string>

namespace kestrav {

// The error numbers the program reports ("Error Number :  " boxes) and the model raises.
enum class ErrorNumber : int {
    InvalidCall = 5,
    Overflow = 6,
    OutOfMemory = 7,
    SubscriptOutOfRange = 9,
    DivisionByZero = 11,
    TypeMismatch = 13,
    FileNotFound = 53,
    DiskFull = 61,
    InputPastEndOfFile = 62,
    PermissionDenied = 70,
    PathFileAccess = 75,
    PathNotFound = 76,
    FeedLibraryNotFound = 3024,
    DialogCancelled = 32755,
};

// A runtime error with the number and description users see in error messages. Thrown by the
// file, number and model code; caught once per command at the window's edge.
class RuntimeError : public std::runtime_error {
  public:
    explicit RuntimeError(ErrorNumber number);
    RuntimeError(ErrorNumber number, std::string description);

    int number() const { return m_number; }
    const std::string& description() const { return m_description; }

  private:
    int m_number;
    std::string m_description;
};

// The standard description of an error number ("Overflow", "Type mismatch", ...).
std::string errorDescription(ErrorNumber number);

enum class FileAccess { Read, Write };

// Throws the error for errno after a failed file operation. A missing file is "File not found"
// when reading and "Path not found" when writing (the folder is what is missing then).
[[noreturn]] void throwFileError(int errnoValue, FileAccess access);

} // namespace kestrav
