/*
 * Gives each error number its standard description, builds the exception that carries the number
 * and the text, and turns errno after a failed file operation into one of these errors.
 * throwFileError picks a number from errno and the access, and the one-argument constructor
 * fetches its description from errorDescription. what() and description() then hold the same text.
 */
#include "common/RuntimeError.h"

#include <cerrno>

namespace kestrav {

std::string errorDescription(ErrorNumber number) {
    switch (number) {
    case ErrorNumber::InvalidCall:
        return "Invalid procedure call or argument";
    case ErrorNumber::Overflow:
        return "Overflow";
    case ErrorNumber::OutOfMemory:
        return "Out of memory";
    case ErrorNumber::SubscriptOutOfRange:
        return "Subscript out of range";
    case ErrorNumber::DivisionByZero:
        return "Division by zero";
    case ErrorNumber::TypeMismatch:
        return "Type mismatch";
    case ErrorNumber::FileNotFound:
        return "File not found";
    case ErrorNumber::DiskFull:
        return "Disk full";
    case ErrorNumber::InputPastEndOfFile:
        return "Input past end of file";
    case ErrorNumber::PermissionDenied:
        return "Permission denied";
    case ErrorNumber::PathFileAccess:
        return "Path/File access error";
    case ErrorNumber::PathNotFound:
        return "Path not found";
    case ErrorNumber::FeedLibraryNotFound:
        return "Could not find the feed library file.";
    case ErrorNumber::DialogCancelled:
        return "Cancel was selected.";
    }
    // Reached only by an int cast to ErrorNumber that matches none of the cases above.
    return "Application-defined or object-defined error";
}

// Delegates, so a number alone gets the same description a caller would pass by hand.
RuntimeError::RuntimeError(ErrorNumber number) : RuntimeError(number, errorDescription(number)) {}

RuntimeError::RuntimeError(ErrorNumber number, std::string description)
    : std::runtime_error(description), m_number(static_cast<int>(number)),
      m_description(std::move(description)) {}

void throwFileError(int errnoValue, FileAccess access) {
    switch (errnoValue) {
    case ENOENT:
        // Writing to a missing name means a folder on the path is missing, since the write itself
        // would create the file.
        throw RuntimeError(access == FileAccess::Read ? ErrorNumber::FileNotFound
                                                      : ErrorNumber::PathNotFound);
    case ENOTDIR:
        throw RuntimeError(ErrorNumber::PathNotFound);
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        throw RuntimeError(ErrorNumber::DiskFull);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        throw RuntimeError(ErrorNumber::PermissionDenied);
    // Every errno not listed above is reported as a missing path.
    default:
        throw RuntimeError(ErrorNumber::PathNotFound);
    }
}

} // namespace kestrav
