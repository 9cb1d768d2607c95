#pragma once

// Symbols that Duvex offers to its hosts. The library is built with hidden visibility, so only the
// entry points and the interface classes marked with this macro are seen from outside; on the host
// side the same attribute keeps the interface's type information shared with the library's.
#define DUVEX_EXPORT __attribute__((visibility("default")))
