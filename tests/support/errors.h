// A logged error fails a test, unless the test expects it.
#pragma once

#include <string>
#include <vector>

#include "base/log.h"

namespace zy {

// Takes the errors that are logged while it lives.
class CaughtErrors {
public:
    CaughtErrors();

    const std::vector<std::string>& Lines() const { return mLines; }
    // Whether any line holds that text.
    bool Has(std::string_view text) const;

private:
    std::vector<std::string> mLines;
    LogListener mListener;
};

}  // namespace zy
