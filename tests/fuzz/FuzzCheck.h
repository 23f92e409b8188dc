#pragma once

namespace trevik::fuzz {

// A broken property is a finding: stop the fuzzer here so that it saves the input.
inline void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

} // namespace trevik::fuzz
