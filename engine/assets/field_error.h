#pragma once

#include <stdexcept>
#include <string>

namespace carom {

// A field value that cannot be used. Thrown by field readers, property setters and field checks;
// the template loader reports it with the file, the entity path and the field, and the load fails.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace carom
