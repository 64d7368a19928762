#include "engine/core/error.h"

namespace vn {

const char* error_name(Error error) {
    switch (error) {
        case Error::Ok: return "ok";
        case Error::Failed: return "failed";
        case Error::AlreadyExists: return "already exists";
        case Error::DoesNotExist: return "does not exist";
        case Error::InvalidParameter: return "invalid parameter";
        case Error::FileNotFound: return "file not found";
        case Error::FileCantOpen: return "cannot open file";
        case Error::FileCantWrite: return "cannot write file";
        case Error::FileCorrupt: return "file damaged";
        case Error::Unauthorized: return "wrong password";
        case Error::ParseError: return "parse error";
    }
    return "unknown error";
}

}  // namespace vn
