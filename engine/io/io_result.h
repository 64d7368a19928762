#pragma once

#include <string>
#include <utility>

#include "engine/core/error.h"

namespace vn {

// The outcome of a file or data operation: success, or an error code with a message that
// names what went wrong and where ("'/home/p/save/1.sav': wrong password or damaged file").
class IoStatus {
public:
    IoStatus() = default;  // success
    static IoStatus failure(Error error, std::string message) {
        IoStatus status;
        status.error_ = error == Error::Ok ? Error::Failed : error;
        status.message_ = std::move(message);
        return status;
    }

    bool ok() const { return error_ == Error::Ok; }
    Error error() const { return error_; }
    const std::string& message() const { return message_; }

private:
    Error error_ = Error::Ok;
    std::string message_;
};

// A value, or the failure that prevented it. A failed result holds a default value, never a
// partial one.
template <class T>
class IoResult {
public:
    IoResult(T value) : value_(std::move(value)) {}
    IoResult(IoStatus failure) : status_(std::move(failure)) {}

    bool ok() const { return status_.ok(); }
    const IoStatus& status() const { return status_; }
    Error error() const { return status_.error(); }
    const std::string& message() const { return status_.message(); }

    const T& value() const { return value_; }
    T& value() { return value_; }

private:
    T value_{};
    IoStatus status_;
};

}  // namespace vn
