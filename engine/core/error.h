#pragma once

namespace vn {

// Outcome of an engine operation that can fail. The engine throws no exceptions.
enum class Error {
    Ok,
    Failed,
    AlreadyExists,    // e.g. a second connection of the same signal to the same method
    DoesNotExist,     // e.g. an undeclared signal, an unknown node or method
    InvalidParameter,
    FileNotFound,
    FileCantOpen,
    FileCantWrite,
    FileCorrupt,      // damaged, truncated or not of the expected kind
    Unauthorized,     // wrong password
    ParseError,
};

const char* error_name(Error error);

}  // namespace vn
