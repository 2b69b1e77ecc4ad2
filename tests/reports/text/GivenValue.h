#pragma once

#include "reports/values/MatrixValue.h"

#include <stdexcept>
#include <string_view>

// A value a test gives by hand: a number in the format it is shown in, or "/0" (none).
struct Given {
    Given(double number, ValueFormat format = ValueFormat::Number) : value(number, format) {}
    Given(const char* mark) {
        if (std::string_view(mark) != "/0") throw std::invalid_argument("a given value is a number or \"/0\"");
    }
    MatrixValue value;
};

// A percentage as it is shown: percent(12.5) is 12.50%.
inline Given percent(double shown) {
    return Given(shown / 100, ValueFormat::Percent);
}

// A plain number shown and read with other decimals than two.
inline Given figure(double number, int decimals) {
    Given given(number);
    given.value.decimals = decimals;
    return given;
}
