#pragma once

#include <ostream>

namespace trevik {
namespace { // the cases live in each test file's own unnamed namespace

// Table rows of parameterised tests print as their name.
template <typename Case>
requires requires(const Case& c)
{
    c.name;
}
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

} // namespace
} // namespace trevik
