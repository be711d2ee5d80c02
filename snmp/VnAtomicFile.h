#pragma once
// Writing a file so that it is replaced as a whole or not at all: the bytes go
// to a temporary file beside it, which is flushed and then renamed over it.
// A crash or a full disk never leaves the file half written.

#include <string>
#include <string_view>
#include <sys/types.h>

// Writes `bytes` to `path` with permissions `mode` (the process's umask is not
// applied). Returns false, with the reason in `error` when given, when the
// file cannot be written; an existing file is then left as it was and no
// temporary file stays behind.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, mode_t mode, std::string* error = nullptr);

// Readable and writable by its owner only: for files that hold pass phrases,
// keys or community names.
inline constexpr mode_t kOwnerOnlyFileMode = 0600;

// The permissions a file created the ordinary way gets: 0666 less the umask.
mode_t DefaultFileMode();
