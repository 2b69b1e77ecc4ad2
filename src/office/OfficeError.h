#pragma once

#include <stdexcept>
#include <string>

// A request the office layer cannot carry out (a cell outside a table, a range text it cannot read, a file
// it cannot write). Report routines let it pass to their own handler, which shows the report's message.
class OfficeError : public std::runtime_error {
  public:
    explicit OfficeError(const std::string& what) : std::runtime_error(what) {}
};
