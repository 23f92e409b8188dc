#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace trevik::test {

// gtest takes only letters, digits and '_' in a case's name: anything else becomes '_'.
inline std::string testName(std::string_view name)
{
    std::string valid(name);
    for (char& c : valid) {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!allowed)
            c = '_';
    }
    return valid;
}

// The name generator of INSTANTIATE_TEST_SUITE_P for table rows that carry their name.
struct CaseName
{
    template <typename Info> std::string operator()(const Info& info) const
    {
        return testName(info.param.name);
    }
};

// Table rows of parameterised tests print as their name, not as raw bytes.
template <typename Case>
requires requires(const Case& c)
{
    c.name;
}
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

} // namespace trevik::test

// gtest finds PrintTo next to the row's type: the rows live in the test files' unnamed namespaces.
namespace {
using trevik::test::PrintTo;
}
namespace trevik {
namespace {
using test::PrintTo;
}
} // namespace trevik
namespace trevik::test {
namespace {
using test::PrintTo;
}
} // namespace trevik::test
